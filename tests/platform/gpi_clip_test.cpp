// Filled and inverted rectangles, regions and the effective clip: surface,
// clip region and the paint region of a window being painted.
#include "gpi_fixture.h"

TEST(GpiClip, FillRectCoversExactlyItsHalfOpenArea) {
  GpiCanvas c(20, 20);
  RECTL r{2, 3, 7, 5};  // x 2..6, y 3..4
  ASSERT_TRUE(WinFillRect(c.hps, &r, 0x00FF00));
  EXPECT_EQ(c.count(0x00FF00, 0, 0, 19, 19), 5 * 2);
  EXPECT_EQ(c.count(0x00FF00, 2, 3, 6, 4), 10);
  EXPECT_EQ(c.at(7, 3), kWhite);
  EXPECT_EQ(c.at(2, 5), kWhite);
  // Bottom-up: y 3 is image row 16.
  EXPECT_EQ(c.surface.image.pixel(2, 16) & 0xFFFFFF, 0x00FF00u);
  // The surface owner hears about the touched pixels.
  EXPECT_EQ(c.damage, QRect(2, 15, 5, 2));
}

TEST(GpiClip, InvertRectTwiceRestores) {
  GpiCanvas c(16, 16);
  c.set(3, 3, 0x123456);
  RECTL r{0, 0, 8, 8};
  ASSERT_TRUE(WinInvertRect(c.hps, &r));
  EXPECT_EQ(c.at(3, 3), 0xEDCBA9u);
  EXPECT_EQ(c.at(0, 0), kBlack);
  EXPECT_EQ(c.at(8, 8), kWhite);
  ASSERT_TRUE(WinInvertRect(c.hps, &r));
  EXPECT_EQ(c.at(3, 3), 0x123456u);
  EXPECT_EQ(c.countInk(), 1);
}

TEST(GpiClip, ExtremeRectanglesStayInsideTheSurface) {
  GpiCanvas c(10, 10);
  const RECTL cases[] = {
      {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},
      {-32768, -32768, 32767, 32767},
      {-100, 2, 3, 4},
      {8, -50, 500, 1},
  };
  for (const RECTL &r : cases) {
    c.fill(kWhite);
    ASSERT_TRUE(WinFillRect(c.hps, &r, 0));
    long long w = std::min<long long>(r.xRight, 10) - std::max<long long>(r.xLeft, 0);
    long long h = std::min<long long>(r.yTop, 10) - std::max<long long>(r.yBottom, 0);
    EXPECT_EQ(c.countInk(), (int)(w * h)) << r.xLeft << "," << r.yBottom;
  }
}

TEST(GpiClip, ClipRegionLimitsDrawingAndIsHandedBack) {
  GpiCanvas c(20, 20);
  RECTL parts[2] = {{0, 0, 5, 5}, {10, 10, 15, 15}};
  HRGN rg = GpiCreateRegion(c.hps, 2, parts);
  ASSERT_NE(rg, HRGN_ERROR);
  RECTL box;
  EXPECT_EQ(GpiQueryRegionBox(c.hps, rg, &box), RGN_COMPLEX);
  EXPECT_EQ(box.xLeft, 0);
  EXPECT_EQ(box.yTop, 15);
  HRGN old = 123;
  EXPECT_EQ(GpiSetClipRegion(c.hps, rg, &old), RGN_COMPLEX);
  EXPECT_EQ(old, 0u);
  // A region in use as a clip cannot be destroyed.
  EXPECT_FALSE(GpiDestroyRegion(c.hps, rg));
  EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_REGION_IN_USE);
  RECTL all{0, 0, 20, 20};
  ASSERT_TRUE(WinFillRect(c.hps, &all, 0));
  EXPECT_EQ(c.countInk(), 50);
  EXPECT_EQ(c.count(kBlack, 0, 0, 4, 4), 25);
  EXPECT_EQ(c.count(kBlack, 10, 10, 14, 14), 25);
  EXPECT_EQ(GpiQueryClipBox(c.hps, &box), RGN_COMPLEX);
  EXPECT_EQ(box.xLeft, 0);
  EXPECT_EQ(box.yBottom, 0);
  EXPECT_EQ(box.xRight, 15);
  EXPECT_EQ(box.yTop, 15);
  // Removing the clip hands the region back; then it can be destroyed.
  EXPECT_EQ(GpiSetClipRegion(c.hps, 0, &old), RGN_RECT);
  EXPECT_EQ(old, rg);
  EXPECT_TRUE(GpiDestroyRegion(c.hps, rg));
  ASSERT_TRUE(WinFillRect(c.hps, &all, 0));
  EXPECT_EQ(c.countInk(), 400);
}

