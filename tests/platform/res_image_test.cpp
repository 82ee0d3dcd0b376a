// Pointers, icons and bitmaps from compiled bytes: unpacking the rows, and
// refusal of malformed images.
#include "platform/pmres.h"
#include "platform/pmwin.h"
#include "platform/res/res_format.h"
#include "res_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {
ResBytes Header(unsigned cx, unsigned cy, unsigned hotx, unsigned hoty, unsigned bits) {
  ResBytes b;
  b.u16(cx).u16(cy).u16(hotx).u16(hoty).u16(bits);
  return b;
}

PMIMAGETPL *Parse(const ResBytes &b) {
  auto copy = b.Copy();
  return PmResParseImage(copy.get(), b.size());
}

std::string Pixels(const PMIMAGETPL *img) {
  std::string s;
  for (int i = 0; i < img->cx * img->cy; ++i) s += char('0' + img->pixels[i]);
  return s;
}

TEST(ResImage, UnpacksRowsFromTheHighBits) {
  struct Case {
    const char *name;
    ResBytes bytes;
    const char *pixels;
  };
  // Two bits a pixel: 0b00'01'10'11 then 0b11'10'01'00.
  ResBytes pointer = Header(4, 2, 3, 1, 2).byte(0x1B).byte(0xE4);
  // Five two-bit pixels need two bytes a row; the padding is zero.
  ResBytes padded2 = Header(5, 1, 0, 0, 2).byte(0x1B).byte(0x40);
  // Nine one-bit pixels: two bytes a row.
  ResBytes padded1 = Header(9, 2, 0, 0, 1).byte(0xA1).byte(0x80).byte(0x5E).byte(0x00);
  const Case cases[] = {
      {"two bits", pointer,
       "0123"
       "3210"},
      {"two bits, padded", padded2, "01231"},
      {"one bit, padded", padded1,
       "101000011"
       "010111100"},
  };
  for (const Case &c : cases) {
    PMIMAGETPL *img = Parse(c.bytes);
    ASSERT_NE(img, nullptr) << c.name;
    EXPECT_EQ(Pixels(img), c.pixels) << c.name;
    PmResFreeImage(img);
  }
  PMIMAGETPL *img = Parse(pointer);
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(img->cx, 4);
  EXPECT_EQ(img->cy, 2);
  EXPECT_EQ(img->hotx, 3);
  EXPECT_EQ(img->hoty, 1);
  PmResFreeImage(img);
}

TEST(ResImage, MalformedImagesAreRefused) {
  struct Case {
    const char *name;
    ResBytes bytes;
  };
  ResBytes big = Header(PMRES_IMAGE_MAX + 1, 1, 0, 0, 1);
  for (unsigned i = 0; i < PMRES_ROW_BYTES(PMRES_IMAGE_MAX + 1, 1); ++i) big.byte(0);
  const Case cases[] = {
      {"header cut short", ResBytes().u16(1).u16(1).u16(0).u16(0)},
      {"zero width", Header(0, 1, 0, 0, 1)},
      {"zero height", Header(1, 0, 0, 0, 1)},
      {"wider than any image", big},
      {"hot spot right of the image", Header(2, 1, 2, 0, 1).byte(0)},
      {"hot spot below the image", Header(2, 1, 0, 1, 1).byte(0)},
      {"three bits a pixel", Header(1, 1, 0, 0, 3).byte(0)},
      {"row missing", Header(8, 2, 0, 0, 1).byte(0xFF)},
      {"bytes after the rows", Header(8, 1, 0, 0, 1).byte(0xFF).byte(0)},
      {"padding bits set", Header(9, 1, 0, 0, 1).byte(0xFF).byte(0x81)},
      {"two-bit padding set", Header(3, 1, 0, 0, 2).byte(0x01)},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(Parse(c.bytes), nullptr) << c.name;
    EXPECT_EQ(WinGetLastError(0), (ULONG)PMERR_RESOURCE_MALFORMED) << c.name;
  }
  EXPECT_EQ(PmResParseImage(nullptr, 12), nullptr);
}

// An image is loaded only as its own kind: bitmaps are one bit a pixel,
// pointers and icons two.
TEST(ResImage, LoadChecksTheKind) {
  ResBytes oneBit = Header(8, 1, 0, 0, 1).byte(0xF0);
  ResBytes twoBits = Header(4, 1, 0, 0, 2).byte(0x1B);
  auto a = oneBit.Copy(), b = twoBits.Copy();
  const PMRESOURCE table[] = {
      {RT_BITMAP, 1, oneBit.size(), a.get()},
      {RT_POINTER, 1, oneBit.size(), a.get()},  // a bitmap's bytes under a pointer id
      {RT_ICON, 2, twoBits.size(), b.get()},
      {RT_BITMAP, 2, twoBits.size(), b.get()},  // a pointer's bytes under a bitmap id
  };
  ASSERT_TRUE(PmResRegister(43, table, 4));
  struct Case {
    USHORT type, id;
    bool loads;
    ULONG error;  // when it does not
  };
  const Case cases[] = {
      {RT_BITMAP, 1, true, 0},
      {RT_POINTER, 1, false, PMERR_RESOURCE_MALFORMED},
      {RT_ICON, 2, true, 0},
      {RT_BITMAP, 2, false, PMERR_RESOURCE_MALFORMED},
      {RT_ICON, 1, false, PMERR_RESOURCE_NOT_FOUND},
      {RT_MENU, 1, false, PMERR_INVALID_PARAMETER},
  };
  for (const Case &c : cases) {
    PMIMAGETPL *img = PmResLoadImage(43, c.type, c.id);
    EXPECT_EQ(img != nullptr, c.loads) << c.type << "/" << c.id;
    if (!c.loads) {
      EXPECT_EQ(WinGetLastError(0), c.error) << c.type << "/" << c.id;
    }
    PmResFreeImage(img);
  }
  PmResRegister(43, nullptr, 0);
}
}  // namespace
