// Current position, cosmetic lines and polylines.
#include "platform/gpi/gpi_draw.h"
#include "platform/gpi/gpi_vector.h"

extern "C" BOOL GpiMove(HPS hps, const POINTL *pptl) {
  GpiPS *ps = gpiPSWith(hps, pptl);
  if (!ps) return FALSE;
  ps->cp = *pptl;
  ps->cpFresh = true;
  ps->figStart = *pptl;
  ps->figStartDrawn = false;
  ps->dashPos = 0;
  ps->figOpen = false;  // a recorded path starts a new figure
  return TRUE;
}

// A null t draws nothing, yet the position and dash phase still advance, so later lines start
// where they should.
void gpiLineTo(GpiPS *ps, GpiTarget *t, const GpiInk *ink, POINTL p) {
  const POINTL c = ps->cp;
  if (t) {
    const bool first = ps->cpFresh;
    // A line back to a figure start already drawn leaves off its end pixel, which an XOR mix would
    // otherwise undo: after a move to (0,0), lines to (5,0), (5,5) and (0,0) draw (0,0) once.
    const bool last = !(p.x == ps->figStart.x && p.y == ps->figStart.y && ps->figStartDrawn);
    // Page y grows upward, image rows downward: at height 100, y 0 is row 99.
    const long long h1 = (long long)t->height - 1;
    gpiCosmeticLine(t, ink, gpiDashMask(ps->lineType), ps->dashPos, c.x, h1 - c.y, p.x, h1 - p.y,
                    first, last || (first && p.x == c.x && p.y == c.y));
    if (first && c.x == ps->figStart.x && c.y == ps->figStart.y) ps->figStartDrawn = true;
  }
  long long dx = (long long)p.x - c.x, dy = (long long)p.y - c.y;
  long long steps = std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy);
  ps->dashPos = (int)((ps->dashPos + steps) & 15);
  ps->cpFresh = false;
  ps->cp = p;
}

// Draws (or records) lines through count points.
static LONG lines(HPS hps, LONG count, const POINTL *aptl) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return GPI_ERROR;
  if (count < 0 || (count > 0 && !aptl)) return gpiFail(GPIERR_INVALID_PARAMETER, GPI_ERROR);
  if (gpiRecording(ps)) {
    // The position follows each point recorded, so a refusal midway leaves it at the last one
    // accepted.
    for (LONG i = 0; i < count; i++) {
      if (!gpiPathLine(ps, gpiPt(ps->cp), gpiPt(aptl[i])))
        return gpiFail(GPIERR_TOO_LARGE, GPI_ERROR);
      ps->cp = aptl[i];
    }
    return GPI_OK;
  }
  // Recording needs only a valid handle; drawing also needs a live surface.
  if (!gpiDrawPS(hps)) return GPI_ERROR;
  if (gpiVector(ps)) return gpiVecLines(ps, count, aptl);
  GpiTarget t;
  GpiInk ink = gpiLineInk(ps);
  bool draw = gpiBegin(ps, &t) && !ink.none && ps->lineType != LINETYPE_INVISIBLE;
  for (LONG i = 0; i < count; i++) gpiLineTo(ps, draw ? &t : nullptr, &ink, aptl[i]);
  if (draw) gpiEnd(&t);
  return GPI_OK;
}

extern "C" LONG GpiLine(HPS hps, const POINTL *pptl) {
  if (!pptl) return gpiFail(GPIERR_INVALID_PARAMETER, GPI_ERROR);
  return lines(hps, 1, pptl);
}

extern "C" LONG GpiPolyLine(HPS hps, LONG count, const POINTL *aptl) {
  return lines(hps, count, aptl);
}
