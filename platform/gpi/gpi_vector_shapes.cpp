// Lines, boxes, arcs and paths on paper: each the shape the rasteriser
// fills, as a path in image coordinates (a pixel is the unit square below
// and right of its corner; a device point is its pixel's centre).
#include <QPainterPath>
#include <cmath>

#include "platform/gpi/gpi_draw.h"
#include "platform/gpi/gpi_vector.h"

namespace {

bool AxisAligned(const ARCPARAMS &ap) {
  return ap.lR == 0 && ap.lS == 0 && ap.lP >= 0 && ap.lQ >= 0;
}

// A closed polygon through device points.
void AddPolygon(const GpiVec *v, QPainterPath *path, const GpiPt *pts, int n) {
  if (n <= 0) return;
  path->moveTo(gpiVecCentre(v, pts[0].x, pts[0].y));
  for (int i = 1; i < n; i++) path->lineTo(gpiVecCentre(v, pts[i].x, pts[i].y));
  path->closeSubpath();
}

// Fills the area inside and paints the ring between outer and inner with
// the line's colour: the rasteriser's outline pixels are those of the
// shape with a neighbour outside it, one pixel deep.
void OutlineAndFill(const GpiVec *v, const QPainterPath &outer, const QPainterPath &inner,
                    const QPen *line, const QBrush *area) {
  if (area) gpiVecFill(v, line ? inner : outer, *area);
  if (line) {
    QPainterPath ring = outer;
    ring.addPath(inner);
    ring.setFillRule(Qt::OddEvenFill);
    gpiVecFill(v, ring, line->brush());
  }
}

// A box of whole pixels with corners rounded by quarter ellipses of radii
// rh, rv between pixel centres; empty when it has no inside.
QPainterPath BoxPath(QRectF pixels, double rh, double rv) {
  QPainterPath path;
  if (pixels.width() <= 0 || pixels.height() <= 0) return path;
  if (rh > 0 && rv > 0)
    path.addRoundedRect(pixels, rh, rv);
  else
    path.addRect(pixels);
  return path;
}

// A figure of a path as a stroke draws it: the curve it was recorded from
// when it keeps one (a few curve segments instead of a hundred lines),
// else its points.
void AddStrokedFigure(const GpiVec *v, QPainterPath *path, const GpiPS *ps, const GpiFigure &f) {
  if (f.curve == GpiFigure::CURVE_ELLIPSE) {
    path->addEllipse(gpiVecCentre(v, f.x0, f.y0), f.rh, f.rv);
    return;
  }
  if (f.curve == GpiFigure::CURVE_ROUND_BOX) {
    const QRectF box(gpiVecCentre(v, f.x0, f.y0), gpiVecCentre(v, f.x1, f.y1));
    path->addRoundedRect(box, f.rh, f.rv);
    return;
  }
  const GpiPt *pts = ps->pathPts.data() + f.first;
  path->moveTo(gpiVecCentre(v, pts[0].x, pts[0].y));
  for (int i = 1; i < f.count; i++) path->lineTo(gpiVecCentre(v, pts[i].x, pts[i].y));
  if (f.closed) path->closeSubpath();
}

QPainterPath EllipsePath(QPointF centre, double a, double b) {
  QPainterPath path;
  if (a > 0 && b > 0) path.addEllipse(centre, a, b);
  return path;
}

}  // namespace

LONG gpiVecLines(GpiPS *ps, LONG count, const POINTL *aptl) {
  GpiVec v;
  QPen pen;
  if (count > 0 && gpiVecBegin(ps, &v) && gpiVecLinePen(ps, ps->dashPos, &pen)) {
    std::vector<GpiPt> &pts = ps->piece;
    pts.clear();
    pts.push_back(gpiPt(ps->cp));
    for (LONG i = 0; i < count; i++) pts.push_back(gpiPt(aptl[i]));
    gpiVecPolyline(&v, pen, pts.data(), (int)pts.size(), false);
  }
  GpiInk none = gpiSolidInk(GpiRop{0, 0, true});
  for (LONG i = 0; i < count; i++) gpiLineTo(ps, nullptr, &none, aptl[i]);
  return GPI_OK;
}

