#!/bin/bash
# Dialogs on a real display with a window manager: the about box is
# transient for the task window and of fixed size, stays in front when the
# greyed task window is clicked, shows a focus rectangle after Tab, and
# Escape reaches it.
# Usage: dialogs.sh QARDRAW SCENARIO WORKDIR.  Exit 77: skipped.

# Pixels of a strong blue (focus rectangles, the default button's frame) in
# a rectangle of a screenshot: count FILE X Y W H.
blue_pixels() {
  convert "$x11_work/$1" -crop "$4x$5+$2+$3" +repage txt:- |
    awk -F'[,:() ]+' '/^[0-9]/ { if ($5 > 150 && $5 > $3 + 60) n++ } END { print n + 0 }'
}

dialogs() {
  await_signal about-open || return
  local task dlg
  task=$(task_window)
  dlg=$(dialog_window)
  [ -n "$task" ] || fail "no task window"
  [ -n "$dlg" ] || { fail "no about box on the screen"; go escape-pressed; return; }
  [ "$(title_of "$dlg")" = "About QARDraw" ] ||
    fail "the about box is titled '$(title_of "$dlg")', not as the menu names it"
  # Transient for the task window itself, so the window manager keeps it
  # above the task window.
  local transient
  transient=$(prop "$dlg" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*')
  [ -n "$transient" ] && [ $((transient)) = $((task)) ] ||
    fail "WM_TRANSIENT_FOR names $transient, not the task window $(printf 0x%x "$task")"
  # A fixed size: minimum and maximum the same, so it can be neither resized
  # nor maximised.
  local hints min max
  hints=$(prop "$dlg" WM_NORMAL_HINTS)
  min=$(echo "$hints" | sed -n 's/.*minimum size: *//p')
  max=$(echo "$hints" | sed -n 's/.*maximum size: *//p')
  [ -n "$min" ] && [ "$min" = "$max" ] || fail "minimum size '$min', maximum size '$max'"
  if prop "$dlg" _NET_WM_ALLOWED_ACTIONS | grep -qE 'MAXIMIZE|RESIZE'; then
    fail "the window manager offers: $(prop "$dlg" _NET_WM_ALLOWED_ACTIONS)"
  fi
  read -r dx dy dw dh < <(geometry "$dlg")
  read -r tx ty tw th < <(geometry "$task")
  settle
  shot about.png
  local inside
  inside=$(pixel about.png $((dx + 8)) $((dy + 8)))
  # A click on the greyed task window, away from the box.
  xdotool mousemove $((tx + 40)) $((ty + th - 40)) click 1
  settle 1
  shot clicked.png
  [ "$(pixel clicked.png $((dx + 8)) $((dy + 8)))" = "$inside" ] ||
    fail "the about box is no longer in front after a click on the task window"
  # Tab twice: from Cancel to Help and back; the keyboard focus now shows
  # on Cancel, the left one of the two buttons in the box's lowest rows.
  local bx=$dx by=$((dy + dh * 3 / 4)) bw=$((dw / 2)) bh=$((dh / 4))
  local before after
  before=$(blue_pixels clicked.png "$bx" "$by" "$bw" "$bh")
  xdotool key Tab
  settle
  xdotool key Tab
  settle
  shot tabbed.png
  after=$(blue_pixels tabbed.png "$bx" "$by" "$bw" "$bh")
  [ "$before" = 0 ] || fail "Cancel shows $before blue pixels before Tab"
  [ "$after" -gt 20 ] || fail "no focus rectangle on Cancel after Tab ($after blue pixels)"
  xdotool key Escape
  settle 1
  go escape-pressed
}
check=dialogs
. "$(dirname "$0")/lib.sh"
x11_main "$@"
