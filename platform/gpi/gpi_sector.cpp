// Arc membership by cross products with the sector's boundary directions,
// decided per pixel (the reference) or as runs of a row found by bisection.
//
// Why the runs are exact: on one row v is fixed and u grows with x, so each
// of the two sides, sx v - sy u >= 0 and u ey - v ex >= 0, is a monotone
// function of x even in floating point (every step is a correctly rounded,
// monotone operation of x).  Each side therefore holds on a prefix or a
// suffix of a run of columns, found by bisection with the very function the
// per-pixel test uses, and the sector is their intersection (narrow) or
// union (wide).  Only the centre breaks the order; it is split off.
#include <cmath>

#include "platform/gpi/gpi_draw.h"
#include "platform/gpi/gpi_raster.h"

namespace {

const double kTolerance = 1e-6;  // degrees the sector is widened by on each side

double radians(double degrees) { return degrees * M_PI / 180.0; }

// One evaluation of both sides.  This file is built without fused
// multiply-adds, so wherever the compiler puts it, the bisection and the
// per-pixel test compute the very same values.
inline void sides(const GpiSector *sec, long long x, double v, bool *a, bool *b) {
  const double u = ((double)x - sec->cx) * sec->ia;
  *a = sec->sx * v - sec->sy * u >= 0;  // cross(s, p) >= 0
  *b = u * sec->ey - v * sec->ex >= 0;  // cross(p, e) >= 0
}

double rowV(const GpiSector *sec, long long row) { return (sec->cy - (double)row) * sec->ib; }

bool isCentre(const GpiSector *sec, long long x, long long row) {
  return (double)x - sec->cx == 0 && sec->cy - (double)row == 0;
}

bool combine(const GpiSector *sec, bool a, bool b) { return sec->wide ? a || b : a && b; }

// Where the side (0: a, 1: b) holds within x0..x1, given that it is
// monotone there and its values at the ends; lo > hi when nowhere.
void holding(const GpiSector *sec, double v, int side, long long x0, long long x1, bool first,
             bool last, long long *lo, long long *hi) {
  if (first == last) {
    *lo = first ? x0 : x1 + 1;
    *hi = first ? x1 : x0 - 1;
    return;
  }
  auto at = [&](long long x) {
    bool a, b;
    sides(sec, x, v, &a, &b);
    return side == 0 ? a : b;
  };
  long long l = x0, r = x1;  // at(l) == first, at(r) == last
  while (r - l > 1) {
    const long long m = l + (r - l) / 2;
    (at(m) == last ? r : l) = m;
  }
  *lo = last ? r : x0;
  *hi = last ? x1 : l;
}

void addRun(long long lo, long long hi, long long out[][2], int *n) {
  if (lo > hi) return;
  // Touching the previous run (a fourth run cannot arise: see
  // gpiSectorRuns; merging keeps out in bounds all the same).
  if (*n > 0 && (out[*n - 1][1] + 1 >= lo || *n == GPI_SECTOR_RUNS)) {
    if (hi > out[*n - 1][1]) out[*n - 1][1] = hi;
    return;
  }
  out[*n][0] = lo;
  out[*n][1] = hi;
  (*n)++;
}

// A side that holds or fails at both ends of a run of columns (not holding
// the centre) does so throughout: 1 when that puts the whole run inside the
// sector, -1 when outside, 0 when a search must find where a side changes.
int settledByEnds(const GpiSector *sec, bool a0, bool b0, bool a1, bool b1) {
  const bool allA = a0 && a1, allB = b0 && b1, noA = !a0 && !a1, noB = !b0 && !b1;
  if (sec->wide ? allA || allB : allA && allB) return 1;
  if (sec->wide ? noA && noB : noA || noB) return -1;
  return 0;
}

// Runs of x0..x1 (not holding the centre) inside the sector.
void monotoneRuns(const GpiSector *sec, double v, long long x0, long long x1, long long out[][2],
                  int *n) {
  if (x0 > x1) return;
  bool a0, b0, a1, b1;
  sides(sec, x0, v, &a0, &b0);
  if (x1 == x0) {
    a1 = a0;
    b1 = b0;
  } else {
    sides(sec, x1, v, &a1, &b1);
  }
  const int settled = settledByEnds(sec, a0, b0, a1, b1);
  if (settled > 0) {
    addRun(x0, x1, out, n);
    return;
  }
  if (settled < 0) return;
  long long al, ah, bl, bh;
  holding(sec, v, 0, x0, x1, a0, a1, &al, &ah);
  holding(sec, v, 1, x0, x1, b0, b1, &bl, &bh);
  if (!sec->wide) {
    addRun(std::max(al, bl), std::min(ah, bh), out, n);
    return;
  }
  // A union of two intervals, each empty or touching an end of x0..x1.
  if (al > ah) {
    addRun(bl, bh, out, n);
  } else if (bl > bh) {
    addRun(al, ah, out, n);
  } else if (al <= bl) {
    addRun(al, ah, out, n);
    addRun(bl, bh, out, n);
  } else {
    addRun(bl, bh, out, n);
    addRun(al, ah, out, n);
  }
}

}  // namespace

