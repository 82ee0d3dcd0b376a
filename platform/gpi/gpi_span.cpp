// Span kernels.  Every fill ends here, so the loops are written for the
// compiler to vectorise (this file is built with the full vectoriser; on
// x86-64 each kernel also has an AVX2 clone chosen at load time, the plain
// ones an AVX-512 clone too), and each one says why it writes exactly the
// pixels of the reference loop.
#include "platform/gpi/gpi_span.h"

// No clones under the sanitizers: their resolvers would run before the
// sanitizer's own start-up.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GPI_NO_CLONES
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define GPI_NO_CLONES
#endif
// The plain kernels (one colour or one pair of masks for the whole block)
// have an AVX-512 clone as well: a solid fill of a window-sized area runs at
// the speed of its stores, and 64-byte stores take a row in half the steps.
// The pattern kernels' masks repeat every 8 pixels, 32 bytes, which AVX2
// already covers.
#if defined(__x86_64__) && defined(__has_attribute) && !defined(GPI_NO_CLONES)
#if __has_attribute(target_clones)
#define GPI_KERNEL __attribute__((target_clones("avx2", "default")))
#define GPI_KERNEL_WIDE __attribute__((target_clones("avx512f", "avx2", "default")))
#endif
#endif
#ifndef GPI_KERNEL
#define GPI_KERNEL
#define GPI_KERNEL_WIDE
#endif

namespace {

bool plainOverpaint(const GpiRop &op) { return op.andMask == 0xFF000000u; }

// The operation the pattern gives pixel column c (0..7) of a cell row.
const GpiRop &patternOp(const GpiInk *ink, uint8_t cellRow, int c) {
  return (cellRow >> (7 - c)) & 1 ? ink->fg : ink->bg;
}

GPI_KERNEL_WIDE void storeColor(uint32_t *p, qsizetype stride, int rows, int n, uint32_t v) {
  for (int r = 0; r < rows; r++, p += stride) {
#pragma GCC unroll 4
    for (int i = 0; i < n; i++) p[i] = v;
  }
}

// One row of n >= 16 pixels, for the writer's spans: whole vectors of 16
// and then the last 16 again, overlapping, all with the same colour, where
// the block kernel would finish pixel by pixel.
GPI_KERNEL_WIDE void storeRow(uint32_t *p, int n, uint32_t v) {
  for (int i = 0; i + 16 <= n; i += 16)
    for (int j = 0; j < 16; j++) p[i + j] = v;
  for (int j = 0; j < 16; j++) p[n - 16 + j] = v;
}

GPI_KERNEL_WIDE void andXor(uint32_t *p, qsizetype stride, int rows, int n, uint32_t a,
                            uint32_t x) {
  for (int r = 0; r < rows; r++, p += stride) {
#pragma GCC unroll 4
    for (int i = 0; i < n; i++) p[i] = (p[i] & a) ^ x;
  }
}

// Masks repeating every 8 pixels and every 8 rows: row r of the block takes
// a[r & 7][j], x[r & 7][j] for p[i] with i % 8 == j.
struct Masks8 {
  uint32_t a[8][8], x[8][8];
};

GPI_KERNEL void andXor8(uint32_t *__restrict p, qsizetype stride, int rows, int n,
                        const Masks8 *__restrict m) {
  for (int r = 0; r < rows; r++, p += stride) {
    const uint32_t *a = m->a[r & 7], *x = m->x[r & 7];
    int i = 0;
    for (; i + 8 <= n; i += 8)
      for (int j = 0; j < 8; j++) p[i + j] = (p[i + j] & a[j]) ^ x[j];
    for (int j = 0; i + j < n; j++) p[i + j] = (p[i + j] & a[j]) ^ x[j];
  }
}

// The masks of one pattern row, rotated so that entry j serves the pixels
// j, j + 8, ... of a span starting at pattern column phase.  A no-op has the
// masks ~0 and 0, which leave a pixel as it is, so writing it back changes
// nothing: the same pixels as deciding per pixel and skipping no-ops.
void expandRow(const GpiInk *ink, uint8_t cellRow, int phase, uint32_t *a, uint32_t *x) {
  for (int j = 0; j < 8; j++) {
    const GpiRop &op = patternOp(ink, cellRow, (phase + j) & 7);
    a[j] = op.nop ? 0xFFFFFFFFu : op.andMask;
    x[j] = op.nop ? 0u : op.xorMask;
  }
}

// w pixels from p and the last w of n (w <= n <= 2 w): every pixel of the
// span, some twice with the same colour, in two vector stores.
template <int w>
inline void storeTwo(uint32_t *p, int n, uint32_t v) {
  for (int i = 0; i < w; i++) p[i] = v;
  for (int i = 0; i < w; i++) p[n - w + i] = v;
}

// Blocks under 16 pixels wide (small shapes, the ends of outlines): the
// kernel's set-up and its pixel-by-pixel remainder would cost more than the
// few stores a row takes here.
__attribute__((always_inline)) inline void storeNarrow(uint32_t *p, qsizetype stride, int rows,
                                                       int n, uint32_t v) {
  if (n < 4) {
    for (int r = 0; r < rows; r++, p += stride)
      for (int i = 0; i < n; i++) p[i] = v;
  } else if (n < 8) {
    for (int r = 0; r < rows; r++, p += stride) storeTwo<4>(p, n, v);
  } else {
    for (int r = 0; r < rows; r++, p += stride) storeTwo<8>(p, n, v);
  }
}

}  // namespace

