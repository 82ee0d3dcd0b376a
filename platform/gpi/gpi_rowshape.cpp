// Boxes, rounded boxes and axis-aligned ellipses as one span per row:
// filled, outlined or both with each pixel drawn once, clipped to the
// visible rows, so huge shapes cost no more than the area they show.
#include <cmath>

#include "platform/gpi/gpi_draw.h"
#include "platform/gpi/gpi_span.h"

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

namespace {

struct Span {
  bool have;
  long long l, r;
};

Span spanOf(const GpiRowShape *s, long long row) {
  Span sp;
  sp.have = gpiShapeSpan(s, row, &sp.l, &sp.r);
  return sp;
}

// A row's outline segments and interior: interior pixels have all four
// neighbours in the shape (il > ir: none, the whole span is outline).
struct RowSplit {
  int nseg;
  long long seg[2][2];
  long long il, ir;
};

RowSplit splitRow(const Span &up, const Span &cur, const Span &down) {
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

// What one row paints: outline runs in the line ink, one interior run in
// the area ink.
struct RowPaint {
  int nline;
  long long line[2 * GPI_SECTOR_RUNS][2];
  bool fill;
  long long fl, fr;
};

bool samePaint(const RowPaint &a, const RowPaint &b) {
  if (a.nline != b.nline || a.fill != b.fill) return false;
  if (a.fill && (a.fl != b.fl || a.fr != b.fr)) return false;
  for (int i = 0; i < a.nline; i++)
    if (a.line[i][0] != b.line[i][0] || a.line[i][1] != b.line[i][1]) return false;
  return true;
}

// The shape being drawn: its inks (null: not drawn), arc sector and clip.
struct ShapeJob {
  GpiTarget *t;
  const GpiRowShape *s;
  const GpiInk *line, *area;  // area is null for arcs
  const GpiSector *sector;    // null: the whole outline
};

void rowPaint(const ShapeJob &job, long long row, const Span &up, const Span &cur, const Span &down,
              RowPaint *rp) {
  rp->nline = 0;
  rp->fill = false;
  if (!job.line) {
    rp->fill = job.area != nullptr;
    rp->fl = cur.l;
    rp->fr = cur.r;
    return;
  }
  const RowSplit rs = splitRow(up, cur, down);
  for (int k = 0; k < rs.nseg; k++) {
    // Only the visible columns are looked at.
    const long long a = std::max<long long>(rs.seg[k][0], job.t->bbox.left());
    const long long b = std::min<long long>(rs.seg[k][1], job.t->bbox.right());
    if (a > b) continue;
    if (!job.sector) {
      rp->line[rp->nline][0] = a;
      rp->line[rp->nline][1] = b;
      rp->nline++;
    } else {
      rp->nline += gpiSectorRuns(job.sector, row, a, b, rp->line + rp->nline);
    }
  }
  if (job.area && rs.il <= rs.ir) {
    rp->fill = true;
    rp->fl = rs.il;
    rp->fr = rs.ir;
  }
}

// Rows r0..r1 that all paint the same, as blocks.
void paintRows(const ShapeJob &job, long long r0, long long r1, const RowPaint &rp) {
  for (int i = 0; i < rp.nline; i++)
    gpiBlock(job.t, job.line, r0, r1, rp.line[i][0], rp.line[i][1]);
  if (rp.fill) gpiBlock(job.t, job.area, r0, r1, rp.fl, rp.fr);
}

// The rows top..bottom: each row's span computed once and kept for its
// neighbours, and runs of rows that paint alike drawn as blocks.  The same
// pixels as the reference below, which asks for every span three times and
// decides arc pixels one by one.
void drawRows(const ShapeJob &job, long long top, long long bottom) {
  Span up = spanOf(job.s, top - 1), cur = spanOf(job.s, top);
  RowPaint pending{}, rp{};
  long long pendingFrom = 0;
  bool havePending = false;
  for (long long row = top; row <= bottom; row++) {
    const Span down = spanOf(job.s, row + 1);
    if (cur.have) {
      rowPaint(job, row, up, cur, down, &rp);
      if (havePending && !samePaint(rp, pending)) {
        paintRows(job, pendingFrom, row - 1, pending);
        havePending = false;
      }
      if (!havePending) {
        pending = rp;
        pendingFrom = row;
        havePending = true;
      }
    } else if (havePending) {
      paintRows(job, pendingFrom, row - 1, pending);
      havePending = false;
    }
    up = cur;
    cur = down;
  }
  if (havePending) paintRows(job, pendingFrom, bottom, pending);
}

void drawRowsReference(const ShapeJob &job, long long top, long long bottom) {
  for (long long row = top; row <= bottom; row++) {
    const Span cur = spanOf(job.s, row);
    if (!cur.have) continue;
    if (!job.line) {
      if (job.area) gpiSpan(job.t, job.area, (int)row, cur.l, cur.r);
      continue;
    }
    const RowSplit rs = splitRow(spanOf(job.s, row - 1), cur, spanOf(job.s, row + 1));
    for (int k = 0; k < rs.nseg; k++)
      for (long long x = rs.seg[k][0]; x <= rs.seg[k][1]; x++)
        if (!job.sector || gpiSectorHas(job.sector, x, row)) gpiPixel(job.t, job.line, x, row);
    if (job.area && rs.il <= rs.ir) gpiSpan(job.t, job.area, (int)row, rs.il, rs.ir);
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
  const ShapeJob job{t, s, outline ? lineInk : nullptr, fill ? areaInk : nullptr,
                     arc ? &sector : nullptr};
  long long top = std::max<long long>(s->top, t->bbox.top());
  long long bottom = std::min<long long>(s->bottom, t->bbox.bottom());
  if (gpiReferencePaths()) {
    drawRowsReference(job, top, bottom);
    return;
  }
  if (arc) gpiSectorRows(&sector, &top, &bottom);
  if (top <= bottom) drawRows(job, top, bottom);
}
