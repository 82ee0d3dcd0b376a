// Text, filled rectangles, erasing, bitmaps and the clip box on paper.
// Text stays text: the PDF writer embeds the font and the characters.
#include "platform/gpi/gpi_raster.h"
#include "platform/gpi/gpi_vector.h"

namespace {

// A device rectangle [xLeft, xRight) x [yBottom, yTop) in image
// coordinates.
QRectF ImageRect(const GpiVec *v, long long left, long long bottom, long long right,
                 long long top) {
  QPointF corner = gpiVecEdge(v, (double)left, (double)top);
  return QRectF(corner.x(), corner.y(), (double)(right - left), (double)(top - bottom));
}

uint32_t ColorOf(const GpiPS *ps, LONG color, bool background) {
  uint32_t rgb;
  if (!gpiResolveColor(ps, color, background, &rgb))
    gpiResolveColor(ps, CLR_DEFAULT, background, &rgb);
  return rgb;
}

}  // namespace

LONG gpiVecText(GpiPS *ps, POINTL at, const QString &text, const QFont &font, long long advance,
                int ascent, int descent) {
  GpiVec v;
  if (!gpiVecBegin(ps, &v)) return GPI_OK;
  GpiVecPaint back = gpiVecMix(ps->backMix, ColorOf(ps, ps->backColor, true));
  if (back.paint && advance > 0)
    v.p->fillRect(
        ImageRect(&v, at.x, (long long)at.y - descent, at.x + advance, (long long)at.y + ascent),
        back.color);
  GpiVecPaint fore = gpiVecMix(ps->mix, ColorOf(ps, ps->color, false));
  if (!fore.paint) return GPI_OK;
  v.p->setFont(gpiVecFont(&v, font));
  v.p->setPen(fore.color);
  // The baseline lies on the bottom edge of the pixel row of at.
  v.p->drawText(gpiVecEdge(&v, at.x, at.y), text);
  return GPI_OK;
}

BOOL gpiVecFillRect(GpiPS *ps, const RECTL &r, uint32_t rgb, LONG mix) {
  GpiVec v;
  if (r.xLeft >= r.xRight || r.yBottom >= r.yTop || !gpiVecBegin(ps, &v)) return TRUE;
  GpiVecPaint paint = gpiVecMix(mix, rgb);
  if (paint.paint) v.p->fillRect(ImageRect(&v, r.xLeft, r.yBottom, r.xRight, r.yTop), paint.color);
  return TRUE;
}

BOOL gpiVecErase(GpiPS *ps) {
  GpiVec v;
  if (!gpiVecBegin(ps, &v)) return TRUE;
  const GpiPrinterPage &page = ps->dc->job->page;
  v.p->fillRect(QRectF(0, 0, page.pageW, page.pageH), Qt::white);
  return TRUE;
}

BOOL gpiVecBitmap(GpiPS *ps, const GpiBitmap *bm, const RECTL &src, long long left,
                  long long bottom, long long w, long long h, uint32_t fore, uint32_t back) {
  GpiVec v;
  if (!gpiVecBegin(ps, &v)) return TRUE;
  const QImage &img = bm->surface.image;
  const int sw = (int)(src.xRight - src.xLeft), sh = (int)(src.yTop - src.yBottom);
  const int top = img.height() - (int)src.yTop;  // image row of the source's top
  // The part drawn, with the mix applied as on paper: pixels it paints
  // nothing for are transparent.
  QImage part(sw, sh, QImage::Format_ARGB32);
  const GpiVecPaint ink = gpiVecMix(ps->mix, fore), paper = gpiVecMix(ps->mix, back);
  for (int r = 0; r < sh; r++) {
    const uint32_t *in = (const uint32_t *)img.constScanLine(top + r) + src.xLeft;
    QRgb *out = (QRgb *)part.scanLine(r);
    for (int x = 0; x < sw; x++) {
      GpiVecPaint px;
      if (bm->bitCount == 1)
        px = gpiBitmapBit(bm, (int)src.xLeft + x, top + r) ? paper : ink;
      else
        px = ps->mix == FM_OVERPAINT ? GpiVecPaint{true, QColor::fromRgb(in[x] & 0xFFFFFF)}
                                     : gpiVecMix(ps->mix, in[x] & 0xFFFFFF);
      out[x] = px.paint ? px.color.rgba() : 0;
    }
  }
  v.p->drawImage(ImageRect(&v, left, bottom, left + w, bottom + h), part);
  return TRUE;
}

LONG gpiVecClipBox(GpiPS *ps, RECTL *prcl) {
  const int pageH = ps->dc->job->page.pageH;
  const QRegion clip = gpiVecClipRegion(ps);
  if (clip.isEmpty()) {
    *prcl = RECTL{0, 0, 0, 0};
    return RGN_NULL;
  }
  const QRect box = clip.boundingRect();
  *prcl = RECTL{box.left(), pageH - (box.top() + box.height()), box.left() + box.width(),
                pageH - box.top()};
  return clip.rectCount() == 1 ? RGN_RECT : RGN_COMPLEX;
}
