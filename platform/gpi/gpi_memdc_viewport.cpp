// The page viewport: where the page lies on the device.  Pictures record a
// rectangle of a window into a bitmap of the rectangle's size by moving the
// page so that the rectangle's corner lands on the bitmap's.
#include "platform/gpi/gpi_internal.h"

static const LONG kMaxShift = 1L << 24;

// The page size: as given at creation, else the device's.
static SIZEL pageSize(const GpiPS *ps) {
  if (ps->page.cx > 0 && ps->page.cy > 0) return ps->page;
  if (ps->dc && ps->dc->printer) return SIZEL{ps->dc->pageW, ps->dc->pageH};
  if (ps->dc && ps->dc->surface)
    return SIZEL{ps->dc->surface->image.width(), ps->dc->surface->image.height()};
  return SIZEL{0, 0};
}

extern "C" BOOL GpiQueryPageViewport(HPS hps, RECTL *prcl) {
  GpiPS *ps = gpiPSWith(hps, prcl);
  if (!ps) return FALSE;
  const SIZEL size = pageSize(ps);
  *prcl = RECTL{ps->view.x, ps->view.y, ps->view.x + size.cx, ps->view.y + size.cy};
  return TRUE;
}

extern "C" BOOL GpiSetPageViewport(HPS hps, const RECTL *prcl) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return FALSE;
  if (!prcl || prcl->xLeft < -kMaxShift || prcl->xLeft > kMaxShift || prcl->yBottom < -kMaxShift ||
      prcl->yBottom > kMaxShift)
    return gpiFail(GPIERR_INVALID_PARAMETER);
  // No scaling: the viewport keeps the page's size.
  const SIZEL size = pageSize(ps);
  if ((long long)prcl->xRight - prcl->xLeft != size.cx ||
      (long long)prcl->yTop - prcl->yBottom != size.cy)
    return gpiFail(GPIERR_INVALID_PARAMETER);
  ps->view = POINTL{prcl->xLeft, prcl->yBottom};
  return TRUE;
}
