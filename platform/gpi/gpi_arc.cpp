// Full and partial arcs under the arc transform: axis-aligned ellipses by
// rows (exact, bounded by the visible area), others as flattened polygons.
#include <cmath>

#include "platform/gpi/gpi_draw.h"
#include "platform/gpi/gpi_vector.h"

// A multiplier of zero passes and gives an arc shrunk to its centre; a negative one is refused.
static bool multiplierOk(FIXED m) { return m >= 0; }

// Without the shear terms the ellipse's axes lie along x and y. Negative radii are left out
// because ellipseShape takes lP and lQ directly as the half-axes.
static bool axisAligned(const ARCPARAMS &ap) {
  return ap.lR == 0 && ap.lS == 0 && ap.lP >= 0 && ap.lQ >= 0;
}

// Turns the centre from y upwards into image rows counted from the top: with a height of 100 and
// c.y of 10, cy is 89. A half-axis b of 5.5 then gives top 83 and bottom 95, rounded outwards so
// that partly covered rows are kept. The clamps keep the casts within long long.
static void ellipseShape(const GpiTarget *t, POINTL c, const ARCPARAMS &ap, double m,
                         GpiRowShape *s) {
  *s = GpiRowShape{};
  s->ellipse = true;
  s->cx = c.x;
  s->cy = (double)t->height - 1 - c.y;
  s->a = ap.lP * m;
  s->b = ap.lQ * m;
  s->top = (long long)std::floor(std::max(-4.0e18, s->cy - s->b));
  s->bottom = (long long)std::ceil(std::min(4.0e18, s->cy + s->b));
}

extern "C" LONG GpiFullArc(HPS hps, LONG control, FIXED multiplier) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return GPI_ERROR;
  if (control < DRO_FILL || control > DRO_OUTLINEFILL || !multiplierOk(multiplier))
    return gpiFail(GPIERR_INVALID_PARAMETER, GPI_ERROR);
  // FIXED has 16 fraction bits: 0x18000 becomes 1.5.
  const double m = multiplier / 65536.0;
  const POINTL c = ps->cp;
  // Recording is handled before gpiDrawPS, so an arc added to a path does not depend on that call
  // succeeding.
  if (gpiRecording(ps)) {
    ps->flat.clear();
    gpiFlattenArc(&ps->arc, m, c.x, c.y, 0, 360, &ps->flat);
    ps->flat.pop_back();  // the last point repeats the first
    if (!gpiPathClosedFigure(ps, ps->flat.data(), (int)ps->flat.size())) {
      gpiSetError(GPIERR_TOO_LARGE);
      return GPI_ERROR;
    }
    // The polygon's figure also keeps the exact centre and half-axes, in presentation space
    // coordinates and not image rows. back() is read only once gpiPathClosedFigure has succeeded.
    if (axisAligned(ps->arc) && !ps->flat.empty()) {
      GpiFigure &f = ps->pathFigs.back();
      f.curve = GpiFigure::CURVE_ELLIPSE;
      f.x0 = c.x;
      f.y0 = c.y;
      f.rh = ps->arc.lP * m;
      f.rv = ps->arc.lQ * m;
    }
    return GPI_OK;
  }
  if (!gpiDrawPS(hps)) return GPI_ERROR;
  if (gpiVector(ps)) {
    ps->flat.clear();
    gpiFlattenArc(&ps->arc, m, c.x, c.y, 0, 360, &ps->flat);
    return gpiVecFullArc(ps, control, m);
  }
  GpiTarget t;
  // Having nothing to draw on counts as success, not as an error.
  if (!gpiBegin(ps, &t)) return GPI_OK;
  GpiInk line = gpiLineInk(ps), area = gpiAreaInk(ps);
  const bool outline = (control & DRO_OUTLINE) && ps->lineType != LINETYPE_INVISIBLE;
  const bool fill = control & DRO_FILL;
  // One row pass can do fill and solid outline together. A dashed outline must follow the curve's
  // length, so it goes through the polyline below, while an axis-aligned fill still uses the exact
  // rows.
  if (axisAligned(ps->arc) && (ps->lineType == LINETYPE_SOLID || !outline)) {
    GpiRowShape s;
    ellipseShape(&t, c, ps->arc, m, &s);
    gpiDrawRowShape(&t, &s, outline ? &line : nullptr, fill ? &area : nullptr, nullptr);
  } else {
    ps->flat.clear();
    gpiFlattenArc(&ps->arc, m, c.x, c.y, 0, 360, &ps->flat);
    if (fill && axisAligned(ps->arc)) {
      GpiRowShape s;
      ellipseShape(&t, c, ps->arc, m, &s);
      gpiDrawRowShape(&t, &s, nullptr, &area, nullptr);
    } else if (fill) {
      gpiEdgesClear(ps);
      // The last flattened point repeats the first, hence the count less one here and in the
      // outline, where the polyline closes itself.
      gpiEdgesAddPolygon(ps, &t, ps->flat.data(), (int)ps->flat.size() - 1);
      gpiEdgesFill(ps, &t, &area, false);
    }
    if (outline) {
      long long dash = 0;
      gpiPolyline(&t, &line, gpiDashMask(ps->lineType), &dash, ps->flat.data(),
                  (int)ps->flat.size() - 1, true);
    }
  }
  gpiEnd(&t);
  return GPI_OK;
}

