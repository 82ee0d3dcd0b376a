#!/bin/bash
# Ctrl+W and Ctrl+F4 pressed on a real display with a window manager close
# no drawing: the active drawing's title bar is where it was.
# Usage: close_keys.sh QARDRAW SCENARIO WORKDIR.  Exit 77: skipped.
keys() {
  await_signal two-drawings || return
  local task
  task=$(task_window)
  [ -n "$task" ] || { fail "no task window"; go keys-pressed; return; }
  xdotool windowactivate --sync "$task"
  settle
  shot before.png
  read -r x y w h < <(geometry "$task")
  local column=$((x + w / 2)) before after
  before=$(blue_runs before.png "$column" "$y" $((y + h)))
  xdotool key ctrl+w
  settle
  xdotool key ctrl+F4
  settle
  shot after.png
  after=$(blue_runs after.png "$column" "$y" $((y + h)))
  [ -n "$before" ] || fail "no active title bar before the keys"
  [ "$before" = "$after" ] || fail "the active title bar moved: before $before, after $after"
  go keys-pressed
}
check=keys
. "$(dirname "$0")/lib.sh"
x11_main "$@"
