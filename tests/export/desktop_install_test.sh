#!/bin/bash
# The desktop integration as a user's desktop sees it: the entry is valid;
# `cmake --install` into a fresh prefix installs the program, the toolkit,
# the help file, the entry, the type of drawings, the thumbnailer and the
# icons; the installed program runs from there; and with the prefix's MIME
# database the desktop names the type of a drawing that has no .ard in its
# name by its first two bytes.
# Usage: desktop_install_test.sh BUILD_DIR SOURCE_DIR DRAWING.  Exit 77: skipped.
set -u
build=$1 source=$2 drawing=$3
for tool in desktop-file-validate update-mime-database gio; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (scripts/setup installs it)"
    exit 77
  fi
done
[ -r "$drawing" ] || { echo "skipped: no drawing $drawing"; exit 77; }
fail() {
  echo "FAILED: $*"
  exit 1
}
work=$(mktemp -d /tmp/qardesktop_XXXXXX)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

desktop-file-validate "$source/desktop/qardraw.desktop" || fail "the desktop entry is not valid"
grep -qx 'StartupWMClass=QARDraw' "$source/desktop/qardraw.desktop" ||
  fail "the entry names no window class"

# DESTDIR unset: the install refreshes the prefix's caches itself.
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "cmake --install"; }
for f in bin/qardraw lib/libqar.so share/qardraw/QAR-Draw.hlp \
  share/applications/qardraw.desktop share/mime/packages/qardraw.xml \
  share/thumbnailers/qardraw.thumbnailer share/icons/hicolor/scalable/apps/qardraw.svg \
  share/icons/hicolor/16x16/apps/qardraw.png share/icons/hicolor/48x48/apps/qardraw.png \
  share/icons/hicolor/256x256/apps/qardraw.png \
  share/icons/hicolor/128x128/mimetypes/application-x-qardraw.png; do
  [ -e "$prefix/$f" ] || fail "not installed: $f"
done
file "$prefix/share/icons/hicolor/48x48/apps/qardraw.png" | grep -q '48 x 48' ||
  fail "the 48-pixel icon is not 48 x 48"

# The installed program finds its toolkit and its help file in the prefix,
# whatever prefix the build was configured for.
env -u LD_LIBRARY_PATH "$prefix/bin/qardraw" --version | grep -qx 'qardraw [0-9.]*' ||
  fail "the installed qardraw does not run"
env -u QAR_DATA_DIR -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM QAR_CUPS=0 \
  "$prefix/bin/qardraw" --export "$work/page.png" "$drawing" || fail "the installed qardraw exports"

# The type by the name, and by the magic bytes 31 D4 of a drawing without
# its extension.
update-mime-database "$prefix/share/mime" || fail "update-mime-database"
cp "$drawing" "$work/plan.ARD"
cp "$drawing" "$work/drawing-without-extension"
printf 'plain text, not a drawing\n' >"$work/notes"
type_of() {
  XDG_DATA_DIRS="$prefix/share" XDG_DATA_HOME="$work/none" gio info -a standard::content-type "$1" |
    sed -n 's/^ *standard::content-type: //p'
}
[ "$(type_of "$work/plan.ARD")" = application/x-qardraw ] || fail "by name: $(type_of "$work/plan.ARD")"
t=$(type_of "$work/drawing-without-extension")
[ "$t" = application/x-qardraw ] || fail "by its magic bytes: '$t'"
t=$(type_of "$work/notes")
[ "$t" != application/x-qardraw ] || fail "a text file taken for a drawing"

# The installed thumbnailer's command, as a file manager fills it in.
exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/thumbnailers/qardraw.thumbnailer")
cmd=${exec_line//%s/128}
cmd=${cmd//%o/$work/thumb.png}
cmd=${cmd//%i/$work/drawing-without-extension}
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM QAR_CUPS=0 \
  PATH="$prefix/bin:$PATH" $cmd) || fail "the thumbnailer's command: $cmd"
size=$(file "$work/thumb.png" | grep -o '[0-9]* x [0-9]*')
set -- $size
[ "$1" -le 128 ] && [ "$3" -le 128 ] && [ $(($1 > $3 ? $1 : $3)) = 128 ] ||
  fail "the thumbnail is $size"
echo "passed"
