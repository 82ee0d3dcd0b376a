// Geometry of the drawing layer without a window: rectangle arithmetic and
// its edge rules, arc angles and sweeps with their fixed-point form, the
// integer square root and the arrow-head corners.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "draw_fixture.h"
#include "support/row_name.h"
#include "toolkit/draw/internal.h"

namespace {

// Checks the drawing layer's calculations on numbers alone, with no window and no toolkit start.
// Tables of named rows feed the parameterised tests, while single tests take wrap-around, null
// pointers, swapped edges and zero lengths. Two coordinate orders meet here: set_rect and this
// helper take left, top, right, bottom, whereas RECT and POINT initialisers run top, left, bottom,
// right and v, h. The arrow-head tests work in platform POINTL coordinates instead.
RECT rect(int16_t left, int16_t top, int16_t right, int16_t bottom) {
  RECT r;
  set_rect(&r, left, top, right, bottom);
  return r;
}

TEST(DrawRect, SetRectTakesHorizontalFirst) {
  RECT r = rect(1, 2, 3, 4);
  EXPECT_EQ(r.left, 1);
  EXPECT_EQ(r.top, 2);
  EXPECT_EQ(r.right, 3);
  EXPECT_EQ(r.bottom, 4);
  set_rect_empty(&r);
  // The combined value is 0 only when all four edges are 0.
  EXPECT_EQ(r.left | r.top | r.right | r.bottom, 0);
}

struct PointCase {
  const char *name;
  int16_t h, v;
  int16_t inside;
};
DRAW_PRINTS_NAME(PointCase)
const PointCase point_cases[] = {
    {"top_left_corner", 20, 10, 1},     {"last_pixel", 39, 29, 1}, {"bottom_edge", 25, 30, 0},
    {"right_edge", 40, 15, 0},          {"above_top", 25, 9, 0},   {"left_of_left", 19, 15, 0},
    {"bottom_right_corner", 40, 30, 0},
};

class PtInRect : public ::testing::TestWithParam<PointCase> {};
TEST_P(PtInRect, TopAndLeftInsideBottomAndRightOutside) {
  RECT r = rect(20, 10, 40, 30);
  // The rows give h first but POINT holds v first. With right 40 and bottom 30 excluded, (39, 29)
  // is the last point inside.
  POINT p{GetParam().v, GetParam().h};
  EXPECT_EQ(pt_in_rect(&r, p), GetParam().inside);
}
INSTANTIATE_TEST_SUITE_P(Edges, PtInRect, ::testing::ValuesIn(point_cases), RowName());

// The extreme rows guard against 16-bit arithmetic. The widest rectangle spans 65535, which would
// read as -1 in 16 bits and look empty; with bottom at -32768, bottom - 1 would wrap to 32767 and
// look like a large height.
struct EmptyCase {
  const char *name;
  RECT r;  // top, left, bottom, right
  int16_t empty;
};
DRAW_PRINTS_NAME(EmptyCase)
const EmptyCase empty_cases[] = {
    {"all_zero", {0, 0, 0, 0}, 1},
    {"around_origin", {-10, -10, 10, 10}, 0},
    {"right_before_left", {0, 10, 10, 5}, 1},
    {"no_height", {7, 0, 7, 10}, 1},
    {"one_pixel", {7, 3, 8, 4}, 0},
    {"widest", {-32768, -32768, 32767, 32767}, 0},
    {"bottom_at_minimum", {0, 0, -32768, 10}, 1},
};

class IsRectEmpty : public ::testing::TestWithParam<EmptyCase> {};
TEST_P(IsRectEmpty, EmptyWhenEitherSpanIsNotPositive) {
  EXPECT_EQ(is_rect_empty(&GetParam().r), GetParam().empty);
}
INSTANTIATE_TEST_SUITE_P(Spans, IsRectEmpty, ::testing::ValuesIn(empty_cases), RowName());

// The expected edges count even when the result is 0: the disjoint squares 0..5 and 10..20 leave
// top 10 and bottom 5, an inverted rectangle, not a cleared one.
struct IntersectCase {
  const char *name;
  RECT a, b, expected;  // top, left, bottom, right
  int16_t result;
};
DRAW_PRINTS_NAME(IntersectCase)
const IntersectCase intersect_cases[] = {
    {"overlap", {0, 0, 10, 10}, {5, 3, 20, 8}, {5, 3, 10, 8}, 1},
    {"contained", {0, 0, 100, 100}, {10, 20, 30, 40}, {10, 20, 30, 40}, 1},
    {"touching_sides", {0, 0, 10, 10}, {0, 10, 10, 20}, {0, 10, 10, 10}, 0},
    {"touching_top", {0, 0, 10, 10}, {10, 0, 20, 10}, {10, 0, 10, 10}, 0},
    {"disjoint", {0, 0, 5, 5}, {10, 10, 20, 20}, {10, 10, 5, 5}, 0},
    {"negative", {-20, -20, -5, -5}, {-10, -30, 0, -8}, {-10, -20, -5, -8}, 1},
};

class RectIntersect : public ::testing::TestWithParam<IntersectCase> {};
TEST_P(RectIntersect, MaxOfTopsMinOfBottoms) {
  const IntersectCase &c = GetParam();
  // Starts with values that no row expects, so an output left untouched fails the checks.
  RECT out{1, 2, 3, 4};
  EXPECT_EQ(rect_intersect(&out, &c.a, &c.b), c.result);
  EXPECT_EQ(out.top, c.expected.top);
  EXPECT_EQ(out.left, c.expected.left);
  EXPECT_EQ(out.bottom, c.expected.bottom);
  EXPECT_EQ(out.right, c.expected.right);
  // The output may be either input.
  RECT a = c.a;
  EXPECT_EQ(rect_intersect(&a, &a, &c.b), c.result);
  // The output was checked edge by edge above, so matching it byte for byte repeats those checks
  // for the in-place call.
  EXPECT_EQ(memcmp(&a, &out, sizeof a), 0);
  RECT b = c.b;
  EXPECT_EQ(rect_intersect(&b, &c.a, &b), c.result);
  EXPECT_EQ(memcmp(&b, &out, sizeof b), 0);
}
INSTANTIATE_TEST_SUITE_P(Pairs, RectIntersect, ::testing::ValuesIn(intersect_cases), RowName());

TEST(DrawRect, OffsetMovesBothEdgesAndWrapsIn16Bits) {
  RECT r = rect(10, 20, 30, 40);
  offset_rect(&r, -15, 5);
  EXPECT_EQ(r.left, -5);
  EXPECT_EQ(r.right, 15);
  EXPECT_EQ(r.top, 25);
  EXPECT_EQ(r.bottom, 45);
  RECT edge = rect(0, 0, 32767, 10);
  // The right edge, 32767 + 1, wraps to -32768 instead of stopping at the limit, which leaves the
  // rectangle inverted.
  offset_rect(&edge, 1, 0);
  EXPECT_EQ(edge.right, -32768);
  EXPECT_EQ(edge.left, 1);
}

TEST(DrawRect, NullRecordsAreHarmless) {
  POINT p{0, 0};
  EXPECT_EQ(pt_in_rect(nullptr, p), 0);
  EXPECT_EQ(is_rect_empty(nullptr), 1);
  RECT a{0, 0, 5, 5};
  // The inputs overlap fully, yet the answer is 0 because there is no output to fill.
  EXPECT_EQ(rect_intersect(nullptr, &a, &a), 0);
  set_rect(nullptr, 1, 2, 3, 4);
  offset_rect(nullptr, 1, 1);
}

// ---- Arc angles ---------------------------------------------------------------
struct AngleCase {
  const char *name;
  int16_t h, v;
  float degrees;
};
DRAW_PRINTS_NAME(AngleCase)
// The rectangle (0, 0)-(100, 100): centre (50, 50); v grows downward.
const AngleCase angle_cases[] = {
    {"three_oclock", 100, 50, 0.0f},   {"twelve_oclock", 50, 0, 90.0f},
    {"nine_oclock", 0, 50, 180.0f},    {"six_oclock", 50, 100, 270.0f},
    {"upper_right", 100, 0, 45.0f},    {"upper_left", 0, 0, 135.0f},
    {"lower_left", 0, 100, 225.0f},    {"lower_right", 100, 100, 315.0f},
    {"centre", 50, 50, 360.0f},        {"far_outside", 32767, 50, 0.0f},
    {"near_axis", 100, 49, 1.145763f},
};

class ArcAngle : public ::testing::TestWithParam<AngleCase> {};
// Height counts upward from the centre although v grows downward: (100, 49) is 50 right and 1 up,
// and atan(1/50) is 1.1458 degrees. The centre has no direction and answers 360, which keeps it
// apart from the 0 of three o'clock.
TEST_P(ArcAngle, CounterClockwiseFromThreeOclock) {
  RECT r = rect(0, 0, 100, 100);
  EXPECT_NEAR(arc_point_angle(&r, GetParam().h, GetParam().v), GetParam().degrees, 1e-3);
}
INSTANTIATE_TEST_SUITE_P(Directions, ArcAngle, ::testing::ValuesIn(angle_cases), RowName());

TEST(ArcAngles, CentreTakesFractionsAndToleratesSwappedEdges) {
  // Odd sizes put the centre between pixels: (5.5, 5.5).
  RECT odd = rect(0, 0, 11, 11);
  // The point is half a unit left of the centre and half a unit above it, hence 135. A centre cut
  // to (5, 5) would coincide with the point and give 360.
  EXPECT_NEAR(arc_point_angle(&odd, 5, 5), 135.0f, 1e-3);
  // An inverted rectangle measures half its span from its left edge on.
  RECT swapped = rect(100, 0, 0, 100);
  // Left is 100 and the span 100 in size, so the centre lies at h = 150: that point gives 360, and
  // h = 200 is due right of it.
  EXPECT_NEAR(arc_point_angle(&swapped, 150, 50), 360.0f, 1e-3);
  EXPECT_NEAR(arc_point_angle(&swapped, 200, 50), 0.0f, 1e-3);
}

// The sweep is the second angle minus the first, plus 360 when that is negative: from 90 to 0
// gives 270, and from the centre's 360 to 90 gives 90. Two points in the same direction, such as
// (100, 50) and (70, 50), give 0 and not a full turn.
TEST(ArcAngles, SweepRunsCounterClockwiseFromTheFirstPoint) {
  RECT r = rect(0, 0, 100, 100);
  ArcAngles quarter = arc_angles(&r, 100, 50, 50, 0);
  EXPECT_FLOAT_EQ(quarter.start, 0.0f);
  EXPECT_FLOAT_EQ(quarter.sweep, 90.0f);
  ArcAngles rest = arc_angles(&r, 50, 0, 100, 50);
  EXPECT_FLOAT_EQ(rest.start, 90.0f);
  EXPECT_FLOAT_EQ(rest.sweep, 270.0f);
  EXPECT_NEAR(rest.start_rad, M_PI / 2, 1e-5);
  ArcAngles same = arc_angles(&r, 100, 50, 70, 50);
  EXPECT_FLOAT_EQ(same.sweep, 0.0f);
  // From the centre (360) to twelve o'clock (90) goes round to 90.
  ArcAngles from_centre = arc_angles(&r, 50, 50, 50, 0);
  EXPECT_FLOAT_EQ(from_centre.sweep, 90.0f);
}

// The fraction is cut, not rounded: 0.5 * 65535 = 32767.5 becomes 32767, and 0.25 * 65535 =
// 16383.75 becomes 16383.
TEST(ArcAngles, FixedPointScalesTheFractionBy65535) {
  EXPECT_EQ(arc_fixed(90.5f), MAKEFIXED(90, 32767));
  EXPECT_EQ(arc_fixed(360.0f), MAKEFIXED(360, 0));
  EXPECT_EQ(arc_fixed(0.0f), 0);
  FIXED f = arc_fixed(45.25f);
  EXPECT_EQ(FIXEDINT(f), 45);
  EXPECT_EQ(FIXEDFRAC(f), 16383);
}

// ---- Arrow heads ------------------------------------------------------------------
TEST(ArrowIsqrt, ZeroGivesTwoAndLengthsComeOutWithinTwo) {
  EXPECT_EQ(arrow_isqrt(0), 2);
  for (int32_t length : {1, 16, 100, 160, 999, 1414, 20000}) {
    // The argument is the squared length over 16 and the answer is the length itself: 100 gives
    // 625, which must come back as 98 to 102. For length 1 the division yields 0, the case that
    // answers 2.
    int32_t a = length * length / 16;
    EXPECT_LE(std::abs(arrow_isqrt(a) - length), 2) << "length " << length;
  }
  // The largest argument must not overflow into a negative length.
  EXPECT_GT(arrow_isqrt(INT32_MAX), 0);
}

// The minimum is dpi / 54 in whole pixels: 300 / 54 gives 5 and 96 / 54 gives 1. A wider pen keeps
// its own width, as 3 does at 96 dpi.
TEST(ArrowWidth, AtLeastOne54thOfAnInch) {
  EXPECT_EQ(arrow_width(1, 96), 1);
  EXPECT_EQ(arrow_width(1, 300), 5);
  EXPECT_EQ(arrow_width(3, 96), 3);
  EXPECT_EQ(arrow_width(0, 96), 1);
  EXPECT_EQ(arrow_width(10, 300), 10);
}

// The length is 4 (w + 1) and half the base is 27 (w + 1) / 16, so w = 1 gives 8 and 3.375, and w
// = 5 gives 24 and 10.125. The long line runs 64000 pixels; its square, about 4.1 billion, does
// not fit a signed 32-bit integer, though a sixteenth of it does.
struct HeadCase {
  const char *name;
  POINTL far_pt, tip;
  int32_t w;
  double length, half_width;  // pixels
};
DRAW_PRINTS_NAME(HeadCase)
// Platform coordinates inside a window are positive, where the + 8 of the
// corners rounds to nearest.
const HeadCase head_cases[] = {
    {"rightward", {1000, 1000}, {1100, 1000}, 1, 8, 27.0 / 8},
    {"leftward", {1100, 1000}, {1000, 1000}, 1, 8, 27.0 / 8},
    {"upward", {1000, 1000}, {1000, 1100}, 1, 8, 27.0 / 8},
    {"downward", {1005, 1500}, {1005, 1010}, 1, 8, 27.0 / 8},
    {"diagonal", {1000, 1000}, {1300, 1300}, 1, 8, 27.0 / 8},
    {"steep", {1000, 1000}, {1003, 1400}, 1, 8, 27.0 / 8},
    {"long_line", {1000, 1000}, {65000, 1001}, 1, 8, 27.0 / 8},
    {"printer_width", {1000, 1000}, {2000, 1000}, 5, 24, 27.0 * 6 / 16},
};

class ArrowHead : public ::testing::TestWithParam<HeadCase> {};
TEST_P(ArrowHead, BaseLiesBehindTheTipAcrossTheLine) {
  const HeadCase &c = GetParam();
  POINTL c1, c2;
  arrow_corners(c.far_pt, c.tip, c.w, &c1, &c2);
  double dx = c.tip.x - c.far_pt.x, dy = c.tip.y - c.far_pt.y, len = std::hypot(dx, dy);
  // Divides by the length, so a row's two points must differ; the zero-length head has its own
  // test below.
  double ux = dx / len, uy = dy / len;
  // Both corners lie the head's length behind the tip (rounded to pixels)...
  for (POINTL cc : {c1, c2}) {
    // Projects the way from corner to tip onto the line's direction, which makes one check serve
    // every slope.
    double along = (c.tip.x - cc.x) * ux + (c.tip.y - cc.y) * uy;
    EXPECT_NEAR(along, c.length, 1.0);
  }
  // ... on opposite sides of the line, half the base away.
  double side1 = (c1.x - c.tip.x) * -uy + (c1.y - c.tip.y) * ux;
  double side2 = (c2.x - c.tip.x) * -uy + (c2.y - c.tip.y) * ux;
  // Both values are signed distances along the normal (-uy, ux), so a negative product puts one
  // corner on each side of the line.
  EXPECT_LT(side1 * side2, 0);
  EXPECT_NEAR(std::fabs(side1), c.half_width, 1.0);
  EXPECT_NEAR(std::fabs(side2), c.half_width, 1.0);
}
INSTANTIATE_TEST_SUITE_P(Directions, ArrowHead, ::testing::ValuesIn(head_cases), RowName());

// With no direction to follow, both corners keep the tip's x and differ from it in y alone, one
// below and one above.
TEST(ArrowHead, ZeroLengthIsAFlatVerticalSliver) {
  POINTL tip{40, 60}, c1, c2;
  arrow_corners(tip, tip, 1, &c1, &c2);
  EXPECT_EQ(c1.x, tip.x);
  EXPECT_EQ(c2.x, tip.x);
  EXPECT_LT(c1.y, tip.y);
  EXPECT_GT(c2.y, tip.y);
}

}  // namespace
