// Boxes with optional rounded corners: outline, fill or both.
#include <cmath>

#include "platform/gpi/gpi_draw.h"
#include "platform/gpi/gpi_vector.h"

// Draws a box between the current position and an opposite corner, which may be given in any
// order. An open path records the box as points, a vector target gets it as a box, and otherwise
// it becomes pixels row by row. Recording and dashed outlines share gpiBoxOutline and the scratch
// list ps->flat, whose old contents are lost.
void gpiBoxOutline(GpiPS *ps, POINTL a, POINTL b, LONG hround, LONG vround,
                   std::vector<GpiPt> *out) {
  const double l = std::min(a.x, b.x), r = std::max(a.x, b.x);
  const double bt = std::min(a.y, b.y), tp = std::max(a.y, b.y);
  // hround is the full width of the corner ellipse, so half of it is the radius. Limiting it to
  // the box keeps corners from overlapping: width 10 with hround 30 gives 5.
  double rh = std::min(std::fabs((double)hround), r - l) / 2;
  double rv = std::min(std::fabs((double)vround), tp - bt) / 2;
  out->clear();
  if (rh <= 0 || rv <= 0) {
    out->push_back(GpiPt{l, bt});
    out->push_back(GpiPt{r, bt});
    out->push_back(GpiPt{r, tp});
    out->push_back(GpiPt{l, tp});
    return;
  }
  (void)ps;
  // Quarter ellipses of radii rh, rv at the four corners, counter-clockwise
  // from the bottom-right one.
  struct Corner {
    double cx, cy, start;
  } corners[4] = {
      {r - rh, bt + rv, 270}, {r - rh, tp - rv, 0}, {l + rh, tp - rv, 90}, {l + rh, bt + rv, 180}};
  // Each call appends to out, and the straight sides arise between one quarter's last point and
  // the next one's first.
  for (const Corner &c : corners) gpiFlattenEllipse(rh, rv, 0, 0, c.cx, c.cy, c.start, 90, out);
}

// Limits the radii exactly as gpiBoxOutline does, so the curve matches the recorded points.
void gpiBoxCurve(POINTL a, POINTL b, LONG hround, LONG vround, GpiFigure *f) {
  const double l = std::min(a.x, b.x), r = std::max(a.x, b.x);
  const double bt = std::min(a.y, b.y), tp = std::max(a.y, b.y);
  const double rh = std::min(std::fabs((double)hround), r - l) / 2;
  const double rv = std::min(std::fabs((double)vround), tp - bt) / 2;
  if (rh <= 0 || rv <= 0) return;  // four corners are the box already
  f->curve = GpiFigure::CURVE_ROUND_BOX;
  f->x0 = l;
  f->y0 = tp;
  f->x1 = r;
  f->y1 = bt;
  f->rh = rh;
  f->rv = rv;
}

extern "C" LONG GpiBox(HPS hps, LONG control, const POINTL *pptlCorner, LONG hround, LONG vround) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return GPI_ERROR;
  if (!pptlCorner || control < DRO_FILL || control > DRO_OUTLINEFILL)
    return gpiFail(GPIERR_INVALID_PARAMETER, GPI_ERROR);
  const POINTL a = ps->cp, b = *pptlCorner;
  if (gpiRecording(ps)) {
    gpiBoxOutline(ps, a, b, hround, vround, &ps->flat);
    if (!gpiPathClosedFigure(ps, ps->flat.data(), (int)ps->flat.size()))
      return gpiFail(GPIERR_TOO_LARGE, GPI_ERROR);
    // Needs the figure just added at the back of pathFigs, so it runs only after recording
    // succeeded.
    gpiBoxCurve(a, b, hround, vround, &ps->pathFigs.back());
    return GPI_OK;
  }
  if (!gpiDrawPS(hps)) return GPI_ERROR;
  if (gpiVector(ps)) return gpiVecBox(ps, control, a, b, hround, vround);
  GpiTarget t;
  if (!gpiBegin(ps, &t)) return GPI_OK;
  const long long h1 = (long long)t.height - 1;
  GpiRowShape s{};
  s.ellipse = false;
  s.left = std::min(a.x, b.x);
  s.right = std::max(a.x, b.x);
  // Page y grows upward and rows grow downward, so the larger y gives the top row: at height 100,
  // y 0 is row 99.
  s.top = h1 - std::max(a.y, b.y);
  s.bottom = h1 - std::min(a.y, b.y);
  s.rh = std::min(std::fabs((double)hround), (double)(s.right - s.left)) / 2;
  s.rv = std::min(std::fabs((double)vround), (double)(s.bottom - s.top)) / 2;
  if (s.rh <= 0 || s.rv <= 0) s.rh = s.rv = 0;
  GpiInk line = gpiLineInk(ps), area = gpiAreaInk(ps);
  const bool outline = control & DRO_OUTLINE, fill = control & DRO_FILL;
  const bool solid = ps->lineType == LINETYPE_SOLID;
  const bool visible = ps->lineType != LINETYPE_INVISIBLE;
  // An invisible line type counts as no outline, leaving at most the fill.
  if (solid || !outline || !visible) {
    gpiDrawRowShape(&t, &s, outline && visible ? &line : nullptr, fill ? &area : nullptr, nullptr);
  } else {
    // A dashed outline runs round the box like a closed polyline.
    if (fill) gpiDrawRowShape(&t, &s, nullptr, &area, nullptr);
    gpiBoxOutline(ps, a, b, hround, vround, &ps->flat);
    long long dash = 0;
    gpiPolyline(&t, &line, gpiDashMask(ps->lineType), &dash, ps->flat.data(), (int)ps->flat.size(),
                true);
  }
  gpiEnd(&t);
  return GPI_OK;
}
