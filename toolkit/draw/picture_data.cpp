// Packed picture data: lending out a picture's header, colours and rows in
// one segment, taking it back, and making a picture from such data.  The
// data is read and written byte by byte (little-endian), never as memory
// images of records.
#include <string.h>

#include "platform/pmdos.h"
#include "toolkit/core/internal.h"
#include "toolkit/draw/errors.h"
#include "toolkit/draw/picture_internal.h"
#include "toolkit/windows/internal.h"

// The segment lent out by picture_lock, or NULL.
static void *lent;

static uint16_t get16(const uint8_t *p) { return (uint16_t)(p[0] | p[1] << 8); }
// Each byte is widened to 32 unsigned bits first, so a top byte of 0x80 or more does not shift
// into the sign of an int.
static uint32_t get32(const uint8_t *p) {
  return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}
static void put16(uint8_t *p, uint16_t v) {
  p[0] = (uint8_t)v;
  p[1] = (uint8_t)(v >> 8);
}
static void put_rgb(uint8_t *p, const RGB &c) {
  p[0] = c.bBlue;
  p[1] = c.bGreen;
  p[2] = c.bRed;
}

// Reads the size at 0, the sides at 4 and 6, planes and bits at 8 and 10, and two blue-green-red
// colours at 12 and 15. info is filled even when the result is false, so its values count only
// after true.
bool picture_read_header(const uint8_t *h, BITMAPINFO *info) {
  info->cbFix = get32(h);
  info->cx = get16(h + 4);
  info->cy = get16(h + 6);
  info->cPlanes = get16(h + 8);
  info->cBitCount = get16(h + 10);
  for (int i = 0; i < 2; i++) {
    info->argbColor[i].bBlue = h[12 + 3 * i];
    info->argbColor[i].bGreen = h[13 + 3 * i];
    info->argbColor[i].bRed = h[14 + 3 * i];
  }
  return info->cbFix == 12 && info->cPlanes == 1 && info->cBitCount == 1 && info->cx >= 1 &&
         info->cy >= 1 && info->cx <= BITMAP_MAX_SIDE && info->cy <= BITMAP_MAX_SIDE;
}

// Only one segment can be out at a time: a second call before picture_unlock is an internal error,
// even for another picture.
void *picture_lock(PICTURE pic, uint32_t *size) {
  if (lent) qar_interr(ERR_DRAW_PICTURE_LENT);
  if (!pic) return nullptr;
  BITMAPINFOHEADER hdr{};
  if (!GpiQueryBitmapParameters(pic, &hdr)) {
    qar_pmerror();
    return nullptr;
  }
  if (hdr.cPlanes != 1 || hdr.cBitCount != 1) qar_interr(ERR_DRAW_PICTURE_DEPTH);
  // Rows are padded to whole 32-bit units: 33 pixels at one bit give (33 + 31) / 32 * 4 = 8 bytes.
  const uint32_t row = ((uint32_t)hdr.cx * hdr.cBitCount + 31) / 32 * 4;
  const uint32_t data = row * hdr.cy * hdr.cPlanes;
  // A segment holds at most 65536 bytes; larger pictures cannot be lent.
  if (data > 65536u - PICTURE_HEADER_SIZE) {
    _QARERRNO = QERR_RANGE;
    qar_pmerror();
    return nullptr;
  }
  const uint32_t total = data + PICTURE_HEADER_SIZE;
  void *seg = nullptr;
  // The size argument has 16 bits, and 0 asks for the full 65536 bytes.
  if (DosAllocSeg((USHORT)(total == 65536u ? 0 : total), &seg, 0) != 0) {
    qar_pmerror();
    return nullptr;
  }
  uint8_t *p = (uint8_t *)seg;
  PictureMemPS m;
  bool ok = picture_mem_open(qar_task_win, 0, 0, &m) && GpiSetBitmap(m.ps, pic) != HBM_ERROR;
  BITMAPINFO info{};
  info.cbFix = 12;
  info.cPlanes = 1;
  info.cBitCount = 1;
  // Fewer rows than cy count as failure. This call also supplies the sides and colours that the
  // header below is written from.
  ok = ok && GpiQueryBitmapBits(m.ps, 0, hdr.cy, p + PICTURE_HEADER_SIZE, data, &info) == hdr.cy;
  // picture_mem_open leaves dc null when it fails, so this closes the space only if it was opened,
  // also when a later step failed.
  if (m.dc) picture_mem_close(&m);
  if (!ok) {
    qar_pmerror();
    DosFreeSeg(seg);
    return nullptr;
  }
  p[0] = 12;
  p[1] = p[2] = p[3] = 0;
  put16(p + 4, info.cx);
  put16(p + 6, info.cy);
  put16(p + 8, 1);
  put16(p + 10, 1);
  put_rgb(p + 12, info.argbColor[0]);
  put_rgb(p + 15, info.argbColor[1]);
  // Recorded only once the data is complete; the failure paths above free the segment themselves
  // and leave nothing lent.
  lent = seg;
  if (size) {
    ULONG have = total;
    DosSizeSeg(seg, &have);
    *size = have;
  }
  return seg;
}

// Frees whichever segment is lent, whatever pic is, and does nothing when none is. The pointer
// from picture_lock is dead afterwards.
void picture_unlock(PICTURE pic) {
  (void)pic;
  if (!lent) return;
  DosFreeSeg(lent);
  lent = nullptr;
}

PICTURE picture_make(const void *data, uint32_t size, RECT *r) {
  const uint8_t *p = (const uint8_t *)data;
  BITMAPINFO info;
  // The size is tested before the header is read, so short data is never read past its end, and
  // the subtraction below cannot wrap.
  if (!p || size < PICTURE_HEADER_SIZE || !picture_read_header(p, &info)) {
    _QARERRNO = QERR_ARGUMENT;
    return 0;
  }
  // The data must hold every row.
  const uint64_t rows = (uint64_t)PICTURE_ROW_BYTES(info.cx) * info.cy;
  if (rows > size - PICTURE_HEADER_SIZE) {
    _QARERRNO = QERR_ARGUMENT;
    return 0;
  }
  PictureMemPS m;
  if (!picture_mem_open(qar_task_win, 0, 0, &m)) return 0;
  BITMAPINFOHEADER hdr{12, info.cx, info.cy, 1, 1};
  HBITMAP bm = GpiCreateBitmap(m.ps, &hdr, CBM_INIT, p + PICTURE_HEADER_SIZE, &info);
  // The bitmap does not depend on the space it was created through, so the space is closed before
  // the result is tested, on success and failure alike.
  picture_mem_close(&m);
  if (!bm) {
    _QARERRNO = QERR_MEMORY;
    return 0;
  }
  if (r) {
    r->top = 0;
    r->left = 0;
    r->bottom = (int16_t)info.cy;
    r->right = (int16_t)info.cx;
  }
  return bm;
}

void picture_free(PICTURE pic) {
  if (lent) {
    error("Picture still locked.");
    picture_unlock(pic);
  }
  if (!pic) return;
  // The picture still being recorded: the recording ends first.
  if (pic == picture_recording()) picture_close();
  // By now any lent segment has been released and a recording into this bitmap closed, so the
  // bitmap is no longer selected there.
  if (!GpiDeleteBitmap(pic)) qar_pmerror();
}
