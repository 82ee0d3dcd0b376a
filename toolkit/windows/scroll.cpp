// Scroll bars: the frame's two scroll bars and scroll-bar controls, by
// selector (0 horizontal, 1 vertical, 2 the window itself).
#include "toolkit/windows/errors.h"
#include "toolkit/windows/internal.h"

// Internal-error numbers of the two calls for each kind of fault.
struct ScrollErrors {
  uint16_t not_live, not_control, bad_selector, no_bar, refused;
};
static const ScrollErrors pos_errors = {
    ERR_WINDOW_SCROLL_POS_NOT_LIVE, ERR_WINDOW_SCROLL_POS_NOT_BAR, ERR_WINDOW_SCROLL_POS_SELECTOR,
    ERR_WINDOW_SCROLL_POS_NO_FRAME_BAR, ERR_WINDOW_SCROLL_POS_REFUSED};
static const ScrollErrors range_errors = {
    ERR_WINDOW_SCROLL_RANGE_NOT_LIVE, ERR_WINDOW_SCROLL_RANGE_NOT_BAR,
    ERR_WINDOW_SCROLL_RANGE_SELECTOR, ERR_WINDOW_SCROLL_RANGE_NO_FRAME_BAR,
    ERR_WINDOW_SCROLL_RANGE_REFUSED};

// The scroll bar a call addresses; 0 when the window has no frame scroll
// bar of that direction (nothing is to happen).
static HWND scroll_target(WINDOW win, int16_t sel, const ScrollErrors &e) {
  win_require_live(win, e.not_live);
  if (!win->hwnd) qar_interr(ERR_WINDOW_NO_HWND);
  if (sel == SB_SEL_HORZ || sel == SB_SEL_VERT) {
    if (!(sel == SB_SEL_VERT ? win->vscroll_flag : win->hscroll_flag)) return NULLHANDLE;
    HWND sb = WinWindowFromID(win->frame, sel == SB_SEL_VERT ? FID_VERTSCROLL : FID_HORZSCROLL);
    if (!sb) qar_interr(e.no_bar);
    return sb;
  }
  if (sel != SB_SEL_CONTROL) qar_interr(e.bad_selector);
  if (win->type != CT_HSCROLL && win->type != CT_VSCROLL) qar_interr(e.not_control);
  return win->hwnd;
}

// Selector 2 with a dialog current: the window argument may be an item id.
static HWND dialog_scroll_item(WINDOW win, int16_t sel) {
  if (sel != SB_SEL_CONTROL || win_in_list(win)) return NULLHANDLE;
  intptr_t id = (intptr_t)win;
  if (id <= 0 || id > INT16_MAX) return NULLHANDLE;
  return dialog_item((int16_t)id);
}

void set_scroll_pos(WINDOW win, int16_t sel, int16_t pos) {
  HWND sb = dialog_scroll_item(win, sel);
  if (sb) {
    WinSendMsg(sb, SBM_SETPOS, MPFROMSHORT(pos), 0);
    return;
  }
  sb = scroll_target(win, sel, pos_errors);
  if (!sb) return;
  if (!WinSendMsg(sb, SBM_SETPOS, MPFROMSHORT(pos), 0)) qar_interr(pos_errors.refused);
}

void set_scroll_range(WINDOW win, int16_t sel, int16_t min, int16_t max) {
  if (max < min) qar_interr(ERR_WINDOW_SCROLL_RANGE_ORDER);
  HWND sb = dialog_scroll_item(win, sel);
  if (sb) {
    WinSendMsg(sb, SBM_SETSCROLLBAR, MPFROMSHORT(0), MPFROM2SHORT(min, max));
    return;
  }
  sb = scroll_target(win, sel, range_errors);
  if (!sb) return;
  if (!WinSendMsg(sb, SBM_SETSCROLLBAR, MPFROMSHORT(min), MPFROM2SHORT(min, max)))
    qar_interr(range_errors.refused);
}
