// Arrowed lines on the window's image: the head's length from the screen or
// printer resolution, heads at either end, the hollow pen that still fills
// its heads, and the zero-length line.
#include "draw_fixture.h"
#include "support/row_name.h"

namespace {

const uint32_t BLACK = 0x000000;

class DrawArrow : public DrawTest {
 protected:
  // Columns with more ink than the line's width: the head, not the line.
  int head_columns(int line_width, int *first, int *last) {
    int n = 0;
    *first = W, *last = -1;
    for (int c = 0; c < W; c++) {
      if (count(BLACK, c, 0, c + 1, H) > line_width) {
        n++;
        *first = std::min(*first, c);
        *last = std::max(*last, c);
      }
    }
    return n;
  }
};

struct LengthCase {
  const char *name;
  int16_t dpi, pen_width;
  int length;  // pixels from the base to the tip
};
DRAW_PRINTS_NAME(LengthCase)
const LengthCase length_cases[] = {
    {"screen_96dpi_width1", 96, 1, 8},
    {"screen_96dpi_width3", 96, 3, 16},
    {"printer_300dpi_width1", 300, 1, 24},
};

class DrawArrowLength : public DrawArrow, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(DrawArrowLength, HeadLengthFollowsWidthAndResolution) {
  const LengthCase &c = GetParam();
  _SYS_METRICS.dpi_h = c.dpi;
  CPEN p{c.pen_width, PATTERN_SOLID, 0, QAR_COLOR_BLACK};
  set_cpen(&p);
  move_to(draw_point(20, 80));
  draw_aline(draw_point(150, 80), 0, 1);
  int first, last;
  head_columns(c.pen_width, &first, &last);
  // The ink ends at the tip (within a pixel); the head reaches back its
  // length from there.
  EXPECT_EQ(count(BLACK, 151, 0, W, H), 0);
  EXPECT_GT(count(BLACK, 149, 0, 151, H), 0);
  EXPECT_LT(last, 150);
  EXPECT_NEAR(150 - first, c.length, 1);
  // Its base spans 27 (w + 1) / 8 pixels across the line.
  int w = c.pen_width * 54 < c.dpi ? c.dpi / 54 : c.pen_width;
  int across = count(BLACK, 150 - c.length + 1, 0, 150 - c.length + 2, H);
  EXPECT_NEAR(across, 27.0 * (w + 1) / 8, 2.0);
}

INSTANTIATE_TEST_SUITE_P(Resolutions, DrawArrowLength, ::testing::ValuesIn(length_cases),
                         RowName());

TEST_F(DrawArrow, HeadsAtTheRequestedEnds) {
  _SYS_METRICS.dpi_h = 96;
  set_pen(&_BLACK_PEN);
  struct {
    int16_t at_start, at_end;
    bool left_head, right_head;
  } cases[] = {{0, 0, false, false}, {1, 0, true, false}, {0, 1, false, true}, {1, 1, true, true}};
  for (const auto &c : cases) {
    paint_all(QAR_COLOR_WHITE);
    set_pen(&_BLACK_PEN);
    move_to(draw_point(30, 80));
    draw_aline(draw_point(170, 80), c.at_start, c.at_end);
    EXPECT_TRUE(ink(100, 80));  // the line
    EXPECT_EQ(count(BLACK, 30, 0, 37, H) > 7, c.left_head) << c.at_start << c.at_end;
    EXPECT_EQ(count(BLACK, 164, 0, 171, H) > 7, c.right_head) << c.at_start << c.at_end;
  }
}

TEST_F(DrawArrow, HollowPenDrawsNoLineButFilledHeads) {
  _SYS_METRICS.dpi_h = 96;
  CPEN hollow_red{1, PATTERN_HOLLOW, 0, 0x00FF0000};
  set_cpen(&hollow_red);
  move_to(draw_point(30, 80));
  draw_aline(draw_point(170, 80), 1, 1);
  EXPECT_EQ(at(100, 80), 0xFFFFFFu);  // no line
  EXPECT_GT(count(0xFF0000, 164, 0, 171, H), 10);
  EXPECT_GT(count(0xFF0000, 30, 0, 37, H), 10);
  // The state keeps the hollow pen and the brush it had.
  DRAW_CTOOLS t;
  get_draw_ctools(&t);
  EXPECT_EQ(t.pen.pattern, PATTERN_HOLLOW);
  EXPECT_EQ(t.brush.pattern, PATTERN_SOLID);
  EXPECT_EQ(t.brush.color, QAR_COLOR_WHITE);
}

TEST_F(DrawArrow, ZeroLengthLineIsAVerticalSliver) {
  _SYS_METRICS.dpi_h = 96;
  set_pen(&_BLACK_PEN);
  move_to(draw_point(100, 80));
  draw_aline(draw_point(100, 80), 1, 1);
  int inked = count(BLACK, 0, 0, W, H);
  EXPECT_GT(inked, 3);
  EXPECT_EQ(count(BLACK, 100, 0, 101, H), inked);  // all in one column
}

TEST_F(DrawArrow, EndsAtThePointAndDrawsOnFromThere) {
  set_pen(&_BLACK_PEN);
  move_to(draw_point(30, 30));
  draw_aline(draw_point(100, 30), 1, 0);
  draw_line(draw_point(100, 130));
  EXPECT_TRUE(ink(100, 100));
}

TEST_F(DrawArrow, WideLineIsStroked) {
  CPEN wide{7, PATTERN_SOLID, 0, QAR_COLOR_BLACK};
  set_cpen(&wide);
  move_to(draw_point(20, 80));
  draw_aline(draw_point(180, 80), 0, 0);
  EXPECT_EQ(count(BLACK, 100, 0, 101, H), 7);
}

}  // namespace
