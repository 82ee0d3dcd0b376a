// Text, bitmap resources and scrolling on the window's image: counts of
// characters, the opaque flag, the icon's placement and colours, the error
// texts in place of a missing bitmap, and scroll_rect repainting the
// uncovered strip before it returns.
#include "draw_fixture.h"
#include "spine_fixture.h"

namespace {

const uint32_t WHITE = 0xFFFFFF, BLACK = 0x000000;

int rightmost_ink(const QImage &img) {
  int right = -1;
  for (int r = 0; r < img.height(); r++)
    for (int c = 0; c < img.width(); c++)
      if ((img.pixel(c, r) & 0xFFFFFF) == BLACK && c > right) right = c;
  return right;
}

TEST_F(DrawTest, TextCountZeroDrawsNothingNegativeDrawsAll) {
  QImage before = snapshot();
  draw_text(10, 40, "Hello", 0);
  EXPECT_EQ(image(), before);
  draw_text(10, 40, "Hello", -1);
  QImage whole = snapshot();
  EXPECT_NE(whole, before);
  paint_all(QAR_COLOR_WHITE);
  draw_text(10, 40, "Hello", 5);
  EXPECT_EQ(image(), whole);
  // Fewer characters reach less far to the right.
  paint_all(QAR_COLOR_WHITE);
  draw_text(10, 40, "Hello", 2);
  EXPECT_GT(rightmost_ink(image()), 10);
  EXPECT_LT(rightmost_ink(image()), rightmost_ink(whole));
}

TEST_F(DrawTest, TextSitsOnItsBaselineInTheForeColour) {
  set_fore_color(0x000000FF);
  draw_text(20, 60, "Mw", -1);
  EXPECT_GT(count(0x0000FF, 20, 0, W, 59), 10);  // ink above the baseline
  EXPECT_EQ(count(0x0000FF, 0, 0, 19, H), 0);    // nothing left of its start
  EXPECT_EQ(count(0x0000FF, 0, 0, W, 35), 0);    // nor high above it
}

TEST_F(DrawTest, OpaqueTextPaintsTheBackground) {
  paint_all(0x00AAAAAA);
  set_back_color(0x0000FF00);
  draw_text(20, 60, "Mw", -1);
  EXPECT_EQ(count(0x00FF00, 0, 0, W, H), 0);
  DRAW_CTOOLS t;
  get_draw_ctools(&t);
  t.opaque_text = 1;
  set_draw_ctools(&t);
  draw_text(20, 100, "Mw", -1);
  EXPECT_GT(count(0x00FF00, 0, 0, W, H), 20);
}

TEST_F(DrawTest, IconTopLeftAtThePointInTextColours) {
  set_fore_color(0x00FF0000);
  set_back_color(0x000000FF);
  draw_icon(50, 30, DRAW_TEST_ICON);
  // Rows "010" and "100": zero bits take the fore colour, one bits the back.
  EXPECT_EQ(pixel(50, 30), 0xFF0000u);
  EXPECT_EQ(pixel(51, 30), 0x0000FFu);
  EXPECT_EQ(pixel(52, 30), 0xFF0000u);
  EXPECT_EQ(pixel(50, 31), 0x0000FFu);
  EXPECT_EQ(pixel(51, 31), 0xFF0000u);
  EXPECT_EQ(count(WHITE, 49, 29, 54, 33), 5 * 4 - 6);
}

TEST_F(DrawTest, MissingIconSaysSo) {
  draw_icon(10, 60, 4321);
  QImage shown = snapshot();
  EXPECT_GT(count(BLACK, 0, 0, W, H), 20);
  paint_all(QAR_COLOR_WHITE);
  draw_text(10, 60, "Icon Error", -1);
  EXPECT_EQ(image(), shown);
}

// Rows [20, 40) hold a black band; the program repaints what it is told.
class DrawScroll : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    set_pen(&_HOLLOW_PEN);
    set_brush(BRUSH_BLACK);
    RECT band = draw_rect_of(0, 20, W, 40);
    draw_rect(&band);
    set_pen(&_BLACK_PEN);
    set_brush(BRUSH_WHITE);
    spine_pump();
    prog.events.clear();
  }
};

TEST_F(DrawScroll, ContentsMoveAndTheStripIsRepaintedBeforeReturning) {
  RECT area = draw_rect_of(0, 0, W, H);
  bool painted_inside = false;
  prog.on_event = [&](WINDOW w, EVENT *ev) {
    if (ev->type != E_UPDATE || w != win) return;
    painted_inside = true;
    // The program paints the uncovered strip red.
    set_pen(&_HOLLOW_PEN);
    CBRUSH red{PATTERN_SOLID, 0x00FF0000};
    set_cbrush(&red);
    RECT strip = draw_rect_of(0, 0, W, 15);
    draw_rect(&strip);
  };
  scroll_rect(&area, 0, 15);
  prog.on_event = nullptr;
  EXPECT_TRUE(painted_inside);
  EXPECT_EQ(count(BLACK, 0, 35, W, 55), W * 20);  // the band, 15 rows lower
  EXPECT_EQ(count(BLACK, 0, 20, W, 35), 0);
  EXPECT_EQ(count(0xFF0000, 0, 0, W, 15), W * 15);  // the strip repainted
}

TEST_F(DrawScroll, OnlyInsideTheRectangle) {
  RECT left_half = draw_rect_of(0, 0, W / 2, H);
  scroll_rect(&left_half, 0, -10);
  EXPECT_EQ(count(BLACK, 0, 10, W / 2, 30), W / 2 * 20);
  EXPECT_EQ(count(BLACK, W / 2, 20, W, 40), W / 2 * 20);
  EXPECT_EQ(count(BLACK, W / 2, 10, W, 20), 0);
}

TEST_F(DrawScroll, SidewaysToTheRight) {
  set_pen(&_HOLLOW_PEN);
  set_brush(BRUSH_WHITE);
  RECT cut = draw_rect_of(0, 20, 100, 40);
  draw_rect(&cut);  // the band now covers columns [100, 200)
  RECT area = draw_rect_of(0, 0, W, H);
  scroll_rect(&area, 30, 0);
  EXPECT_EQ(count(BLACK, 130, 20, W, 40), 70 * 20);
  EXPECT_EQ(count(BLACK, 0, 20, 130, 40), 0);
}

}  // namespace
