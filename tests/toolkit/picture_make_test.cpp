// picture_make on packed data from outside: headers that do not describe a
// one-bit picture, or data shorter than its rows, give 0 and are read only
// within the size given (each case sits in a block of exactly that size, so
// the address sanitizer sees any read beyond); and "Picture still locked."
// when a picture is freed while its data is lent out.
#include <gtest/gtest.h>

#include <string.h>

#include <vector>

#include "dlg_fixture.h"
#include "spine_fixture.h"
#include "toolkit/api.h"

namespace {

std::vector<uint8_t> packed(uint32_t header, uint16_t cx, uint16_t cy, uint16_t planes,
                            uint16_t bits, size_t rows_bytes) {
  std::vector<uint8_t> d(PICTURE_HEADER_SIZE + rows_bytes, 0xFF);
  const uint8_t h[12] = {(uint8_t)header,
                         (uint8_t)(header >> 8),
                         (uint8_t)(header >> 16),
                         (uint8_t)(header >> 24),
                         (uint8_t)cx,
                         (uint8_t)(cx >> 8),
                         (uint8_t)cy,
                         (uint8_t)(cy >> 8),
                         (uint8_t)planes,
                         (uint8_t)(planes >> 8),
                         (uint8_t)bits,
                         (uint8_t)(bits >> 8)};
  memcpy(d.data(), h, sizeof h);
  memset(d.data() + 12, 0, 3);  // 0 bits black, 1 bits white
  return d;
}

struct BadRow {
  const char *name;
  std::vector<uint8_t> data;
  uint32_t size;  // as given to picture_make; never more than data.size()
};
[[maybe_unused]] void PrintTo(const BadRow &row, std::ostream *os) { *os << row.name; }

std::vector<BadRow> bad_rows() {
  std::vector<BadRow> rows;
  auto add = [&](const char *name, std::vector<uint8_t> d, long cut = 0) {
    const uint32_t size = (uint32_t)((long)d.size() - cut);
    d.resize(size);
    rows.push_back({name, d, size});
  };
  add("one_row_byte_short", packed(12, 40, 20, 1, 1, 8 * 20), 1);
  add("no_rows_at_all", packed(12, 40, 20, 1, 1, 0));
  add("header_cut", packed(12, 40, 20, 1, 1, 0), 1);
  add("nothing", packed(12, 40, 20, 1, 1, 0), PICTURE_HEADER_SIZE);
  add("header_size_40", packed(40, 40, 20, 1, 1, 8 * 20));
  add("two_planes", packed(12, 40, 20, 2, 1, 8 * 20 * 2));
  add("eight_bits", packed(12, 40, 20, 1, 8, 40 * 20));
  add("twenty_four_bits", packed(12, 4, 2, 1, 24, 12 * 2));
  add("width_zero", packed(12, 0, 20, 1, 1, 64));
  add("height_zero", packed(12, 40, 0, 1, 1, 64));
  add("width_65535", packed(12, 65535, 1, 1, 1, 64));
  add("height_65535", packed(12, 1, 65535, 1, 1, 64));
  add("both_huge_rows_short", packed(12, 16384, 16384, 1, 1, 4096));
  // Rows of 33 pixels are 8 bytes, not 5.
  add("rows_counted_unpadded", packed(12, 33, 3, 1, 1, 5 * 3));
  return rows;
}

class PictureMakeBad : public ::testing::TestWithParam<BadRow> {
 protected:
  void SetUp() override { spine_use_callbacks(); }
};

TEST_P(PictureMakeBad, GivesNothing) {
  const BadRow &r = GetParam();
  // A copy in a block of exactly the size given.
  uint8_t *block = (uint8_t *)malloc(r.size ? r.size : 1);
  if (r.size) memcpy(block, r.data.data(), r.size);
  RECT frame = {7, 7, 7, 7};
  EXPECT_EQ(picture_make(block, r.size, &frame), 0u);
  EXPECT_EQ(frame.top, 7);  // untouched
  free(block);
}

INSTANTIATE_TEST_SUITE_P(Rows, PictureMakeBad, ::testing::ValuesIn(bad_rows()),
                         [](const ::testing::TestParamInfo<BadRow> &i) {
                           return std::string(i.param.name);
                         });

TEST(PictureMake, ExactDataIsEnoughAndMoreIsFine) {
  spine_use_callbacks();
  for (size_t extra : {0, 1, 100}) {
    std::vector<uint8_t> d = packed(12, 33, 3, 1, 1, 8 * 3 + extra);
    RECT frame;
    PICTURE pic = picture_make(d.data(), (uint32_t)d.size(), &frame);
    ASSERT_NE(pic, 0u) << extra;
    EXPECT_EQ(frame.bottom, 3);
    EXPECT_EQ(frame.right, 33);
    picture_free(pic);
  }
  EXPECT_EQ(picture_make(nullptr, 100, nullptr), 0u);
}

TEST_F(DlgTest, FreeingWhileLockedSaysSoAndTakesTheDataBack) {
  std::vector<uint8_t> d = packed(12, 8, 2, 1, 1, 8);
  PICTURE a = picture_make(d.data(), (uint32_t)d.size(), nullptr);
  PICTURE b = picture_make(d.data(), (uint32_t)d.size(), nullptr);
  ASSERT_TRUE(a && b);
  ASSERT_NE(picture_lock(a, nullptr), nullptr);
  ASSERT_TRUE(RunWith([&] { picture_free(b); },
                      "expect-dialog 9052\n"
                      "expect-item 5 text \"Picture still locked.\"\n"
                      "dialog press 1\n"
                      "expect-no-dialog\n"))
      << Message();
  // Nothing is lent any more: another lock is no internal error.
  ASSERT_NE(picture_lock(a, nullptr), nullptr);
  picture_unlock(a);
  picture_free(a);
}

}  // namespace
