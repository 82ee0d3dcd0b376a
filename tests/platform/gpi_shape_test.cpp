// Boxes, rounded boxes, full and partial arcs and filled paths: inside and
// outside, edges, areas that add up, and huge geometry kept bounded.
#include <cmath>

#include "gpi_fixture.h"

TEST(GpiShape, BoxOutlineFillAndBoth) {
  // Box from (3, 4) to (12, 10), both corners inclusive: 10 x 7 pixels.
  struct Case {
    const char *name;
    LONG control;
    int inner, edge;  // ink pixels inside / on the edge
  } cases[] = {
      {"outline", DRO_OUTLINE, 0, 30},
      {"fill", DRO_FILL, 40, 30},
      {"both", DRO_OUTLINEFILL, 40, 30},
  };
  for (const Case &k : cases) {
    GpiCanvas c(20, 20);
    GpiSetBackColor(c.hps, 0x0000FF);
    GpiSetColor(c.hps, 0x000000);
    c.box(k.control, 3, 4, 12, 10);
    EXPECT_EQ(c.count(kBlack, 4, 5, 11, 9), k.inner) << k.name;
    EXPECT_EQ(c.countInk() - c.count(kBlack, 4, 5, 11, 9), k.edge) << k.name;
    EXPECT_EQ(c.count(kBlack, 3, 4, 12, 10), c.countInk()) << k.name;
    POINTL cp;
    GpiQueryCurrentPosition(c.hps, &cp);
    EXPECT_EQ(cp.x, 3);  // a box leaves the current position where it was
  }
}

TEST(GpiShape, OutlineAndFillTakeTheirOwnInkOnce) {
  // With the exclusive-or mix a box drawn outline-and-fill inverts each
  // pixel once: drawing it twice restores the paper.
  GpiCanvas c(24, 24);
  GpiSetMix(c.hps, FM_NOTXORSRC);
  c.box(DRO_OUTLINEFILL, 2, 2, 20, 16, 8, 6);
  EXPECT_EQ(c.countInk(), c.count(kBlack, 2, 2, 20, 16));
  c.ellipse(12, 12, 7, 4, DRO_OUTLINEFILL);
  c.ellipse(12, 12, 7, 4, DRO_OUTLINEFILL);
  c.box(DRO_OUTLINEFILL, 2, 2, 20, 16, 8, 6);
  EXPECT_EQ(c.countInk(), 0);
}

TEST(GpiShape, RoundedCornersCutTheCorners) {
  GpiCanvas square(30, 30), round(30, 30);
  square.box(DRO_FILL, 2, 2, 25, 20);
  round.box(DRO_FILL, 2, 2, 25, 20, 12, 10);
  EXPECT_TRUE(square.ink(2, 2));
  EXPECT_FALSE(round.ink(2, 2));
  EXPECT_FALSE(round.ink(25, 20));
  EXPECT_TRUE(round.ink(13, 2));  // edges between the corners stay
  EXPECT_TRUE(round.ink(2, 11));
  // Four quarter ellipses 12 x 10 cut about (1 - pi/4) of their box each.
  double cut = square.countInk() - round.countInk();
  EXPECT_NEAR(cut, 4 * 6 * 5 * (1 - M_PI / 4), 12);
  // Rounding larger than the box is limited to it: an ellipse.
  GpiCanvas big(30, 30), oval(30, 30);
  big.box(DRO_FILL, 2, 2, 22, 12, 1000, 1000);
  EXPECT_FALSE(big.ink(2, 2));
  EXPECT_TRUE(big.ink(12, 7));
}

TEST(GpiShape, FullArcCoversItsEllipse) {
  GpiCanvas c(40, 40);
  c.ellipse(20, 18, 12, 7, DRO_FILL);
  // Extremes inclusive, nothing outside the bounding box.
  EXPECT_TRUE(c.ink(8, 18));
  EXPECT_TRUE(c.ink(32, 18));
  EXPECT_TRUE(c.ink(20, 11));
  EXPECT_TRUE(c.ink(20, 25));
  EXPECT_EQ(c.count(kBlack, 8, 11, 32, 25), c.countInk());
  EXPECT_FALSE(c.ink(9, 12));  // corner of the box
  EXPECT_NEAR(c.countInk(), M_PI * 12.5 * 7.5, 20);
  // The outline alone is a closed ring: every row has its two ends.
  GpiCanvas o(40, 40);
  o.ellipse(20, 18, 12, 7, DRO_OUTLINE);
  EXPECT_FALSE(o.ink(20, 18));
  for (int y = 12; y <= 24; y++) {
    EXPECT_TRUE(o.ink(20 - (int)std::floor(12.5 * std::sqrt(1 - std::pow((y - 18) / 7.5, 2))), y) ||
                o.ink(21 - (int)std::floor(12.5 * std::sqrt(1 - std::pow((y - 18) / 7.5, 2))), y))
        << y;
  }
  EXPECT_LT(o.countInk(), c.countInk() / 2);
}

