#!/bin/bash
# Copy and Paste with xclip as the other program on a real display with a
# window manager: after Copy, xclip reads a PNG image of the copied shapes
# that is found pixel for pixel on the screen; three lines of text put by
# xclip paste as three text objects; a type the program cannot use gives
# the message box of nothing usable.
# Usage: clipboard.sh QARDRAW SCENARIO WORKDIR.  Exit 77: skipped.
x11_tools="xvfb-run openbox xdotool xprop xwininfo import convert compare xclip"
owner=

# xclip takes the clipboard with the bytes of the file FILE in type TYPE and
# serves them in the background; returns once the clipboard is xclip's.
put() {
  [ -n "$owner" ] && kill "$owner" 2>/dev/null
  xclip -selection clipboard -quiet -t "$2" -i "$x11_work/$1" 2>/dev/null &
  owner=$!
  local i
  for i in $(seq 1 100); do
    xclip -selection clipboard -o -t TARGETS 2>/dev/null | grep -qx "$2" && return 0
    sleep 0.1
  done
  fail "xclip did not take the clipboard for $2"
}

clipboard() {
  await_signal copied || return
  local targets
  targets=$(xclip -selection clipboard -o -t TARGETS)
  echo "$targets" | grep -qx image/png || fail "Copy offers no image/png: $targets"
  echo "$targets" | grep -qx application/x-qardraw-QARD || fail "Copy offers no private format"
  xclip -selection clipboard -o -t image/png >"$x11_work/copied.png"
  # The shapes drawn from (60, 60) to (240, 170) of the drawing's window.
  local size
  size=$(identify -format "%wx%h" "$x11_work/copied.png" 2>/dev/null)
  [ "$size" = 180x110 ] || fail "the copied image is $size, not 180x110"
  settle
  shot copied-screen.png
  # It is on the screen pixel for pixel, inside the task window.
  local task x y w h found
  task=$(task_window)
  read -r x y w h < <(geometry "$task")
  convert "$x11_work/copied-screen.png" -crop "380x280+$x+$y" +repage "$x11_work/region.png"
  found=$(compare -metric AE -subimage-search "$x11_work/region.png" "$x11_work/copied.png" null: 2>&1)
  [ "${found%% *}" = 0 ] || fail "the copied image is not on the screen (best match: $found)"

  printf 'first line\nsecond \xe2\x82\xac\nthird' >"$x11_work/three.txt"
  put three.txt UTF8_STRING
  go text-put
  await_signal text-pasted || return
  settle
  shot text-pasted.png

  printf '<b>not for a drawing</b>' >"$x11_work/other.dat"
  put other.dat application/x-unknown
  go other-put
  await_signal nothing-usable || return
  settle
  shot nothing-usable.png
  [ -n "$(dialog_window)" ] || fail "no message box on the screen"
  go seen
  [ -n "$owner" ] && kill "$owner" 2>/dev/null
}
check=clipboard
. "$(dirname "$0")/lib.sh"
x11_main "$@"
