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

void gpiEdgesAddPolygon(GpiPS *ps, const GpiTarget *t, const GpiPt *pts, int n) {
  if (n < 2) return;
  const double h1 = (double)t->height - 1;
  for (int i = 0; i < n; i++) {
    const GpiPt p{onGrid(pts[i].x), onGrid(pts[i].y)};
    const GpiPt q{onGrid(pts[(i + 1) % n].x), onGrid(pts[(i + 1) % n].y)};
    double r0 = h1 - p.y, r1 = h1 - q.y;
    if (r0 == r1 || !std::isfinite(r0) || !std::isfinite(r1) || !std::isfinite(p.x) ||
        !std::isfinite(q.x))
      continue;
    GpiEdge e;
    if (r0 < r1)
      e = GpiEdge{p.x, r0, q.x, r1, 1};
    else
      e = GpiEdge{q.x, r1, p.x, r0, -1};
    ps->edges.push_back(e);
  }
}

// ceil(v) for v within the clip's columns, by integer conversion (exact
// below 2^52) instead of a library call.
static long long ceilSmall(double v) {
  const long long t = (long long)v;
  return (double)t < v ? t + 1 : t;
}

// The crossings of row y with the active edges, which loses the edges
// that end above it; returns their number.
static int crossings(const std::vector<GpiEdge> &edges, int *active, int *nactive, double y,
                     GpiCross *xs) {
  int keep = 0, n = 0;
  for (int k = 0; k < *nactive; k++) {
    const GpiEdge &e = edges[(size_t)active[k]];
    if (e.y1 < y) continue;  // finished
    active[keep++] = active[k];
    xs[n++] = GpiCross{e.x0 + (y - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), e.dir};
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
  int *active = ps->active.data(), nactive = 0;
  GpiCross *xs = ps->xs.data();
  const int nedges = (int)edges.size();
  int next = 0;
  const double xlo = (double)t->bbox.left() - 1, xhi = (double)t->bbox.right() + 1;
  GpiWriter w;
  gpiWriterBegin(&w, t, ink);
  for (long long row = (long long)first; row <= (long long)last; row++) {
    const double y = (double)row;
    while (next < nedges && edges[(size_t)next].y0 < y) active[nactive++] = next++;
    const int n = crossings(edges, active, &nactive, y, xs);
    if (n < 2) continue;
    sortCrossings(xs, n);
    int wind = 0;
    for (int i = 0; i + 1 < n; i++) {
      wind = winding ? wind + xs[i].dir : wind ^ 1;
      if (wind == 0) continue;
      // Clamped to the clip's columns (and one beyond, which leaves a span
      // outside them empty), so the conversion stays in range.
      double a = std::min(std::max(xs[i].x, xlo), xhi + 1);
      double b = std::max(std::min(xs[i + 1].x, xhi), xlo - 1);
      long long xa = ceilSmall(a), xb = ceilSmall(b) - 1;
      if (xa <= xb) gpiWriterSpan(&w, row, xa, xb);
    }
  }
  gpiWriterEnd(&w);
}
