// The application's value of a window, and client points to screen points.
#include "toolkit/windows/errors.h"
#include "toolkit/windows/internal.h"

// Stores and returns the application's 32-bit value in the window record, and turns client points
// into screen points in place, flipping between the toolkit's top-down and the window system's
// bottom-up coordinates.
int32_t get_app_data(WINDOW win) {
  if (!win) qar_interr(ERR_WINDOW_GET_APP_DATA);
  win_require_valid(win, ERR_WINDOW_GET_APP_DATA);
  return win->app_data;
}

void set_app_data(WINDOW win, int32_t value) {
  if (!win) qar_interr(ERR_WINDOW_SET_APP_DATA);
  win_require_valid(win, ERR_WINDOW_SET_APP_DATA);
  win->app_data = value;
}

void local_global(WINDOW win, POINT *pts, int16_t count) {
  win_require_valid(win, ERR_WINDOW_NO_HWND);
  if (!win->hwnd) qar_interr(ERR_WINDOW_NO_HWND);
  if (!pts || count <= 0) return;
  POINTL local[2];
  POINTL *p = local;
  if (count > 2) {
    p = (POINTL *)qmem_alloc(sizeof(POINTL) * (size_t)count);
    if (!p) qar_interr(ERR_WINDOW_POINTS_MEMORY);
  }
  int16_t h = win_height(win);
  // With a client height of 100, v 30 becomes y 70; if that maps to y 470 on a 768-line screen,
  // the point comes back as v 298.
  for (int i = 0; i < count; i++) p[i] = POINTL{pts[i].h, (LONG)h - pts[i].v};
  if (!WinMapWindowPoints(win->hwnd, HWND_DESKTOP, p, count)) qar_pmerror();
  LONG screen = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  for (int i = 0; i < count; i++) pts[i] = POINT{(int16_t)(screen - p[i].y), (int16_t)p[i].x};
  if (p != local) qmem_free(p);
}
