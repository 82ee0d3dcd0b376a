// A clipboard bitmap of any colour depth turned into packed two-colour
// picture data (black ink on white paper) in a segment of its own.
#include "platform/pmdos.h"
#include "toolkit/clipboard/internal.h"
#include "toolkit/draw/picture_internal.h"
#include "toolkit/windows/internal.h"

namespace {
// Rec. 601 brightness of a blue, green, red pixel, 0..255 (weights / 1024).
inline unsigned brightness(const uint8_t *bgr) {
  return (bgr[0] * 117u + bgr[1] * 601u + bgr[2] * 306u) >> 10;
}

void put16(uint8_t *p, uint16_t v) {
  p[0] = (uint8_t)v;
  p[1] = (uint8_t)(v >> 8);
}

void write_header(uint8_t *p, uint16_t cx, uint16_t cy) {
  put16(p, 12);
  put16(p + 2, 0);
  put16(p + 4, cx);
  put16(p + 6, cy);
  put16(p + 8, 1);
  put16(p + 10, 1);
  for (int i = 12; i < 15; i++) p[i] = 0x00;  // colour of 0 bits: black
  for (int i = 15; i < 18; i++) p[i] = 0xFF;  // colour of 1 bits: white
}
}  // namespace

void *cb_picture_from_bitmap(HBITMAP hbm) {
  BITMAPINFOHEADER hdr{};
  if (!GpiQueryBitmapParameters(hbm, &hdr)) {
    qar_pmerror();
    return nullptr;
  }
  const uint32_t row1 = PICTURE_ROW_BYTES(hdr.cx);
  const uint64_t total = (uint64_t)row1 * hdr.cy + PICTURE_HEADER_SIZE;
  // A picture's data is one segment: a larger image cannot become one.
  if (hdr.cx == 0 || hdr.cy == 0 || total > 65536u) {
    _QARERRNO = QERR_MEMORY;
    return nullptr;
  }
  const uint32_t row24 = ((uint32_t)hdr.cx * 24 + 31) / 32 * 4;
  uint8_t *line = (uint8_t *)qmem_alloc(row24);
  void *seg = nullptr;
  if (!line || DosAllocSeg((USHORT)(total == 65536u ? 0 : total), &seg, 0) != DOSERR_NONE) {
    qmem_free(line);
    _QARERRNO = QERR_MEMORY;
    return nullptr;
  }
  uint8_t *out = (uint8_t *)seg;
  write_header(out, hdr.cx, hdr.cy);
  PictureMemPS m;
  bool ok = picture_mem_open(qar_task_win, 0, 0, &m) && GpiSetBitmap(m.ps, hbm) != HBM_ERROR;
  BITMAPINFO info{};
  info.cbFix = 12;
  info.cPlanes = 1;
  info.cBitCount = 24;
  // Row by row (bottom row first, as packed pictures keep them), so a wide
  // image needs one row of colour pixels at a time.
  for (uint16_t r = 0; ok && r < hdr.cy; r++) {
    ok = GpiQueryBitmapBits(m.ps, r, 1, line, row24, &info) == 1;
    uint8_t *dst = out + PICTURE_HEADER_SIZE + (size_t)r * row1;
    for (uint16_t x = 0; ok && x < hdr.cx; x++)
      if (brightness(line + 3 * x) >= 128) dst[x >> 3] |= (uint8_t)(0x80u >> (x & 7));
  }
  if (m.dc) picture_mem_close(&m);
  qmem_free(line);
  if (!ok) {
    qar_pmerror();
    DosFreeSeg(seg);
    _QARERRNO = QERR_MEMORY;
    return nullptr;
  }
  return seg;
}
