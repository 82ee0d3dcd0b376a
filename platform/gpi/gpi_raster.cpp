// Inks from a presentation space's attributes, and the clipped span and
// pixel writers all primitives end in.
#include "platform/gpi/gpi_raster.h"

static uint32_t colorOf(const GpiPS *ps, LONG color, bool background) {
  uint32_t rgb;
  if (!gpiResolveColor(ps, color, background, &rgb))
    gpiResolveColor(ps, CLR_DEFAULT, background, &rgb);
  return rgb;
}

static GpiRop ropOf(LONG mix, uint32_t source) {
  int truth = gpiMixTable(mix);
  return gpiRopFor(truth < 0 ? 0xC : truth, source);
}

GpiInk gpiSolidInk(GpiRop op) {
  GpiInk ink;
  ink.fg = op;
  ink.bg = op;
  ink.cell = nullptr;
  ink.none = op.nop;
  return ink;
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

bool gpiBegin(GpiPS *ps, GpiTarget *t) {
  PmSurface *s = ps->dc->surface;
  t->surface = s;
  t->ps = ps;
  t->dx0 = t->dy0 = INT32_MAX;
  t->dx1 = t->dy1 = INT32_MIN;
  t->width = s->image.width();
  t->height = s->image.height();
  if (t->width <= 0 || t->height <= 0 || s->image.format() != QImage::Format_RGB32) return false;
  if (!gpiEffectiveClip(ps, &t->rects, &t->nrects, &t->bbox)) return false;
  // The page viewport: page columns and rows (see GpiTarget).  The page's
  // top row lies page height - 1 above its bottom, which the viewport puts
  // at device y = view.y.
  const int pageHeight = ps->page.cy > 0 ? (int)ps->page.cy : t->height;
  t->patCol = -ps->view.x;
  t->patRow = pageHeight - t->height + ps->view.y;
  t->ox = ps->view.x;
  t->height -= ps->view.y;
  t->bbox.translate(-t->ox, 0);
  t->bits = (uint32_t *)s->image.bits();  // detaches a shared image once
  t->stride = s->image.bytesPerLine() / 4;
  return true;
}

void gpiEnd(GpiTarget *t) {
  if (t->dx0 <= t->dx1 && t->surface->damaged)
    t->surface->damaged(t->surface, QRect(QPoint(t->dx0, t->dy0), QPoint(t->dx1, t->dy1)));
}

static inline void runOp(uint32_t *p, int n, GpiRop op) {
  if (op.nop) return;
  const uint32_t a = op.andMask, x = op.xorMask;
  if (a == 0xFF000000u) {  // plain overpaint
    const uint32_t v = 0xFF000000u | x;
    for (int i = 0; i < n; i++) p[i] = v;
    return;
  }
  for (int i = 0; i < n; i++) p[i] = (p[i] & a) ^ x;
}

// Image columns x0..x1 of an image row, inside the clip.
static void runInk(GpiTarget *t, const GpiInk *ink, int row, int x0, int x1) {
  uint32_t *line = t->bits + (qsizetype)row * t->stride;
  if (!ink->cell) {
    runOp(line + x0, x1 - x0 + 1, ink->fg);
  } else {
    const uint8_t bits = ink->cell[(row + t->patRow) & 7];
    const GpiRop fg = ink->fg, bg = ink->bg;
    for (int x = x0; x <= x1; x++) {
      const GpiRop &op = (bits >> (7 - ((x + t->patCol) & 7))) & 1 ? fg : bg;
      if (!op.nop) line[x] = (line[x] & op.andMask) ^ op.xorMask;
    }
  }
  if (x0 < t->dx0) t->dx0 = x0;
  if (x1 > t->dx1) t->dx1 = x1;
  if (row < t->dy0) t->dy0 = row;
  if (row > t->dy1) t->dy1 = row;
}

void gpiSpan(GpiTarget *t, const GpiInk *ink, int row, long long x0, long long x1) {
  if (ink->none || row < t->bbox.top() || row > t->bbox.bottom()) return;
  if (x0 < t->bbox.left()) x0 = t->bbox.left();
  if (x1 > t->bbox.right()) x1 = t->bbox.right();
  if (x0 > x1) return;
  x0 += t->ox;  // image columns from here on
  x1 += t->ox;
  if (t->nrects == 1) {
    runInk(t, ink, row, (int)x0, (int)x1);
    return;
  }
  for (int i = 0; i < t->nrects; i++) {
    const QRect &r = t->rects[i];
    if (row < r.top() || row > r.bottom()) continue;
    long long a = x0 > r.left() ? x0 : r.left();
    long long b = x1 < r.right() ? x1 : r.right();
    if (a <= b) runInk(t, ink, row, (int)a, (int)b);
  }
}

void gpiPixelSlow(GpiTarget *t, const GpiInk *ink, long long x, long long row) {
  if (row < t->bbox.top() || row > t->bbox.bottom()) return;
  gpiSpan(t, ink, (int)row, x, x);
}
