// Image windows: a window record without a screen window whose presentation
// space draws into a memory bitmap, so that everything the toolkit draws
// into windows can be drawn into a picture and written to a file.
#include "platform/pmgpi.h"
#include "toolkit/windows/errors.h"
#include "toolkit/windows/internal.h"

enum { IMAGE_MAX_SIDE = BITMAP_MAX_SIDE };

// The memory device, its presentation space and a white 24-bit bitmap of
// cx x cy selected into it; false (everything released) when one fails.
static bool open_image(WINDOW w, int16_t cx, int16_t cy) {
  HDC dc = DevOpenDC(qar_ev.hab, OD_MEMORY, "*", 0, nullptr, NULLHANDLE);
  if (!dc) return false;
  SIZEL page{cx, cy};
  HPS ps = GpiCreatePS(qar_ev.hab, dc, &page, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
  if (!ps) {
    DevCloseDC(dc);
    return false;
  }
  BITMAPINFOHEADER bih{12, (USHORT)cx, (USHORT)cy, 1, 24};
  HBITMAP bm = GpiCreateBitmap(ps, &bih, 0, nullptr, nullptr);
  if (!bm || GpiSetBitmap(ps, bm) == HBM_ERROR) {
    if (bm) GpiDeleteBitmap(bm);
    GpiDestroyPS(ps);
    DevCloseDC(dc);
    return false;
  }
  w->ps = ps;
  w->image = bm;
  w->height = cy;
  return true;
}

WINDOW new_image_window(int16_t width, int16_t height) {
  if (width < 1 || height < 1 || width > IMAGE_MAX_SIDE || height > IMAGE_MAX_SIDE) {
    _QARERRNO = QERR_RANGE;
    return nullptr;
  }
  WINDOW w = new_child_window(nullptr, "", WT_PRINT, 0, 0, 0, 0, nullptr, 0, 0, 0, 0, 0, 1);
  if (!w) return nullptr;
  if (!open_image(w, width, height)) {
    win_free_record(w);
    _QARERRNO = QERR_MEMORY;
    return nullptr;
  }
  clip_apply(w);
  return w;
}

void image_window_free(WINDOW w) {
  HDC dc = GpiQueryDevice(w->ps);
  wps_remove_clip(w->ps, &w->clip_rgn);
  bool ok = GpiSetBitmap(w->ps, NULLHANDLE) != HBM_ERROR;
  ok = GpiDestroyPS(w->ps) && ok;
  ok = (!dc || DevCloseDC(dc)) && ok;
  ok = GpiDeleteBitmap(w->image) && ok;
  if (!ok) qar_pmerror();
  w->ps = NULLHANDLE;
  w->image = NULLHANDLE;
}

int16_t save_image_window(WINDOW win, const char *path, int16_t fit) {
  if (!win || !win_is_live(win) || !win->image) qar_interr(ERR_WINDOW_NOT_IMAGE);
  if (!path || fit < 0) {
    _QARERRNO = QERR_ARGUMENT;
    return 0;
  }
  if (!PmGpiSaveBitmapPng(win->image, path, fit)) {
    _QARERRNO = QERR_RANGE;
    return 0;
  }
  return 1;
}
