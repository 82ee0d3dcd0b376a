// Area patterns: hatch periods and directions, seamless adjoining fills,
// no-shade, and bitmap pattern sets.
#include "gpi_fixture.h"

namespace {
void hatch(GpiCanvas &c, LONG sym, LONG x0, LONG y0, LONG x1, LONG y1) {
  GpiSetPattern(c.hps, sym);
  GpiSetColor(c.hps, 0x000000);
  c.box(DRO_FILL, x0, y0, x1, y1);
}
}  // namespace

TEST(GpiPattern, HatchesHaveTheirDirectionAndPeriod) {
  // Each hatch is one-pixel lines, period 8: an eighth of the area, and
  // every ink pixel satisfies the line equation of its direction.
  struct Case {
    const char *name;
    LONG sym;
    int (*key)(int x, int y);  // constant along a line, mod 8
  } cases[] = {
      {"horizontal", PATSYM_HORIZ, [](int, int y) { return y; }},
      {"vertical", PATSYM_VERT, [](int x, int) { return x; }},
      {"rising", PATSYM_DIAGRISE, [](int x, int y) { return x - y; }},
      {"falling", PATSYM_DIAGFALL, [](int x, int y) { return x + y; }},
  };
  for (const Case &k : cases) {
    GpiCanvas c(32, 32);
    hatch(c, k.sym, 0, 0, 31, 31);
    EXPECT_EQ(c.countInk(), 32 * 32 / 8) << k.name;
    int key = -1;
    for (int y = 0; y < 32; y++)
      for (int x = 0; x < 32; x++)
        if (c.ink(x, y)) {
          int v = ((k.key(x, y) % 8) + 8) % 8;
          if (key < 0) key = v;
          EXPECT_EQ(v, key) << k.name << " at " << x << "," << y;
        }
  }
}

TEST(GpiPattern, AdjoiningFillsAreSeamless) {
  for (LONG sym : {PATSYM_DIAGRISE, PATSYM_DIAGFALL, PATSYM_HALFTONE, PATSYM_GRID}) {
    GpiCanvas whole(30, 30), parts(30, 30);
    hatch(whole, sym, 0, 0, 29, 29);
    hatch(parts, sym, 0, 0, 12, 29);
    hatch(parts, sym, 13, 0, 29, 16);
    hatch(parts, sym, 13, 17, 29, 29);
    EXPECT_EQ(whole.surface.image, parts.surface.image) << "pattern " << sym;
  }
}

TEST(GpiPattern, NoShadeDrawsNothingAndSolidEverything) {
  GpiCanvas c(16, 16);
  hatch(c, PATSYM_NOSHADE, 0, 0, 15, 15);
  EXPECT_EQ(c.countInk(), 0);
  hatch(c, PATSYM_SOLID, 2, 2, 5, 5);
  EXPECT_EQ(c.countInk(), 16);
}

namespace {
// An 8 x 8 one-bit bitmap from top-down rows of '0'/'1'; created bottom row
// first as the bitmap format wants.
HBITMAP makeBitmap(HPS hps, const char *const rows[8]) {
  BYTE bits[8 * 4] = {};
  for (int r = 0; r < 8; r++)
    for (int c = 0; c < 8; c++)
      if (rows[r][c] == '1') bits[(7 - r) * 4] |= (BYTE)(0x80 >> c);
  BITMAPINFOHEADER hdr{12, 8, 8, 1, 1};
  BITMAPINFO info{12, 8, 8, 1, 1, {{0, 0, 0}, {255, 255, 255}}};
  return GpiCreateBitmap(hps, &hdr, CBM_INIT, bits, &info);
}
}  // namespace

TEST(GpiPattern, BitmapPatternSetsDrawTheirZeroBits) {
  // The grid bitmap: zero bits in rows 0 and 4 and columns 3 and 7.
  const char *grid[8] = {"00000000", "11101110", "11101110", "11101110",
                         "00000000", "11101110", "11101110", "11101110"};
  GpiCanvas c(24, 24);
  HBITMAP bm = makeBitmap(c.hps, grid);
  ASSERT_NE(bm, 0u);
  ASSERT_TRUE(GpiSetBitmapId(c.hps, bm, 254));
  EXPECT_FALSE(GpiSetBitmapId(c.hps, bm, 254));  // taken
  ASSERT_TRUE(GpiSetPatternSet(c.hps, 254));
  EXPECT_EQ(GpiQueryPatternSet(c.hps), 254);
  GpiSetColor(c.hps, 0x000000);
  c.box(DRO_FILL, 0, 0, 23, 23);
  for (int row = 0; row < 24; row++)
    for (int x = 0; x < 24; x++) {
      bool line = row % 4 == 0 || x % 4 == 3;
      EXPECT_EQ(c.surface.image.pixel(x, row) & 0xFFFFFF, line ? kBlack : kWhite)
          << x << "," << row;
    }
  // Tagged bitmaps cannot be deleted; releasing the tag resets the set.
  EXPECT_FALSE(GpiDeleteBitmap(bm));
  EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_BITMAP_IN_USE);
  ASSERT_TRUE(GpiDeleteSetId(c.hps, 254));
  EXPECT_EQ(GpiQueryPatternSet(c.hps), LCID_DEFAULT);
  EXPECT_TRUE(GpiDeleteBitmap(bm));
  EXPECT_FALSE(GpiSetBitmapId(c.hps, bm, 253));  // stale
}

TEST(GpiPattern, DiagonalGridBitmapCrossesInRowsZeroAndFour) {
  // Zero bits at (r, 7 - r) and (r, (r - 1) mod 8).
  char rows[8][9];
  const char *ptr[8];
  for (int r = 0; r < 8; r++) {
    for (int c = 0; c < 8; c++) rows[r][c] = (c == 7 - r || c == (r + 7) % 8) ? '0' : '1';
    rows[r][8] = 0;
    ptr[r] = rows[r];
  }
  GpiCanvas c(16, 16);
  HBITMAP bm = makeBitmap(c.hps, ptr);
  GpiSetBitmapId(c.hps, bm, 253);
  GpiSetPatternSet(c.hps, 253);
  GpiSetBackColor(c.hps, 0x808080);
  GpiSetBackMix(c.hps, BM_OVERPAINT);
  c.box(DRO_FILL, 0, 0, 15, 15);
  for (int row = 0; row < 16; row++) {
    int ink = 0;
    for (int x = 0; x < 16; x++) ink += (c.surface.image.pixel(x, row) & 0xFFFFFF) == kBlack;
    EXPECT_EQ(ink, row % 4 == 0 ? 2 : 4) << "row " << row;  // one crossing per cell
  }
  EXPECT_EQ(c.count(kWhite, 0, 0, 15, 15), 0);  // gaps take the background
  GpiDeleteSetId(c.hps, LCID_ALL);
  GpiDeleteBitmap(bm);
}

TEST(GpiPattern, MissingBitmapResourceIsAnError) {
  GpiCanvas c;
  EXPECT_EQ(GpiLoadBitmap(c.hps, 0, 60999, 0, 0), 0u);
  EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_NO_RESOURCE);
}
