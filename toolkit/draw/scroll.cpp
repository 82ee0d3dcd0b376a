// scroll_rect: moves the current window's contents inside a rectangle and
// has the uncovered strip repainted before it returns.
#include "toolkit/draw/errors.h"
#include "toolkit/draw/internal.h"
#include "toolkit/windows/internal.h"

int16_t scroll_rect(const RECT *r, int16_t dh, int16_t dv) {
  WINDOW win = get_cur_window_raw();
  if (!win || !win_is_valid(win) || !win->hwnd) qar_interr(ERR_DRAW_SCROLL_NO_WINDOW);
  if (!r) qar_interr(ERR_DRAW_SCROLL_NO_RECT);
  // Pending paints first, so what moves is up to date.
  WinUpdateWindow(win->hwnd);
  if (!win_is_valid(win)) return 0;  // the repaint closed it
  LONG height = win_height(win);
  RECTL area{r->left, height - r->bottom, r->right, height - r->top};
  // dv runs downward, the platform's y upward.
  LONG result = WinScrollWindow(win->hwnd, dh, -(LONG)dv, &area, &area, NULLHANDLE, nullptr,
                                SW_INVALIDATERGN);
  if (result == RGN_ERROR) qar_interr(ERR_DRAW_SCROLL_FAILED);
  WinUpdateWindow(win->hwnd);
  return (int16_t)result;
}
