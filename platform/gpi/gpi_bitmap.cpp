// Bitmaps: created from bits or loaded from one-bit resources, queried,
// deleted, and drawn with two colours or their own (WinDrawBitmap).
#include <cmath>

#include "platform/gpi/gpi_raster.h"
#include "platform/gpi/gpi_vector.h"
#include "platform/pmres.h"

// A pixel of a one-bit bitmap is a 1 bit when it is nearer colour 1.
bool gpiBitmapBit(const GpiBitmap *bm, int x, int row) {
  // The top byte is masked off, since stored pixels carry 0xFF there and the two colours are
  // compared without it.
  uint32_t p = ((const uint32_t *)bm->surface.image.constScanLine(row))[x] & 0xFFFFFF;
  auto dist = [](uint32_t a, uint32_t b) {
    int d = 0;
    for (int s = 0; s < 24; s += 8) {
      int c = (int)((a >> s) & 0xFF) - (int)((b >> s) & 0xFF);
      d += c < 0 ? -c : c;
    }
    return d;
  };
  // The distance is the sum of the three channel differences. With black as colour 0 and white as
  // colour 1, 0x808080 is 384 from black and 381 from white, so it is a 1. A tie counts as 0.
  return dist(p, bm->color1) < dist(p, bm->color0);
}

// Makes the bitmap and its handle together. On failure it records the error, frees what was made,
// returns 0 and leaves *out unset, so callers must test the handle before using the pointer.
static HBITMAP newBitmap(int cx, int cy, USHORT bitCount, GpiBitmap **out) {
  if (cx < 1 || cy < 1 || cx > BITMAP_MAX_SIDE || cy > BITMAP_MAX_SIDE)
    return gpiFail(GPIERR_TOO_LARGE, 0);
  GpiBitmap *bm = new GpiBitmap;
  PmSurfaceSetImage(&bm->surface, QImage(cx, cy, QImage::Format_RGB32));
  if (bm->surface.image.isNull()) {
    delete bm;
    gpiSetError(GPIERR_NO_MEMORY);
    return 0;
  }
  // Opaque white is what a bitmap created without initial bits shows.
  bm->surface.image.fill(0xFFFFFFFFu);
  bm->bitCount = bitCount;
  bm->surface.owner = bm;
  HBITMAP h = gpiAlloc(GPIK_BMP, bm);
  if (!h) {
    delete bm;
    gpiSetError(GPIERR_NO_MEMORY);
    return 0;
  }
  *out = bm;
  return h;
}

// Packs as 0xRRGGBB, the form the pixels have below their top byte: red 0x12, green 0x34, blue
// 0x56 give 0x123456.
static uint32_t rgbOf(const RGB &c) {
  return (uint32_t)c.bRed << 16 | (uint32_t)c.bGreen << 8 | c.bBlue;
}

extern "C" HBITMAP GpiCreateBitmap(HPS hps, const BITMAPINFOHEADER *phdr, ULONG options,
                                   const BYTE *bits, const BITMAPINFO *pinfo) {
  (void)hps;
  // Bits of one-bit depth need the colour table to become pixels; 24-bit ones carry their own
  // colours and do without it.
  if (!phdr || (options & ~CBM_INIT) || phdr->cPlanes != 1 ||
      (phdr->cBitCount != 1 && phdr->cBitCount != 24) ||
      ((options & CBM_INIT) && (!bits || (phdr->cBitCount == 1 && !pinfo))))
    return gpiFail(GPIERR_INVALID_PARAMETER, 0);
  GpiBitmap *bm;
  HBITMAP h = newBitmap(phdr->cx, phdr->cy, phdr->cBitCount, &bm);
  if (!h) return 0;
  // The two colours are taken over even without CBM_INIT, since later reads of the pixels as bits
  // compare against them.
  if (phdr->cBitCount == 1 && pinfo) {
    bm->color0 = rgbOf(pinfo->argbColor[0]);
    bm->color1 = rgbOf(pinfo->argbColor[1]);
  }
  if (options & CBM_INIT) {
    const int cx = phdr->cx, cy = phdr->cy;
    // Source rows are padded to four bytes: 10 pixels take 4 bytes at one bit and 32 at 24 bits
    // (30 rounded up).
    const size_t rowBytes = ((size_t)cx * phdr->cBitCount + 31) / 32 * 4;
    for (int r = 0; r < cy; r++) {
      const BYTE *src = bits + (size_t)(cy - 1 - r) * rowBytes;  // bottom row first
      uint32_t *dst = (uint32_t *)bm->surface.image.scanLine(r);
      for (int x = 0; x < cx; x++) {
        uint32_t c;
        // The leftmost pixel is the highest bit of its byte: x = 10 reads bit 5 of byte 1.
        if (phdr->cBitCount == 1)
          c = (src[x >> 3] >> (7 - (x & 7))) & 1 ? bm->color1 : bm->color0;
        else
          c = (uint32_t)src[3 * x + 2] << 16 | (uint32_t)src[3 * x + 1] << 8 | src[3 * x];
        dst[x] = 0xFF000000u | c;
      }
    }
  }
  return h;
}

