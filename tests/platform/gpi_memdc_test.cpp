// Memory device contexts: opening them, selecting bitmaps, drawing into a
// one-bit bitmap and reading its rows back packed bottom-up, and the page
// viewport that moves drawing on a device.
#include <string.h>

#include <vector>

#include "gpi_fixture.h"

namespace {

// A memory device context with a presentation space in RGB mode.
struct MemCanvas {
  HDC hdc = 0;
  HPS hps = 0;
  explicit MemCanvas(HDC comp = 0) {
    hdc = DevOpenDC(0, OD_MEMORY, "*", 0, nullptr, comp);
    hps = GpiCreatePS(0, hdc, nullptr, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
    GpiCreateLogColorTable(hps, LCOL_RESET, LCOLF_RGB, 0, 0, nullptr);
  }
  ~MemCanvas() {
    GpiSetBitmap(hps, 0);
    GpiDestroyPS(hps);
    DevCloseDC(hdc);
  }
};

HBITMAP one_bit(USHORT cx, USHORT cy) {
  BITMAPINFOHEADER bih{12, cx, cy, 1, 1};
  BITMAPINFO info{12, cx, cy, 1, 1, {{0, 0, 0}, {0xFF, 0xFF, 0xFF}}};
  return GpiCreateBitmap(0, &bih, 0, nullptr, &info);
}

size_t row_bytes(int cx, int bits = 1) { return ((size_t)cx * bits + 31) / 32 * 4; }

// Rows of a bitmap selected in hps, one bit a pixel.
std::vector<BYTE> rows_of(HPS hps, int cx, int cy, BITMAPINFO *info) {
  std::vector<BYTE> bits(row_bytes(cx) * cy, 0xEE);
  *info = BITMAPINFO{12, 0, 0, 1, 1, {}};
  EXPECT_EQ(GpiQueryBitmapBits(hps, 0, cy, bits.data(), (ULONG)bits.size(), info), cy);
  return bits;
}

bool bit(const std::vector<BYTE> &bits, int cx, int x, int y) {
  return (bits[(size_t)y * row_bytes(cx) + (size_t)x / 8] >> (7 - x % 8)) & 1;
}

TEST(GpiMemDC, OutputWithoutDeviceDataIsRefusedAndMemoryDevicesTakeTheirResolutionFromAnother) {
  EXPECT_EQ(DevOpenDC(0, 2, "*", 0, nullptr, 0), 0u);
  EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_INVALID_PARAMETER);
  EXPECT_EQ(DevOpenDC(0, OD_MEMORY, "*", 0, nullptr, 0x7777), 0u);
  GpiCanvas window;
  MemCanvas m(window.hdc);
  ASSERT_NE(m.hdc, 0u);
  LONG mine[CAPS_COUNT], theirs[CAPS_COUNT];
  ASSERT_TRUE(DevQueryCaps(m.hdc, 0, CAPS_COUNT, mine));
  ASSERT_TRUE(DevQueryCaps(window.hdc, 0, CAPS_COUNT, theirs));
  EXPECT_EQ(mine[CAPS_WIDTH], 0);  // no bitmap yet
  EXPECT_EQ(mine[CAPS_HORIZONTAL_FONT_RES], theirs[CAPS_HORIZONTAL_FONT_RES]);
  EXPECT_EQ(mine[CAPS_RASTER_CAPS], theirs[CAPS_RASTER_CAPS]);
  // Without a bitmap there is nothing to draw on.
  POINTL p{1, 1};
  EXPECT_EQ(GpiLine(m.hps, &p), GPI_ERROR);
}

TEST(GpiMemDC, DrawingGoesIntoTheSelectedBitmap) {
  MemCanvas m;
  HBITMAP a = one_bit(40, 20), b = one_bit(8, 8);
  EXPECT_EQ(GpiSetBitmap(m.hps, a), 0u);
  LONG caps[2];
  DevQueryCaps(m.hdc, CAPS_WIDTH, 2, caps);
  EXPECT_EQ(caps[0], 40);
  EXPECT_EQ(caps[1], 20);
  // A diagonal from the bottom-left to the top-right corner.
  GpiSetColor(m.hps, 0x000000);
  POINTL from{0, 0}, to{39, 19};
  GpiMove(m.hps, &from);
  GpiLine(m.hps, &to);
  BITMAPINFO info;
  std::vector<BYTE> bits = rows_of(m.hps, 40, 20, &info);
  EXPECT_EQ(info.cx, 40);
  EXPECT_EQ(info.cy, 20);
  EXPECT_EQ(info.argbColor[0].bRed, 0);
  EXPECT_EQ(info.argbColor[1].bRed, 0xFF);
  // Rows bottom first: ink (0 bits) at (0, row 0) and (39, row 19).
  EXPECT_FALSE(bit(bits, 40, 0, 0));
  EXPECT_FALSE(bit(bits, 40, 39, 19));
  EXPECT_TRUE(bit(bits, 40, 39, 0));
  EXPECT_TRUE(bit(bits, 40, 0, 19));
  int ink = 0;
  for (int y = 0; y < 20; y++)
    for (int x = 0; x < 40; x++) ink += !bit(bits, 40, x, y);
  EXPECT_EQ(ink, 40);  // one pixel a column
  // The padding of each 8-byte row is zero.
  for (int y = 0; y < 20; y++)
    for (size_t k = 5; k < 8; k++) EXPECT_EQ(bits[(size_t)y * 8 + k], 0) << y;
  // Swapping answers the previous; a bitmap lives in one device at a time.
  EXPECT_EQ(GpiSetBitmap(m.hps, b), a);
  MemCanvas other;
  EXPECT_EQ(GpiSetBitmap(other.hps, b), HBM_ERROR);
  EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_BITMAP_IN_USE);
  EXPECT_FALSE(GpiDeleteBitmap(b));  // still selected
  EXPECT_EQ(GpiSetBitmap(m.hps, 0), b);
  EXPECT_TRUE(GpiDeleteBitmap(b));
  EXPECT_EQ(GpiSetBitmap(other.hps, a), 0u);
  GpiSetBitmap(other.hps, 0);
  EXPECT_TRUE(GpiDeleteBitmap(a));
}

