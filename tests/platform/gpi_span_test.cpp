// The span kernels against the pixel-by-pixel reference at every width the
// kernels treat differently (the narrow overlapping stores, the vector
// loops, the writer's row with its overlapping last vector), at every
// offset within a 64-byte line, one to three rows: the pixels inside are
// the reference's, and not one pixel around the block changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gpi/gpi_span.h"

namespace {

const int kStride = 120;  // pixels a row of the test buffer
const int kRows = 5;

// A buffer of distinct pixel values, so a pixel written twice or missed shows.
std::vector<uint32_t> paper() {
  std::vector<uint32_t> v((size_t)kStride * kRows);
  for (size_t i = 0; i < v.size(); i++) v[i] = 0xFF000000u | (uint32_t)(i * 2654435761u >> 8);
  return v;
}

struct Op {
  const char *name;
  GpiRop rop;
};

const Op kOps[] = {
    {"overpaint", gpiRopFor(GPI_TRUTH_SOURCE, 0x336699)},
    {"invert", gpiRopFor(GPI_TRUTH_INVERT, 0)},
    {"xor", gpiRopFor(0x6, 0x00FF00)},
};

std::string where(const Op &op, int x, int rows, int n) {
  return std::string(op.name) + " at column " + std::to_string(x) + ", " + std::to_string(rows) +
         " rows of " + std::to_string(n);
}

// Blocks (rectangles) and spans (one row) through gpiBlockRop; spans longer
// than a few pixels through the writer's path as well.
TEST(GpiSpanKernels, EveryWidthAndOffsetWritesExactlyTheReferencePixels) {
  for (const Op &op : kOps) {
    GpiInk ink = gpiSolidInk(op.rop);
    for (int rows = 1; rows <= 3; rows++)
      for (int n = 0; n <= 70; n++)
        for (int x = 0; x < 17 && x + n <= kStride; x++) {
          std::vector<uint32_t> fast = paper(), ref = paper();
          gpiBlockRop(&fast[(size_t)kStride + x], kStride, rows, n, op.rop);
          for (int r = 1; r <= rows; r++)
            gpiSpanReference(&ref[(size_t)r * kStride + x], n, &ink, 0xFF, 0);
          ASSERT_EQ(fast, ref) << where(op, x, rows, n);
        }
  }
}

TEST(GpiSpanKernels, TheWritersLongSpansWriteExactlyTheReferencePixels) {
  for (const Op &op : kOps) {
    GpiInk ink = gpiSolidInk(op.rop);
    GpiWriter w{};
    w.store = op.rop.andMask == 0xFF000000u;
    w.v = 0xFF000000u | op.rop.xorMask;
    w.a = op.rop.andMask;
    w.x = op.rop.xorMask;
    for (int n = 5; n <= 70; n++)  // the writer stores four pixels or fewer inline
      for (int x = 0; x < 17 && x + n <= kStride; x++) {
        std::vector<uint32_t> fast = paper(), ref = paper();
        gpiWriterLong(&w, &fast[(size_t)kStride + x], n);
        gpiSpanReference(&ref[(size_t)kStride + x], n, &ink, 0xFF, 0);
        ASSERT_EQ(fast, ref) << where(op, x, 1, n);
      }
  }
}

}  // namespace
