// The pixel end of the graphics layer: inks (colour, mix, pattern) and the
// clipped spans and pixels every primitive is reduced to.
#ifndef PM_GPI_RASTER_H
#define PM_GPI_RASTER_H

#include "platform/gpi/gpi_internal.h"

// A raster operation on a constant source: pixel := (pixel & andMask) ^ xorMask.
struct GpiRop {
  uint32_t andMask, xorMask;
  bool nop;  // leaves the pixel alone
};

// What a primitive paints with: the pattern decides per pixel between the
// foreground and the background operation.
struct GpiInk {
  GpiRop fg, bg;
  const uint8_t *cell;  // 8 rows, bit 7 - (x & 7) set = foreground; null: all foreground
  bool none;            // nothing at all is drawn (no-shade, or both operations no-ops)
};

// One primitive's view of the surface, clip and touched area.  Primitives
// work in page columns and rows: with the page viewport moved by (vx, vy),
// page column x is image column x + ox (ox = vx), and height is the surface
// height less vy, so that row = height - 1 - y holds for page points.
struct GpiTarget {
  PmSurface *surface;
  uint32_t *bits;
  qsizetype stride;  // in pixels
  int width, height;
  int ox;              // image column of page column 0
  int patCol, patRow;  // add to an image column / row for its place in the
                       // pattern cell, which is aligned to the page's top left
  const QRect *rects;  // effective clip, image coordinates
  int nrects;
  QRect whole;             // the one clip rectangle when nothing clips (rects points here)
  QRect bbox;              // bounding box of the clip, page columns
  int dx0, dy0, dx1, dy1;  // image pixels touched so far (inclusive; empty when dx0 > dx1)
  GpiPS *ps;
};

// Truth-table form of a mix (bit (s << 1 | d) is the result); -1 if unknown.
int gpiMixTable(LONG mix);
enum : int {
  GPI_TRUTH_SOURCE = 0xC,  // overpaint: the source
  GPI_TRUTH_INVERT = 0x5   // the destination inverted
};
// The masks of a mix's truth table for source colour s.  Inline: with a
// constant truth table (the one-call fills) it folds to two constants.
inline GpiRop gpiRopFor(int truth, uint32_t s) {
  const uint32_t m = 0xFFFFFF;
  uint32_t t0 = (truth & 1) ? m : 0, t1 = (truth & 2) ? m : 0;
  uint32_t t2 = (truth & 4) ? m : 0, t3 = (truth & 8) ? m : 0;
  s &= m;
  // Where the source bit is 0 the result is t0 for d = 0 and t1 for d = 1,
  // i.e. (d & (t0 ^ t1)) ^ t0; likewise with t2, t3 where it is 1.
  uint32_t a = ((~s & (t0 ^ t1)) | (s & (t2 ^ t3))) & m;
  uint32_t x = ((~s & t0) | (s & t2)) & m;
  GpiRop r;
  r.andMask = a | 0xFF000000u;  // keep the (opaque) alpha byte
  r.xorMask = x;
  r.nop = (a == m && x == 0);
  return r;
}

// Inks of the presentation space's current attributes.
GpiInk gpiLineInk(const GpiPS *ps);
GpiInk gpiAreaInk(const GpiPS *ps);
GpiInk gpiTextInk(const GpiPS *ps);
inline GpiInk gpiSolidInk(GpiRop op) {
  GpiInk ink;
  ink.fg = op;
  ink.bg = op;
  ink.cell = nullptr;
  ink.none = op.nop;
  return ink;
}

// Prepares drawing: false when nothing can be drawn (empty clip) -- not an
// error.  gpiEnd reports the touched area to the surface's owner.
bool gpiBegin(GpiPS *ps, GpiTarget *t);
void gpiEnd(GpiTarget *t);

// Adds image columns x0..x1 of rows r0..r1 to the touched area.
inline void gpiTouch(GpiTarget *t, int x0, int x1, int r0, int r1) {
  if (x0 < t->dx0) t->dx0 = x0;
  if (x1 > t->dx1) t->dx1 = x1;
  if (r0 < t->dy0) t->dy0 = r0;
  if (r1 > t->dy1) t->dy1 = r1;
}

