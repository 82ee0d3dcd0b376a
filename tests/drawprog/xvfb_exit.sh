#!/bin/bash
# qardraw on a real X display (Xvfb, the xcb platform): its main window gets
# mapped, and File > Exit (driven by the scenario) ends it with status 0.
# Usage: xvfb_exit.sh QARDRAW SCENARIO WORKDIR.  Exit 77: skipped.
set -u
program=$1 scenario=$2 workdir=$3
for tool in xvfb-run xwininfo; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done
rm -rf "$workdir" && mkdir -p "$workdir" && cd "$workdir" || exit 1

# Inside the X server: start qardraw, look for a mapped top-level window of
# its class while the scenario waits, then collect its exit status.
inner='
  QT_QPA_PLATFORM=xcb QAR_CUPS=0 QAR_SCENARIO="$2" "$1" &
  pid=$!
  mapped=0
  for i in $(seq 1 60); do
    for id in $(xwininfo -root -children 2>/dev/null | grep -i "\"qardraw\"" | awk "{print \$1}"); do
      if xwininfo -id "$id" | grep -q "Map State: IsViewable"; then mapped=1; fi
    done
    [ $mapped = 1 ] && break
    sleep 0.1
  done
  wait $pid
  status=$?
  echo "mapped=$mapped status=$status"
  [ $mapped = 1 ] && [ $status = 0 ]
'
# A random first display number: xvfb-run -a takes the first free one from
# there, so X servers started at the same moment by other tests (or other
# trees on the machine) do not race for the same number.
xvfb-run -a -n $((100 + RANDOM % 800)) bash -c "$inner" inner "$program" "$scenario"