LONG gpiVecBox(GpiPS *ps, LONG control, POINTL a, POINTL b, LONG hround, LONG vround) {
  GpiVec v;
  if (!gpiVecBegin(ps, &v)) return GPI_OK;
  const double l = std::min(a.x, b.x), r = std::max(a.x, b.x);
  const double bt = std::min(a.y, b.y), tp = std::max(a.y, b.y);
  double rh = std::min(std::fabs((double)hround), r - l) / 2;
  double rv = std::min(std::fabs((double)vround), tp - bt) / 2;
  if (rh <= 0 || rv <= 0) rh = rv = 0;
  const QPointF corner = gpiVecEdge(&v, l, tp + 1);
  const QRectF pixels(corner.x(), corner.y(), r - l + 1, tp - bt + 1);
  QPen line;
  QBrush area;
  const bool outline = (control & DRO_OUTLINE) && gpiVecLinePen(ps, 0, &line);
  const bool fill = (control & DRO_FILL) && gpiVecAreaBrush(&v, &area);
  const bool round = rh > 0;
  QPainterPath outer = BoxPath(pixels, round ? rh + 0.5 : 0, round ? rv + 0.5 : 0);
  if (!outline || ps->lineType == LINETYPE_SOLID) {
    QPainterPath inner = BoxPath(pixels.adjusted(1, 1, -1, -1), rh - 0.5, rv - 0.5);
    OutlineAndFill(&v, outer, inner, outline ? &line : nullptr, fill ? &area : nullptr);
    return GPI_OK;
  }
  // A dashed outline runs round the box like a closed polyline.
  if (fill) gpiVecFill(&v, outer, area);
  gpiBoxOutline(ps, a, b, hround, vround, &ps->flat);
  gpiVecPolyline(&v, line, ps->flat.data(), (int)ps->flat.size(), true);
  return GPI_OK;
}

LONG gpiVecFullArc(GpiPS *ps, LONG control, double mult) {
  GpiVec v;
  if (!gpiVecBegin(ps, &v)) return GPI_OK;
  QPen line;
  QBrush area;
  const bool outline = (control & DRO_OUTLINE) && gpiVecLinePen(ps, 0, &line);
  const bool fill = (control & DRO_FILL) && gpiVecAreaBrush(&v, &area);
  const POINTL c = ps->cp;
  const int points = (int)ps->flat.size() - 1;  // the last repeats the first
  if (AxisAligned(ps->arc)) {
    // The rasteriser's ellipse takes the pixels whose centres lie within
    // half a pixel beyond the axes.
    const double sa = ps->arc.lP * mult, sb = ps->arc.lQ * mult;
    const QPointF centre = gpiVecCentre(&v, c.x, c.y);
    QPainterPath outer = EllipsePath(centre, sa + 0.5, sb + 0.5);
    if (!outline || ps->lineType == LINETYPE_SOLID) {
      QPainterPath inner = EllipsePath(centre, sa - 0.5, sb - 0.5);
      OutlineAndFill(&v, outer, inner, outline ? &line : nullptr, fill ? &area : nullptr);
      return GPI_OK;
    }
    if (fill) gpiVecFill(&v, outer, area);
  } else if (fill) {
    QPainterPath shape;
    AddPolygon(&v, &shape, ps->flat.data(), points);
    shape.setFillRule(Qt::OddEvenFill);
    gpiVecFill(&v, shape, area);
  }
  if (outline) gpiVecPolyline(&v, line, ps->flat.data(), points, true);
  return GPI_OK;
}

