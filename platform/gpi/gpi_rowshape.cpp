// Boxes, rounded boxes and axis-aligned ellipses as one span per row:
// filled, outlined or both with each pixel drawn once, clipped to the
// visible rows, so huge shapes cost no more than the area they show.
#include <cmath>

#include "platform/gpi/gpi_draw.h"
#include "platform/gpi/gpi_span.h"

static const double kHuge = 4.0e18;

// ceil(v) and floor(v) clamped to +-kHuge (NaN to -kHuge), by integer
// conversion instead of a library call.  Exact: beyond 2^52 every double
// is an integer, which the conversion keeps; below, t is exact.
static long long ceilLL(double v) {
  if (!(v > -kHuge)) return (long long)-kHuge;
  if (v > kHuge) return (long long)kHuge;
  long long t = (long long)v;  // toward zero
  return (double)t < v ? t + 1 : t;
}

static long long floorLL(double v) {
  if (!(v > -kHuge)) return (long long)-kHuge;
  if (v > kHuge) return (long long)kHuge;
  long long t = (long long)v;
  return (double)t > v ? t - 1 : t;
}

// Half-width of an ellipse of semi-axes a, b (not negative) at distance dy
// from its centre row, or -1 where the row misses it; pixels within half a
// pixel of the outline count as inside.
// (Inline, as is shapeSpan: each row asks for them, so the call would cost
// as much as the arithmetic.)
__attribute__((always_inline)) static inline double ellipseHalf(double a, double b, double dy) {
  if (b <= 0) return std::fabs(dy) > 0.5 ? -1.0 : a;
  const double bb = b + 0.5;
  if (std::fabs(dy) > b + 1e-9) return -1.0;
  double f = 1.0 - (dy / bb) * (dy / bb);
  double w = (a + 0.5) * std::sqrt(f > 0 ? f : 0);
  if (a <= 0 && w < 0.5) w = 0;
  return w;
}

// The span of a row, written field by field into *sp, which the row loop
// then reads field by field (a copy of the whole record would wait on
// these stores).
__attribute__((always_inline)) static inline void shapeSpan(const GpiRowShape *s, long long row,
                                                            GpiRowSpan *sp) {
  sp->have = false;
  if (row < s->top || row > s->bottom) return;
  if (s->ellipse) {
    const double w = ellipseHalf(s->a, s->b, (double)row - s->cy);
    if (w < 0) return;
    sp->l = ceilLL(s->cx - w - 1e-9);
    sp->r = floorLL(s->cx + w + 1e-9);
    sp->have = sp->l <= sp->r;
    return;
  }
  long long l = s->left, r = s->right;
  if (s->rh > 0 && s->rv > 0) {
    // Rows within a corner band follow the corner ellipse.
    double dy = 0;
    if ((double)row < (double)s->top + s->rv)
      dy = (double)s->top + s->rv - (double)row;
    else if ((double)row > (double)s->bottom - s->rv)
      dy = (double)row - ((double)s->bottom - s->rv);
    if (dy > 0) {
      const double w = ellipseHalf(s->rh, s->rv, dy);
      if (w < 0) return;
      l = std::max(s->left, ceilLL((double)s->left + s->rh - w - 1e-9));
      r = std::min(s->right, floorLL((double)s->right - s->rh + w + 1e-9));
    }
  }
  sp->l = l;
  sp->r = r;
  sp->have = l <= r;
}

bool gpiShapeSpan(const GpiRowShape *s, long long row, long long *xl, long long *xr) {
  GpiRowSpan sp{};
  shapeSpan(s, row, &sp);
  *xl = sp.l;
  *xr = sp.r;
  return sp.have;
}