void gpiBlockRop(uint32_t *p, qsizetype stride, int rows, int n, const GpiRop &op) {
  if (op.nop || n <= 0 || rows <= 0) return;
  // A plain overpaint's and mask keeps only the alpha byte, and its result
  // is the opaque colour itself: stored without reading.
  const uint32_t a = op.andMask, x = op.xorMask, colour = 0xFF000000u | x;
  const bool store = plainOverpaint(op);
  if (rows == 1 && n <= 4) {  // an outline's few pixels: no kernel call
    for (int i = 0; i < n; i++) p[i] = store ? colour : (p[i] & a) ^ x;
    return;
  }
  if (store && n < 16)
    storeNarrow(p, stride, rows, n, colour);
  else if (store)
    storeColor(p, stride, rows, n, colour);
  else
    andXor(p, stride, rows, n, a, x);
}

void gpiSpanRop(uint32_t *p, int n, const GpiRop &op) { gpiBlockRop(p, 0, 1, n, op); }

// The writer's spans beyond a few pixels; its ink is no no-op (see
// gpiWriterBegin).
void gpiWriterLong(GpiWriter *w, uint32_t *p, int n) {
  if (w->store && n < 16)
    storeNarrow(p, 0, 1, n, w->v);
  else if (w->store)
    storeRow(p, n, w->v);
  else
    andXor(p, 0, 1, n, w->a, w->x);
}

void gpiBlockPattern(uint32_t *p, qsizetype stride, int rows, int n, const GpiInk *ink,
                     int firstCellRow, int phase) {
  if (n <= 0 || rows <= 0) return;
  Masks8 m;
  for (int r = 0; r < 8 && r < rows; r++)
    expandRow(ink, ink->cell[(firstCellRow + r) & 7], phase, m.a[r], m.x[r]);
  andXor8(p, stride, rows, n, &m);
}

void gpiSpanPattern(uint32_t *p, int n, const GpiInk *ink, uint8_t cellRow, int phase) {
  if (n <= 0) return;
  if (n <= 8) {  // fewer pixels than the masks would take to expand
    gpiSpanReference(p, n, ink, cellRow, phase);
    return;
  }
  Masks8 m;
  expandRow(ink, cellRow, phase, m.a[0], m.x[0]);
  andXor8(p, 0, 1, n, &m);
}

void gpiSpanReference(uint32_t *p, int n, const GpiInk *ink, uint8_t cellRow, int phase) {
  for (int i = 0; i < n; i++) {
    const GpiRop &op = ink->cell ? patternOp(ink, cellRow, (phase + i) & 7) : ink->fg;
    if (op.nop) continue;
    if (!ink->cell && plainOverpaint(op))
      p[i] = 0xFF000000u | op.xorMask;
    else
      p[i] = (p[i] & op.andMask) ^ op.xorMask;
  }
}

std::atomic<bool> gpiReferenceFlag{false};

void gpiUseReferencePaths(bool on) { gpiReferenceFlag.store(on, std::memory_order_relaxed); }