TEST(GpiShape, PartialArcQuadrants) {
  // Counter-clockwise from start through sweep, bottom-up: start 0 sweep 90
  // is the upper right quarter.
  struct Case {
    const char *name;
    int start, sweep;
    bool q[4];  // ink in the upper-right, upper-left, lower-left, lower-right quarter
  } cases[] = {
      {"0+90", 0, 90, {true, false, false, false}},
      {"90+90", 90, 90, {false, true, false, false}},
      {"90+270", 90, 270, {false, true, true, true}},
      {"270+180", 270, 180, {true, false, false, true}},
      {"0+360", 0, 360, {true, true, true, true}},
  };
  for (const Case &k : cases) {
    GpiCanvas c(40, 40);
    ARCPARAMS ap{12, 12, 0, 0};
    GpiSetArcParams(c.hps, &ap);
    POINTL centre{20, 20};
    GpiSetLineType(c.hps, LINETYPE_INVISIBLE);  // position on the start without a radius
    GpiPartialArc(c.hps, &centre, MAKEFIXED(1, 0), MAKEFIXED(k.start, 0), 0);
    GpiSetLineType(c.hps, LINETYPE_SOLID);
    GpiPartialArc(c.hps, &centre, MAKEFIXED(1, 0), MAKEFIXED(k.start, 0), MAKEFIXED(k.sweep, 0));
    int q[4] = {c.count(kBlack, 22, 22, 39, 39), c.count(kBlack, 0, 22, 18, 39),
                c.count(kBlack, 0, 0, 18, 18), c.count(kBlack, 22, 0, 39, 18)};
    for (int i = 0; i < 4; i++) EXPECT_EQ(q[i] > 0, k.q[i]) << k.name << " quarter " << i;
    // The current position ends on the arc's end.
    POINTL cp;
    GpiQueryCurrentPosition(c.hps, &cp);
    double a = (k.start + k.sweep) * M_PI / 180;
    EXPECT_EQ(cp.x, std::lround(20 + 12 * std::cos(a))) << k.name;
    EXPECT_EQ(cp.y, std::lround(20 + 12 * std::sin(a))) << k.name;
  }
}

TEST(GpiShape, PartialArcDrawsTheRadiusFromTheCurrentPosition) {
  GpiCanvas c(40, 40);
  ARCPARAMS ap{10, 10, 0, 0};
  GpiSetArcParams(c.hps, &ap);
  POINTL centre{20, 20};
  c.move(20, 20);
  GpiPartialArc(c.hps, &centre, MAKEFIXED(1, 0), MAKEFIXED(0, 0), MAKEFIXED(90, 0));
  c.line(20, 20);
  for (int x = 20; x <= 30; x++) EXPECT_TRUE(c.ink(x, 20)) << x;  // radius to the start
  for (int y = 20; y <= 30; y++) EXPECT_TRUE(c.ink(20, y)) << y;  // line back from the end
  // A sweep of zero draws no arc.
  GpiCanvas z(40, 40);
  GpiSetArcParams(z.hps, &ap);
  z.move(30, 20);
  GpiPartialArc(z.hps, &centre, MAKEFIXED(1, 0), MAKEFIXED(0, 0), 0);
  EXPECT_LE(z.countInk(), 1);
  EXPECT_EQ(GpiPartialArc(z.hps, &centre, MAKEFIXED(1, 0), 0, -1), GPI_ERROR);
  EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_INVALID_ANGLE);
}

namespace {
// A five-pointed star drawn as one self-intersecting figure.
void star(GpiCanvas &c, LONG rule) {
  const POINTL p[5] = {{20, 37}, {30, 5}, {3, 25}, {37, 25}, {10, 5}};
  GpiBeginPath(c.hps, 1);
  c.move(p[0].x, p[0].y);
  GpiPolyLine(c.hps, 4, p + 1);
  GpiCloseFigure(c.hps);
  GpiEndPath(c.hps);
  GpiFillPath(c.hps, 1, rule);
}
}  // namespace

TEST(GpiShape, FillPathEvenOddLeavesTheStarsCentre) {
  GpiCanvas odd(40, 40), wind(40, 40);
  star(odd, FPATH_ALTERNATE);
  star(wind, FPATH_WINDING);
  EXPECT_FALSE(odd.ink(20, 20));
  EXPECT_TRUE(wind.ink(20, 20));
  EXPECT_TRUE(odd.ink(20, 33));  // a point of the star
  EXPECT_TRUE(wind.ink(20, 33));
  EXPECT_GT(odd.countInk(), 100);
  EXPECT_GT(wind.countInk(), odd.countInk());
  // A path is consumed by filling.
  EXPECT_EQ(GpiFillPath(odd.hps, 1, FPATH_ALTERNATE), GPI_ERROR);
  EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_PATH_STATE);
}

