// Copies and fills of memory blocks around the 16384-byte pieces: exactly
// count bytes change, overlapping copies downward come out as a move, and
// the edges of the accepted sizes.
#include <gtest/gtest.h>

#include <string.h>

#include <vector>

#include "spine_fixture.h"

namespace {

std::vector<unsigned char> pattern(size_t n, unsigned seed) {
  std::vector<unsigned char> v(n);
  for (size_t i = 0; i < n; i++) v[i] = (unsigned char)((i * 131 + seed) ^ (i >> 9));
  return v;
}

TEST(GmemCopy, ExactlyCountBytesChange) {
  for (uint32_t count : {0u, 1u, 16383u, 16384u, 16385u, 32768u, 40000u, 65534u}) {
    const std::vector<unsigned char> src = pattern(count + 64, 7);
    std::vector<unsigned char> dst(count + 64, 0xA5);
    EXPECT_EQ(gmemcpy(dst.data() + 32, src.data() + 32, count), dst.data() + 32);
    for (size_t i = 0; i < dst.size(); i++) {
      const bool copied = i >= 32 && i < 32 + count;
      if (dst[i] != (copied ? src[i] : 0xA5)) {
        ADD_FAILURE() << "count " << count << ": byte " << i;
        break;
      }
    }
  }
}

TEST(GmemCopy, OverlappingDownwardIsAMove) {
  // Forward piece by piece: safe when the destination lies below the source,
  // also across the piece boundaries.
  for (size_t shift : {1u, 5u, 16384u, 20000u}) {
    std::vector<unsigned char> block = pattern(40000 + shift, 3), expect = block;
    memmove(expect.data(), expect.data() + shift, 40000);
    gmemcpy(block.data(), block.data() + shift, 40000);
    EXPECT_EQ(block, expect) << shift;
  }
}

TEST(GmemCopy, FillsCountBytes) {
  spine_use_callbacks();
  unsigned char *p = (unsigned char *)galloc(40000);
  ASSERT_NE(p, nullptr);
  memset(p, 1, 40000);
  EXPECT_EQ(gmemset(p + 10, 0x1FF, 39980), p + 10);  // the low byte of the value
  EXPECT_EQ(p[9], 1);
  EXPECT_EQ(p[10], 0xFF);
  EXPECT_EQ(p[39989], 0xFF);
  EXPECT_EQ(p[39990], 1);
  gfree(p);
}

TEST(GmemSizes, TheLargestBlocksAndTheirSizes) {
  spine_use_callbacks();
  struct {
    uint32_t size;
  } rows[] = {{1}, {100}, {16384}, {65534}};
  for (const auto &r : rows) {
    void *h = galloc(r.size);
    ASSERT_NE(h, nullptr) << r.size;
    EXPECT_GE(gsize(h), r.size);
    // Growing to the largest size keeps the contents.
    memset(h, 0x3C, r.size);
    void *g = grealloc(h, 65534);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(((unsigned char *)g)[r.size - 1], 0x3C);
    EXPECT_GE(gsize(g), 65534u);
    gfree(g);
  }
}

}  // namespace
