// Cosmetic lines and polylines, line types, current position, wide lines
// stroked from paths, and coordinates at the 16- and 32-bit extremes.
#include "gpi_fixture.h"

TEST(GpiLine, LinesDrawBothEndsAndMoveTheCurrentPosition) {
  struct Case {
    const char *name;
    LONG x0, y0, x1, y1;
    int pixels;
  } cases[] = {
      {"horizontal", 2, 5, 10, 5, 9}, {"vertical", 4, 1, 4, 12, 12},  {"diagonal", 0, 0, 7, 7, 8},
      {"steep", 3, 2, 6, 20, 19},     {"backwards", 20, 9, 3, 4, 18}, {"point", 6, 6, 6, 6, 1},
  };
  for (const Case &k : cases) {
    GpiCanvas c(24, 24);
    c.move(k.x0, k.y0);
    c.line(k.x1, k.y1);
    EXPECT_EQ(c.countInk(), k.pixels) << k.name;
    EXPECT_TRUE(c.ink(k.x0, k.y0)) << k.name;
    EXPECT_TRUE(c.ink(k.x1, k.y1)) << k.name;
    POINTL cp;
    GpiQueryCurrentPosition(c.hps, &cp);
    EXPECT_EQ(cp.x, k.x1);
    EXPECT_EQ(cp.y, k.y1);
  }
}

TEST(GpiLine, LineTypes) {
  struct Case {
    const char *name;
    LONG type;
    int pixels;  // of a 16-pixel horizontal line
  } cases[] = {
      {"solid", LINETYPE_SOLID, 16},
      {"alternate", LINETYPE_ALTERNATE, 8},
      {"dot", LINETYPE_DOT, 4},
      {"short dash", LINETYPE_SHORTDASH, 8},
      {"invisible", LINETYPE_INVISIBLE, 0},
  };
  for (const Case &k : cases) {
    GpiCanvas c(20, 4);
    GpiSetLineType(c.hps, k.type);
    c.move(0, 1);
    c.line(15, 1);
    EXPECT_EQ(c.countInk(), k.pixels) << k.name;
  }
  // Alternate pixels: no two neighbours, and the pattern runs on round a
  // corner instead of restarting.
  GpiCanvas c(20, 20);
  GpiSetLineType(c.hps, LINETYPE_ALTERNATE);
  c.move(0, 0);
  c.line(9, 0);
  c.line(9, 9);
  for (int x = 0; x < 9; x++) EXPECT_NE(c.ink(x, 0), c.ink(x + 1, 0)) << x;
  for (int y = 0; y < 9; y++) EXPECT_NE(c.ink(9, y), c.ink(9, y + 1)) << y;
}

TEST(GpiLine, ExclusiveOrFiguresHaveNoHolesAndUndoThemselves) {
  // Shared vertices, including the return to the first point, are drawn
  // once: the exclusive-or figure equals the overpainted one.
  auto figure = [](GpiCanvas &c) {
    c.move(2, 2);
    POINTL pts[3] = {{20, 2}, {25, 14}, {11, 22}};
    GpiPolyLine(c.hps, 3, pts);
    c.line(2, 2);
  };
  GpiCanvas paint(28, 28), xr(28, 28);
  figure(paint);
  GpiSetMix(xr.hps, FM_NOTXORSRC);
  figure(xr);
  EXPECT_EQ(paint.surface.image, xr.surface.image);
  figure(xr);
  EXPECT_EQ(xr.countInk(), 0);
}

TEST(GpiLine, ExtremeCoordinatesDrawOnlyInsideTheSurface) {
  struct Case {
    const char *name;
    LONG x0, y0, x1, y1;
    bool crosses;
  } cases[] = {
      {"32-bit diagonal", INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, true},
      {"16-bit diagonal", -32768, -32768, 32767, 32767, true},
      {"16-bit horizontal", -32768, 5, 32767, 5, true},
      {"far away", 100000, 100000, 200000, -90000, false},
      {"vertical outside", -1, -5000, -1, 5000, false},
  };
  for (const Case &k : cases) {
    GpiCanvas c(16, 16);
    c.move(k.x0, k.y0);
    c.line(k.x1, k.y1);
    int ink = c.countInk();
    if (k.crosses) {
      EXPECT_GE(ink, 15) << k.name;
      EXPECT_LE(ink, 17) << k.name;
    } else {
      EXPECT_EQ(ink, 0) << k.name;
    }
  }
}

namespace {
void wideLine(GpiCanvas &c, LONG width, LONG x0, LONG y0, LONG x1, LONG y1) {
  GpiSetLineWidthGeom(c.hps, width);
  GpiBeginPath(c.hps, 1);
  c.move(x0, y0);
  c.line(x1, y1);
  GpiEndPath(c.hps);
  GpiStrokePath(c.hps, 1, 0);
}
}  // namespace