TEST(GpiMemDC, RowsRoundTripThroughCreationFromBits) {
  for (USHORT cx : {1, 7, 8, 33, 40, 64}) {
    const USHORT cy = 5;
    std::vector<BYTE> src(row_bytes(cx) * cy, 0);
    for (size_t y = 0; y < cy; y++)
      for (size_t x = 0; x < cx; x++)
        if ((x * 7 + y * 3) % 5 < 2) src[y * row_bytes(cx) + x / 8] |= (BYTE)(0x80 >> (x % 8));
    BITMAPINFOHEADER bih{12, cx, cy, 1, 1};
    BITMAPINFO colours{12, cx, cy, 1, 1, {{0x10, 0x20, 0x30}, {0xA0, 0xB0, 0xC0}}};
    HBITMAP bm = GpiCreateBitmap(0, &bih, CBM_INIT, src.data(), &colours);
    ASSERT_NE(bm, 0u);
    MemCanvas m;
    GpiSetBitmap(m.hps, bm);
    BITMAPINFO info;
    EXPECT_EQ(rows_of(m.hps, cx, cy, &info), src) << cx;
    EXPECT_EQ(info.argbColor[0].bBlue, 0x10);
    EXPECT_EQ(info.argbColor[1].bRed, 0xC0);
    // Part of the rows, from the second one up.
    std::vector<BYTE> part(row_bytes(cx) * 2);
    BITMAPINFO one{12, 0, 0, 1, 1, {}};
    EXPECT_EQ(GpiQueryBitmapBits(m.hps, 1, 2, part.data(), (ULONG)part.size(), &one), 2);
    EXPECT_TRUE(std::equal(part.begin(), part.end(), src.begin() + (long)row_bytes(cx)));
    GpiSetBitmap(m.hps, 0);
    GpiDeleteBitmap(bm);
  }
}

TEST(GpiMemDC, QueriesOfRowsAreChecked) {
  MemCanvas m;
  HBITMAP bm = one_bit(33, 4);
  GpiSetBitmap(m.hps, bm);
  std::vector<BYTE> buf(8 * 4);
  BITMAPINFO info{12, 0, 0, 1, 1, {}};
  // Rows past the top are not there; a buffer too small is refused.
  EXPECT_EQ(GpiQueryBitmapBits(m.hps, 3, 10, buf.data(), (ULONG)buf.size(), &info), 1);
  EXPECT_EQ(GpiQueryBitmapBits(m.hps, 9, 1, buf.data(), (ULONG)buf.size(), &info), 0);
  EXPECT_EQ(GpiQueryBitmapBits(m.hps, 0, 4, buf.data(), (ULONG)buf.size() - 1, &info),
            GPI_ALTERROR);
  BITMAPINFO planes{12, 0, 0, 2, 1, {}}, bits8{12, 0, 0, 1, 8, {}};
  EXPECT_EQ(GpiQueryBitmapBits(m.hps, 0, 1, buf.data(), 8, &planes), GPI_ALTERROR);
  EXPECT_EQ(GpiQueryBitmapBits(m.hps, 0, 1, buf.data(), 8, &bits8), GPI_ALTERROR);
  EXPECT_EQ(GpiQueryBitmapBits(m.hps, -1, 1, buf.data(), 8, &info), GPI_ALTERROR);
  // Colour rows of three bytes a pixel: white paper.
  std::vector<BYTE> rgb(row_bytes(33, 24));
  BITMAPINFO colour{12, 0, 0, 1, 24, {}};
  EXPECT_EQ(GpiQueryBitmapBits(m.hps, 0, 1, rgb.data(), (ULONG)rgb.size(), &colour), 1);
  EXPECT_EQ(rgb[0], 0xFF);
  EXPECT_EQ(rgb[98], 0xFF);
  GpiSetBitmap(m.hps, 0);
  EXPECT_EQ(GpiQueryBitmapBits(m.hps, 0, 1, buf.data(), 8, &info), GPI_ALTERROR);
  GpiDeleteBitmap(bm);
}

