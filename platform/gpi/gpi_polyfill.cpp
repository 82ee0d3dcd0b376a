// Scan filling of polygons (paths, wide lines): edges in image coordinates,
// an active list walked over the visible rows only, even-odd or non-zero.
// A pixel is inside when its centre is; left and bottom edges belong to
// the polygon, right and top ones do not.
#include <algorithm>
#include <cmath>

#include "platform/gpi/gpi_draw.h"

void gpiEdgesClear(GpiPS *ps) { ps->edges.clear(); }

// Vertices are held to a 1/1024-pixel grid.  A figure's vertices are sums of
// its position and small offsets (a wide line's half width, an arc's
// radius), whose rounding depends on the position's size; on the grid the
// same figure one row up (a taller window) covers the same pixels one row
// up, and the row arithmetic below is exact.
static double onGrid(double v) { return std::nearbyint(v * 1024.0) / 1024.0; }

static GpiPt gridPt(GpiPt p) { return GpiPt{onGrid(p.x), onGrid(p.y)}; }

void gpiEdgesAddPolygon(GpiPS *ps, const GpiTarget *t, const GpiPt *pts, int n) {
  if (n < 2) return;
  const double h1 = (double)t->height - 1;
  const GpiPt start = gridPt(pts[0]);
  GpiPt p = start;
  for (int i = 0; i < n; i++) {
    const GpiPt q = i + 1 < n ? gridPt(pts[i + 1]) : start;
    double r0 = h1 - p.y, r1 = h1 - q.y;
    const bool usable = r0 != r1 && std::isfinite(r0) && std::isfinite(r1) && std::isfinite(p.x) &&
                        std::isfinite(q.x);
    if (usable) {
      // Difference and height kept as the crossing formula would compute
      // them, so each row's crossing is the same number.
      if (r0 < r1)
        ps->edges.push_back(GpiEdge{p.x, r0, q.x - p.x, r1, r1 - r0, 1});
      else
        ps->edges.push_back(GpiEdge{q.x, r1, p.x - q.x, r0, r0 - r1, -1});
    }
    p = q;
  }
}

// ceil(v) for v within the clip's columns, by integer conversion (exact
// below 2^52) instead of a library call.
static long long ceilSmall(double v) {
  const long long t = (long long)v;
  return (double)t < v ? t + 1 : t;
}

// Where row y crosses edge e: the one formula of every crossing.
static double crossingAt(const GpiEdge *e, double y) { return e->x0 + (y - e->y0) * e->dx / e->dy; }

// The crossings of row y with the active edges, which loses the edges
// that end above it; returns their number.
static int crossings(const GpiEdge **active, int *nactive, double y, GpiCross *xs) {
  int keep = 0, n = 0;
  for (int k = 0; k < *nactive; k++) {
    const GpiEdge *e = active[k];
    if (e->y1 < y) continue;  // finished
    active[keep++] = e;
    xs[n++] = GpiCross{crossingAt(e, y), e->dir};
  }
  *nactive = keep;
  return n;
}

// Crossings by x: insertion sort for the usual short lists, a real sort
// for complex figures.
static void sortCrossings(GpiCross *xs, int n) {
  if (n > 16) {
    std::sort(xs, xs + n, [](const GpiCross &a, const GpiCross &b) { return a.x < b.x; });
    return;
  }
  for (int i = 1; i < n; i++) {
    const GpiCross c = xs[i];
    int j = i;
    while (j > 0 && xs[j - 1].x > c.x) {
      xs[j] = xs[j - 1];
      j--;
    }
    xs[j] = c;
  }
}

// Columns from crossing a to crossing b (a <= b) clamped to the clip's
// columns (and one beyond, which leaves a span outside them empty), so the
// conversion stays in range: those whose centre lies in [a, b).
static void spanBetween(GpiWriter *w, long long row, double a, double b, double xlo, double xhi) {
  a = std::min(std::max(a, xlo), xhi + 1);
  b = std::max(std::min(b, xhi), xlo - 1);
  const long long xa = ceilSmall(a), xb = ceilSmall(b) - 1;
  if (xa <= xb) gpiWriterSpan(w, row, xa, xb);
}

void gpiEdgesFill(GpiPS *ps, GpiTarget *t, const GpiInk *ink, bool winding) {
  std::vector<GpiEdge> &edges = ps->edges;
  if (edges.empty() || ink->none) return;
  std::sort(edges.begin(), edges.end(),
            [](const GpiEdge &a, const GpiEdge &b) { return a.y0 < b.y0; });
  double ymax = edges[0].y1;
  for (const GpiEdge &e : edges) ymax = std::max(ymax, e.y1);
  // Rows whose centre lies in (y0, y1] of some edge, limited to the clip.
  double first = std::max(std::floor(edges[0].y0) + 1.0, (double)t->bbox.top());
  double last = std::min(std::floor(ymax), (double)t->bbox.bottom());
  if (first > last) return;
  // Room for every edge at once, so the row loop never grows a list.
  if (ps->active.size() < edges.size()) ps->active.resize(edges.size());
  if (ps->xs.size() < edges.size()) ps->xs.resize(edges.size());
  const GpiEdge **active = ps->active.data();
  int nactive = 0;
  GpiCross *xs = ps->xs.data();
  const GpiEdge *next = edges.data(), *end = next + edges.size();
  const double xlo = (double)t->bbox.left() - 1, xhi = (double)t->bbox.right() + 1;
  GpiWriter w;
  gpiWriterBegin(&w, t, ink);
  for (long long row = (long long)first; row <= (long long)last; row++) {
    const double y = (double)row;
    while (next < end && next->y0 < y) active[nactive++] = next++;
    const int n = crossings(active, &nactive, y, xs);
    if (n < 2) continue;
    if (n == 2) {
      // Inside between the two under either rule (the winding number
      // there is +-1); ordered as the sort below would.  The rows after
      // this one keep the same two edges (xs[i] is active[i]'s crossing)
      // until one of them ends or another begins: they are drawn here
      // without the list.
      const GpiEdge *e0 = active[0], *e1 = active[1];
      const double keepBoth = std::min(e0->y1, e1->y1);
      double a = xs[0].x, b = xs[1].x;
      for (;;) {
        const bool swap = a > b;
        spanBetween(&w, row, swap ? b : a, swap ? a : b, xlo, xhi);
        const double ny = (double)(row + 1);
        if (row == (long long)last || ny > keepBoth || (next < end && next->y0 < ny)) break;
        row++;
        a = crossingAt(e0, ny);
        b = crossingAt(e1, ny);
      }
      continue;
    }
    sortCrossings(xs, n);
    int wind = 0;
    for (int i = 0; i + 1 < n; i++) {
      wind = winding ? wind + xs[i].dir : wind ^ 1;
      if (wind != 0) spanBetween(&w, row, xs[i].x, xs[i + 1].x, xlo, xhi);
    }
  }
  gpiWriterEnd(&w);
}