TEST(GpiClip, RegionsFollowTheSurfaceHeight) {
  // A clip region is bottom-up: it stays at the bottom when the surface
  // grows taller.
  GpiCanvas c(10, 10);
  RECTL bottom{0, 0, 10, 2};
  HRGN rg = GpiCreateRegion(c.hps, 1, &bottom);
  GpiSetClipRegion(c.hps, rg, nullptr);
  PmSurfaceSetImage(&c.surface, QImage(10, 30, QImage::Format_RGB32));
  c.fill(kWhite);
  RECTL all{0, 0, 10, 30};
  WinFillRect(c.hps, &all, 0);
  EXPECT_EQ(c.countInk(), 20);
  EXPECT_EQ(c.count(kBlack, 0, 0, 9, 1), 20);
}

TEST(GpiClip, PaintRegionLimitsDrawingOnlyWhilePainting) {
  GpiCanvas c(20, 20);
  c.surface.paintRegion = QRegion(0, 0, 4, 4);  // image coordinates: top-left corner
  c.surface.paintActive = true;
  RECTL all{0, 0, 20, 20};
  WinFillRect(c.hps, &all, 0);
  EXPECT_EQ(c.countInk(), 16);
  EXPECT_EQ(c.count(kBlack, 0, 16, 3, 19), 16);
  // Clip region and paint region intersect.
  RECTL left{0, 0, 2, 20};
  HRGN rg = GpiCreateRegion(c.hps, 1, &left);
  GpiSetClipRegion(c.hps, rg, nullptr);
  c.fill(kWhite);
  WinFillRect(c.hps, &all, 0);
  EXPECT_EQ(c.countInk(), 8);
  c.surface.paintActive = false;
  c.fill(kWhite);
  WinFillRect(c.hps, &all, 0);
  EXPECT_EQ(c.countInk(), 40);
}

TEST(GpiClip, RegionArgumentsAreChecked) {
  GpiCanvas c;
  RECTL bad{5, 0, 2, 3};
  EXPECT_EQ(GpiCreateRegion(c.hps, 1, &bad), HRGN_ERROR);
  EXPECT_EQ(GpiCreateRegion(c.hps, 2, nullptr), HRGN_ERROR);
  EXPECT_EQ(GpiCreateRegion(c.hps, -1, nullptr), HRGN_ERROR);
  HRGN empty = GpiCreateRegion(c.hps, 0, nullptr);
  ASSERT_NE(empty, HRGN_ERROR);
  RECTL box;
  EXPECT_EQ(GpiQueryRegionBox(c.hps, empty, &box), RGN_NULL);
  // An empty clip region: nothing is drawn, and that is no error.
  GpiSetClipRegion(c.hps, empty, nullptr);
  RECTL all{0, 0, 32, 32};
  EXPECT_TRUE(WinFillRect(c.hps, &all, 0));
  EXPECT_EQ(c.countInk(), 0);
  EXPECT_EQ(GpiQueryClipBox(c.hps, &box), RGN_NULL);
  GpiSetClipRegion(c.hps, 0, nullptr);  // destroys it
  EXPECT_FALSE(GpiDestroyRegion(c.hps, empty));
  EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_INVALID_HANDLE);
}

TEST(GpiClip, EraseFillsWhatTheClipAllows) {
  GpiCanvas c(8, 8);
  c.fill(0x102030);
  RECTL half{0, 0, 4, 8};
  GpiSetClipRegion(c.hps, GpiCreateRegion(c.hps, 1, &half), nullptr);
  ASSERT_TRUE(GpiErase(c.hps));
  EXPECT_EQ(c.count(kWhite, 0, 0, 7, 7), 32);
  EXPECT_EQ(c.at(5, 5), 0x102030u);
}
