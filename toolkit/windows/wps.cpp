// Presentation spaces of windows: creation, release, the clip region made
// from the record's clip rectangle, and the background fill.
#include "platform/pmgpi.h"
#include "toolkit/windows/errors.h"
#include "toolkit/windows/internal.h"

// Creates and destroys windows' presentation spaces, swaps their clip regions and hands a space
// out after checking its window. A region belongs to the caller of wps_set_clip, who passes the
// returned handle back as old on the next call or gives it to wps_remove_clip.
HPS wps_create(HWND hwnd) {
  HDC hdc = WinOpenWindowDC(hwnd);
  SIZEL page{0, 0};
  HPS ps = hdc ? GpiCreatePS(qar_ev.hab, hdc, &page, PU_PELS | GPIT_NORMAL | GPIA_ASSOC) : 0;
  if (!ps) qar_pmerror();
  return ps;
}

void wps_destroy(HPS ps) {
  if (ps && !GpiDestroyPS(ps)) qar_pmerror();
}

static bool region_ok(HRGN r) { return r != NULLHANDLE && r != HRGN_ERROR; }

HRGN wps_set_clip(HPS ps, HRGN old, const RECTL *rcl) {
  HRGN rgn = GpiCreateRegion(ps, 1, rcl);
  if (!region_ok(rgn)) qar_interr(ERR_WINDOW_CLIP_REGION);
  HRGN prev = NULLHANDLE;
  if (GpiSetClipRegion(ps, rgn, &prev) == RGN_ERROR) qar_interr(ERR_WINDOW_CLIP_SET);
  if (region_ok(prev) && !GpiDestroyRegion(ps, prev)) qar_pmerror();
  // The old region is normally the one just deselected and destroyed as prev; the comparison keeps
  // it from being destroyed twice.
  if (region_ok(old) && old != prev) GpiDestroyRegion(ps, old);
  return rgn;
}

void wps_remove_clip(HPS ps, HRGN *rgn) {
  HRGN prev = NULLHANDLE;
  // The region is deselected first, since one still selected as the clip region can't be
  // destroyed.
  if (GpiSetClipRegion(ps, NULLHANDLE, &prev) == RGN_ERROR) qar_pmerror();
  if (region_ok(prev) && !GpiDestroyRegion(ps, prev)) qar_pmerror();
  *rgn = NULLHANDLE;
}

void wps_fill_background(HPS ps, const RECTL *rcl) { WinFillRect(ps, rcl, CLR_BACKGROUND); }

HPS win_ps(WINDOW w) {
  // The task window and the one being built pass by pointer alone; any other must be listed and
  // live, which a dialog's record is not.
  if (!(w && (w == qar_task_win || w == qar_win_building || win_is_live(w))))
    qar_interr(ERR_WINDOW_PS_NOT_LIVE);
  if (!w->ps) qar_interr(ERR_WINDOW_NO_PS);
  return w->ps;
}
