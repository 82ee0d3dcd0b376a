// Controls placed in windows with new_control: check marks, radio groups
// and entry-field selection, addressed by their WINDOW.
#include "toolkit/dialogs/errors.h"
#include "toolkit/dialogs/internal.h"
#include "toolkit/windows/errors.h"

// Resolves each WINDOW to its window handle, reporting a bad one through qar_interr, then sends
// the check state or hands the handle on for text selection.
static HWND control_hwnd(WINDOW ctl, uint16_t err) {
  win_require_valid(ctl, err);
  if (!ctl->hwnd) qar_interr(ERR_WINDOW_NO_HWND);
  return ctl->hwnd;
}

void win_check_box(WINDOW ctl, int16_t on) {
  WinSendMsg(control_hwnd(ctl, ERR_WINDOW_NO_HWND), BM_SETCHECK, MPFROMSHORT(on ? 1 : 0), 0);
}

int16_t win_check_radio_button(WINDOW sel, const WINDOW *ctls, int16_t count) {
  if (count > 0 && !ctls) qar_interr(ERR_DIALOG_RADIO_CONTROLS);
  // The whole group is checked before the first message is sent, so a bad entry is reported while
  // no button has changed yet.
  for (int16_t i = 0; i < count; i++)
    if (!win_is_live(ctls[i]) || !ctls[i]->hwnd) qar_interr(ERR_DIALOG_RADIO_CONTROLS);
  for (int16_t i = 0; i < count; i++)
    WinSendMsg(ctls[i]->hwnd, BM_SETCHECK, MPFROMSHORT(ctls[i] == sel ? 1 : 0), 0);
  return count;
}

void win_select_item_text(WINDOW ctl, int32_t range) {
  dlg_select_text(control_hwnd(ctl, ERR_WINDOW_NO_HWND), range);
}
