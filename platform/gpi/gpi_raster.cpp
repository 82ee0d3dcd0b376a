// Inks from a presentation space's attributes, and the clipped span and
// pixel writers all primitives end in.
#include <assert.h>

#include <algorithm>

#include "platform/gpi/gpi_raster.h"
#include "platform/gpi/gpi_span.h"

static uint32_t colorOf(const GpiPS *ps, LONG color, bool background) {
  uint32_t rgb;
  if (!gpiResolveColor(ps, color, background, &rgb))
    gpiResolveColor(ps, CLR_DEFAULT, background, &rgb);
  return rgb;
}

static GpiRop ropOf(LONG mix, uint32_t source) {
  int truth = gpiMixTable(mix);
  return gpiRopFor(truth < 0 ? GPI_TRUTH_SOURCE : truth, source);
}

GpiInk gpiLineInk(const GpiPS *ps) {
  return gpiSolidInk(ropOf(ps->mix, colorOf(ps, ps->color, false)));
}

GpiInk gpiAreaInk(const GpiPS *ps) {
  GpiInk ink;
  bool none = false;
  ink.cell = gpiPatternCell(ps, &none);
  ink.fg = ropOf(ps->mix, colorOf(ps, ps->color, false));
  ink.bg = ropOf(ps->backMix, colorOf(ps, ps->backColor, true));
  if (!ink.cell) ink.bg = ink.fg;
  ink.none = none || (ink.fg.nop && ink.bg.nop);
  return ink;
}

GpiInk gpiTextInk(const GpiPS *ps) {
  GpiInk ink;
  ink.cell = nullptr;
  ink.fg = ropOf(ps->mix, colorOf(ps, ps->color, false));
  ink.bg = ropOf(ps->backMix, colorOf(ps, ps->backColor, true));
  ink.none = ink.fg.nop && ink.bg.nop;
  return ink;
}

// Each field of the target is stored once from values held here: a field
// read back soon after it was stored, with a load of another width or
// after a call, can wait for every earlier store, pixel stores of the
// previous primitive included, to reach the cache.
bool gpiBegin(GpiPS *ps, GpiTarget *t) {
  PmSurface *s = ps->dc->surface;
  const int width = s->width, height = s->height;
  t->surface = s;
  t->ps = ps;
  t->dx0 = t->dy0 = INT32_MAX;
  t->dx1 = t->dy1 = INT32_MIN;
  // The geometry the surface keeps; the image's own in debug builds.
  assert(width == s->image.width() && height == s->image.height() &&
         s->stride == s->image.bytesPerLine() / 4 &&
         s->rgb32 == (s->image.format() == QImage::Format_RGB32));
  t->width = width;
  if (width <= 0 || height <= 0 || !s->rgb32) return false;
  int left, top, right, bottom;  // of the clip's bounding box
  if (!ps->clipRec && !s->paintActive) {
    // No clip region and no paint: the whole surface, which needs neither
    // region arithmetic nor the presentation space's cache.
    t->whole = QRect(0, 0, width, height);
    t->rects = &t->whole;
    t->nrects = 1;
    left = top = 0;
    right = width - 1;
    bottom = height - 1;
  } else {
    QRect box;
    if (!gpiEffectiveClipSized(ps, width, height, &t->rects, &t->nrects, &box)) return false;
    left = box.left();
    top = box.top();
    right = box.right();
    bottom = box.bottom();
  }
  // The page viewport: page columns and rows (see GpiTarget).  The page's
  // top row lies page height - 1 above its bottom, which the viewport puts
  // at device y = view.y.
  const int vx = ps->view.x, vy = ps->view.y;
  const int pageHeight = ps->page.cy > 0 ? (int)ps->page.cy : height;
  t->patCol = -vx;
  t->patRow = pageHeight - height + vy;
  t->ox = vx;
  t->height = height - vy;
  t->bbox = QRect(QPoint(left - vx, top), QPoint(right - vx, bottom));
  t->bits = (uint32_t *)s->image.bits();  // detaches a shared image once
  t->stride = s->stride;
  return true;
}

// The notice itself, out of line: most primitives draw inside damage the
// screen already knows of.
__attribute__((noinline)) static void notifyDamage(GpiTarget *t) {
  t->surface->damaged(t->surface, QRect(QPoint(t->dx0, t->dy0), QPoint(t->dx1, t->dy1)));
}

void gpiEnd(GpiTarget *t) {
  if (t->dx0 <= t->dx1 && PmSurfaceNeedsNotice(t->surface, t->dx0, t->dy0, t->dx1, t->dy1))
    notifyDamage(t);
}

// n pixels of image row `row` from image column x, inside the clip.
static void paintRun(GpiTarget *t, const GpiInk *ink, int row, int x, int n) {
  uint32_t *p = t->bits + (qsizetype)row * t->stride + x;
  const uint8_t cellRow = ink->cell ? ink->cell[(row + t->patRow) & 7] : 0xFF;
  const int phase = (x + t->patCol) & 7;
  if (gpiReferencePaths())
    gpiSpanReference(p, n, ink, cellRow, phase);
  else if (!ink->cell)
    gpiSpanRop(p, n, ink->fg);
  else
    gpiSpanPattern(p, n, ink, cellRow, phase);
}

