// Character strings: rendered by Qt without antialiasing into a reused
// mask, then written with the mix (glyphs) and the background mix (the
// character box), each pixel once.
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include "platform/gpi/gpi_raster.h"
#include "platform/internal/cp850.h"

// The font slot of a presentation space; the default one is the
// application's font.  Logical fonts will add entries of their own.
struct GpiFont {
  QFont font;
};

static const GpiFont *defaultFont() {
  static GpiFont *f = [] {
    GpiFont *g = new GpiFont;
    g->font = QGuiApplication::font();
    g->font.setStyleStrategy(QFont::NoAntialias);
    return g;
  }();
  return f;
}

// Longest string drawn in one call; longer ones are cut.
static const LONG kMaxChars = 4096;

extern "C" LONG GpiCharStringAt(HPS hps, const POINTL *pptl, LONG count, const char *text) {
  GpiPS *ps = gpiDrawPS(hps);
  if (!ps)
    return GPI_ERROR;
  if (!pptl || count < 0 || (count > 0 && !text)) {
    gpiSetError(GPIERR_INVALID_PARAMETER);
    return GPI_ERROR;
  }
  if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
    gpiSetError(GPIERR_NO_DISPLAY);
    return GPI_ERROR;
  }
  ps->cp = *pptl;
  ps->cpFresh = true;
  if (count == 0)
    return GPI_OK;
  if (count > kMaxChars)
    count = kMaxChars;
  const GpiFont *f = ps->font ? ps->font : defaultFont();
  const QString s = PmFromCp850(text, (int)count);
  const QFontMetrics fm(f->font);
  const long long adv = fm.horizontalAdvance(s);
  const int ascent = fm.ascent(), descent = fm.descent();
  ps->cp.x = (LONG)std::max<long long>(INT32_MIN, std::min<long long>(INT32_MAX, pptl->x + adv));
  GpiTarget t;
  if (!gpiBegin(ps, &t))
    return GPI_OK;
  // The character box in image coordinates, cut to the clip.
  const long long baseRow = (long long)t.height - 1 - pptl->y;
  long long left = pptl->x, right = pptl->x + adv - 1;
  long long top = baseRow - ascent + 1, bottom = baseRow + descent;
  long long cl = std::max<long long>(left, t.bbox.left()), cr = std::min<long long>(right, t.bbox.right());
  long long ct = std::max<long long>(top, t.bbox.top()), cb = std::min<long long>(bottom, t.bbox.bottom());
  if (cl > cr || ct > cb)
    return GPI_OK;
  const int w = (int)(cr - cl + 1), h = (int)(cb - ct + 1);
  QImage &mask = ps->textMask;
  if (mask.width() < w || mask.height() < h)
    mask = QImage(std::max(w, mask.width()), std::max(h, mask.height()), QImage::Format_RGB32);
  mask.fill(0xFF000000u);
  {
    QPainter p(&mask);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(f->font);
    p.setPen(QColor(255, 255, 255));
    p.setClipRect(0, 0, w, h);
    // Baseline at (x, baseRow) of the surface is (x - cl, baseRow - ct) here.
    p.drawText(QPointF((double)(left - cl), (double)(baseRow - ct) + 1.0), s);
  }
  GpiInk ink = gpiTextInk(ps);
  GpiInk fg = gpiSolidInk(ink.fg), bg = gpiSolidInk(ink.bg);
  for (int r = 0; r < h; r++) {
    const uint32_t *m = (const uint32_t *)mask.constScanLine(r);
    int x = 0;
    while (x < w) {
      const bool on = (m[x] & 0x00FF0000u) >= 0x00800000u;
      int e = x + 1;
      while (e < w && (((m[e] & 0x00FF0000u) >= 0x00800000u) == on))
        e++;
      const GpiInk &k = on ? fg : bg;
      if (!k.none)
        gpiSpan(&t, &k, (int)(ct + r), cl + x, cl + e - 1);
      x = e;
    }
  }
  gpiEnd(&t);
  return GPI_OK;
}