TEST(GpiMemDC, ColoursDrawnOnAOneBitBitmapBecomeTheNearerBit) {
  MemCanvas m;
  HBITMAP bm = one_bit(4, 1);
  GpiSetBitmap(m.hps, bm);
  const LONG colours[4] = {0x000000, 0x404040, 0xC0C0C0, 0xFFFFFF};
  for (LONG x = 0; x < 4; x++) {
    RECTL r{x, 0, x + 1, 1};
    WinFillRect(m.hps, &r, colours[x]);
  }
  BITMAPINFO info;
  std::vector<BYTE> bits = rows_of(m.hps, 4, 1, &info);
  EXPECT_EQ(bits[0] >> 4, 0x3);  // 0 0 1 1
  GpiSetBitmap(m.hps, 0);
  GpiDeleteBitmap(bm);
}

TEST(GpiViewport, ThePageMovesWithTheViewport) {
  GpiCanvas c(40, 30);
  RECTL view;
  ASSERT_TRUE(GpiQueryPageViewport(c.hps, &view));
  EXPECT_EQ(view.xLeft, 0);
  EXPECT_EQ(view.xRight, 40);
  EXPECT_EQ(view.yTop, 30);
  RECTL moved{-10, 5, 30, 35};
  ASSERT_TRUE(GpiSetPageViewport(c.hps, &moved));
  // Page point (12, 3) is device point (2, 8).
  c.box(DRO_FILL, 12, 3, 13, 4);
  EXPECT_EQ(c.count(kBlack, 0, 0, 39, 29), 4);
  EXPECT_EQ(c.at(2, 8), kBlack);
  EXPECT_EQ(c.at(3, 9), kBlack);
  // Filled rectangles, text and bitmaps move alike.
  RECTL r{20, 10, 22, 12};
  WinFillRect(c.hps, &r, 0x0000FF);
  EXPECT_EQ(c.at(10, 15), 0x0000FFu);
  EXPECT_EQ(c.count(0x0000FF, 0, 0, 39, 29), 4);
  // Erasing still covers the whole device.
  GpiErase(c.hps);
  EXPECT_EQ(c.count(kWhite, 0, 0, 39, 29), 40 * 30);
  GpiQueryPageViewport(c.hps, &view);
  EXPECT_EQ(view.xLeft, -10);
  EXPECT_EQ(view.yBottom, 5);
  // No scaling, no far shifts.
  RECTL scaled{0, 0, 80, 60}, far{1 << 25, 0, (1 << 25) + 40, 30};
  EXPECT_FALSE(GpiSetPageViewport(c.hps, &scaled));
  EXPECT_FALSE(GpiSetPageViewport(c.hps, &far));
  EXPECT_FALSE(GpiSetPageViewport(c.hps, nullptr));
}

TEST(GpiViewport, ClipRegionsStayOnTheDevice) {
  GpiCanvas c(40, 30);
  RECTL keep{0, 0, 10, 10};
  HRGN rgn = GpiCreateRegion(c.hps, 1, &keep);
  GpiSetClipRegion(c.hps, rgn, nullptr);
  RECTL moved{5, 5, 45, 35};
  ASSERT_TRUE(GpiSetPageViewport(c.hps, &moved));
  RECTL all{-5, -5, 35, 25};  // the device in page coordinates
  WinFillRect(c.hps, &all, 0x000000);
  EXPECT_EQ(c.count(kBlack, 0, 0, 39, 29), 100);
  EXPECT_EQ(c.at(0, 0), kBlack);
  EXPECT_EQ(c.at(10, 10), kWhite);
  // Patterns keep to the page's cells: they move with it.
  GpiSetClipRegion(c.hps, 0, nullptr);
  GpiErase(c.hps);
  GpiSetPattern(c.hps, PATSYM_VERT);
  c.box(DRO_FILL, -5, -5, 34, 24);
  for (int x = 0; x < 40; x++) EXPECT_EQ(c.at(x, 15) == kBlack, (x - 5) % 8 == 0) << x;
  GpiErase(c.hps);
  GpiSetPattern(c.hps, PATSYM_HORIZ);  // rows from the page's top, 30 rows up
  c.box(DRO_FILL, -5, -5, 34, 24);
  for (int y = 0; y < 30; y++) EXPECT_EQ(c.at(3, y) == kBlack, (34 - y) % 8 == 0) << y;
}

}  // namespace