extern "C" HBITMAP GpiLoadBitmap(HPS hps, HMODULE mod, USHORT id, LONG cx, LONG cy) {
  if (!gpiPS(hps)) return 0;
  // Zero is allowed here and means the resource's own size in that direction.
  if (cx < 0 || cy < 0 || cx > BITMAP_MAX_SIDE || cy > BITMAP_MAX_SIDE)
    return gpiFail(GPIERR_INVALID_PARAMETER, 0);
  PMIMAGETPL *img = PmResLoadImage(mod, RT_BITMAP, id);
  if (!img || !img->pixels || img->cx == 0 || img->cy == 0) {
    if (img) PmResFreeImage(img);
    gpiSetError(GPIERR_NO_RESOURCE);
    return 0;
  }
  int w = cx ? (int)cx : img->cx, h = cy ? (int)cy : img->cy;
  GpiBitmap *bm;
  HBITMAP hbm = newBitmap(w, h, 1, &bm);
  if (hbm) {
    for (int r = 0; r < h; r++) {
      uint32_t *dst = (uint32_t *)bm->surface.image.scanLine(r);
      // Picks the nearest lower source row: 8 rows stretched to 20 take row 7 for r = 19, so the
      // index stays below img->cy. Columns work the same way, and long long keeps the products
      // from overflowing.
      int sr = (int)((long long)r * img->cy / h);
      for (int x = 0; x < w; x++) {
        int sx = (int)((long long)x * img->cx / w);
        dst[x] = 0xFF000000u | (img->pixels[(size_t)sr * img->cx + sx] ? bm->color1 : bm->color0);
      }
    }
  }
  // Reached whether or not the bitmap could be made, so the resource image is released in both
  // cases.
  PmResFreeImage(img);
  return hbm;
}

extern "C" BOOL GpiQueryBitmapParameters(HBITMAP hbm, BITMAPINFOHEADER *phdr) {
  GpiBitmap *bm = gpiBitmap(hbm);
  if (!bm) return FALSE;
  if (!phdr) return gpiFail(GPIERR_INVALID_PARAMETER);
  phdr->cbFix = 12;
  phdr->cx = (USHORT)bm->surface.image.width();
  phdr->cy = (USHORT)bm->surface.image.height();
  phdr->cPlanes = 1;
  // The depth given at creation, not that of the image, which holds 32 bits a pixel for both
  // depths.
  phdr->cBitCount = bm->bitCount;
  return TRUE;
}

extern "C" BOOL GpiDeleteBitmap(HBITMAP hbm) {
  GpiBitmap *bm = gpiBitmap(hbm);
  if (!bm) return FALSE;
  // A bitmap that is tagged or selected is refused and stays intact, as its users still refer to
  // it.
  if (bm->tags > 0 || bm->selectedIn) return gpiFail(GPIERR_BITMAP_IN_USE);
  // Must come before the handle and the object go, while the surface still exists.
  PmGpiSurfaceGone(&bm->surface);  // nothing may keep drawing into it
  gpiFree(GPIK_BMP, hbm);
  delete bm;
  return TRUE;
}

