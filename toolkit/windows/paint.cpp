// Invalidation and painting: the update rectangle, the painting protocol
// around E_UPDATE, invalidate_rect, update_window and needs_update.
#include "toolkit/windows/errors.h"
#include "toolkit/windows/internal.h"

// Runs the E_UPDATE handler between WinBeginPaint and WinEndPaint and lets it ask which parts need
// drawing. win_paint stores the area being painted in update_rcl before it dispatches, and
// needs_update intersects its rectangle with that area. The reset after the dispatch returns later
// queries to the wide default area.
int16_t qar_paint_nesting;
// The area being painted, bottom-up; (0, 0)-(25000, 25000) outside E_UPDATE.
static RECTL update_rcl;

// The static starts as an empty rectangle, which nothing meets, so this has to run before
// needs_update is first asked outside painting.
void update_rect_reset(void) { update_rcl = RECTL{0, 0, QAR_CLIP_ALL, QAR_CLIP_ALL}; }

// A top-down rectangle of w in the window system's bottom-up form.
static RECTL to_rectl(WINDOW w, const RECT *r) {
  int16_t h = win_height(w);
  // With a height of 200, top 10 and bottom 50 become yTop 190 and yBottom 150.
  return RECTL{r->left, (LONG)h - r->bottom, r->right, (LONG)h - r->top};
}

void paint_background(HWND hwnd) {
  RECTL r;
  HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &r);
  if (!hps) return;
  wps_fill_background(hps, &r);
  WinEndPaint(hps);
}

void win_paint(WINDOW w) {
  qar_paint_nesting++;
  clip_remove(w);
  WINDOW prev = get_cur_window_raw();
  set_cur_window(w);
  RECTL r{0, 0, 0, 0};
  HPS hps = WinBeginPaint(w->hwnd, w->ps, &r);
  if (w->ps && hps != w->ps) qar_interr(ERR_WINDOW_PAINT_PS);
  update_rcl = r;
  qar_event.type = E_UPDATE;
  qar_dispatch(w, &qar_event);
  if (hps && !WinEndPaint(hps)) qar_interr(ERR_WINDOW_END_PAINT);
  update_rect_reset();
  // The handler may have closed the window that was current before, so it is checked against the
  // list before it is restored.
  set_cur_window(win_is_valid(prev) ? prev : nullptr);
  qar_paint_nesting--;
}

void invalidate_rect(WINDOW win, const RECT *rect) {
  if (!win) qar_interr(ERR_WINDOW_INVALIDATE_WINDOW);
  win_require_valid(win, ERR_WINDOW_INVALIDATE_WINDOW);
  if (!win->hwnd) qar_interr(ERR_WINDOW_NO_HWND);
  RECTL r;
  // Without a rectangle r stays unset, and the null pointer passed below invalidates the whole
  // window.
  if (rect) r = to_rectl(win, rect);
  clip_remove(win);
  WinInvalidateRect(win->hwnd, rect ? &r : nullptr, FALSE);
  clip_apply(win);
}

void update_window(WINDOW win) {
  win_require_valid(win, ERR_WINDOW_NO_HWND);
  if (!win->hwnd) qar_interr(ERR_WINDOW_NO_HWND);
  WinUpdateWindow(win->hwnd);
}

int16_t needs_update(WINDOW win, const RECT *rect) {
  win_require_valid(win, ERR_WINDOW_NO_HWND);
  if (!rect) return 0;
  RECTL r = to_rectl(win, rect);
  // A print window updates the band being printed.
  if (win->type == WT_PRINT) return qar_print_band_meets(&r) ? 1 : 0;
  LONG l = r.xLeft > update_rcl.xLeft ? r.xLeft : update_rcl.xLeft;
  LONG rr = r.xRight < update_rcl.xRight ? r.xRight : update_rcl.xRight;
  LONG b = r.yBottom > update_rcl.yBottom ? r.yBottom : update_rcl.yBottom;
  LONG t = r.yTop < update_rcl.yTop ? r.yTop : update_rcl.yTop;
  // The comparisons are strict, so an empty rectangle or one that only touches the area gives 0:
  // 100 to 150 against 0 to 100 yields l = rr = 100.
  return l < rr && b < t ? 1 : 0;
}
