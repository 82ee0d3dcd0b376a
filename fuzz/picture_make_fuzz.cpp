// Fuzz target of picture_make, the reader of packed picture data from the
// clipboard and from drawing files.  The input is the data, copied into a
// block of exactly its size so that any read beyond it is caught.  Data that
// makes a picture must come back from picture_lock with the same size and
// the same pixels.
#include <cstdint>
#include <cstring>
#include <memory>

#include "toolkit/api.h"

namespace {

uint16_t get16(const uint8_t *p) { return (uint16_t)(p[0] | p[1] << 8); }

bool pixel(const uint8_t *rows, uint32_t row_bytes, int x, int row) {
  return (rows[(size_t)row * row_bytes + (size_t)x / 8] >> (7 - x % 8)) & 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size > (1u << 20)) return 0;
  std::unique_ptr<uint8_t[]> copy(new uint8_t[size ? size : 1]);
  if (size) std::memcpy(copy.get(), data, size);
  RECT frame;
  PICTURE pic = picture_make(size ? copy.get() : nullptr, (uint32_t)size, &frame);
  if (!pic) return 0;
  const int w = get16(copy.get() + 4), h = get16(copy.get() + 6);
  if (frame.top != 0 || frame.left != 0 || frame.right != w || frame.bottom != h) __builtin_trap();
  uint32_t lent_size = 0;
  const uint8_t *back = (const uint8_t *)picture_lock(pic, &lent_size);
  if (back) {
    const uint32_t row_bytes = PICTURE_ROW_BYTES(w);
    if (get16(back + 4) != w || get16(back + 6) != h ||
        lent_size < PICTURE_HEADER_SIZE + row_bytes * (uint32_t)h)
      __builtin_trap();
    // Pixels are kept when the two colours differ (equal colours cannot tell
    // the bits apart).
    if (std::memcmp(copy.get() + 12, copy.get() + 15, 3) != 0) {
      const uint8_t *in = copy.get() + PICTURE_HEADER_SIZE, *out = back + PICTURE_HEADER_SIZE;
      for (int row = 0; row < h; row++)
        for (int x = 0; x < w; x++)
          if (pixel(in, row_bytes, x, row) != pixel(out, row_bytes, x, row)) __builtin_trap();
    }
    picture_unlock(pic);
  }
  picture_free(pic);
  return 0;
}