void gpiSectorInit(GpiSector *sec, const GpiRowShape *s, const GpiArcFilter *arc) {
  const double a = std::max(s->a, 0.5), b = std::max(s->b, 0.5);
  sec->cx = s->cx;
  sec->cy = s->cy;
  sec->ia = 1.0 / a;
  sec->ib = 1.0 / b;
  const double start = arc->start - kTolerance, sweep = arc->sweep + 2 * kTolerance;
  sec->sx = std::cos(radians(start));
  sec->sy = std::sin(radians(start));
  sec->ex = std::cos(radians(start + sweep));
  sec->ey = std::sin(radians(start + sweep));
  sec->full = sweep >= 360.0;
  sec->wide = sweep > 180.0;
  // The direction of angle 0, p = (1, 0), with the same two sides.
  sec->centre = sec->full || combine(sec, -sec->sy >= 0, sec->ey >= 0);
  // sin over the sector: 1 where it holds 90 degrees, -1 where 270, else
  // the larger or smaller of its ends.
  auto holds = [&](double deg) {
    return std::fmod(std::fmod(deg - start, 360.0) + 360.0, 360.0) <= sweep;
  };
  const double s0 = sec->sy, s1 = sec->ey;
  sec->maxSin = sec->full || holds(90) ? 1.0 : std::max(s0, s1);
  sec->minSin = sec->full || holds(270) ? -1.0 : std::min(s0, s1);
  const double c0 = sec->sx, c1 = sec->ex;
  sec->maxCos = sec->full || holds(0) ? 1.0 : std::max(c0, c1);
  sec->minCos = sec->full || holds(180) ? -1.0 : std::min(c0, c1);
  // The shape's pixels lie within the ellipse of semi-axes a + 1/2, b + 1/2
  // (gpiShapeSpan), so |(u, v)| stays below the larger ratio of those to
  // the normalising axes.
  sec->reach = std::max((s->a + 0.5) * sec->ia, (s->b + 0.5) * sec->ib) * (1 + 1e-6);
  // Columns beyond the sector's horizontal reach (u within reach times the
  // extremes of cos, and 0) hold none of it; one column more covers the
  // rounding.
  const double umax = std::max(0.0, sec->reach * sec->maxCos);
  const double umin = std::min(0.0, sec->reach * sec->minCos);
  sec->left = std::floor(sec->cx + umin * a) - 1;
  sec->right = std::ceil(sec->cx + umax * a) + 1;
}

bool gpiSectorHas(const GpiSector *sec, long long x, long long row) {
  if (sec->full) return true;
  if (isCentre(sec, x, row)) return sec->centre;
  bool a, b;
  sides(sec, x, rowV(sec, row), &a, &b);
  return combine(sec, a, b);
}

void gpiSectorRows(const GpiSector *sec, long long *top, long long *bottom) {
  // v = (cy - row) / b lies within reach * [minSin, maxSin] (and 0, the
  // centre's); one row more on each side covers the rounding.
  const double b = 1.0 / sec->ib;
  const double vmax = std::max(0.0, sec->reach * sec->maxSin);
  const double vmin = std::min(0.0, sec->reach * sec->minSin);
  const double first = std::floor(sec->cy - vmax * b) - 1;
  const double last = std::ceil(sec->cy - vmin * b) + 1;
  if (first > (double)*top) *top = (long long)first;
  if (last < (double)*bottom) *bottom = (long long)last;
}

// A row off the centre gives at most two runs (the union of a prefix and a
// suffix); the centre's row is uniform on each side of the centre (u keeps
// its sign, v is 0), so it gives at most three.
int gpiSectorRuns(const GpiSector *sec, long long row, long long x0, long long x1,
                  long long out[][2]) {
  int n = 0;
  if (sec->full) {
    addRun(x0, x1, out, &n);
    return n;
  }
  if ((double)x0 < sec->left) x0 = (long long)sec->left;
  if ((double)x1 > sec->right) x1 = (long long)sec->right;
  if (x0 > x1) return 0;
  const double v = rowV(sec, row);
  const long long c = (long long)sec->cx;
  if (sec->cy - (double)row == 0 && (double)c == sec->cx && x0 <= c && c <= x1) {
    monotoneRuns(sec, v, x0, c - 1, out, &n);
    if (sec->centre) addRun(c, c, out, &n);
    monotoneRuns(sec, v, c + 1, x1, out, &n);
  } else {
    monotoneRuns(sec, v, x0, x1, out, &n);
  }
  return n;
}

// Most outline segments lie on rows the sector's sides do not cross within
// them: both ends settle such a segment, as in monotoneRuns, and it is
// written or dropped at once.  The rest, and the centre's row, take
// gpiSectorRuns.
void gpiSectorWriteRow(const GpiSector *sec, GpiWriter *w, long long row, const long long seg[][2],
                       int nseg) {
  if (sec->full) {
    for (int k = 0; k < nseg; k++) gpiWriterSpan(w, row, seg[k][0], seg[k][1]);
    return;
  }
  const double v = rowV(sec, row), left = sec->left, right = sec->right;
  const bool centreRow = sec->cy - (double)row == 0;
  for (int k = 0; k < nseg; k++) {
    long long x0 = seg[k][0], x1 = seg[k][1];
    if ((double)x0 < left) x0 = (long long)left;
    if ((double)x1 > right) x1 = (long long)right;
    if (x0 > x1) continue;
    if (!centreRow) {
      bool a0, b0, a1, b1;
      sides(sec, x0, v, &a0, &b0);
      sides(sec, x1, v, &a1, &b1);
      const int settled = settledByEnds(sec, a0, b0, a1, b1);
      if (settled > 0) gpiWriterSpan(w, row, x0, x1);
      if (settled != 0) continue;
    }
    long long runs[GPI_SECTOR_RUNS][2];
    const int n = gpiSectorRuns(sec, row, x0, x1, runs);
    for (int i = 0; i < n; i++) gpiWriterSpan(w, row, runs[i][0], runs[i][1]);
  }
}
