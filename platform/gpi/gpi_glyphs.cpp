// Glyph masks, each rendered once by Qt on its own and reused for every
// string of its font.
//
// Why a composed string equals the string as Qt draws it: Qt's raster
// engine draws each glyph of a string from its glyph cache, as the image of
// that glyph at the fraction of a pixel its position has (positions lie on
// a 1/64 pixel grid), put at a whole-pixel offset from the position.  So a
// glyph drawn alone at the same fraction gives the same image, and shifting
// it by the whole pixels of its position in the string puts it where the
// string would.
#include "platform/gpi/gpi_glyphs.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <cmath>

namespace {

const size_t kFonts = 4;                      // fonts kept per presentation space
const size_t kFaces = 16;                     // faces (a font's and its fallbacks) per font
const size_t kFontBytes = 4u << 20;           // glyph bytes kept per font
const size_t kLayouts = 1024;                 // string layouts kept per font
const int kCanvasOrigin = 1, kSubpixel = 64;  // fractions of a pixel of a position

// The fraction of a pixel of v in 1/64, or -1 when v is off that grid.
int fraction64(double v, long long *whole) {
  const double w = std::floor(v), f = (v - w) * kSubpixel;
  *whole = (long long)w;
  return f == std::floor(f) ? (int)f : -1;
}

// Renders glyph index of raw at (fx, fy) / 64 from a whole-pixel origin and
// keeps its ink, cropped.  The canvas leaves a margin of half the font's
// height around the glyph's own bounds.
void renderGlyph(GpiGlyphCache *cache, const GpiGlyphFont &gf, const QRawFont &raw, quint32 index,
                 int fx, int fy, GpiGlyph *g) {
  const QRectF bounds = raw.boundingRect(index);
  const int margin = gf.height / 2 + 4;
  const int ox = margin - (int)std::floor(bounds.left()),
            oy = margin - (int)std::floor(bounds.top());
  const int w = (int)std::ceil(bounds.width()) + 2 * margin + kCanvasOrigin;
  const int h = (int)std::ceil(bounds.height()) + 2 * margin + kCanvasOrigin;
  QImage &canvas = cache->canvas;
  if (canvas.width() < w || canvas.height() < h)
    canvas =
        QImage(std::max(w, canvas.width()), std::max(h, canvas.height()), QImage::Format_RGB32);
  canvas.fill(0xFF000000u);
  {
    QPainter p(&canvas);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(255, 255, 255));
    p.setClipRect(0, 0, w, h);
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes({index});
    run.setPositions({QPointF((double)fx / kSubpixel, (double)fy / kSubpixel)});
    p.drawGlyphRun(QPointF(ox, oy), run);
  }
  int x0 = w, x1 = -1, y0 = h, y1 = -1;
  for (int y = 0; y < h; y++) {
    const uint32_t *line = (const uint32_t *)canvas.constScanLine(y);
    for (int x = 0; x < w; x++)
      if ((line[x] & 0x00FF0000u) >= 0x00800000u) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  }
  // Ink on the canvas's edge may have been cut: such a glyph is not used.
  g->usable = x1 < 0 || (x0 > 0 && y0 > 0 && x1 < w - 1 && y1 < h - 1);
  if (x1 < 0) return;  // no ink (a space)
  g->left = x0 - ox;
  g->top = y0 - oy;
  g->w = x1 - x0 + 1;
  g->h = y1 - y0 + 1;
  g->bits.assign((size_t)g->w * g->h, 0);
  for (int y = 0; y < g->h; y++) {
    const uint32_t *line = (const uint32_t *)canvas.constScanLine(y0 + y);
    for (int x = 0; x < g->w; x++)
      g->bits[(size_t)y * g->w + x] = (line[x0 + x] & 0x00FF0000u) >= 0x00800000u;
  }
}

}  // namespace

GpiGlyphFont *gpiGlyphFont(GpiPS *ps, const QFont &font) {
  GpiGlyphCache &cache = ps->glyphs;
  const uint32_t generation = ps->textFont.generation;
  cache.clock++;
  GpiGlyphFont *oldest = nullptr;
  for (GpiGlyphFont &gf : cache.fonts) {
    if (gf.generation == generation || gf.font == font) {
      gf.generation = generation;
      gf.lastUse = cache.clock;
      if (gf.bytes > kFontBytes) {  // a font of many large glyphs starts afresh
        gf.layouts.clear();
        gf.glyphs.clear();
        gf.bytes = 0;
      }
      return &gf;
    }
    if (!oldest || gf.lastUse < oldest->lastUse) oldest = &gf;
  }
  if (cache.fonts.size() < kFonts) {
    // Room for every font at once: the fonts never move, so the glyphs
    // their layouts point to stay where they are.
    cache.fonts.reserve(kFonts);
    cache.fonts.emplace_back();
    oldest = &cache.fonts.back();
  }
  *oldest = GpiGlyphFont{};
  oldest->font = font;
  oldest->generation = generation;
  oldest->lastUse = cache.clock;
  const QFontMetrics fm(font);
  oldest->ascent = fm.ascent();
  oldest->descent = fm.descent();
  oldest->height = fm.height();
  return oldest;
}

const GpiGlyph *gpiGlyphAt(GpiPS *ps, GpiGlyphFont *gf, const QRawFont &raw, quint32 index,
                           double x, double y, long long *ix, long long *iy) {
  const int fx = fraction64(x, ix), fy = fraction64(y, iy);
  if (fx < 0 || fy < 0) return nullptr;
  size_t face = 0;
  while (face < gf->faces.size() && !(gf->faces[face] == raw)) face++;
  if (face == gf->faces.size()) {
    if (face >= kFaces) return nullptr;
    gf->faces.push_back(raw);
  }
  const uint64_t key =
      (uint64_t)face << 48 | (uint64_t)index << 16 | (uint64_t)fx << 8 | (uint64_t)fy;
  auto it = gf->glyphs.find(key);
  if (it == gf->glyphs.end()) {
    GpiGlyph g;
    renderGlyph(&ps->glyphs, *gf, raw, index, fx, fy, &g);
    gf->bytes += g.bits.size() + sizeof g;
    it = gf->glyphs.emplace(key, std::move(g)).first;
  }
  return it->second.usable ? &it->second : nullptr;
}

const GpiStringLayout *gpiKnownLayout(GpiPS *ps, GpiGlyphFont *gf, const char *text, int n) {
  std::string &key = ps->glyphs.key;
  key.assign(text, (size_t)n);
  auto it = gf->layouts.find(key);
  return it == gf->layouts.end() ? nullptr : &it->second;
}

void gpiRememberLayout(GpiPS *ps, GpiGlyphFont *gf, const char *text, int n, long long advance,
                       long long x0, long long baseRow) {
  if (gf->layouts.size() >= kLayouts) gf->layouts.clear();
  GpiStringLayout &l = gf->layouts[std::string(text, (size_t)n)];
  l.advance = advance;
  l.glyphs.clear();
  for (const GpiPlacedGlyph &p : ps->glyphs.placed)
    l.glyphs.push_back(GpiPlacedGlyph{p.glyph, p.x - x0, p.y - baseRow});
}