TEST(GpiLine, WideLinesAreCentredAndAsWideAsAsked) {
  for (LONG width : {1, 2, 5, 8}) {
    GpiCanvas c(40, 40);
    wideLine(c, width, 5, 20, 30, 20);
    int rows = 0;
    for (int y = 0; y < 40; y++) rows += c.ink(15, y);
    EXPECT_EQ(rows, width) << width;
    EXPECT_TRUE(c.ink(15, 20));
    // Centred: as many rows above the line as below, within one.
    int above = 0, below = 0;
    for (int y = 0; y < 40; y++) {
      above += y > 20 && c.ink(15, y);
      below += y < 20 && c.ink(15, y);
    }
    EXPECT_LE(std::abs(above - below), 1) << width;
  }
  GpiCanvas cosmetic(40, 40), wide(40, 40);
  cosmetic.move(3, 4);
  cosmetic.line(33, 30);
  wideLine(wide, 6, 3, 4, 33, 30);
  EXPECT_GT(wide.countInk(), 4 * cosmetic.countInk());
}

TEST(GpiLine, WideJoinsAndEnds) {
  struct Case {
    const char *name;
    LONG join, end;
    bool cornerInk;  // the outer corner pixel of a right angle
    bool pastEnd;    // a pixel beyond the open end
  } cases[] = {
      {"mitre flat", LINEJOIN_MITRE, LINEEND_FLAT, true, false},
      {"bevel flat", LINEJOIN_BEVEL, LINEEND_FLAT, false, false},
      {"round round", LINEJOIN_ROUND, LINEEND_ROUND, false, true},
      {"mitre square", LINEJOIN_MITRE, LINEEND_SQUARE, true, true},
  };
  for (const Case &k : cases) {
    GpiCanvas c(40, 40);
    GpiSetLineWidthGeom(c.hps, 8);
    GpiSetLineJoin(c.hps, k.join);
    GpiSetLineEnd(c.hps, k.end);
    GpiBeginPath(c.hps, 1);
    c.move(8, 10);
    c.line(28, 10);
    c.line(28, 30);
    GpiEndPath(c.hps);
    GpiStrokePath(c.hps, 1, 0);
    EXPECT_EQ(c.ink(31, 7), k.cornerInk) << k.name;
    EXPECT_EQ(c.ink(5, 10), k.pastEnd) << k.name;
    EXPECT_TRUE(c.ink(18, 10)) << k.name;
  }
}

TEST(GpiLine, WideStrokesCoverEachPixelOnce) {
  auto zigzag = [](GpiCanvas &c) {
    GpiSetLineWidthGeom(c.hps, 7);
    GpiSetLineJoin(c.hps, LINEJOIN_ROUND);
    GpiBeginPath(c.hps, 1);
    c.move(5, 5);
    POINTL pts[4] = {{30, 10}, {8, 20}, {32, 34}, {6, 33}};
    GpiPolyLine(c.hps, 4, pts);
    GpiCloseFigure(c.hps);
    GpiEndPath(c.hps);
    GpiStrokePath(c.hps, 1, 0);
  };
  GpiCanvas paint(40, 40), xr(40, 40);
  zigzag(paint);
  GpiSetMix(xr.hps, FM_NOTXORSRC);
  zigzag(xr);
  EXPECT_EQ(paint.surface.image, xr.surface.image);
}

TEST(GpiLine, InvisibleLinesStrokeNothing) {
  GpiCanvas c(20, 20);
  GpiSetLineType(c.hps, LINETYPE_INVISIBLE);
  wideLine(c, 5, 2, 10, 18, 10);
  EXPECT_EQ(c.countInk(), 0);
}

// A figure at the same place from the top of a taller surface (a taller
// window, whose bottom-up coordinates are larger) covers the same pixels:
// the rounding of a wide line's corners does not depend on where it lies.
// The figure is a bent line of a drawing whose joins once came out a pixel
// different in windows of different heights.
TEST(GpiLine, WideStrokesCoverTheSamePixelsWhereverTheyLie) {
  // Top-down positions, as the toolkit gives them before its flip.
  const POINTL figure[] = {{632, 126}, {619, 92}, {650, 123}, {637, 81}, {642, 108},
                           {666, 82},  {666, 93}, {656, 111}, {643, 71}, {654, 109}};
  const int n = sizeof figure / sizeof figure[0];
  for (LONG join : {LINEJOIN_MITRE, LINEJOIN_BEVEL, LINEJOIN_ROUND}) {
    QImage first;
    for (int height : {1056, 1411, 1412, 1413, 1500, 4097}) {
      GpiCanvas c(740, height);
      GpiSetLineWidthGeom(c.hps, 5);
      GpiSetLineJoin(c.hps, join);
      POINTL pts[n];
      for (int i = 0; i < n; i++) pts[i] = POINTL{figure[i].x, height - figure[i].y};
      // As one figure with joins, and as the toolkit strokes a bent line:
      // one segment at a time.
      GpiBeginPath(c.hps, 1);
      c.move(pts[0].x, pts[0].y);
      GpiPolyLine(c.hps, n - 1, pts + 1);
      GpiEndPath(c.hps);
      GpiStrokePath(c.hps, 1, 0);
      for (int i = 0; i + 1 < n; i++) {
        GpiBeginPath(c.hps, 1);
        c.move(pts[i].x + 40, pts[i].y);
        c.line(pts[i + 1].x + 40, pts[i + 1].y);
        GpiEndPath(c.hps);
        GpiStrokePath(c.hps, 1, 0);
      }
      QImage top = c.surface.image.copy(600, 60, 120, 80);
      if (first.isNull()) {
        first = top;
        EXPECT_GT(c.countInk(), 500);
      } else {
        EXPECT_EQ(top, first) << "join " << join << ", height " << height;
      }
    }
  }
}