namespace {

typedef GpiRowSpan Span;

Span spanOf(const GpiRowShape *s, long long row) {
  Span sp;
  shapeSpan(s, row, &sp);
  return sp;
}

// A row's outline segments and interior: interior pixels have all four
// neighbours in the shape (il > ir: none, the whole span is outline).
struct RowSplit {
  int nseg;
  long long seg[2][2];
  long long il, ir;
};

__attribute__((always_inline)) inline RowSplit splitRow(const Span &up, const Span &cur,
                                                        const Span &down) {
  RowSplit rs;
  long long il = cur.l + 1, ir = cur.r - 1;
  if (up.have && down.have) {
    il = std::max(il, std::max(up.l, down.l));
    ir = std::min(ir, std::min(up.r, down.r));
  } else {
    il = cur.r + 1;
    ir = cur.r;
  }
  if (il > ir) {
    il = cur.r + 1;
    ir = cur.r;
  }
  rs.il = il;
  rs.ir = ir;
  rs.seg[0][0] = cur.l;
  rs.seg[0][1] = std::min(cur.r, il - 1);
  rs.seg[1][0] = std::max(ir + 1, il);
  rs.seg[1][1] = cur.r;
  rs.nseg = il > ir ? 1 : 2;
  return rs;
}

// The shape being drawn: its writers (null: not drawn), arc sector and clip.
struct ShapeJob {
  GpiTarget *t;
  const GpiRowShape *s;
  const GpiInk *lineInk, *areaInk;
  GpiWriter *line, *area;   // area is null for arcs
  const GpiSector *sector;  // null: the whole outline
};

// One row: the outline runs in the line ink and the interior in the area
// ink, or the whole span in the area ink when there is no outline.
void paintRow(const ShapeJob &job, long long row, const Span &up, const Span &cur,
              const Span &down) {
  if (!cur.have) return;
  if (!job.line) {
    gpiWriterSpan(job.area, row, cur.l, cur.r);
    return;
  }
  const RowSplit rs = splitRow(up, cur, down);
  if (!job.sector) {
    for (int k = 0; k < rs.nseg; k++) gpiWriterSpan(job.line, row, rs.seg[k][0], rs.seg[k][1]);
  } else {
    // Only the visible columns are looked at.
    long long seg[2][2];
    int n = 0;
    for (int k = 0; k < rs.nseg; k++) {
      seg[n][0] = std::max<long long>(rs.seg[k][0], job.t->bbox.left());
      seg[n][1] = std::min<long long>(rs.seg[k][1], job.t->bbox.right());
      if (seg[n][0] <= seg[n][1]) n++;
    }
    gpiSectorWriteRow(job.sector, job.line, row, seg, n);
  }
  if (job.area && rs.il <= rs.ir) gpiWriterSpan(job.area, row, rs.il, rs.ir);
}

// The spans of rows from - 1 .. to + 1 at index row - from + 1, each
// computed once.  Below an integral centre row an ellipse's rows repeat
// those above, mirrored (the same |dy|, so the same arithmetic), and the
// spans of the previous ellipse drawn with the same geometry and rows are
// still there.
const Span *rowSpans(const ShapeJob &job, long long from, long long to) {
  std::vector<Span> &v = job.t->ps->rowSpans;
  GpiRowSpanKey &key = job.t->ps->rowSpansKey;
  const GpiRowShape *s = job.s;
  const GpiRowSpanKey want{s->ellipse, s->cx, s->cy, s->a, s->b, from, to};
  if (s->ellipse && key.valid && key.cx == want.cx && key.cy == want.cy && key.a == want.a &&
      key.b == want.b && key.from == from && key.to == to)
    return v.data();
  v.resize((size_t)(to - from + 3));
  const bool mirror = s->ellipse && std::floor(s->cy) == s->cy && std::fabs(s->cy) < 4.0e15;
  const long long centre = mirror ? (long long)s->cy : 0;
  for (long long row = from - 1; row <= to + 1; row++) {
    const long long twin = 2 * centre - row;
    if (mirror && row > centre && twin >= from - 1)
      v[(size_t)(row - from + 1)] = v[(size_t)(twin - from + 1)];
    else
      shapeSpan(s, row, &v[(size_t)(row - from + 1)]);
  }
  key = want;
  return v.data();
}

// Rows from..to, each span computed once and kept for its neighbours.
void paintRowRange(const ShapeJob &job, long long from, long long to) {
  if (from > to) return;
  const Span *v = rowSpans(job, from, to);
  for (long long row = from; row <= to; row++) {
    const Span *sp = v + (row - from);
    paintRow(job, row, sp[0], sp[1], sp[2]);
  }
}

// The rows of a box whose span and both neighbours' spans are the full
// [left, right]: those between the corner bands (shapeSpan's dy is 0 from
// row top + rv to row bottom - rv), less one row at each end.
bool boxMiddle(const GpiRowShape *s, long long *from, long long *to) {
  if (s->ellipse || s->left > s->right) return false;
  const bool round = s->rh > 0 && s->rv > 0;
  *from = (round ? ceilLL((double)s->top + s->rv) : s->top) + 1;
  *to = (round ? floorLL((double)s->bottom - s->rv) : s->bottom) - 1;
  return *from <= *to;
}

// Rows r0..r1 of the box's middle: all split alike, so as blocks.
void paintMiddle(const ShapeJob &job, long long r0, long long r1) {
  const Span full{job.s->left, job.s->right, true};
  const RowSplit rs = splitRow(full, full, full);
  if (!job.line) {
    gpiBlock(job.t, job.areaInk, r0, r1, full.l, full.r);
    return;
  }
  for (int k = 0; k < rs.nseg; k++)
    gpiBlock(job.t, job.lineInk, r0, r1, rs.seg[k][0], rs.seg[k][1]);
  if (job.area && rs.il <= rs.ir) gpiBlock(job.t, job.areaInk, r0, r1, rs.il, rs.ir);
}

// The rows top..bottom: the same pixels as the reference below, which asks
// for every span three times and decides arc pixels one by one.
void drawRows(const ShapeJob &job, long long top, long long bottom) {
  long long from, to;
  if (!job.sector && boxMiddle(job.s, &from, &to) && from <= bottom && to >= top) {
    from = std::max(from, top);
    to = std::min(to, bottom);
    paintRowRange(job, top, from - 1);
    paintMiddle(job, from, to);
    paintRowRange(job, to + 1, bottom);
  } else {
    paintRowRange(job, top, bottom);
  }
}

void drawRowsReference(const ShapeJob &job, long long top, long long bottom) {
  for (long long row = top; row <= bottom; row++) {
    const Span cur = spanOf(job.s, row);
    if (!cur.have) continue;
    if (!job.lineInk) {
      if (job.areaInk) gpiSpan(job.t, job.areaInk, (int)row, cur.l, cur.r);
      continue;
    }
    const RowSplit rs = splitRow(spanOf(job.s, row - 1), cur, spanOf(job.s, row + 1));
    const long long left = job.t->bbox.left(), right = job.t->bbox.right();
    for (int k = 0; k < rs.nseg; k++)
      for (long long x = std::max(rs.seg[k][0], left); x <= std::min(rs.seg[k][1], right); x++)
        if (!job.sector || gpiSectorHas(job.sector, x, row)) gpiPixel(job.t, job.lineInk, x, row);
    if (job.areaInk && rs.il <= rs.ir) gpiSpan(job.t, job.areaInk, (int)row, rs.il, rs.ir);
  }
}

}  // namespace

