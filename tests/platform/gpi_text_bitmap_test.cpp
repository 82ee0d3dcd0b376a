// Character strings and bitmaps: bitmap resources as pattern sets, bitmaps
// drawn with two colours (stretched or not), and text in the default font.
#include <QGuiApplication>

#include "gpi_fixture.h"
#include "platform/pmres.h"

namespace {
// A compiled one-bit bitmap resource: u16 cx, cy, hotx, hoty, bits a pixel,
// then the rows from the top, packed from the high bit.  8 x 8 grid with
// zero bits in rows 0 and 4 and columns 3 and 7.
const BYTE kGrid[] = {8, 0, 8, 0, 0, 0, 0, 0, 1, 0, 0x00, 0xEE, 0xEE, 0xEE, 0x00, 0xEE, 0xEE, 0xEE};
const PMRESOURCE kTable[] = {{RT_BITMAP, 71, sizeof kGrid, kGrid}};
const HMODULE kModule = 7;

QGuiApplication *app() {
  static int argc = 1;
  static char name[] = "gpi_test";
  static char *argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QGuiApplication(argc, argv);
  return qobject_cast<QGuiApplication *>(QCoreApplication::instance());
}
}  // namespace

TEST(GpiBitmap, ResourceBitmapBecomesAPatternSet) {
  ASSERT_TRUE(PmResRegister(kModule, kTable, 1));
  GpiCanvas c(16, 16);
  HBITMAP bm = GpiLoadBitmap(c.hps, kModule, 71, 0, 0);
  ASSERT_NE(bm, 0u);
  BITMAPINFOHEADER hdr{};
  ASSERT_TRUE(GpiQueryBitmapParameters(bm, &hdr));
  EXPECT_EQ(hdr.cx, 8);
  EXPECT_EQ(hdr.cy, 8);
  EXPECT_EQ(hdr.cBitCount, 1);
  GpiSetBitmapId(c.hps, bm, 254);
  GpiSetPatternSet(c.hps, 254);
  c.box(DRO_FILL, 0, 0, 15, 15);
  for (int row = 0; row < 16; row++)
    for (int x = 0; x < 16; x++)
      EXPECT_EQ((c.surface.image.pixel(x, row) & 0xFFFFFF) == kBlack, row % 4 == 0 || x % 4 == 3)
          << x << "," << row;
  GpiDeleteSetId(c.hps, 254);
  EXPECT_TRUE(GpiDeleteBitmap(bm));
  // Stretched on loading.
  HBITMAP big = GpiLoadBitmap(c.hps, kModule, 71, 16, 4);
  ASSERT_TRUE(GpiQueryBitmapParameters(big, &hdr));
  EXPECT_EQ(hdr.cx, 16);
  EXPECT_EQ(hdr.cy, 4);
  GpiDeleteBitmap(big);
}

TEST(GpiBitmap, DrawBitmapTakesTwoColoursAndStretches) {
  ASSERT_TRUE(PmResRegister(kModule, kTable, 1));
  GpiCanvas c(40, 40);
  HBITMAP bm = GpiLoadBitmap(c.hps, kModule, 71, 0, 0);
  ASSERT_NE(bm, 0u);
  // Unscaled, lower-left corner at (2, 3): 0 bits take the foreground.
  RECTL at{2, 3, 0, 0};
  ASSERT_TRUE(WinDrawBitmap(c.hps, bm, nullptr, &at, 0xFF0000, 0x00FF00, DBM_NORMAL));
  // Zero bits: rows 0 and 4 whole (16), columns 3 and 7 of the other six rows (12).
  EXPECT_EQ(c.count(0xFF0000, 0, 0, 39, 39), 28);
  EXPECT_EQ(c.count(0x00FF00, 0, 0, 39, 39), 64 - 28);
  EXPECT_EQ(c.at(2, 10), 0xFF0000u);  // top row of the bitmap is a grid line
  EXPECT_EQ(c.at(2, 9), 0x00FF00u);
  EXPECT_EQ(c.count(0xFF0000, 2, 3, 9, 10) + c.count(0x00FF00, 2, 3, 9, 10), 64);
  // Stretched twice: four times the pixels.
  c.fill(kWhite);
  RECTL into{10, 10, 26, 26};
  ASSERT_TRUE(WinDrawBitmap(c.hps, bm, nullptr, &into, 0xFF0000, 0x00FF00, DBM_STRETCH));
  EXPECT_EQ(c.count(0xFF0000, 0, 0, 39, 39), 4 * 28);
  EXPECT_EQ(c.count(0x00FF00, 0, 0, 39, 39), 4 * 36);
  // The mix applies: exclusive-or twice restores.
  GpiSetMix(c.hps, FM_XOR);
  QImage before = c.surface.image.copy();
  WinDrawBitmap(c.hps, bm, nullptr, &into, 0x123456, 0x654321, DBM_STRETCH);
  EXPECT_NE(c.surface.image, before);
  WinDrawBitmap(c.hps, bm, nullptr, &into, 0x123456, 0x654321, DBM_STRETCH);
  EXPECT_EQ(c.surface.image, before);
  // Far outside: nothing, no error.
  RECTL far{-2000000000, -2000000000, 2000000000, 2000000000};
  c.fill(kWhite);
  GpiSetMix(c.hps, FM_OVERPAINT);
  EXPECT_TRUE(WinDrawBitmap(c.hps, bm, nullptr, &far, 0, 0, DBM_STRETCH));
  EXPECT_EQ(c.countInk(), 40 * 40);
  GpiDeleteBitmap(bm);
}

