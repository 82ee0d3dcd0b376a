// Recording a picture: a white one-bit bitmap of a window rectangle's size
// in a memory presentation space whose page (of the window's size) is moved
// so that drawing at the rectangle's window coordinates lands in the bitmap;
// while it is open every primitive draws there instead of the window.
#include <string.h>

#include "toolkit/core/internal.h"
#include "toolkit/draw/errors.h"
#include "toolkit/draw/picture_internal.h"
#include "toolkit/windows/internal.h"

static PictureMemPS recording;
static HBITMAP recording_bitmap;

HBITMAP picture_recording(void) { return recording_bitmap; }

// Closes the recording state; drawing goes to the window again.
static void close_recording(void) {
  qar_draw_record_ps = NULLHANDLE;
  recording_bitmap = NULLHANDLE;
  picture_mem_close(&recording);
}

// Writes the 18-byte header of a one-bit bitmap of cx x cy with black 0
// bits and white 1 bits.
static void fill_header(uint8_t *h, uint16_t cx, uint16_t cy) {
  const uint8_t bytes[PICTURE_HEADER_SIZE] = {
      12,   0,    0,   0,    (uint8_t)cx, (uint8_t)(cx >> 8), (uint8_t)cy, (uint8_t)(cy >> 8), 1,
      0,    1,    0,   0x00, 0x00,
      0x00,               // colour of 0 bits: black
      0xFF, 0xFF, 0xFF};  // of 1 bits: white
  memcpy(h, bytes, sizeof bytes);
}

int16_t picture_open(const RECT *r) {
  WINDOW w = get_cur_window_raw();
  if (!w || !win_is_valid(w) || !w->ps) qar_interr(ERR_DRAW_PICTURE_OPEN_WINDOW);
  if (!r || recording_bitmap) return 0;  // one recording at a time
  // The page is the window's, so patterns keep their place in it.
  if (!picture_mem_open(w, win_width(w), win_height(w), &recording)) return 0;
  uint8_t *header = (uint8_t *)qmem_alloc(PICTURE_HEADER_SIZE);
  if (!header) qar_interr(ERR_DRAW_PICTURE_HEADER);
  const int32_t cx = (int32_t)r->right - r->left, cy = (int32_t)r->bottom - r->top;
  bool ok = cx > 0 && cy > 0;
  if (ok) {
    fill_header(header, (uint16_t)cx, (uint16_t)cy);
    BITMAPINFO info;
    ok = picture_read_header(header, &info);
    if (ok) {
      BITMAPINFOHEADER bih{info.cbFix, info.cx, info.cy, info.cPlanes, info.cBitCount};
      recording_bitmap = GpiCreateBitmap(recording.ps, &bih, 0, nullptr, &info);
    }
    ok = recording_bitmap && GpiSetBitmap(recording.ps, recording_bitmap) != HBM_ERROR;
  }
  if (ok) {
    // White paper, then the page moved so the rectangle's corner is the
    // bitmap's: left to 0, and the bottom (H - bottom from the window's
    // bottom edge) to 0.
    RECTL all{0, 0, cx, cy};
    RECTL view;
    ok = draw_rgb_mode(recording.ps) && WinFillRect(recording.ps, &all, 0xFFFFFF) &&
         GpiQueryPageViewport(recording.ps, &view);
    if (ok) {
      const LONG dx = -(LONG)r->left, dy = -((LONG)win_height(w) - r->bottom);
      view.xLeft += dx;
      view.xRight += dx;
      view.yBottom += dy;
      view.yTop += dy;
      ok = GpiSetPageViewport(recording.ps, &view);
    }
  }
  qmem_free(header);
  if (!ok) {
    qar_pmerror();
    HBITMAP bm = recording_bitmap;
    close_recording();
    if (bm) GpiDeleteBitmap(bm);
    return 0;
  }
  qar_draw_record_ps = recording.ps;
  return 1;
}

PICTURE picture_close(void) {
  HBITMAP bm = recording_bitmap;
  if (!bm) return 0;
  close_recording();
  return bm;
}
