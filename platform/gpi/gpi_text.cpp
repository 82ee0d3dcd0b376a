// Character strings: laid out once by Qt and composed from the cached glyph
// masks of the font (gpi_glyphs.cpp), or, for what the cache cannot show
// (underlined or struck-out fonts, control characters, huge sizes), drawn
// whole by Qt without antialiasing into a mask.  Either mask is then written
// with the mix (glyphs) and the background mix (the rest of the character
// box), each pixel once.
#include <string.h>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

#include "platform/gpi/gpi_glyphs.h"
#include "platform/gpi/gpi_raster.h"
#include "platform/gpi/gpi_span.h"
#include "platform/gpi/gpi_vector.h"
#include "platform/internal/cp850.h"

namespace {

// Above this height in pixels a font's glyphs are not cached.
const int kMaxCachedHeight = 512;

// The string's place: the character box (advance by ascent + descent) and
// the clipped area of the mask, page columns and image rows; the mask's
// row r, column c is the area's row top + r, column left + c.
struct TextArea {
  long long boxLeft, boxRight, boxTop, boxBottom;
  long long left, right, top, bottom;
  int w() const { return (int)(right - left + 1); }
  int h() const { return (int)(bottom - top + 1); }
};

// The box joined with [l, r] x [t, b], then clipped; false when empty.
bool clipArea(const GpiTarget *t, long long l, long long r, long long tp, long long b,
              TextArea *a) {
  a->left = std::max<long long>(std::min(a->boxLeft, l), t->bbox.left());
  a->right = std::min<long long>(std::max(a->boxRight, r), t->bbox.right());
  a->top = std::max<long long>(std::min(a->boxTop, tp), t->bbox.top());
  a->bottom = std::min<long long>(std::max(a->boxBottom, b), t->bbox.bottom());
  return a->left <= a->right && a->top <= a->bottom;
}

// The end of the run of bytes equal to m[x] (0 or 1) from x, eight bytes
// at a time where they all match.
int runEnd(const uint8_t *m, int x, int w) {
  const uint64_t same = m[x] ? 0x0101010101010101u : 0;
  int e = x + 1;
  for (uint64_t word; e + 8 <= w && (memcpy(&word, m + e, 8), word == same);) e += 8;
  while (e < w && m[e] == m[x]) e++;
  return e;
}

// Writes the mask: glyph pixels with the mix, the rest of the character
// box with the background mix.
void paintMask(GpiTarget *t, GpiPS *ps, const TextArea &a, const uint8_t *mask) {
  const GpiInk textInk = gpiTextInk(ps);
  const GpiInk fg = gpiSolidInk(textInk.fg), bg = gpiSolidInk(textInk.bg);
  if (fg.none && bg.none) return;
  GpiWriter fw, bw;
  gpiWriterBegin(&fw, t, &fg);
  gpiWriterBegin(&bw, t, &bg);
  const int w = a.w();
  for (int r = 0; r < a.h(); r++) {
    const long long row = a.top + r;
    const bool boxRow = row >= a.boxTop && row <= a.boxBottom && !bg.none;
    const uint8_t *m = mask + (size_t)r * w;
    int x = 0;
    while (x < w) {
      const bool on = m[x];
      const int e = runEnd(m, x, w);
      if (on) {
        if (!fg.none) gpiWriterSpan(&fw, row, a.left + x, a.left + e - 1);
      } else if (boxRow) {
        // Background only inside the character box.
        const long long l = std::max<long long>(a.left + x, a.boxLeft);
        const long long rt = std::min<long long>(a.left + e - 1, a.boxRight);
        if (l <= rt) gpiWriterSpan(&bw, row, l, rt);
      }
      x = e;
    }
  }
  gpiWriterEnd(&fw);
  gpiWriterEnd(&bw);
}

// Whether the glyph cache can show s in font: no decorations (they belong
// to the whole string), a size worth caching, and characters that are
// glyphs of their own: control and format characters (the soft hyphen) and
// combining marks are laid out differently from how Qt draws them.
bool composable(const QFont &font, const GpiGlyphFont *gf, const QString &s) {
  if (font.underline() || font.strikeOut() || font.overline() || gf->height > kMaxCachedHeight)
    return false;
  for (QChar c : s) {
    const QChar::Category k = c.category();
    if (k == QChar::Other_Control || k == QChar::Other_Format || c.isMark()) return false;
  }
  return true;
}

// One line of s in font, without wrapping: its glyph runs, their baseline
// (the line's ascent) and its advance.
struct TextLayout {
  QList<QGlyphRun> runs;
  double ascent;
  long long advance;
};

void layOut(const QFont &font, const QString &s, TextLayout *out) {
  QTextLayout layout(s, font);
  layout.setCacheEnabled(true);  // keeps the shaped glyphs for glyphRuns
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setNumColumns((int)s.size());
  layout.endLayout();
  out->ascent = line.ascent();
  out->advance = qRound(line.horizontalAdvance());
  out->runs = layout.glyphRuns();
}

// The string's glyphs at their places (baseline below image row baseRow,
// origin at page column x0) into the cache's placed list, and the area
// they and the box cover; false when a glyph cannot be cached.  Parts in
// other faces (characters the font lacks) are runs of their own.
bool placeGlyphs(GpiPS *ps, GpiTarget *t, GpiGlyphFont *gf, const TextLayout &lay, long long x0,
                 long long baseRow, TextArea *a, bool *empty) {
  std::vector<GpiPlacedGlyph> &placed = ps->glyphs.placed;
  placed.clear();
  long long l = a->boxLeft, r = a->boxRight, tp = a->boxTop, b = a->boxBottom;
  for (const QGlyphRun &run : lay.runs) {
    const QRawFont raw = run.rawFont();
    const QList<quint32> index = run.glyphIndexes();
    const QList<QPointF> pos = run.positions();
    for (qsizetype i = 0; i < index.size() && i < pos.size(); i++) {
      long long ix, iy;
      const GpiGlyph *g =
          gpiGlyphAt(ps, gf, raw, index[i], pos[i].x(), pos[i].y() - lay.ascent, &ix, &iy);
      if (!g) return false;
      if (!g->w) continue;
      const GpiPlacedGlyph p{g, x0 + ix + g->left, baseRow + 1 + iy + g->top};
      placed.push_back(p);
      l = std::min(l, p.x);
      r = std::max(r, p.x + g->w - 1);
      tp = std::min(tp, p.y);
      b = std::max(b, p.y + g->h - 1);
    }
  }
  *empty = !clipArea(t, l, r, tp, b, a);
  return true;
}

// The placed glyphs, clipped to the area, into a byte mask.
const uint8_t *composeMask(GpiPS *ps, const TextArea &a) {
  std::vector<uint8_t> &mask = ps->glyphs.mask;
  const int w = a.w(), h = a.h();
  mask.assign((size_t)w * h, 0);
  for (const GpiPlacedGlyph &p : ps->glyphs.placed) {
    const GpiGlyph &g = *p.glyph;
    const long long c0 = std::max(p.x, a.left), c1 = std::min(p.x + g.w - 1, a.right);
    const long long r0 = std::max(p.y, a.top), r1 = std::min(p.y + g.h - 1, a.bottom);
    for (long long row = r0; row <= r1; row++) {
      const uint8_t *src = g.bits.data() + (size_t)(row - p.y) * g.w + (c0 - p.x);
      uint8_t *dst = mask.data() + (size_t)(row - a.top) * w + (c0 - a.left);
      for (long long c = 0; c <= c1 - c0; c++) dst[c] |= src[c];
    }
  }
  return mask.data();
}

// The whole string drawn by Qt into a mask of the area, which covers the
// box and the string's bounding rectangle with a margin of half the font's
// height, so no glyph pixel falls outside it.
const uint8_t *drawnMask(GpiPS *ps, GpiTarget *t, const QFont &font, const QString &s, long long x0,
                         long long baseRow, TextArea *a) {
  const QFontMetrics fm(font);
  const QRect ink = fm.boundingRect(s);
  const int margin = fm.height() / 2 + 4;
  if (!clipArea(t, x0 + ink.left() - margin, x0 + ink.right() + margin,
                baseRow + 1 + ink.top() - margin, baseRow + 1 + ink.bottom() + margin, a))
    return nullptr;
  const int w = a->w(), h = a->h();
  QImage &image = ps->textMask;
  if (image.width() < w || image.height() < h)
    image = QImage(std::max(w, image.width()), std::max(h, image.height()), QImage::Format_RGB32);
  image.fill(0xFF000000u);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(font);
    p.setPen(QColor(255, 255, 255));
    p.setClipRect(0, 0, w, h);
    // The baseline lies below image row baseRow.
    p.drawText(QPointF((double)(x0 - a->left), (double)(baseRow - a->top) + 1.0), s);
  }
  std::vector<uint8_t> &mask = ps->glyphs.mask;
  mask.resize((size_t)w * h);
  for (int r = 0; r < h; r++) {
    const uint32_t *line = (const uint32_t *)image.constScanLine(r);
    for (int c = 0; c < w; c++) mask[(size_t)r * w + c] = (line[c] & 0x00FF0000u) >= 0x00800000u;
  }
  return mask.data();
}

}  // namespace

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
  if (gpiVector(ps)) {
    // On paper the text stays text, laid out by the PDF writer.
    const QFontMetrics fm(font);
    const long long adv = fm.horizontalAdvance(s);
    ps->cp.x = (LONG)std::max<long long>(INT32_MIN, std::min<long long>(INT32_MAX, pptl->x + adv));
    return gpiVecText(ps, *pptl, s, font, adv, fm.ascent(), fm.descent());
  }
  GpiGlyphFont *gf = gpiGlyphFont(ps, font);
  // One layout gives the glyphs and the advance; the plain way asks Qt.
  TextLayout lay{{}, 0, 0};
  bool cached = !gpiReferencePaths() && composable(font, gf, s);
  if (cached) layOut(font, s, &lay);
  const long long adv = cached ? lay.advance : QFontMetrics(font).horizontalAdvance(s);
  ps->cp.x = (LONG)std::max<long long>(INT32_MIN, std::min<long long>(INT32_MAX, pptl->x + adv));
  GpiTarget t;
  if (!gpiBegin(ps, &t)) return GPI_OK;
  const long long baseRow = (long long)t.height - 1 - pptl->y;
  TextArea a;
  a.boxLeft = pptl->x;
  a.boxRight = pptl->x + adv - 1;
  a.boxTop = baseRow - gf->ascent + 1;
  a.boxBottom = baseRow + gf->descent;
  bool empty = false;
  if (cached) cached = placeGlyphs(ps, &t, gf, lay, pptl->x, baseRow, &a, &empty);
  const uint8_t *mask = nullptr;
  if (cached && !empty)
    mask = composeMask(ps, a);
  else if (!cached)
    mask = drawnMask(ps, &t, font, s, pptl->x, baseRow, &a);
  if (mask) paintMask(&t, ps, a, mask);
  gpiEnd(&t);
  return GPI_OK;
}