TEST(GpiBitmap, CreateBitmapChecksItsHeader) {
  GpiCanvas c;
  BITMAPINFOHEADER cases[] = {
      {12, 0, 4, 1, 1}, {12, 4, 4, 2, 1}, {12, 4, 4, 1, 8}, {12, 20000, 4, 1, 1}};
  for (const BITMAPINFOHEADER &h : cases)
    EXPECT_EQ(GpiCreateBitmap(c.hps, &h, 0, nullptr, nullptr), 0u) << h.cx << " " << h.cBitCount;
  BITMAPINFOHEADER ok{12, 2, 2, 1, 24};
  EXPECT_EQ(GpiCreateBitmap(c.hps, &ok, CBM_INIT, nullptr, nullptr), 0u);  // bits missing
  // Rows of 8 bytes (two pixels padded to 4 bytes), bottom row first.
  const BYTE rgb[2 * 8] = {0x30, 0x20, 0x10, 0, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0};
  HBITMAP bm = GpiCreateBitmap(c.hps, &ok, CBM_INIT, rgb, nullptr);
  ASSERT_NE(bm, 0u);
  RECTL at{0, 0, 0, 0};
  WinDrawBitmap(c.hps, bm, nullptr, &at, 0, 0, DBM_NORMAL);
  EXPECT_EQ(c.at(0, 0), 0x102030u);  // bottom row first, blue green red
  EXPECT_EQ(c.at(0, 1), 0x0000FFu);
  EXPECT_EQ(c.at(1, 1), 0x00FF00u);
  GpiDeleteBitmap(bm);
  EXPECT_FALSE(GpiDeleteBitmap(bm));
}

TEST(GpiText, StringsSitOnTheBaselineAndAdvance) {
  ASSERT_NE(app(), nullptr);
  GpiCanvas c(200, 60);
  POINTL at{10, 20};
  ASSERT_EQ(GpiCharStringAt(c.hps, &at, 5, "Hello, world"), GPI_OK);
  int ink = c.countInk();
  EXPECT_GT(ink, 20);
  EXPECT_EQ(c.count(kBlack, 0, 0, 199, 59), ink);            // no antialiasing: pure black
  EXPECT_EQ(c.count(kBlack, 0, 0, 9, 59), 0);                // nothing left of the start
  EXPECT_GT(c.count(kBlack, 10, 20, 199, 59), ink * 3 / 4);  // above the baseline
  POINTL cp;
  GpiQueryCurrentPosition(c.hps, &cp);
  EXPECT_GT(cp.x, 20);
  EXPECT_EQ(cp.y, 20);
  EXPECT_EQ(c.count(kBlack, cp.x + 1, 0, 199, 59), 0);
  // Count 0 draws nothing; a longer string draws more.
  GpiCanvas none(200, 60), more(200, 60);
  EXPECT_EQ(GpiCharStringAt(none.hps, &at, 0, "Hello"), GPI_OK);
  EXPECT_EQ(none.countInk(), 0);
  GpiCharStringAt(more.hps, &at, 12, "Hello, world");
  EXPECT_GT(more.countInk(), ink);
}

TEST(GpiText, BackgroundMixPaintsTheCharacterBox) {
  ASSERT_NE(app(), nullptr);
  GpiCanvas clear(100, 40), opaque(100, 40);
  POINTL at{5, 15};
  GpiSetBackColor(opaque.hps, 0x00FF00);
  GpiSetBackMix(opaque.hps, BM_OVERPAINT);
  GpiCharStringAt(clear.hps, &at, 3, "Mxg");
  GpiCharStringAt(opaque.hps, &at, 3, "Mxg");
  EXPECT_EQ(clear.count(0x00FF00, 0, 0, 99, 39), 0);
  int box = opaque.count(0x00FF00, 0, 0, 99, 39) + opaque.count(kBlack, 0, 0, 99, 39);
  EXPECT_EQ(opaque.count(kWhite, 5, 15, 5, 15), 0);
  EXPECT_EQ(opaque.count(kBlack, 0, 0, 99, 39), clear.countInk());
  EXPECT_GT(box, clear.countInk() * 2);
  // Code page 850 text: 0x81 is u-umlaut, drawn as one glyph.
  GpiCanvas umlaut(60, 40);
  EXPECT_EQ(GpiCharStringAt(umlaut.hps, &at, 1, "\x81"), GPI_OK);
  EXPECT_GT(umlaut.countInk(), 3);
  // Far outside the surface: nothing, quickly.
  GpiCanvas far(60, 40);
  POINTL away{2000000000, -2000000000};
  EXPECT_EQ(GpiCharStringAt(far.hps, &away, 5, "Hello"), GPI_OK);
  EXPECT_EQ(far.countInk(), 0);
}