void gpiDrawRowShape(GpiTarget *t, const GpiRowShape *s, const GpiInk *lineInk,
                     const GpiInk *areaInk, const GpiArcFilter *arc) {
  const bool outline = lineInk && !lineInk->none;
  const bool fill = areaInk && !areaInk->none && !arc;
  if (!outline && !fill) return;
  GpiSector sector;
  if (arc) gpiSectorInit(&sector, s, arc);
  GpiWriter line, area;
  ShapeJob job{t,       s,       outline ? lineInk : nullptr, fill ? areaInk : nullptr,
               nullptr, nullptr, arc ? &sector : nullptr};
  long long top = std::max<long long>(s->top, t->bbox.top());
  long long bottom = std::min<long long>(s->bottom, t->bbox.bottom());
  if (gpiReferencePaths()) {
    drawRowsReference(job, top, bottom);
    return;
  }
  if (arc) gpiSectorRows(&sector, &top, &bottom);
  if (top > bottom) return;
  if (job.lineInk) gpiWriterBegin(job.line = &line, t, lineInk);
  if (job.areaInk) gpiWriterBegin(job.area = &area, t, areaInk);
  drawRows(job, top, bottom);
  if (job.line) gpiWriterEnd(job.line);
  if (job.area) gpiWriterEnd(job.area);
}
