// Filled, inverted and erased rectangles.
#include "platform/gpi/gpi_raster.h"
#include "platform/gpi/gpi_vector.h"

// Paints device rectangle [xLeft, xRight) x [yBottom, yTop) with ink.
static void paintRect(GpiTarget *t, const GpiInk *ink, const RECTL &r) {
  // yTop is exclusive and yBottom inclusive: at height 100, yBottom 10 and yTop 20 give rows 80 to
  // 89, ten in all.
  const long long top = (long long)t->height - r.yTop,
                  bottom = (long long)t->height - 1 - r.yBottom;
  gpiBlock(t, ink, top, bottom, r.xLeft, (long long)r.xRight - 1);
}

// Reads prcl unchecked, so callers must rule out null first. When gpiBegin declines, nothing is
// painted and the call still succeeds.
static BOOL drawRect(GpiPS *ps, const RECTL *prcl, const GpiInk *ink) {
  GpiTarget t;
  if (!gpiBegin(ps, &t)) return TRUE;
  paintRect(&t, ink, *prcl);
  gpiEnd(&t);
  return TRUE;
}

extern "C" BOOL WinFillRect(HPS hps, const RECTL *prcl, LONG color) {
  GpiPS *ps = gpiDrawPS(hps);
  if (!ps) return FALSE;
  uint32_t rgb;
  if (!prcl) return gpiFail(GPIERR_INVALID_PARAMETER);
  // The colour is resolved before the paths split, so vector and pixel output get the same RGB
  // value.
  if (!gpiResolveColor(ps, color, false, &rgb)) return gpiFail(GPIERR_INVALID_COLOR);
  if (gpiVector(ps)) return gpiVecFillRect(ps, *prcl, rgb, FM_OVERPAINT);
  GpiInk ink = gpiSolidInk(gpiRopFor(GPI_TRUTH_SOURCE, rgb));
  return drawRect(ps, prcl, &ink);
}

extern "C" BOOL WinInvertRect(HPS hps, const RECTL *prcl) {
  GpiPS *ps = gpiDrawPSWith(hps, prcl);
  if (!ps) return FALSE;
  if (gpiVector(ps)) return gpiVecFillRect(ps, *prcl, 0, FM_INVERT);
  GpiInk ink = gpiSolidInk(gpiRopFor(GPI_TRUTH_INVERT, 0));
  return drawRect(ps, prcl, &ink);
}

// Paints white whatever the background colour or colour table says.
extern "C" BOOL GpiErase(HPS hps) {
  GpiPS *ps = gpiDrawPS(hps);
  if (!ps) return FALSE;
  if (gpiVector(ps)) return gpiVecErase(ps);
  GpiInk ink = gpiSolidInk(gpiRopFor(GPI_TRUTH_SOURCE, 0xFFFFFF));
  GpiTarget t;
  if (!gpiBegin(ps, &t)) return TRUE;
  // Everything the clip allows, in page coordinates.
  RECTL all{t.bbox.left(), t.height - 1 - t.bbox.bottom(), t.bbox.right() + 1,
            t.height - t.bbox.top()};
  // paintRect flips the rows back, so exactly the rows bbox.top() to bbox.bottom() are painted.
  paintRect(&t, &ink, all);
  gpiEnd(&t);
  return TRUE;
}