extern "C" BOOL WinDrawBitmap(HPS hps, HBITMAP hbm, const RECTL *prclSrc, const RECTL *prclDst,
                              LONG clrFore, LONG clrBack, ULONG fl) {
  GpiPS *ps = gpiDrawPS(hps);
  if (!ps) return FALSE;
  GpiBitmap *bm = gpiBitmap(hbm);
  if (!bm) return FALSE;
  uint32_t fore, back;
  if (!prclDst || (fl & ~DBM_STRETCH)) return gpiFail(GPIERR_INVALID_PARAMETER);
  // Both colours must resolve even for a 24-bit bitmap, whose pixels do not use them in the loop
  // below.
  if (!gpiResolveColor(ps, clrFore, false, &fore) || !gpiResolveColor(ps, clrBack, true, &back))
    return gpiFail(GPIERR_INVALID_COLOR);
  const QImage &img = bm->surface.image;
  // Source part in image coordinates of the bitmap.
  RECTL src = prclSrc ? *prclSrc : RECTL{0, 0, img.width(), img.height()};
  if (src.xLeft < 0) src.xLeft = 0;
  if (src.yBottom < 0) src.yBottom = 0;
  if (src.xRight > img.width()) src.xRight = img.width();
  if (src.yTop > img.height()) src.yTop = img.height();
  // An empty source part, like an empty destination further down, is a success that draws nothing.
  if (src.xLeft >= src.xRight || src.yBottom >= src.yTop) return TRUE;
  const long long sw = src.xRight - src.xLeft, sh = src.yTop - src.yBottom;
  long long dl = prclDst->xLeft, db = prclDst->yBottom, dw, dh;
  // Without DBM_STRETCH only the lower left corner of the destination matters; the size is that of
  // the clipped source.
  if (fl & DBM_STRETCH) {
    dw = (long long)prclDst->xRight - dl;
    dh = (long long)prclDst->yTop - db;
  } else {
    dw = sw;
    dh = sh;
  }
  if (dw <= 0 || dh <= 0) return TRUE;
  if (gpiVector(ps)) return gpiVecBitmap(ps, bm, src, dl, db, dw, dh, fore, back);
  GpiTarget t;
  if (!gpiBegin(ps, &t)) return TRUE;
  const int truth = gpiMixTable(ps->mix);
  const GpiRop opFore = gpiRopFor(truth, fore), opBack = gpiRopFor(truth, back);
  // Destination rows and columns (image coordinates), clipped first so the
  // work is bounded by what is visible.
  long long top = (long long)t.height - (db + dh), bottom = (long long)t.height - 1 - db;
  long long left = dl, right = dl + dw - 1;
  top = std::max<long long>(top, t.bbox.top());
  bottom = std::min<long long>(bottom, t.bbox.bottom());
  left = std::max<long long>(left, t.bbox.left());
  right = std::min<long long>(right, t.bbox.right());
  const int srcTopRow = img.height() - (int)src.yTop;  // image row of the source's top
  for (long long row = top; row <= bottom; row++) {
    // Offset of this row from the destination's top, mapped to the source.
    long long fromTop = row - ((long long)t.height - (db + dh));
    int sr = srcTopRow + (int)(fromTop * sh / dh);
    const uint32_t *sline = (const uint32_t *)img.constScanLine(sr);
    for (long long x = left; x <= right; x++) {
      int sx = (int)src.xLeft + (int)((x - dl) * sw / dw);
      GpiInk ink;
      if (bm->bitCount == 1)
        ink = gpiSolidInk(gpiBitmapBit(bm, sx, sr) ? opBack : opFore);
      else
        ink = gpiSolidInk(gpiRopFor(truth, sline[sx] & 0xFFFFFF));
      gpiSpan(&t, &ink, (int)row, x, x);
    }
  }
  gpiEnd(&t);
  return TRUE;
}
