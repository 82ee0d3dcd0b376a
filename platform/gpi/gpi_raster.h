// The pixel end of the graphics layer: inks (colour, mix, pattern) and the
// clipped spans and pixels every primitive is reduced to.
#ifndef PM_GPI_RASTER_H
#define PM_GPI_RASTER_H

#include "platform/gpi/gpi_internal.h"

// A raster operation on a constant source: pixel := (pixel & andMask) ^ xorMask.
struct GpiRop {
  uint32_t andMask, xorMask;
  bool nop; // leaves the pixel alone
};

// What a primitive paints with: the pattern decides per pixel between the
// foreground and the background operation.
struct GpiInk {
  GpiRop fg, bg;
  const uint8_t *cell; // 8 rows, bit 7 - (x & 7) set = foreground; null: all foreground
  bool none;           // nothing at all is drawn (no-shade, or both operations no-ops)
};

// One primitive's view of the surface, clip and touched area.
struct GpiTarget {
  PmSurface *surface;
  uint32_t *bits;
  qsizetype stride; // in pixels
  int width, height;
  const QRect *rects; // effective clip, image coordinates
  int nrects;
  QRect bbox;   // bounding box of the clip
  QRect dirty;  // pixels touched so far
  GpiPS *ps;
};

// Truth-table form of a mix (bit (s << 1 | d) is the result); -1 if unknown.
int gpiMixTable(LONG mix);
GpiRop gpiRopFor(int truth, uint32_t source);
// Inks of the presentation space's current attributes.
GpiInk gpiLineInk(const GpiPS *ps);
GpiInk gpiAreaInk(const GpiPS *ps);
GpiInk gpiTextInk(const GpiPS *ps);
GpiInk gpiSolidInk(GpiRop op);

// Prepares drawing: false when nothing can be drawn (empty clip) -- not an
// error.  gpiEnd reports the touched area to the surface's owner.
bool gpiBegin(GpiPS *ps, GpiTarget *t);
void gpiEnd(GpiTarget *t);

// Inclusive span x0..x1 of image row `row`, clipped.
void gpiSpan(GpiTarget *t, const GpiInk *ink, int row, long long x0, long long x1);
void gpiPixel(GpiTarget *t, const GpiInk *ink, long long x, long long row);

// Device (bottom-up) y to image row.
inline double gpiRow(const GpiTarget *t, double y) { return (double)t->height - 1.0 - y; }

#endif
