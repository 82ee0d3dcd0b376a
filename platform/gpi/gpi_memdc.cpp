// Memory device contexts: opening one compatible with another device,
// selecting a bitmap to draw into, and reading a bitmap's rows back in the
// packed bottom-up form.
#include <algorithm>
#include <cstring>

#include "platform/gpi/gpi_internal.h"

// Makes memory device contexts, links a bitmap to the one behind a presentation space, and copies
// a bitmap's rows into a caller's buffer. GpiSetBitmap keeps the link on both sides, in the
// context's bitmap and surface and in the bitmap's selectedIn. GpiQueryBitmapBits reads through
// that link, so a bitmap must be selected first. The caller's cBitCount picks the output format,
// and packRow does the packing except when a colour bitmap is read as one bit.
HDC gpiOpenMemoryDC(HDC hdcComp) {
  const GpiDC *comp = nullptr;
  if (hdcComp) {
    comp = gpiDC(hdcComp);
    if (!comp) return 0;
  }
  GpiDC *dc = new GpiDC;
  dc->memory = true;
  if (comp) {  // the same resolution and capabilities as the device it serves
    dc->dpiX = comp->dpiX;
    dc->dpiY = comp->dpiY;
    dc->rasterCaps = comp->rasterCaps;
  }
  HDC h = gpiAlloc(GPIK_DC, dc);
  // No handle refers to dc yet, so it is still owned here and has to be freed.
  if (!h) {
    delete dc;
    gpiSetError(GPIERR_NO_MEMORY);
  }
  return h;
}

extern "C" HBITMAP GpiSetBitmap(HPS hps, HBITMAP hbm) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return HBM_ERROR;
  if (!ps->dc) return gpiFail(GPIERR_NOT_ASSOCIATED, HBM_ERROR);
  GpiDC *dc = ps->dc;
  if (!dc->memory) return gpiFail(GPIERR_INVALID_PARAMETER, HBM_ERROR);
  GpiBitmap *bm = nullptr;
  if (hbm) {
    bm = gpiBitmap(hbm);
    if (!bm) return HBM_ERROR;
    // A bitmap belongs to one device at a time; selecting it again into the same one is allowed.
    if (bm->selectedIn && bm->selectedIn != dc) return gpiFail(GPIERR_BITMAP_IN_USE, HBM_ERROR);
  }
  // The old mark is cleared before the new one is set, so reselecting the same bitmap ends with
  // selectedIn pointing at dc again.
  const HBITMAP old = dc->bitmap;
  if (GpiBitmap *prev = old ? (GpiBitmap *)gpiLookup(GPIK_BMP, old) : nullptr)
    prev->selectedIn = nullptr;
  dc->bitmap = hbm;
  // This points into the bitmap object itself, so it holds only as long as that object lives.
  dc->surface = bm ? &bm->surface : nullptr;
  if (bm) bm->selectedIn = dc;
  ps->clip.valid = false;
  ps->textFont.valid = false;  // a new device may mean a new resolution
  return old;
}

// One row of the bitmap (image row `row`) packed into dst.
static void packRow(const GpiBitmap *bm, int row, USHORT bitCount, BYTE *dst, size_t rowBytes) {
  const QImage &img = bm->surface.image;
  const int cx = img.width();
  // The one-bit loop only sets bits, so it needs zeros to start from; the row's padding comes out
  // zero too.
  memset(dst, 0, rowBytes);
  const uint32_t *src = (const uint32_t *)img.constScanLine(row);
  if (bitCount == 24) {
    for (int x = 0; x < cx; x++) {
      dst[3 * x] = (BYTE)src[x];
      dst[3 * x + 1] = (BYTE)(src[x] >> 8);
      dst[3 * x + 2] = (BYTE)(src[x] >> 16);
    }
    return;
  }
  // The leftmost pixel is the top bit: x = 10 sets 0x20 in byte 1.
  for (int x = 0; x < cx; x++)
    if (gpiBitmapBit(bm, x, row)) dst[x >> 3] |= (BYTE)(0x80u >> (x & 7));
}

static void setRgb(RGB *c, uint32_t rgb) {
  c->bBlue = (BYTE)rgb;
  c->bGreen = (BYTE)(rgb >> 8);
  c->bRed = (BYTE)(rgb >> 16);
}

extern "C" LONG GpiQueryBitmapBits(HPS hps, LONG start, LONG count, BYTE *buffer, ULONG cb,
                                   BITMAPINFO *pbmi) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return GPI_ALTERROR;
  if (!ps->dc || !ps->dc->memory || !ps->dc->bitmap)
    return gpiFail(ps->dc ? GPIERR_INVALID_PARAMETER : GPIERR_NOT_ASSOCIATED, GPI_ALTERROR);
  GpiBitmap *bm = gpiBitmap(ps->dc->bitmap);
  if (!bm) return GPI_ALTERROR;
  if (!pbmi || pbmi->cPlanes != 1 || (pbmi->cBitCount != 1 && pbmi->cBitCount != 24) || start < 0 ||
      count < 0 || (count > 0 && !buffer))
    return gpiFail(GPIERR_INVALID_PARAMETER, GPI_ALTERROR);
  const QImage &img = bm->surface.image;
  const int cx = img.width(), cy = img.height();
  // Rows are padded to four bytes: 10 pixels at 24 bits give (240 + 31) / 32 * 4 = 32 bytes.
  const size_t rowBytes = ((size_t)cx * pbmi->cBitCount + 31) / 32 * 4;
  // With cy = 100, start = 90 and count = 20, ten rows remain; a start at or past cy gives 0.
  const LONG rows = start >= cy ? 0 : std::min<LONG>(count, cy - start);
  // Checked before pbmi is written, so a refused call leaves the caller's header as it was.
  if ((unsigned long long)rows * rowBytes > cb)
    return gpiFail(GPIERR_INVALID_PARAMETER, GPI_ALTERROR);
  pbmi->cbFix = 12;
  pbmi->cx = (USHORT)cx;
  pbmi->cy = (USHORT)cy;
  // Two colour entries are written here, so the caller's structure needs room for both.
  if (pbmi->cBitCount == 1) {
    // A colour bitmap read as one bit: white paper, everything else black.
    setRgb(&pbmi->argbColor[0], bm->bitCount == 1 ? bm->color0 : 0x000000);
    setRgb(&pbmi->argbColor[1], bm->bitCount == 1 ? bm->color1 : 0xFFFFFF);
  }
  for (LONG i = 0; i < rows; i++) {
    // Row 0 of the result is the bottom one: with cy = 100 it reads image row 99.
    const int row = cy - 1 - (int)(start + i);  // image rows run top-down
    if (pbmi->cBitCount == 1 && bm->bitCount != 1) {
      BYTE *dst = buffer + (size_t)i * rowBytes;
      memset(dst, 0, rowBytes);
      const uint32_t *src = (const uint32_t *)img.constScanLine(row);
      for (int x = 0; x < cx; x++)
        if ((src[x] & 0xFFFFFF) == 0xFFFFFF) dst[x >> 3] |= (BYTE)(0x80u >> (x & 7));
      continue;
    }
    packRow(bm, row, pbmi->cBitCount, buffer + (size_t)i * rowBytes, rowBytes);
  }
  return rows;
}
