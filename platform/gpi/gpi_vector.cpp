// The vector end's painter state for one primitive: the page the writer
// is on, the clip, where page coordinates lie, what mixes give on paper,
// the cosmetic pen with its dashes and the area brush with its pattern.
#include "platform/gpi/gpi_vector.h"

#include <QPainterPath>
#include <cstring>

#include "platform/gpi/gpi_draw.h"

namespace {

uint32_t ColorOf(const GpiPS *ps, LONG color, bool background) {
  uint32_t rgb;
  if (!gpiResolveColor(ps, color, background, &rgb))
    gpiResolveColor(ps, CLR_DEFAULT, background, &rgb);
  return rgb;
}

}  // namespace

QRegion gpiVecClipRegion(const GpiPS *ps) {
  const GpiPrinterPage &page = ps->dc->job->page;
  QRegion eff(0, 0, page.pageW, page.pageH);
  if (!ps->clipRec) return eff;
  QRegion flipped;
  for (const QRect &r : ps->clipRec->rgn)
    flipped += QRect(r.left(), page.pageH - (r.top() + r.height()), r.width(), r.height());
  return eff & flipped;
}

bool gpiVecBegin(GpiPS *ps, GpiVec *v) {
  GpiPrintJob *job = ps->dc->job;
  const int pageH = job->page.pageH;
  QPainter *p = job->painter.get();
  const uint32_t version = ps->clipRec ? ps->clipRec->version : 0;
  gpiJobPageForDrawing(job);
  if (!job->clipSet || job->clipRgn != ps->clipRgn || job->clipVersion != version) {
    QRegion clip = gpiVecClipRegion(ps);
    job->clipEmpty = clip.isEmpty();
    if (!job->clipEmpty) p->setClipRegion(clip);
    job->clipSet = true;
    job->clipRgn = ps->clipRgn;
    job->clipVersion = version;
  }
  if (job->clipEmpty) return false;
  v->ps = ps;
  v->p = p;
  // As on a surface (gpiBegin): the viewport moves the page, the pattern
  // stays with the page's top-left corner.
  const int pageHeight = ps->page.cy > 0 ? (int)ps->page.cy : pageH;
  v->ox = ps->view.x;
  v->hy = (double)pageH - ps->view.y;
  v->patCol = -ps->view.x;
  v->patRow = pageHeight - pageH + ps->view.y;
  return true;
}

GpiVecPaint gpiVecMix(LONG mix, uint32_t rgb) {
  int truth = gpiMixTable(mix);
  GpiRop op = gpiRopFor(truth < 0 ? 0xC : truth, rgb);
  if (op.nop) return GpiVecPaint{false, QColor()};
  const uint32_t onWhite = ((0xFFFFFFFFu & op.andMask) ^ op.xorMask) & 0xFFFFFFu;
  const uint32_t onBlack = ((0xFF000000u & op.andMask) ^ op.xorMask) & 0xFFFFFFu;
  // A result the paper does not change is painted as it is; one that
  // depends on the paper is what it gives on white, unless that is white.
  if (onWhite != onBlack && onWhite == 0xFFFFFFu) return GpiVecPaint{false, QColor()};
  return GpiVecPaint{true, QColor::fromRgb(onWhite)};
}

