// Vector windows: a window record without a screen window whose
// presentation space draws, as a printer's does, into a PDF document or an
// SVG picture of one page, so that everything the toolkit draws into
// windows can be written as vectors and text to a file.
#include <string.h>

#include "platform/pmgpi.h"
#include "toolkit/windows/errors.h"
#include "toolkit/windows/internal.h"

enum { VECTOR_MAX_SIDE = 32767, VECTOR_OPEN = 1, VECTOR_ENDED = 2 };

// The file's output context at the screen's resolution (a pixel of the page
// is one of the screen's), its presentation space and the document started; false (everything
// released) when one fails.
static bool open_vector(WINDOW w, int16_t cx, int16_t cy, int16_t format, const char *path,
                        const char *title) {
  const LONG dpi = _SYS_METRICS.dpi_h;
  HDC dc = PmDevOpenFileDC(path, format == VECTOR_SVG ? PMFILE_SVG : PMFILE_PDF, cx, cy, dpi);
  if (!dc) return false;
  SIZEL page{cx, cy};
  HPS ps = GpiCreatePS(qar_ev.hab, dc, &page, PU_PELS | GPIA_ASSOC);
  if (!ps) {
    DevCloseDC(dc);
    return false;
  }
  const char *name = title ? title : "";
  if (DevEscape(dc, DEVESC_STARTDOC, (LONG)strlen(name), (const BYTE *)name, nullptr, nullptr) !=
      DEV_OK) {
    GpiDestroyPS(ps);
    DevCloseDC(dc);
    return false;
  }
  w->ps = ps;
  w->vector = VECTOR_OPEN;
  w->height = cy;
  return true;
}

WINDOW new_vector_window(int16_t width, int16_t height, int16_t format, const char *path,
                         const char *title) {
  if (width < 1 || height < 1 || width > VECTOR_MAX_SIDE || height > VECTOR_MAX_SIDE ||
      (format != VECTOR_PDF && format != VECTOR_SVG) || !path || !*path) {
    _QARERRNO = QERR_RANGE;
    return nullptr;
  }
  WINDOW w = new_child_window(nullptr, "", WT_PRINT, 0, 0, 0, 0, nullptr, 0, 0, 0, 0, 0, 1);
  if (!w) return nullptr;
  if (!open_vector(w, width, height, format, path, title)) {
    win_free_record(w);
    _QARERRNO = QERR_RANGE;
    return nullptr;
  }
  clip_apply(w);
  return w;
}

int16_t end_vector_window(WINDOW win) {
  if (!win || !win_is_live(win) || !win->vector) qar_interr(ERR_WINDOW_NOT_VECTOR);
  if (win->vector != VECTOR_OPEN) {
    _QARERRNO = QERR_RANGE;
    return 0;
  }
  win->vector = VECTOR_ENDED;
  LONG out = 0;
  if (DevEscape(GpiQueryDevice(win->ps), DEVESC_ENDDOC, 0, nullptr, &out, nullptr) != DEV_OK) {
    _QARERRNO = QERR_RANGE;
    return 0;
  }
  return 1;
}

void vector_window_free(WINDOW w) {
  HDC dc = GpiQueryDevice(w->ps);
  wps_remove_clip(w->ps, &w->clip_rgn);
  bool ok = GpiDestroyPS(w->ps) != FALSE;
  ok = (!dc || DevCloseDC(dc)) && ok;  // a document still open is abandoned
  if (!ok) qar_pmerror();
  w->ps = NULLHANDLE;
  w->vector = 0;
}
