// Boxes, rounded boxes and axis-aligned ellipses as one span per row:
// filled, outlined or both with each pixel drawn once, clipped to the
// visible rows, so huge shapes cost no more than the area they show.
#include <cmath>

#include "platform/gpi/gpi_draw.h"

static const double kHuge = 4.0e18;

static long long clampLL(double v) {
  if (!(v > -kHuge)) return (long long)-kHuge;
  return v > kHuge ? (long long)kHuge : (long long)v;
}

// Half-width of an ellipse of semi-axes a, b at distance dy from its centre
// row; pixels within half a pixel of the outline count as inside.
static bool ellipseHalf(double a, double b, double dy, double *w) {
  if (b <= 0) {
    if (std::fabs(dy) > 0.5) return false;
    *w = a;
    return true;
  }
  const double bb = b + 0.5;
  if (std::fabs(dy) > b + 1e-9) return false;
  double f = 1.0 - (dy / bb) * (dy / bb);
  *w = (a + 0.5) * std::sqrt(f > 0 ? f : 0);
  if (a <= 0 && *w < 0.5) *w = 0;
  return true;
}

bool gpiShapeSpan(const GpiRowShape *s, long long row, long long *xl, long long *xr) {
  if (row < s->top || row > s->bottom) return false;
  if (s->ellipse) {
    double w;
    if (!ellipseHalf(s->a, s->b, (double)row - s->cy, &w)) return false;
    *xl = clampLL(std::ceil(s->cx - w - 1e-9));
    *xr = clampLL(std::floor(s->cx + w + 1e-9));
    return *xl <= *xr;
  }
  *xl = s->left;
  *xr = s->right;
  if (s->rh > 0 && s->rv > 0) {
    // Rows within a corner band follow the corner ellipse.
    double dy = 0;
    if ((double)row < (double)s->top + s->rv)
      dy = (double)s->top + s->rv - (double)row;
    else if ((double)row > (double)s->bottom - s->rv)
      dy = (double)row - ((double)s->bottom - s->rv);
    if (dy > 0) {
      double w;
      if (!ellipseHalf(s->rh, s->rv, dy, &w)) return false;
      *xl = std::max(s->left, clampLL(std::ceil((double)s->left + s->rh - w - 1e-9)));
      *xr = std::min(s->right, clampLL(std::floor((double)s->right - s->rh + w + 1e-9)));
    }
  }
  return *xl <= *xr;
}

static bool inArc(const GpiRowShape *s, const GpiArcFilter *arc, long long x, long long row) {
  double u = ((double)x - s->cx) / std::max(s->a, 0.5);
  double v = (s->cy - (double)row) / std::max(s->b, 0.5);
  double ang = std::atan2(v, u) * 57.29577951308232;
  double rel = std::fmod(ang - arc->start, 360.0);
  if (rel < 0) rel += 360.0;
  return rel <= arc->sweep + 1e-6 || rel >= 360.0 - 1e-6;
}

void gpiDrawRowShape(GpiTarget *t, const GpiRowShape *s, const GpiInk *lineInk,
                     const GpiInk *areaInk, const GpiArcFilter *arc) {
  const long long top = std::max<long long>(s->top, t->bbox.top());
  const long long bottom = std::min<long long>(s->bottom, t->bbox.bottom());
  const bool outline = lineInk && !lineInk->none;
  const bool fill = areaInk && !areaInk->none && !arc;
  for (long long row = top; row <= bottom; row++) {
    long long xl, xr;
    if (!gpiShapeSpan(s, row, &xl, &xr)) continue;
    if (!outline) {
      if (fill) gpiSpan(t, areaInk, (int)row, xl, xr);
      continue;
    }
    // Interior: pixels whose four neighbours are all in the shape.
    long long il = xl + 1, ir = xr - 1, ul, ur, dl, dr;
    if (gpiShapeSpan(s, row - 1, &ul, &ur) && gpiShapeSpan(s, row + 1, &dl, &dr)) {
      il = std::max(il, std::max(ul, dl));
      ir = std::min(ir, std::min(ur, dr));
    } else {
      il = xr + 1;
      ir = xr;
    }
    if (il > ir) {  // all outline
      il = xr + 1;
      ir = xr;
    }
    const long long segs[2][2] = {{xl, std::min(xr, il - 1)}, {std::max(ir + 1, il), xr}};
    for (int k = 0; k < 2; k++) {
      long long a = std::max<long long>(segs[k][0], t->bbox.left());
      long long b = std::min<long long>(segs[k][1], t->bbox.right());
      if (k == 1 && il > ir) break;
      if (!arc) {
        gpiSpan(t, lineInk, (int)row, a, b);
      } else {
        for (long long x = a; x <= b; x++)
          if (inArc(s, arc, x, row)) gpiPixel(t, lineInk, x, row);
      }
    }
    if (fill && il <= ir) gpiSpan(t, areaInk, (int)row, il, ir);
  }
}
