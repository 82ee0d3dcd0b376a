// Memory presentation spaces for pictures: compatible with a window's
// device, with a bitmap selected in and out.
#include "toolkit/core/internal.h"
#include "toolkit/draw/picture_internal.h"
#include "toolkit/windows/internal.h"

bool picture_mem_open(WINDOW compatible, LONG page_cx, LONG page_cy, PictureMemPS *m) {
  // Both handles are cleared first, so a caller can test them after a failed open.
  m->dc = NULLHANDLE;
  m->ps = NULLHANDLE;
  HDC comp = compatible && compatible->ps ? GpiQueryDevice(compatible->ps) : NULLHANDLE;
  m->dc = DevOpenDC(qar_ev.hab, OD_MEMORY, "*", 0, nullptr, comp);
  if (!m->dc) return false;
  SIZEL page{page_cx, page_cy};
  // The space is associated with the device context as it is created, so the context has to be
  // opened first and is closed again if this fails.
  m->ps = GpiCreatePS(qar_ev.hab, m->dc, &page, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
  if (!m->ps) {
    DevCloseDC(m->dc);
    m->dc = NULLHANDLE;
    return false;
  }
  return true;
}

void picture_mem_close(PictureMemPS *m) {
  bool failed = false;
  if (m->ps) {
    // The bitmap is deselected before the space goes, because a bitmap can be selected in only one
    // space at a time.
    if (GpiSetBitmap(m->ps, NULLHANDLE) == HBM_ERROR) failed = true;
    if (!GpiDestroyPS(m->ps)) failed = true;
  }
  if (m->dc && !DevCloseDC(m->dc)) failed = true;
  m->ps = NULLHANDLE;
  m->dc = NULLHANDLE;
  if (failed) qar_pmerror();
}
