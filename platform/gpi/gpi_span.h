// The pixel loops of one clipped span: a constant raster operation, an 8 x 8
// pattern's row, and the plain one-pixel-at-a-time form both must equal.
#ifndef PM_GPI_SPAN_H
#define PM_GPI_SPAN_H

#include <atomic>

#include "platform/gpi/gpi_raster.h"

// n pixels from p with one operation: a plain overpaint stores the colour,
// any other mix is pixel := (pixel & and) ^ xor.  The operation is passed by
// reference and read field by field, as it was written: an ink is made on
// the stack just before, and a load wider than those stores would wait for
// every pixel store still on its way to memory.
void gpiSpanRop(uint32_t *p, int n, const GpiRop &op);
// n pixels from p with a pattern row: bit 7 - c of cellRow set means the
// foreground operation at pattern column c; phase is the pattern column of
// p[0].
void gpiSpanPattern(uint32_t *p, int n, const GpiInk *ink, uint8_t cellRow, int phase);
// The same on `rows` rows of n pixels, stride pixels apart, from p; the
// pattern row of row r is cell[(firstCellRow + r) & 7].
void gpiBlockRop(uint32_t *p, qsizetype stride, int rows, int n, const GpiRop &op);
void gpiBlockPattern(uint32_t *p, qsizetype stride, int rows, int n, const GpiInk *ink,
                     int firstCellRow, int phase);
// The span, deciding and writing one pixel at a time (the reference the
// kernels above are tested against).
void gpiSpanReference(uint32_t *p, int n, const GpiInk *ink, uint8_t cellRow, int phase);

// Tests switch the rasteriser to its reference paths (spans, row shapes,
// arcs, text) and compare images drawn both ways.  Off by default.
void gpiUseReferencePaths(bool on);
extern std::atomic<bool> gpiReferenceFlag;
inline bool gpiReferencePaths() { return gpiReferenceFlag.load(std::memory_order_relaxed); }

#endif
