// Pictures inside the drawing layer: the memory presentation spaces they
// are drawn in and read through, and the recording state.
#ifndef QAR_DRAW_PICTURE_INTERNAL_H
#define QAR_DRAW_PICTURE_INTERNAL_H

#include "toolkit/draw/internal.h"

// A memory device context with a presentation space on it.
struct PictureMemPS {
  HDC dc;
  HPS ps;
};
// Opens one compatible with the window's device (NULL or a window without
// a presentation space: the screen), with a page of page_cx x page_cy (0 x
// 0: the bitmap's size); false when the platform refuses.
bool picture_mem_open(WINDOW compatible, LONG page_cx, LONG page_cy, PictureMemPS *m);
// Deselects any bitmap and closes both; failures go to pmerror.
void picture_mem_close(PictureMemPS *m);

// The header of packed picture data (PICTURE_HEADER_SIZE bytes) into info;
// false unless it describes a one-plane one-bit bitmap the platform can
// make (1 to BITMAP_MAX_SIDE pixels each way).
bool picture_read_header(const uint8_t *header, BITMAPINFO *info);

// The bitmap being recorded, or 0.
HBITMAP picture_recording(void);

#endif
