// Brush patterns on the window's image: the hatches and the two bitmap
// grids with their period, direction and colours, and the background of the
// pattern painted in copy mode or left alone in or mode.
#include "draw_fixture.h"
#include "platform/pmres.h"
#include "support/row_name.h"
#include "toolkit/core/internal.h"

namespace {

const uint32_t RED = 0xFF0000, BACK = 0x00FF00;

struct PatternCase {
  const char *name;
  int16_t brush;  // brush code
  int period;     // pixels, both ways
  int dx, dy;     // one step along a pattern line (image rows down); 0, 0:
                  // lines cross, see the tests of the grids
};
DRAW_PRINTS_NAME(PatternCase)
const PatternCase pattern_cases[] = {
    {"horizontal", BRUSH_HORIZONTAL, 8, 1, 0},
    {"vertical", BRUSH_VERTICAL, 8, 0, 1},
    {"rising", BRUSH_RISING, 8, 1, -1},
    {"falling", BRUSH_FALLING, 8, 1, 1},
    {"grid", BRUSH_GRID, 4, 0, 0},
    {"diagonal_grid", BRUSH_DIAGONAL_GRID, 8, 0, 0},
};

class DrawPatterns : public DrawTest, public ::testing::WithParamInterface<PatternCase> {
 protected:
  // Fills rows and columns [20, 120) with the brush in red on BACK.
  void fill(int16_t mode) {
    set_brush(GetParam().brush);
    DRAW_CTOOLS t;
    get_draw_ctools(&t);
    t.brush.color = RED;
    t.back_color = BACK;
    t.pen = _HOLLOW_CPEN;
    t.mode = mode;
    set_draw_ctools(&t);
    RECT r = draw_rect_of(20, 20, 120, 120);
    draw_rect(&r);
  }
};

TEST_P(DrawPatterns, LinesRepeatWithTheirPeriodInTheBrushColour) {
  const PatternCase &c = GetParam();
  fill(DRAW_COPY);
  int lines = 0;
  bool half_period_differs = false;  // the period is the shortest one
  for (int y = 30; y < 100; y++) {
    for (int x = 30; x < 100; x++) {
      uint32_t p = pixel(x, y);
      ASSERT_TRUE(p == RED || p == BACK) << x << "," << y << ": " << std::hex << p;
      EXPECT_EQ(p, pixel(x + c.period, y)) << x << "," << y;
      EXPECT_EQ(p, pixel(x, y + c.period)) << x << "," << y;
      if (p == RED) lines++;
      int half = c.period / 2;
      if (p != pixel(x + half, y) || p != pixel(x, y + half)) half_period_differs = true;
      if (p == RED && (c.dx || c.dy)) {
        EXPECT_EQ(pixel(x + c.dx, y + c.dy), RED) << "line breaks at " << x << "," << y;
      }
    }
  }
  EXPECT_TRUE(half_period_differs);
  EXPECT_GT(lines, 0);
  EXPECT_LT(lines, 70 * 70 / 2);
}

TEST_P(DrawPatterns, CopyPaintsTheBackgroundOrLeavesItAlone) {
  paint_all(0x0A123456);
  fill(DRAW_OR);
  // Or mode: the pattern's background keeps what was there; its lines are
  // red AND the destination.
  int kept = count(0x123456, 30, 30, 100, 100), lines = count(0x123456 & RED, 30, 30, 100, 100);
  EXPECT_EQ(kept + lines, 70 * 70);
  EXPECT_GT(kept, lines);
  EXPECT_GT(lines, 0);
  fill(DRAW_COPY);
  EXPECT_EQ(count(BACK, 30, 30, 100, 100) + count(RED, 30, 30, 100, 100), 70 * 70);
  EXPECT_EQ(count(0x123456, 30, 30, 100, 100), 0);
}

INSTANTIATE_TEST_SUITE_P(Brushes, DrawPatterns, ::testing::ValuesIn(pattern_cases), RowName());

TEST_F(DrawTest, GridLinesAreEveryFourPixelsBothWays) {
  DRAW_CTOOLS t;
  get_draw_ctools(&t);
  t.pen = _HOLLOW_CPEN;
  t.brush = CBRUSH{PATTERN_GRID, 0x07000000};
  t.back_color = QAR_COLOR_WHITE;
  set_draw_ctools(&t);
  RECT r = draw_rect_of(0, 0, 64, 64);
  draw_rect(&r);
  int full_rows = 0, full_cols = 0;
  for (int i = 0; i < 64; i++) {
    if (count(0, 0, i, 64, i + 1) == 64) full_rows++;
    if (count(0, i, 0, i + 1, 64) == 64) full_cols++;
  }
  EXPECT_EQ(full_rows, 16);
  EXPECT_EQ(full_cols, 16);
}

TEST_F(DrawTest, DiagonalGridCrossesItself) {
  DRAW_CTOOLS t;
  get_draw_ctools(&t);
  t.pen = _HOLLOW_CPEN;
  t.brush = CBRUSH{PATTERN_DIAGONAL_GRID, 0x07000000};
  set_draw_ctools(&t);
  RECT r = draw_rect_of(0, 0, 64, 64);
  draw_rect(&r);
  // Both diagonal directions continue through every ink pixel, except
  // where two lines cross (one pixel serving both).
  int rising = 0, falling = 0;
  for (int y = 8; y < 56; y++)
    for (int x = 8; x < 56; x++) {
      if (pixel(x, y) != 0) continue;
      if (pixel(x + 1, y - 1) == 0 && pixel(x - 1, y + 1) == 0) rising++;
      if (pixel(x + 1, y + 1) == 0 && pixel(x - 1, y - 1) == 0) falling++;
    }
  EXPECT_GT(rising, 48 * 48 / 8 / 2);
  EXPECT_GT(falling, 48 * 48 / 8 / 2);
}

// The bitmap pattern is released after each primitive: a later solid fill
// is solid, and patterns can be drawn again and again.
TEST_F(DrawTest, BitmapPatternIsReleasedAfterThePrimitive) {
  set_pen(&_BLACK_PEN);
  RECT r = draw_rect_of(10, 10, 50, 50);
  for (int i = 0; i < 300; i++) {
    set_brush(i % 2 ? BRUSH_GRID : BRUSH_DIAGONAL_GRID);
    draw_oval(&r);
  }
  set_brush(BRUSH_GRAY);
  RECT s = draw_rect_of(100, 10, 150, 50);
  draw_rect(&s);
  EXPECT_EQ(count(0x808080, 101, 10, 150, 49), 49 * 39);
}

}  // namespace

namespace {

int pmerror_calls;
int16_t count_pmerror(void) {
  pmerror_calls++;
  return 1;
}

// Without the grid bitmap the failure reaches pmerror and the area takes
// the pattern the target had from the primitive before (solid here).
TEST_F(DrawTest, MissingPatternBitmapIsReportedAndTheOldPatternServes) {
  static const PMRESOURCE none[] = {{RT_STRING, 1, 0, nullptr}};
  set_pen(&_HOLLOW_PEN);
  set_brush(BRUSH_GRAY);
  RECT first = draw_rect_of(0, 0, 10, 10);
  draw_oval(&first);  // leaves the solid pattern selected
  PmResRegister(0, none, 1);
  qar_cb.pmerror = count_pmerror;
  pmerror_calls = 0;
  DRAW_CTOOLS t;
  get_draw_ctools(&t);
  t.brush = CBRUSH{PATTERN_GRID, 0x00FF0000};
  set_draw_ctools(&t);
  RECT r = draw_rect_of(20, 20, 100, 100);
  draw_rect(&r);
  EXPECT_GE(pmerror_calls, 1);
  EXPECT_EQ(count(0xFF0000, 30, 30, 90, 90), 60 * 60);
}

}  // namespace