LONG gpiVecPartialArc(GpiPS *ps, POINTL centre, double mult, double start, double sweep, POINTL s,
                      POINTL e) {
  GpiVec v;
  QPen line;
  const bool draw = gpiVecBegin(ps, &v) && gpiVecLinePen(ps, ps->dashPos, &line);
  if (draw) {
    GpiPt to[2] = {gpiPt(ps->cp), gpiPt(s)};
    gpiVecPolyline(&v, line, to, 2, false);
  }
  GpiInk none = gpiSolidInk(GpiRop{0, 0, true});
  gpiLineTo(ps, nullptr, &none, s);
  if (draw && sweep > 0) {
    if (AxisAligned(ps->arc) && ps->lineType == LINETYPE_SOLID) {
      const double sa = ps->arc.lP * mult, sb = ps->arc.lQ * mult;
      const QPointF c = gpiVecCentre(&v, centre.x, centre.y);
      const QRectF box(c.x() - sa, c.y() - sb, 2 * sa, 2 * sb);
      QPainterPath path;
      path.arcMoveTo(box, start);
      path.arcTo(box, start, sweep);
      line.setCapStyle(Qt::SquareCap);
      v.p->strokePath(path, line);
    } else {
      gpiVecPolyline(&v, line, ps->flat.data(), (int)ps->flat.size(), false);
    }
  }
  ps->cp = e;
  ps->cpFresh = true;
  return GPI_OK;
}

LONG gpiVecFillPath(GpiPS *ps, bool winding) {
  GpiVec v;
  QBrush area;
  if (!gpiVecBegin(ps, &v) || !gpiVecAreaBrush(&v, &area)) return GPI_OK;
  QPainterPath path;
  for (const GpiFigure &f : ps->pathFigs)
    AddPolygon(&v, &path, ps->pathPts.data() + f.first, f.count);
  path.setFillRule(winding ? Qt::WindingFill : Qt::OddEvenFill);
  gpiVecFill(&v, path, area);
  return GPI_OK;
}

LONG gpiVecStrokePath(GpiPS *ps) {
  GpiVec v;
  QBrush area;
  if (ps->lineType == LINETYPE_INVISIBLE || !gpiVecBegin(ps, &v) || !gpiVecAreaBrush(&v, &area))
    return GPI_OK;
  QPainterPath path;
  for (const GpiFigure &f : ps->pathFigs) AddStrokedFigure(&v, &path, ps, f);
  static const Qt::PenJoinStyle joins[] = {Qt::MiterJoin, Qt::BevelJoin, Qt::RoundJoin,
                                           Qt::MiterJoin};
  static const Qt::PenCapStyle ends[] = {Qt::FlatCap, Qt::FlatCap, Qt::SquareCap, Qt::RoundCap};
  QPen pen(area, (double)ps->lineWidthGeom, Qt::SolidLine, ends[ps->lineEnd & 3],
           joins[ps->lineJoin & 3]);
  // Mitres up to four widths from the corner, as the rasteriser's: a
  // mitre length over the width of 1 / cos(turn / 2) up to 8.
  pen.setMiterLimit(8);
  if (area.style() == Qt::TexturePattern && ps->dc->job->svgFile) {
    // A patterned wide line into an SVG picture: its outline filled with
    // the pattern (gpiVecFill), as the SVG generator strokes with no
    // texture.
    QPainterPathStroker stroker(pen);
    gpiVecFill(&v, stroker.createStroke(path), area);
    return GPI_OK;
  }
  v.p->strokePath(path, pen);
  return GPI_OK;
}

LONG gpiVecOutlinePath(GpiPS *ps) {
  GpiVec v;
  if (!gpiVecBegin(ps, &v)) return GPI_OK;
  long long dash = 0;
  for (const GpiFigure &f : ps->pathFigs) {
    QPen pen;
    if (!gpiVecLinePen(ps, dash, &pen)) return GPI_OK;
    gpiVecPolyline(&v, pen, ps->pathPts.data() + f.first, f.count, f.closed);
    // The dash runs on from figure to figure, as the rasteriser's.
    const GpiPt *pts = ps->pathPts.data() + f.first;
    for (int i = 1; i < f.count + (f.closed ? 1 : 0); i++) {
      const GpiPt &a = pts[i - 1], &b = pts[i % f.count];
      dash += (long long)std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    }
  }
  return GPI_OK;
}