TEST(GpiShape, FilledSquarePathHasItsArea) {
  GpiCanvas c(30, 30);
  GpiBeginPath(c.hps, 1);
  c.move(5, 5);
  POINTL pts[3] = {{25, 5}, {25, 15}, {5, 15}};
  GpiPolyLine(c.hps, 3, pts);
  GpiEndPath(c.hps);  // an open figure is closed for filling
  GpiFillPath(c.hps, 1, FPATH_ALTERNATE);
  EXPECT_EQ(c.countInk(), 20 * 10);
  EXPECT_EQ(c.count(kBlack, 5, 5, 24, 14), 200);
}

TEST(GpiShape, PathCallsOutOfOrderFail) {
  GpiCanvas c;
  EXPECT_FALSE(GpiEndPath(c.hps));
  EXPECT_FALSE(GpiCloseFigure(c.hps));
  EXPECT_EQ(GpiStrokePath(c.hps, 1, 0), GPI_ERROR);
  EXPECT_FALSE(GpiBeginPath(c.hps, 2));
  ASSERT_TRUE(GpiBeginPath(c.hps, 1));
  EXPECT_FALSE(GpiBeginPath(c.hps, 1));
  c.box(DRO_OUTLINE, 2, 2, 9, 9);  // recorded, not drawn
  EXPECT_EQ(c.countInk(), 0);
  ASSERT_TRUE(GpiEndPath(c.hps));
  EXPECT_EQ(GpiOutlinePath(c.hps, 1, 0), GPI_OK);
  EXPECT_EQ(c.countInk(), 28);
}

TEST(GpiShape, HugeGeometryIsClippedNotWalked) {
  // Radii and boxes far beyond the surface finish at once and draw only
  // what lies inside.
  struct Case {
    const char *name;
    void (*draw)(GpiCanvas &c);
    int minInk, maxInk;
  } cases[] = {
      {"huge filled circle around the surface",
       [](GpiCanvas &c) { c.ellipse(8, 8, 2000000000, 2000000000, DRO_FILL); }, 256, 256},
      {"huge circle outline far away",
       [](GpiCanvas &c) { c.ellipse(8, 8, 2000000000, 2000000000, DRO_OUTLINE); }, 0, 0},
      {"circle through the surface",
       [](GpiCanvas &c) { c.ellipse(8, -65535, 65535 + 8, 65535 + 8, DRO_OUTLINE); }, 10, 40},
      {"16-bit box outline", [](GpiCanvas &c) { c.box(DRO_OUTLINE, -32768, -32768, 32767, 32767); },
       0, 0},
      {"16-bit box fill", [](GpiCanvas &c) { c.box(DRO_FILL, -32768, -32768, 32767, 32767); }, 256,
       256},
      {"huge rounded box",
       [](GpiCanvas &c) { c.box(DRO_OUTLINEFILL, -40000, -40000, 40000, 40000, 65535, 65535); },
       256, 256},
      {"huge multiplier",
       [](GpiCanvas &c) {
         ARCPARAMS ap{30000, 30000, 0, 0};
         GpiSetArcParams(c.hps, &ap);
         c.move(8, 8);
         GpiFullArc(c.hps, DRO_OUTLINEFILL, MAKEFIXED(32767, 0));
       },
       256, 256},
      {"huge partial arc in a path",
       [](GpiCanvas &c) {
         ARCPARAMS ap{2000000000, 2000000000, 0, 0};
         GpiSetArcParams(c.hps, &ap);
         POINTL centre{8, 8};
         GpiBeginPath(c.hps, 1);
         c.move(8, 8);
         GpiPartialArc(c.hps, &centre, MAKEFIXED(1, 0), 0, MAKEFIXED(90, 0));
         c.line(8, 8);
         GpiEndPath(c.hps);
         GpiFillPath(c.hps, 1, FPATH_ALTERNATE);
       },
       40, 90},
  };
  for (const Case &k : cases) {
    GpiCanvas c(16, 16);
    k.draw(c);
    EXPECT_GE(c.countInk(), k.minInk) << k.name;
    EXPECT_LE(c.countInk(), k.maxInk) << k.name;
  }
}

TEST(GpiShape, SlantedArcTransformGivesASlantedEllipse) {
  // (P, Q, R, S) = (10, 6, 6, 0): t maps to (10 cos t + 6 sin t, 6 sin t),
  // an ellipse leaning to the right.
  GpiCanvas c(40, 40);
  ARCPARAMS ap{10, 6, 6, 0};
  GpiSetArcParams(c.hps, &ap);
  c.move(20, 20);
  GpiFullArc(c.hps, DRO_FILL, MAKEFIXED(1, 0));
  EXPECT_TRUE(c.ink(20, 20));
  EXPECT_TRUE(c.ink(24, 24));
  EXPECT_TRUE(c.ink(16, 16));
  EXPECT_FALSE(c.ink(24, 15));
  EXPECT_FALSE(c.ink(16, 25));
  EXPECT_EQ(c.count(kBlack, 0, 27, 39, 39), 0);  // nothing above y = 26
  EXPECT_NEAR(c.countInk(), M_PI * 10 * 6, 25);  // the area of the transform's image
}