bool gpiVecLinePen(const GpiPS *ps, long long dash, QPen *pen) {
  if (ps->lineType == LINETYPE_INVISIBLE) return false;
  GpiVecPaint paint = gpiVecMix(ps->mix, ColorOf(ps, ps->color, false));
  if (!paint.paint) return false;
  const uint16_t mask = gpiDashMask(ps->lineType);
  if (mask == 0) return false;
  *pen = QPen(paint.color, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
  if (mask == 0xFFFF) return true;
  // The mask's runs from the first pixel after a gap, in pixels; the line
  // starts where the mask's position dash falls in them.  A dash of n
  // pixels runs from half a pixel before the first one's centre.
  int start = 0;
  while (!((mask >> (15 - start)) & 1) || ((mask >> (15 - ((start + 15) & 15))) & 1)) start++;
  QList<qreal> runs;
  int len = 0;
  bool on = true;
  for (int i = 0; i < 16; i++) {
    bool bit = (mask >> (15 - ((start + i) & 15))) & 1;
    if (bit != on) {
      runs.append(len);
      len = 0;
      on = bit;
    }
    len++;
  }
  runs.append(len);
  if (runs.size() % 2) runs.append(0);
  pen->setCapStyle(Qt::FlatCap);
  pen->setDashPattern(runs);
  pen->setDashOffset((double)((dash - start) & 15) + 0.5);
  return true;
}

bool gpiVecAreaBrush(const GpiVec *v, QBrush *brush) {
  const GpiPS *ps = v->ps;
  bool none = false;
  const uint8_t *cell = gpiPatternCell(ps, &none);
  if (none) return false;
  GpiVecPaint fg = gpiVecMix(ps->mix, ColorOf(ps, ps->color, false));
  if (!cell) {
    if (!fg.paint) return false;
    *brush = QBrush(fg.color);
    return true;
  }
  GpiVecPaint bg = gpiVecMix(ps->backMix, ColorOf(ps, ps->backColor, true));
  if (!fg.paint && !bg.paint) return false;
  // The cell as a texture: pattern pixels in the colour, the others in the
  // background colour, either transparent where its mix paints nothing.
  // Tiles are kept: the PDF writer stores one image per image it is given.
  const QRgb fgPixel = fg.paint ? fg.color.rgba() : 0, bgPixel = bg.paint ? bg.color.rgba() : 0;
  std::vector<GpiPrintJob::Tile> &tiles = ps->dc->job->tiles;
  const QImage *found = nullptr;
  for (const GpiPrintJob::Tile &t : tiles)
    if (t.fg == fgPixel && t.bg == bgPixel && memcmp(t.cell, cell, 8) == 0) found = &t.image;
  if (!found) {
    GpiPrintJob::Tile t;
    memcpy(t.cell, cell, 8);
    t.fg = fgPixel;
    t.bg = bgPixel;
    t.image = QImage(8, 8, QImage::Format_ARGB32);
    for (int r = 0; r < 8; r++) {
      QRgb *line = (QRgb *)t.image.scanLine(r);
      for (int c = 0; c < 8; c++) line[c] = (cell[r] >> (7 - c)) & 1 ? fgPixel : bgPixel;
    }
    tiles.push_back(t);
    found = &tiles.back().image;
  }
  *brush = QBrush(*found);
  // Texture pixel (0, 0) lies where image column + patCol and row +
  // patRow are multiples of 8.
  v->p->setBrushOrigin(QPointF(-v->patCol, -v->patRow));
  return true;
}

void gpiVecPolyline(const GpiVec *v, const QPen &pen, const GpiPt *pts, int n, bool closed) {
  if (n <= 0) return;
  QPainterPath path(gpiVecCentre(v, pts[0].x, pts[0].y));
  bool length = false;
  for (int i = 1; i < n; i++) {
    QPointF q = gpiVecCentre(v, pts[i].x, pts[i].y);
    if (q != path.currentPosition()) length = true;
    path.lineTo(q);
  }
  if (!length) {
    // A figure of one point is its one pixel (strokes of no length draw
    // nothing on paper).
    QPointF c = gpiVecCentre(v, pts[0].x, pts[0].y);
    v->p->fillRect(QRectF(c.x() - 0.5, c.y() - 0.5, 1, 1), pen.color());
    return;
  }
  if (closed) path.closeSubpath();
  v->p->strokePath(path, pen);
}

void gpiVecFill(const GpiVec *v, const QPainterPath &path, const QBrush &brush) {
  const GpiPrintJob *job = v->ps->dc->job;
  if (!job->svgFile || brush.style() != Qt::TexturePattern) {
    v->p->fillPath(path, brush);
    return;
  }
  const QRect area =
      path.boundingRect().toAlignedRect() & QRect(0, 0, job->page.pageW, job->page.pageH);
  if (area.isEmpty()) return;
  QImage pixels(area.size(), QImage::Format_ARGB32_Premultiplied);
  pixels.fill(Qt::transparent);
  QPainter ip(&pixels);
  ip.setRenderHint(QPainter::Antialiasing, false);
  ip.translate(-area.topLeft());
  if (v->p->hasClipping()) ip.setClipRegion(v->p->clipRegion());
  ip.setBrushOrigin(v->p->brushOrigin());
  ip.fillPath(path, brush);
  ip.end();
  v->p->drawImage(area.topLeft(), pixels);
}

QFont gpiVecFont(const GpiVec *v, const QFont &font) {
  if (!v->ps->dc->job->svgFile) return font;
  QString family = font.family();
  const qsizetype foundry = family.lastIndexOf(QStringLiteral(" ["));
  if (foundry <= 0 || !family.endsWith(QLatin1Char(']'))) return font;
  QFont named = font;
  named.setFamily(family.left(foundry));
  return named;
}