// The reference path's rows, one pixel at a time (kept out of the way of
// the usual path).
__attribute__((noinline)) static void paintRowsReference(GpiTarget *t, const GpiInk *ink, int r0,
                                                         int r1, int x0, int n) {
  for (int row = r0; row <= r1; row++) paintRun(t, ink, row, x0, n);
}

// Image rows r0..r1, image columns x0..x1, inside the clip.  The touched
// area is counted first, so that the kernel call ends the function.
static void paintRows(GpiTarget *t, const GpiInk *ink, int r0, int r1, int x0, int x1) {
  const int rows = r1 - r0 + 1, n = x1 - x0 + 1;
  gpiTouch(t, x0, x1, r0, r1);
  if (gpiReferencePaths()) {
    paintRowsReference(t, ink, r0, r1, x0, n);
    return;
  }
  uint32_t *p = t->bits + (qsizetype)r0 * t->stride + x0;
  if (!ink->cell)
    gpiBlockRop(p, t->stride, rows, n, ink->fg);
  else
    gpiBlockPattern(p, t->stride, rows, n, ink, r0 + t->patRow, (x0 + t->patCol) & 7);
}

void gpiBlock(GpiTarget *t, const GpiInk *ink, long long top, long long bottom, long long x0,
              long long x1) {
  if (ink->none) return;
  top = std::max<long long>(top, t->bbox.top());
  bottom = std::min<long long>(bottom, t->bbox.bottom());
  x0 = std::max<long long>(x0, t->bbox.left()) + t->ox;  // image columns from here on
  x1 = std::min<long long>(x1, t->bbox.right()) + t->ox;
  if (top > bottom || x0 > x1) return;
  if (t->nrects == 1) {  // the bounding box is the clip
    paintRows(t, ink, (int)top, (int)bottom, (int)x0, (int)x1);
    return;
  }
  for (int i = 0; i < t->nrects; i++) {
    const QRect &r = t->rects[i];
    const long long r0 = std::max<long long>(top, r.top());
    const long long r1 = std::min<long long>(bottom, r.bottom());
    const long long a = std::max<long long>(x0, r.left()), b = std::min<long long>(x1, r.right());
    if (r0 <= r1 && a <= b) paintRows(t, ink, (int)r0, (int)r1, (int)a, (int)b);
  }
}

void gpiSpan(GpiTarget *t, const GpiInk *ink, int row, long long x0, long long x1) {
  if (ink->none || row < t->bbox.top() || row > t->bbox.bottom()) return;
  if (x0 < t->bbox.left()) x0 = t->bbox.left();
  if (x1 > t->bbox.right()) x1 = t->bbox.right();
  if (x0 > x1) return;
  x0 += t->ox;  // image columns from here on
  x1 += t->ox;
  if (t->nrects == 1) {
    paintRun(t, ink, row, (int)x0, (int)(x1 - x0 + 1));
    gpiTouch(t, (int)x0, (int)x1, row, row);
    return;
  }
  for (int i = 0; i < t->nrects; i++) {
    const QRect &r = t->rects[i];
    if (row < r.top() || row > r.bottom()) continue;
    long long a = x0 > r.left() ? x0 : r.left();
    long long b = x1 < r.right() ? x1 : r.right();
    if (a <= b) {
      paintRun(t, ink, row, (int)a, (int)(b - a + 1));
      gpiTouch(t, (int)a, (int)b, row, row);
    }
  }
}

void gpiWriterBegin(GpiWriter *w, GpiTarget *t, const GpiInk *ink) {
  w->t = t;
  w->ink = ink;
  // Inks that draw nothing and clips of many rectangles take gpiSpan.
  w->pattern = ink->cell != nullptr;
  w->direct = t->nrects == 1 && !ink->none && (w->pattern || !ink->fg.nop) && !gpiReferencePaths();
  w->left = t->bbox.left();
  w->right = t->bbox.right();
  w->top = t->bbox.top();
  w->bottom = t->bbox.bottom();
  w->bits = t->bits;
  w->stride = t->stride;
  w->ox = t->ox;
  // As gpiBlockRop: a plain overpaint stores the opaque colour.
  w->store = ink->fg.andMask == 0xFF000000u;
  w->a = ink->fg.andMask;
  w->x = ink->fg.xorMask;
  w->v = 0xFF000000u | ink->fg.xorMask;
  w->dx0 = w->dy0 = INT32_MAX;
  w->dx1 = w->dy1 = INT32_MIN;
}

void gpiWriterPattern(GpiWriter *w, uint32_t *p, long long row, int x, int n) {
  const GpiTarget *t = w->t;
  gpiSpanPattern(p, n, w->ink, w->ink->cell[(row + t->patRow) & 7], (x + t->patCol) & 7);
}

void gpiWriterEnd(GpiWriter *w) {
  if (w->dx0 <= w->dx1) gpiTouch(w->t, w->dx0, w->dx1, w->dy0, w->dy1);
}

void gpiPixelSlow(GpiTarget *t, const GpiInk *ink, long long x, long long row) {
  if (row < t->bbox.top() || row > t->bbox.bottom()) return;
  gpiSpan(t, ink, (int)row, x, x);
}
