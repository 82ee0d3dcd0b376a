// Carets: each window keeps its caret in its record; the window-system
// caret is shown only in the front window, re-created when the window gains
// the focus, after a resize and when the caret moved.
#include "toolkit/windows/errors.h"
#include "toolkit/windows/internal.h"

int16_t _QAR_CARET_WIDTH = 0;
int16_t _QAR_CARET_HEIGHT = 0;

static HWND caret_hwnd;       // client owning the window-system caret, or 0
static CARET_RCD last_shown;  // the values last given to the window system
static bool pump_hidden;      // process_events hid it

static void show_caret(WINDOW w) {
  if (get_front_window() != w || !w->hwnd) return;
  if (w->caret.height < 1) qar_interr(ERR_WINDOW_CARET_HEIGHT);
  caret_hwnd = w->hwnd;
  SHORT y = (SHORT)(win_height(w) - w->caret.v - w->caret.height);
  if (!WinCreateCursor(w->hwnd, w->caret.h, y, w->caret.width, w->caret.height, CURSOR_FLASH)) {
    qar_pmerror();
    caret_hwnd = 0;
    return;
  }
  if (qar_paint_nesting == 0 && !pump_hidden) WinShowCursor(w->hwnd, TRUE);
  last_shown = w->caret;
}

static void drop_caret(void) {
  if (caret_hwnd) WinDestroyCursor(caret_hwnd);
  caret_hwnd = 0;
}

void caret_on(WINDOW win, int16_t h, int16_t v) {
  if (qar_paint_nesting > 0) return;
  if (!win_is_live(win)) fatal("caret_on - bad window");
  if (_QAR_CARET_HEIGHT != 0) {
    win->caret.height = _QAR_CARET_HEIGHT;
    win->caret.v = (int16_t)(v - _QAR_CARET_HEIGHT);
  } else {
    // The font metrics are those of the window's own font.
    WINDOW prev = get_cur_window_raw();
    set_cur_window(win);
    int16_t ascent = 0, descent = 0;
    get_font_metrics(nullptr, &ascent, &descent);
    set_cur_window(prev && win_is_valid(prev) ? prev : nullptr);
    win->caret.height = (int16_t)(ascent + descent);
    win->caret.v = (int16_t)(v - ascent);
  }
  win->caret.width = _QAR_CARET_WIDTH;
  win->caret.h = h;
  show_caret(win);
}

void caret_off(WINDOW win) {
  if (qar_paint_nesting > 0) return;
  if (!win_is_live(win)) fatal("caret_off - bad window");
  if (win->caret.height == 0) return;
  // Only the caret window holds the window-system caret.
  if (caret_hwnd && caret_hwnd == win->hwnd) drop_caret();
  win->caret.height = 0;
}

void caret_activate(WINDOW w) {
  if (!win_is_live(w)) fatal("activate_caret - bad window");
  if (w->caret.height != 0) show_caret(w);
}

void caret_deactivate(WINDOW w) {
  if (!win_is_live(w)) fatal("deactivate_caret - bad window");
  if (caret_hwnd && caret_hwnd == w->hwnd) drop_caret();
}

void caret_refresh(bool force) {
  if (!caret_hwnd || WinQueryFocus(HWND_DESKTOP, FALSE) != caret_hwnd) return;
  WINDOW w = win_find(caret_hwnd);
  if (!w || !win_is_live(w) || w->caret.height == 0) return;
  const CARET_RCD &c = w->caret;
  if (force || c.h != last_shown.h || c.v != last_shown.v || c.height != last_shown.height)
    show_caret(w);
}

void caret_pump_hide(void) {
  if (caret_hwnd) WinShowCursor(caret_hwnd, FALSE);
  pump_hidden = true;
}

void caret_pump_show(bool hidden) {
  if (hidden) {
    pump_hidden = false;
    if (caret_hwnd && WinQueryFocus(HWND_DESKTOP, FALSE) == caret_hwnd)
      WinShowCursor(caret_hwnd, TRUE);
  }
  caret_refresh(false);
}
