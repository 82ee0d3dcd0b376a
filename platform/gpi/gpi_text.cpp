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
// at a time: the lowest byte of a word that differs from m[x] is the first
// one in memory on a little-endian machine, found by its trailing zeros.
int runEnd(const uint8_t *m, int x, int w) {
  const uint64_t same = m[x] ? 0x0101010101010101u : 0;
  int e = x + 1;
  for (uint64_t word; e + 8 <= w; e += 8) {
    memcpy(&word, m + e, 8);
    const uint64_t differ = word ^ same;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    if (differ) return e + (__builtin_ctzll(differ) >> 3);
#else
    if (differ) break;
#endif
  }
  while (e < w && m[e] == m[x]) e++;
  return e;
}

// dst[i] |= src[i] for n bytes, eight at a time (a glyph row is a few
// bytes: this is not worth a vector loop).
void orBytes(uint8_t *dst, const uint8_t *src, long long n) {
  long long c = 0;
  for (uint64_t a, b; c + 8 <= n; c += 8) {
    memcpy(&a, dst + c, 8);
    memcpy(&b, src + c, 8);
    a |= b;
    memcpy(dst + c, &a, 8);
  }
  for (; c < n; c++) dst[c] |= src[c];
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
// origin at page column x0) into the cache's placed list; false when a
// glyph cannot be cached.  Parts in other faces (characters the font lacks)
// are runs of their own.
bool placeGlyphs(GpiPS *ps, GpiGlyphFont *gf, const TextLayout &lay, long long x0,
                 long long baseRow) {
  std::vector<GpiPlacedGlyph> &placed = ps->glyphs.placed;
  placed.clear();
  for (const QGlyphRun &run : lay.runs) {
    const QRawFont raw = run.rawFont();
    const QList<quint32> index = run.glyphIndexes();
    const QList<QPointF> pos = run.positions();
    for (qsizetype i = 0; i < index.size() && i < pos.size(); i++) {
      long long ix, iy;
      const GpiGlyph *g =
          gpiGlyphAt(ps, gf, raw, index[i], pos[i].x(), pos[i].y() - lay.ascent, &ix, &iy);
      if (!g) return false;
      if (g->w) placed.push_back(GpiPlacedGlyph{g, x0 + ix + g->left, baseRow + 1 + iy + g->top});
    }
  }
  return true;
}

// The glyphs of a layout composed before, placed from origin column x0 and
// the baseline below image row baseRow: what placeGlyphs put there for the
// same string.
void placeKnown(GpiPS *ps, const GpiStringLayout &known, long long x0, long long baseRow) {
  std::vector<GpiPlacedGlyph> &placed = ps->glyphs.placed;
  placed.clear();
  for (const GpiPlacedGlyph &k : known.glyphs)
    placed.push_back(GpiPlacedGlyph{k.glyph, x0 + k.x, baseRow + k.y});
}

// The area the placed glyphs and the box cover, clipped; false when empty.
bool coverArea(GpiPS *ps, const GpiTarget *t, TextArea *a) {
  long long l = a->boxLeft, r = a->boxRight, tp = a->boxTop, b = a->boxBottom;
  for (const GpiPlacedGlyph &p : ps->glyphs.placed) {
    l = std::min(l, p.x);
    r = std::max(r, p.x + p.glyph->w - 1);
    tp = std::min(tp, p.y);
    b = std::max(b, p.y + p.glyph->h - 1);
  }
  return clipArea(t, l, r, tp, b, a);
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
      orBytes(dst, src, c1 - c0 + 1);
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
  if (gpiVector(ps)) {
    // On paper the text stays text, laid out by the PDF writer.
    const QString s = PmFromCp850(text, (int)count);
    const QFontMetrics fm(font);
    const long long adv = fm.horizontalAdvance(s);
    ps->cp.x = (LONG)std::max<long long>(INT32_MIN, std::min<long long>(INT32_MAX, pptl->x + adv));
    return gpiVecText(ps, *pptl, s, font, adv, fm.ascent(), fm.descent());
  }
  GpiGlyphFont *gf = gpiGlyphFont(ps, font);
  // A string composed before in this font needs no layout; otherwise one
  // layout gives the glyphs and the advance, and the plain way asks Qt.
  const bool plain = gpiReferencePaths();
  const GpiStringLayout *known = plain ? nullptr : gpiKnownLayout(ps, gf, text, (int)count);
  QString s;
  TextLayout lay{{}, 0, 0};
  bool cached = known;
  if (!known) {
    s = PmFromCp850(text, (int)count);
    cached = !plain && composable(font, gf, s);
    if (cached) layOut(font, s, &lay);
  }
  const long long adv = known    ? known->advance
                        : cached ? lay.advance
                                 : QFontMetrics(font).horizontalAdvance(s);
  ps->cp.x = (LONG)std::max<long long>(INT32_MIN, std::min<long long>(INT32_MAX, pptl->x + adv));
  GpiTarget t;
  if (!gpiBegin(ps, &t)) return GPI_OK;
  const long long baseRow = (long long)t.height - 1 - pptl->y;
  TextArea a;
  a.boxLeft = pptl->x;
  a.boxRight = pptl->x + adv - 1;
  a.boxTop = baseRow - gf->ascent + 1;
  a.boxBottom = baseRow + gf->descent;
  if (known) {
    placeKnown(ps, *known, pptl->x, baseRow);
  } else if (cached) {
    cached = placeGlyphs(ps, gf, lay, pptl->x, baseRow);
    if (cached) gpiRememberLayout(ps, gf, text, (int)count, adv, pptl->x, baseRow);
  }
  const uint8_t *mask = nullptr;
  if (cached && coverArea(ps, &t, &a))
    mask = composeMask(ps, a);
  else if (!cached)
    mask = drawnMask(ps, &t, font, s, pptl->x, baseRow, &a);
  if (mask) paintMask(&t, ps, a, mask);
  gpiEnd(&t);
  return GPI_OK;
}
