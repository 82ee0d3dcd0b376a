#!/bin/bash
# The clipboard tests on a real X display: every test of a test program that
# the filter names (by default the toolkit's ClipboardX11 tests) runs in a
# process of its own under one Xvfb, with the xcb platform and xclip as the
# other program.
# Usage: xvfb_clipboard.sh TEST_PROGRAM [GTEST_FILTER].  Exit 77: skipped.
set -u
program=$1
filter=${2:-ClipboardX11.*}
for tool in xvfb-run xclip; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done
inner='
  status=0
  # A suite line ends in a dot; its tests follow indented (a parameterised
  # one with a comment after its name).
  for t in $("$1" --gtest_list_tests --gtest_filter="$2" |
             awk "/^[^ ]/ { suite = \$1 } /^  / { print suite \$1 }"); do
    QT_QPA_PLATFORM=xcb "$1" --gtest_filter="$t" || status=1
  done
  exit $status
'
# -a looks for a free display from a random start, so that two test scripts
# started at the same moment do not both take the first free one.
xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 640x480x24" bash -c "$inner" inner "$program" "$filter"
