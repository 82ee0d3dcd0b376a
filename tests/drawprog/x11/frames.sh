#!/bin/bash
# Document frames on a real display with a window manager: the task window
# is named for the desktop, exactly one document title bar is drawn active,
# and a click into a covered drawing brings it to the front.
# Usage: frames.sh QARDRAW SCENARIO WORKDIR.  Exit 77: skipped.
frames() {
  await_signal two-drawings || return
  local task
  task=$(task_window)
  [ -n "$task" ] || { fail "no task window"; go clicked; return; }
  # Named for the desktop: its title, and the program's class string.
  [ "$(title_of "$task")" = "QAR-Draw" ] || fail "the task window is titled '$(title_of "$task")'"
  prop "$task" WM_CLASS | grep -q '"qardraw", "QARDraw"' ||
    fail "WM_CLASS is not qardraw, QARDraw: $(prop "$task" WM_CLASS)"
  xdotool windowactivate --sync "$task"
  settle
  read -r x y w h < <(geometry "$task")
  shot two.png
  # Down the task window, left of the titles' texts: the first drawing's
  # title bar (inactive), then the second's (active) just below it.
  local runs
  runs=$(blue_runs two.png $((x + 60)) "$y" $((y + h)))
  [ "$(echo "$runs" | grep -c .)" = 1 ] || fail "not exactly one active title bar: '$runs'"
  local top=${runs%-*} bottom=${runs#*-}
  # Drag the second drawing by its title bar 300 pixels right and 250 down.
  local grab_x=$((x + w / 2)) grab_y=$(((top + bottom) / 2))
  xdotool mousemove "$grab_x" "$grab_y" mousedown 1
  for step in 1 2 3 4 5; do
    xdotool mousemove $((grab_x + step * 60)) $((grab_y + step * 50))
    sleep 0.1
  done
  xdotool mouseup 1
  settle
  shot dragged.png
  local moved
  moved=$(blue_runs dragged.png $((x + 360)) "$y" $((y + h)))
  [ "$(echo "$moved" | grep -c .)" = 1 ] || fail "the dragged drawing's title bar is not active: '$moved'"
  # A click into the first drawing where it shows now.
  xdotool mousemove $((x + 60)) $((bottom + 60)) click 1
  settle
  shot clicked.png
  local front
  front=$(blue_runs clicked.png $((x + 360)) "$y" $((y + h)))
  [ "$(echo "$front" | grep -c .)" = 1 ] || fail "not exactly one active title bar after the click: '$front'"
  [ "${front%-*}" -lt "$top" ] ||
    fail "the clicked drawing is not in front with its title bar active: '$front', second was at '$runs'"
  go clicked
}
check=frames
. "$(dirname "$0")/lib.sh"
x11_main "$@"
