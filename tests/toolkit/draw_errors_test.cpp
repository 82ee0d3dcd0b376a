// Misuse of the drawing calls ends the program with the internal error's
// message and status 1: no vertices, brush patterns that cannot fill, no
// current window, scroll_rect without window or rectangle.
#include <functional>
#include <string>

#include "draw_fixture.h"
#include "support/row_name.h"

namespace {

// Runs misuses of the drawing calls as death tests, one table row per call. An ErrorCase pairs a
// callable with the error number it must produce; the parameterised test runs the callable in a
// child process and compares exit status and error output. Two helpers prepare the faulty state:
// with_cbrush selects a brush pattern before a filled rectangle, without_window takes the current
// window away. The last test is the counterpart, a bad brush pattern with calls that fill nothing.
struct ErrorCase {
  const char *name;
  unsigned number;
  std::function<void()> call;
};
DRAW_PRINTS_NAME(ErrorCase)

const POINT three[3] = {{10, 10}, {50, 80}, {90, 10}};
const RECT box = {10, 10, 50, 60};

// Selecting PATTERN_NONE is not the error in itself, as the last test here selects it and carries
// on; the fill in draw_rect is what has to end the program.
void with_cbrush(int16_t pattern) {
  CBRUSH b{pattern, QAR_COLOR_BLACK};
  set_cbrush(&b);
  set_pen(&_BLACK_PEN);
  draw_rect(&box);
}

// Runs inside the death test's statement, so the current window is cleared in the child process
// only.
void without_window(const std::function<void()> &call) {
  set_cur_window(nullptr);
  call();
}

// A missing window gives 41007 except in scroll_rect, which has its own number, 35037. The missing
// rectangle, 35038, is tried with the fixture's window still current, so the two causes stay
// apart.
const ErrorCase error_cases[] = {
    {"polygon_no_vertex", 35020, [] { draw_polygon(three, 0); }},
    {"polyline_negative_count", 35020, [] { draw_polyline(three, -3); }},
    {"brush_pattern_none", 35043, [] { with_cbrush(PATTERN_NONE); }},
    {"brush_pattern_rubber", 35043, [] { with_cbrush(PATTERN_RUBBER); }},
    {"brush_pattern_reserved", 35043, [] { with_cbrush(10); }},
    {"brush_pattern_eleven", 35043, [] { with_cbrush(11); }},
    {"brush_pattern_negative", 35043, [] { with_cbrush(-1); }},
    {"pie_fill_bad_pattern", 35043,
     [] {
       CBRUSH b{PATTERN_NONE, QAR_COLOR_GRAY};
       set_cbrush(&b);
       draw_pie(&box, 0, 0, 100, 100);
     }},
    {"no_window_rect", 41007, [] { without_window([] { draw_rect(&box); }); }},
    {"no_window_line", 41007, [] { without_window([] {
                                     draw_line(POINT{5, 5});
                                   }); }},
    {"no_window_move", 41007, [] { without_window([] {
                                     move_to(POINT{5, 5});
                                   }); }},
    {"no_window_text", 41007, [] { without_window([] { draw_text(5, 5, "x", -1); }); }},
    {"no_window_icon", 41007, [] { without_window([] { draw_icon(5, 5, DRAW_TEST_ICON); }); }},
    {"no_window_set_pen", 41007, [] { without_window([] { set_pen(&_BLACK_PEN); }); }},
    {"no_window_set_brush", 41007, [] { without_window([] { set_brush(BRUSH_GRAY); }); }},
    {"no_window_get_tools", 41007,
     [] {
       without_window([] {
         DRAW_TOOLS t;
         get_draw_tools(&t);
       });
     }},
    {"no_window_set_mode", 41007, [] { without_window([] { set_draw_mode(DRAW_XOR); }); }},
    {"no_window_scroll", 35037, [] { without_window([] { scroll_rect(&box, 0, 5); }); }},
    {"scroll_without_rect", 35038, [] { scroll_rect(nullptr, 0, 5); }},
};

class DrawErrors : public DrawTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(DrawErrors, EndTheProgramWithTheInternalError) {
  const ErrorCase &c = GetParam();
  // EXPECT_EXIT takes this as a regular expression to be found in the child's error output, so
  // other text may surround it.
  std::string expected = "BOX System Error: Internal QAR Error: " + std::to_string(c.number) + "-" +
                         std::to_string(QAR_BUILD_ID) + "\n";
  EXPECT_EXIT(c.call(), ::testing::ExitedWithCode(1), expected);
}

INSTANTIATE_TEST_SUITE_P(Misuse, DrawErrors, ::testing::ValuesIn(error_cases), RowName());

// A brush that cannot fill is harmless where nothing is filled.
TEST_F(DrawTest, BadBrushPatternDoesNotMatterForLines) {
  CBRUSH b{PATTERN_NONE, QAR_COLOR_BLACK};
  set_cbrush(&b);
  set_pen(&_BLACK_PEN);
  move_to(POINT{10, 10});
  // POINT is {v, h}: this line is horizontal at v = 10, from h = 10 to 100, and so passes through
  // the point checked at the end.
  draw_line(POINT{10, 100});
  draw_polyline(three, 3);
  draw_arc(&box, 60, 30, 10, 30);
  EXPECT_TRUE(ink(50, 10));
}

}  // namespace