// Rounds to the nearest integer with halves going up, so 2.5 gives 3 and -2.5 gives -2, then
// clamps to the range of a LONG before the cast.
static POINTL roundPoint(GpiPt p) {
  auto r = [](double v) {
    v = std::floor(v + 0.5);
    return (LONG)std::max(-2147483648.0, std::min(2147483647.0, v));
  };
  return POINTL{r(p.x), r(p.y)};
}

extern "C" LONG GpiPartialArc(HPS hps, const POINTL *pptlCenter, FIXED multiplier, FIXED start,
                              FIXED sweep) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return GPI_ERROR;
  if (!pptlCenter || !multiplierOk(multiplier)) return gpiFail(GPIERR_INVALID_PARAMETER, GPI_ERROR);
  if (sweep < 0) return gpiFail(GPIERR_INVALID_ANGLE, GPI_ERROR);
  const double m = multiplier / 65536.0;
  // fmod keeps the sign: a start of 450 degrees becomes 90, and -90 stays -90. The sweep is cut to
  // one full turn.
  const double a0 = std::fmod(start / 65536.0, 360.0);
  const double sw = std::min(sweep / 65536.0, 360.0);
  const POINTL c = *pptlCenter;
  // Exact ends of the arc; the flattened list, made where it is needed,
  // ends on them as well (the same points of the same function), so a
  // path takes them from there.
  GpiPt first, lastPt;
  if (gpiRecording(ps)) {
    ps->flat.clear();
    gpiFlattenArc(&ps->arc, m, c.x, c.y, a0, sw, &ps->flat);
    first = ps->flat.front();
    lastPt = ps->flat.back();
  } else {
    gpiArcEnds(&ps->arc, m, c.x, c.y, a0, sw, &first, &lastPt);
  }
  const POINTL s = roundPoint(first), e = roundPoint(lastPt);
  if (gpiRecording(ps)) {
    // The path gets a line from the current position to the arc's unrounded start, then the
    // flattened pieces. The loop stops at the first piece refused, yet the current position still
    // moves to the arc's end.
    bool ok = gpiPathLine(ps, gpiPt(ps->cp), first);
    for (size_t i = 1; ok && i < ps->flat.size(); i++)
      ok = gpiPathLine(ps, ps->flat[i - 1], ps->flat[i]);
    ps->cp = e;
    if (!ok) {
      gpiSetError(GPIERR_TOO_LARGE);
      return GPI_ERROR;
    }
    return GPI_OK;
  }
  if (!gpiDrawPS(hps)) return GPI_ERROR;
  if (gpiVector(ps)) return gpiVecPartialArc(ps, c, m, a0, sw, s, e);
  GpiTarget t;
  GpiInk line = gpiLineInk(ps);
  const bool visible = ps->lineType != LINETYPE_INVISIBLE && !line.none;
  const bool draw = gpiBegin(ps, &t) && visible;
  // The joining line is passed on even when nothing is visible, with a null target in place of the
  // surface.
  gpiLineTo(ps, draw ? &t : nullptr, &line, s);
  // A sweep of zero leaves just the joining line.
  if (draw && sw > 0) {
    if (axisAligned(ps->arc) && ps->lineType == LINETYPE_SOLID) {
      GpiRowShape shape;
      ellipseShape(&t, c, ps->arc, m, &shape);
      // The filter gets a start from 0 up to 360, so -90 is passed as 270.
      GpiArcFilter f{a0 < 0 ? a0 + 360 : a0, sw};
      gpiDrawRowShape(&t, &shape, &line, nullptr, &f);
    } else {
      ps->flat.clear();
      gpiFlattenArc(&ps->arc, m, c.x, c.y, a0, sw, &ps->flat);
      long long dash = ps->dashPos;
      // All points are passed and the figure stays open, unlike the full arc.
      gpiPolyline(&t, &line, gpiDashMask(ps->lineType), &dash, ps->flat.data(),
                  (int)ps->flat.size(), false);
    }
  }
  if (draw) gpiEnd(&t);
  // The position moves to the rounded end even if nothing was drawn, so that a following line
  // starts there.
  ps->cp = e;
  ps->cpFresh = true;
  return GPI_OK;
}
