// Character strings: rendered by Qt without antialiasing in the current
// font into a reused mask, then written with the mix (glyphs) and the
// background mix (the character box), each pixel once.
#include <QFontMetrics>
#include <QPainter>

#include "platform/gpi/gpi_raster.h"
#include "platform/internal/cp850.h"

extern "C" LONG GpiCharStringAt(HPS hps, const POINTL *pptl, LONG count, const char *text) {
  GpiPS *ps = gpiDrawPS(hps);
  if (!ps) return GPI_ERROR;
  if (!pptl || count < 0 || (count > 0 && !text))
    return gpiFail(GPIERR_INVALID_PARAMETER, GPI_ERROR);
  if (!gpiFontsReady()) return GPI_ERROR;
  ps->cp = *pptl;
  ps->cpFresh = true;
  if (count == 0) return GPI_OK;
  if (count > GPI_MAX_CHARS) count = GPI_MAX_CHARS;
  const QFont &font = gpiCurrentFont(ps);
  const QString s = PmFromCp850(text, (int)count);
  const QFontMetrics fm(font);
  const long long adv = fm.horizontalAdvance(s);
  const int ascent = fm.ascent(), descent = fm.descent();
  ps->cp.x = (LONG)std::max<long long>(INT32_MIN, std::min<long long>(INT32_MAX, pptl->x + adv));
  GpiTarget t;
  if (!gpiBegin(ps, &t)) return GPI_OK;
  // The character box (advance by ascent + descent) takes the background;
  // glyphs may reach beyond it (italics, some accents), so the mask covers
  // their bounding rectangle too.  Image rows, page columns.
  const long long baseRow = (long long)t.height - 1 - pptl->y;
  const long long boxLeft = pptl->x, boxRight = pptl->x + adv - 1;
  const long long boxTop = baseRow - ascent + 1, boxBottom = baseRow + descent;
  const QRect ink = fm.boundingRect(s);
  const long long left = std::min<long long>(boxLeft, pptl->x + ink.left());
  const long long right = std::max<long long>(boxRight, pptl->x + ink.right());
  const long long top = std::min<long long>(boxTop, baseRow + 1 + ink.top());
  const long long bottom = std::max<long long>(boxBottom, baseRow + 1 + ink.bottom());
  long long cl = std::max<long long>(left, t.bbox.left()),
            cr = std::min<long long>(right, t.bbox.right());
  long long ct = std::max<long long>(top, t.bbox.top()),
            cb = std::min<long long>(bottom, t.bbox.bottom());
  if (cl > cr || ct > cb) return GPI_OK;
  const int w = (int)(cr - cl + 1), h = (int)(cb - ct + 1);
  QImage &mask = ps->textMask;
  if (mask.width() < w || mask.height() < h)
    mask = QImage(std::max(w, mask.width()), std::max(h, mask.height()), QImage::Format_RGB32);
  mask.fill(0xFF000000u);
  {
    QPainter p(&mask);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(font);
    p.setPen(QColor(255, 255, 255));
    p.setClipRect(0, 0, w, h);
    // Baseline at (x, baseRow) of the surface is (x - cl, baseRow - ct) here.
    p.drawText(QPointF((double)(pptl->x - cl), (double)(baseRow - ct) + 1.0), s);
  }
  GpiInk textInk = gpiTextInk(ps);
  GpiInk fg = gpiSolidInk(textInk.fg), bg = gpiSolidInk(textInk.bg);
  for (int r = 0; r < h; r++) {
    const long long row = ct + r;
    const bool boxRow = row >= boxTop && row <= boxBottom;
    const uint32_t *m = (const uint32_t *)mask.constScanLine(r);
    int x = 0;
    while (x < w) {
      const bool on = (m[x] & 0x00FF0000u) >= 0x00800000u;
      int e = x + 1;
      while (e < w && (((m[e] & 0x00FF0000u) >= 0x00800000u) == on)) e++;
      if (on) {
        if (!fg.none) gpiSpan(&t, &fg, (int)row, cl + x, cl + e - 1);
      } else if (boxRow && !bg.none) {
        // Background only inside the character box.
        const long long a = std::max<long long>(cl + x, boxLeft),
                        b = std::min<long long>(cl + e - 1, boxRight);
        if (a <= b) gpiSpan(&t, &bg, (int)row, a, b);
      }
      x = e;
    }
  }
  gpiEnd(&t);
  return GPI_OK;
}