// Inclusive span x0..x1 of image row `row`, clipped.
void gpiSpan(GpiTarget *t, const GpiInk *ink, int row, long long x0, long long x1);
// The same span on every image row top..bottom, clipped once.
void gpiBlock(GpiTarget *t, const GpiInk *ink, long long top, long long bottom, long long x0,
              long long x1);
void gpiPixelSlow(GpiTarget *t, const GpiInk *ink, long long x, long long row);
inline void gpiPixel(GpiTarget *t, const GpiInk *ink, long long x, long long row) {
  // Lines and outlines plot pixel by pixel: the single-rectangle clip and a
  // solid ink take the short way.
  if (t->nrects == 1 && !ink->cell && x >= t->bbox.left() && x <= t->bbox.right() &&
      row >= t->bbox.top() && row <= t->bbox.bottom()) {
    if (ink->fg.nop) return;
    const long long ix = x + t->ox;
    uint32_t *p = t->bits + (qsizetype)row * t->stride + ix;
    *p = (*p & ink->fg.andMask) ^ ink->fg.xorMask;
    if (ix < t->dx0) t->dx0 = (int)ix;
    if (ix > t->dx1) t->dx1 = (int)ix;
    if (row < t->dy0) t->dy0 = (int)row;
    if (row > t->dy1) t->dy1 = (int)row;
    return;
  }
  gpiPixelSlow(t, ink, x, row);
}

// A writer of many spans in one ink, for shapes that write a few pixels a
// row: with one clip rectangle (the usual case) each span is clipped and
// counted inline, a short solid one written inline too, and the touched
// area reaches the target at gpiWriterEnd; otherwise spans go through
// gpiSpan.  Either way the same pixels as gpiSpan.
struct GpiWriter {
  GpiTarget *t;
  const GpiInk *ink;
  bool direct;                         // the inline path applies
  long long left, right, top, bottom;  // the clip: page columns, image rows
  uint32_t *bits;
  qsizetype stride;
  int ox;
  bool pattern;      // the ink has a pattern cell
  bool store;        // a plain overpaint: the colour is stored
  uint32_t a, x, v;  // the operation's masks; v the stored colour
  int dx0, dx1, dy0, dy1;
};
void gpiWriterBegin(GpiWriter *w, GpiTarget *t, const GpiInk *ink);
void gpiWriterEnd(GpiWriter *w);
void gpiWriterLong(GpiWriter *w, uint32_t *p, int n);  // a span beyond a few pixels
void gpiWriterPattern(GpiWriter *w, uint32_t *p, long long row, int x, int n);
// (static: called directly, not through the library's symbol table.)
static inline void gpiWriterSpan(GpiWriter *w, long long row, long long x0, long long x1) {
  if (!w->direct) {
    if (row >= w->t->bbox.top() && row <= w->t->bbox.bottom())
      gpiSpan(w->t, w->ink, (int)row, x0, x1);
    return;
  }
  if (row < w->top || row > w->bottom) return;
  if (x0 < w->left) x0 = w->left;
  if (x1 > w->right) x1 = w->right;
  if (x0 > x1) return;
  const int a = (int)(x0 + w->ox), b = (int)(x1 + w->ox), n = b - a + 1;
  uint32_t *p = w->bits + (qsizetype)row * w->stride + a;
  if (w->pattern)
    gpiWriterPattern(w, p, row, a, n);
  else if (n > 4)
    gpiWriterLong(w, p, n);
  else if (w->store)
    for (int i = 0; i < n; i++) p[i] = w->v;
  else
    for (int i = 0; i < n; i++) p[i] = (p[i] & w->a) ^ w->x;
  if (a < w->dx0) w->dx0 = a;
  if (b > w->dx1) w->dx1 = b;
  if (row < w->dy0) w->dy0 = (int)row;
  if (row > w->dy1) w->dy1 = (int)row;
}

// Device (bottom-up) y to image row.
inline double gpiRow(const GpiTarget *t, double y) { return (double)t->height - 1.0 - y; }

#endif
