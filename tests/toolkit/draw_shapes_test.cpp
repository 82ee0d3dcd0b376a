// Shapes on the window's image: inverted and zero-width rectangles, the
// arc's quarters and the centre point, polygons of one vertex, the wide
// outline centred on the shape, and drawing at the 16-bit extremes staying
// inside the window and its clip.
#include <functional>

#include "draw_fixture.h"
#include "support/row_name.h"

namespace {

const uint32_t WHITE = 0xFFFFFF, BLACK = 0x000000;

struct RectShapeCase {
  const char *name;
  std::function<void(const RECT *)> draw;
};
DRAW_PRINTS_NAME(RectShapeCase)
const RectShapeCase rect_shapes[] = {
    {"rect", [](const RECT *r) { draw_rect(r); }},
    {"roundrect", [](const RECT *r) { draw_roundrect(r, 8, 8); }},
    {"oval", [](const RECT *r) { draw_oval(r); }},
    {"arc", [](const RECT *r) { draw_arc(r, 0, 0, 200, 160); }},
    {"pie", [](const RECT *r) { draw_pie(r, 0, 0, 200, 160); }},
};

class DrawRectShapes : public DrawTest, public ::testing::WithParamInterface<RectShapeCase> {};

TEST_P(DrawRectShapes, InvertedRectangleDrawsNothing) {
  set_pen(&_BLACK_PEN);
  set_brush(BRUSH_BLACK);
  QImage before = snapshot();
  RECT leftward = draw_rect_of(80, 20, 60, 60);
  GetParam().draw(&leftward);
  RECT upward = draw_rect_of(20, 60, 60, 20);
  GetParam().draw(&upward);
  EXPECT_EQ(image(), before);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DrawRectShapes, ::testing::ValuesIn(rect_shapes), RowName());

// Zero width: a vertical line from top to bottom, nothing beside it.
TEST_F(DrawTest, ZeroWidthRectAndOvalAreVerticalLines) {
  set_pen(&_BLACK_PEN);
  set_brush(BRUSH_HOLLOW);
  RECT line = draw_rect_of(50, 20, 50, 60);
  draw_rect(&line);
  RECT thin = draw_rect_of(120, 20, 120, 60);
  draw_oval(&thin);
  for (int h : {50, 120}) {
    EXPECT_TRUE(ink(h, 40)) << h;
    EXPECT_GT(count(BLACK, h, 0, h + 1, H), 30) << h;
    EXPECT_EQ(count(BLACK, h - 1, 0, h, H), 0) << h;
    EXPECT_EQ(count(BLACK, h + 1, 0, h + 2, H), 0) << h;
  }
}

// The ink of an arc about the centre (100, 80), by quadrant (screen
// up-right, up-left, down-left, down-right), leaving out the axes.
struct Quadrants {
  int q[4];
};

class DrawArcTest : public DrawTest {
 protected:
  RECT r = draw_rect_of(40, 20, 160, 140);  // centre (100, 80), radius 60
  Quadrants quadrants() {
    Quadrants out;
    // Image rows are v - 1: the centre row is 79.
    out.q[0] = count(BLACK, 103, 0, W, 77);
    out.q[1] = count(BLACK, 0, 0, 98, 77);
    out.q[2] = count(BLACK, 0, 82, 98, H);
    out.q[3] = count(BLACK, 103, 82, W, H);
    return out;
  }
};

TEST_F(DrawArcTest, ThreeToTwelveIsTheUpperRightQuarter) {
  draw_arc(&r, 160, 80, 100, 20);
  Quadrants q = quadrants();
  EXPECT_GT(q.q[0], 60);
  EXPECT_EQ(q.q[1], 0);
  EXPECT_EQ(q.q[2], 0);
  EXPECT_EQ(q.q[3], 0);
  // No radius: the centre stays paper.
  EXPECT_FALSE(ink(100, 80));
  EXPECT_FALSE(ink(130, 80));
}

TEST_F(DrawArcTest, SwappedPointsDrawTheOtherThreeQuarters) {
  draw_arc(&r, 100, 20, 160, 80);
  Quadrants q = quadrants();
  EXPECT_EQ(q.q[0], 0);
  for (int i = 1; i < 4; i++) EXPECT_GT(q.q[i], 60) << i;
  EXPECT_FALSE(ink(100, 80));
}

TEST_F(DrawArcTest, SameDirectionDrawsNothing) {
  QImage before = snapshot();
  draw_arc(&r, 160, 80, 190, 80);
  EXPECT_EQ(image(), before);
}

// A point at the centre counts as 360 degrees, i.e. three o'clock.
TEST_F(DrawArcTest, CentrePointStartsAtThreeOclock) {
  draw_arc(&r, 100, 80, 100, 20);
  Quadrants q = quadrants();
  EXPECT_GT(q.q[0], 60);
  EXPECT_EQ(q.q[1] + q.q[2] + q.q[3], 0);
}

TEST_F(DrawArcTest, PieIsFilledAndClosedByTwoRadii) {
  set_brush(BRUSH_BLACK);
  set_pen(&_BLACK_PEN);
  draw_pie(&r, 160, 80, 100, 20);
  EXPECT_TRUE(ink(120, 60));  // inside the upper-right wedge
  EXPECT_TRUE(ink(130, 80));  // on the first radius
  EXPECT_TRUE(ink(100, 50));  // on the second radius
  EXPECT_FALSE(ink(80, 60));
  EXPECT_FALSE(ink(120, 100));
}

TEST_F(DrawTest, PolygonOfOneVertexShowsNothing) {
  set_pen(&_BLACK_PEN);
  set_brush(BRUSH_BLACK);
  QImage before = snapshot();
  POINT one = draw_point(50, 50);
  draw_polygon(&one, 1);
  EXPECT_EQ(image(), before);
}

TEST_F(DrawTest, PolygonFillsEvenOdd) {
  set_pen(&_HOLLOW_PEN);
  set_brush(BRUSH_BLACK);
  // A five-pointed star: its centre is covered twice and stays paper.
  POINT star[5] = {draw_point(100, 10), draw_point(140, 140), draw_point(30, 55),
                   draw_point(170, 55), draw_point(60, 140)};
  draw_polygon(star, 5);
  EXPECT_FALSE(ink(100, 80));
  EXPECT_TRUE(ink(100, 30));
  EXPECT_TRUE(ink(50, 60));
}

TEST_F(DrawTest, PolylineIsNotClosedOrFilled) {
  set_pen(&_BLACK_PEN);
  set_brush(BRUSH_BLACK);
  POINT vee[3] = {draw_point(20, 20), draw_point(100, 120), draw_point(180, 20)};
  draw_polyline(vee, 3);
  EXPECT_TRUE(ink(20, 20));
  EXPECT_TRUE(ink(100, 120));
  EXPECT_FALSE(ink(100, 20));  // no closing line
  EXPECT_FALSE(ink(100, 60));  // no fill
}

TEST_F(DrawTest, ManyVerticesAllDrawn) {
  // More points than one block of the allocator holds: every one arrives.
  static POINT zigzag[20000];
  for (int i = 0; i < 20000; i++)
    zigzag[i] = draw_point((int16_t)(i % 2 ? 150 : 50), (int16_t)(10 + i * 140 / 20000));
  set_pen(&_BLACK_PEN);
  draw_polyline(zigzag, 20000);
  EXPECT_TRUE(ink(50, 149));
  EXPECT_TRUE(ink(100, 149));
}

TEST_F(DrawTest, WideOutlineIsCentredOnTheEdge) {
  CPEN wide{9, PATTERN_SOLID, 0, QAR_COLOR_BLACK};
  set_cpen(&wide);
  set_brush(BRUSH_HOLLOW);
  RECT r = draw_rect_of(50, 40, 150, 120);
  draw_rect(&r);
  // The left edge at h = 50 covers about 4 pixels to either side.
  EXPECT_TRUE(ink(47, 80));
  EXPECT_TRUE(ink(53, 80));
  EXPECT_FALSE(ink(43, 80));
  EXPECT_FALSE(ink(57, 80));
  EXPECT_FALSE(ink(100, 80));
}

TEST_F(DrawTest, OnePassAndTwoPassBoxesCoverTheSameArea) {
  set_pen(&_BLACK_PEN);
  set_brush(BRUSH_BLACK);  // pen and brush share the colour: one pass
  RECT r = draw_rect_of(20, 20, 80, 70);
  draw_rect(&r);
  QImage one = snapshot();
  paint_all(QAR_COLOR_WHITE);
  CPEN nearly{1, PATTERN_SOLID, 0, 0x00000000};  // black without its colour code
  set_cpen(&nearly);
  set_brush(BRUSH_BLACK);
  draw_rect(&r);
  EXPECT_EQ(image(), one);
}

TEST_F(DrawTest, HollowPenAndBrushDrawNothing) {
  set_pen(&_HOLLOW_PEN);
  set_brush(BRUSH_HOLLOW);
  QImage before = snapshot();
  RECT r = draw_rect_of(20, 20, 80, 70);
  draw_rect(&r);
  draw_oval(&r);
  draw_pie(&r, 80, 45, 50, 20);
  move_to(draw_point(10, 10));
  draw_line(draw_point(100, 100));
  EXPECT_EQ(image(), before);
}

TEST_F(DrawTest, LineLeavesTheCurrentPositionAtItsEnd) {
  for (const PEN *p : {&_BLACK_PEN, &_HOLLOW_PEN}) {
    set_pen(p);
    move_to(draw_point(10, 10));
    draw_line(draw_point(60, 30));
    set_pen(&_BLACK_PEN);
    draw_line(draw_point(60, 90));
    EXPECT_TRUE(ink(60, 60)) << p->pattern;
    paint_all(QAR_COLOR_WHITE);
  }
}

// ---- Extremes ---------------------------------------------------------------------
const int16_t LO = -32768, HI = 32767;

TEST_F(DrawTest, ShapeCoveringEverythingFillsTheWholeImage) {
  set_pen(&_WHITE_PEN);  // pen and brush differ: the two-pass path
  set_brush(BRUSH_BLACK);
  RECT all = draw_rect_of(LO, LO, HI, HI);
  draw_rect(&all);
  EXPECT_EQ(count(BLACK, 0, 0, W, H), W * H);
}

struct ExtremeCase {
  const char *name;
  std::function<void()> draw;
};
DRAW_PRINTS_NAME(ExtremeCase)
const RECT far_above = {-32768, -32768, -30000, 32767};
const RECT huge = {-32768, -32768, 32767, 32767};
const ExtremeCase extreme_cases[] = {
    {"rect_above", [] { draw_rect(&far_above); }},
    {"oval_huge", [] { draw_oval(&huge); }},
    {"roundrect_huge", [] { draw_roundrect(&huge, 32767, 32767); }},
    {"pie_huge", [] { draw_pie(&huge, 32767, -32768, -32768, 32767); }},
    {"arc_huge", [] { draw_arc(&huge, -32768, 0, 0, -32768); }},
    {"polygon_corners",
     [] {
       POINT pts[4] = {{LO, LO}, {LO, HI}, {HI, HI}, {HI, LO}};
       draw_polygon(pts, 4);
     }},
    {"aline_across",
     [] {
       move_to(POINT{LO, LO});
       draw_aline(POINT{HI, HI}, 1, 1);
     }},
    {"text_far", [] { draw_text(HI, LO, "far away", -1); }},
    {"icon_far", [] { draw_icon(LO, HI, DRAW_TEST_ICON); }},
};

class DrawExtremes : public DrawTest, public ::testing::WithParamInterface<ExtremeCase> {};

TEST_P(DrawExtremes, StaysInsideTheClip) {
  RECT clip = draw_rect_of(50, 40, 150, 120);
  set_clip(win, &clip);
  for (int16_t width : {1, 12}) {
    CPEN p{width, PATTERN_SOLID, 0, QAR_COLOR_BLACK};
    set_cpen(&p);
    set_brush(BRUSH_HORIZONTAL);
    GetParam().draw();
  }
  // Outside the clip (rows [40, 120), columns [50, 150)) nothing changed.
  EXPECT_EQ(count(WHITE, 0, 0, W, 40), W * 40);
  EXPECT_EQ(count(WHITE, 0, 120, W, H), W * (H - 120));
  EXPECT_EQ(count(WHITE, 0, 40, 50, 120), 50 * 80);
  EXPECT_EQ(count(WHITE, 150, 40, W, 120), 50 * 80);
}

INSTANTIATE_TEST_SUITE_P(Coordinates, DrawExtremes, ::testing::ValuesIn(extreme_cases), RowName());

}  // namespace
