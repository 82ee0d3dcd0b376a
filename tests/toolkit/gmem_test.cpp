// Memory blocks: the size limit, sizes from the program's allocator, and
// copying in pieces.
#include <gtest/gtest.h>

#include <vector>

#include "platform/pmwin.h"
#include "spine_fixture.h"

namespace {

// The size is checked as a lower bound since an allocator may round up. glock returns the handle
// itself, so handle and address are the same pointer.
TEST(Gmem, LargestAcceptedBlockAndSize) {
  spine_use_callbacks();
  void *h = galloc(65534);
  ASSERT_NE(h, nullptr);
  EXPECT_GE(gsize(h), 65534u);
  EXPECT_EQ(glock(h), h);
  EXPECT_EQ(gunlock(h), 1);
  EXPECT_EQ(gfree(h), 1);
  void *small = galloc(100);
  EXPECT_GE(gsize(small), 100u);
  gfree(small);
}

TEST(Gmem, ReallocKeepsContents) {
  spine_use_callbacks();
  char *p = (char *)galloc(10);
  ASSERT_NE(p, nullptr);
  gmemset(p, 'q', 10);
  p = (char *)grealloc(p, 20000);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(std::string(p, 10), std::string(10, 'q'));
  gfree(p);
}

// 65535 is one byte over the limit. The two numbers tell which call refused the size, and the
// realloc rows first need a small valid block to grow.
TEST(GmemDeath, TooLargeSizesAreInternalErrors) {
  struct {
    uint32_t size;
    bool realloc;
    const char *number;
  } rows[] = {{65535, false, "39001"},
              {0x10000, false, "39001"},
              {65535, true, "39002"},
              {0x12345, true, "39002"}};
  spine_temp_cwd();
  spine_answer_boxes(MBID_OK);
  for (const auto &r : rows) {
    EXPECT_EXIT(
        {
          spine_start();
          if (r.realloc)
            grealloc(galloc(8), r.size);
          else
            galloc(r.size);
        },
        ::testing::ExitedWithCode(1), std::string("Internal QAR Error: ") + r.number);
  }
}

TEST(Gmem, CopyAcrossPiecesMatchesOneCopy) {
  spine_use_callbacks();
  std::vector<unsigned char> src(40000), dst(40000, 0);
  // The i / 256 part makes the pieces differ: 16384 * 7 is a multiple of 256, so without it a
  // piece copied from the wrong place could go unnoticed.
  for (size_t i = 0; i < src.size(); i++) src[i] = (unsigned char)(i * 7 + i / 256);
  EXPECT_EQ(gmemcpy(dst.data(), src.data(), 40000), dst.data());
  EXPECT_EQ(dst, src);
}

// Filling 3 of the 4 bytes then shows that the count is exact at its upper end.
TEST(Gmem, SetWithCountZeroChangesNothing) {
  unsigned char b[4] = {1, 2, 3, 4};
  EXPECT_EQ(gmemset(b, 9, 0), b);
  EXPECT_EQ(b[0] + b[1] + b[2] + b[3], 10);
  gmemset(b, 9, 3);
  EXPECT_EQ(b[2], 9);
  EXPECT_EQ(b[3], 4);
}

}  // namespace
