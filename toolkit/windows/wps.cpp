// Presentation spaces of windows: creation, release, the clip region and
// the background fill.  They wait for the graphics layer: until it exists
// a window has no presentation space of its own and painting uses the
// window manager's cached one.
#include "toolkit/windows/internal.h"

HPS wps_create(HWND hwnd) { return NULLHANDLE; }
void wps_destroy(HPS ps) {}
HRGN wps_set_clip(HPS ps, HRGN old, const RECTL *rcl) { return old; }
void wps_remove_clip(HPS ps, HRGN *rgn) {}
void wps_fill_background(HPS ps, const RECTL *rcl) {}

// Whether windows get presentation spaces of their own yet.
static bool wps_available(void) { return false; }

HPS win_ps(WINDOW w) {
  if (!(w && (w == qar_task_win || w == qar_win_building || win_is_live(w)))) qar_interr(41087);
  if (!w->ps && wps_available()) qar_interr(41023);
  return w->ps;
}
