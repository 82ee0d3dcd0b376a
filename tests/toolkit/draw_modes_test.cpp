// Draw modes in ink terms: each mode against each source and destination
// ink, through the one-pass box, the polygon's path fill and the ellipse;
// and exclusive-or drawing twice restoring every primitive's pixels.
#include <functional>

#include "draw_fixture.h"
#include "support/row_name.h"

namespace {

// Checks draw modes by the pixels they leave, in two groups. DrawModes lays down a black or white
// destination, draws a black or white source over it in the mode under test and compares an inner
// pixel with the row's truth table, once for each of three shapes. DrawXorTwice saves a mixed
// background, runs a drawing callback twice in exclusive-or and expects the saved pixels back. The
// callbacks choose pens and brushes but leave the mode alone, since it is set once for both
// passes.
struct ModeCase {
  const char *name;
  int16_t mode;
  // Ink of the result for (source, destination) = (none, none), (none, ink),
  // (ink, none), (ink, ink).
  bool result[4];
};
DRAW_PRINTS_NAME(ModeCase)
const ModeCase mode_cases[] = {
    {"copy", DRAW_COPY, {0, 0, 1, 1}},         {"or", DRAW_OR, {0, 1, 1, 1}},
    {"xor", DRAW_XOR, {0, 1, 1, 0}},           {"clear", DRAW_CLEAR, {0, 1, 0, 0}},
    {"not_copy", DRAW_NOT_COPY, {1, 1, 0, 0}}, {"not_or", DRAW_NOT_OR, {1, 1, 0, 1}},
    {"not_xor", DRAW_NOT_XOR, {1, 0, 0, 1}},   {"not_clear", DRAW_NOT_CLEAR, {0, 0, 0, 1}},
};

enum Via { VIA_BOX, VIA_POLYGON, VIA_OVAL };

class DrawModes : public DrawTest, public ::testing::WithParamInterface<ModeCase> {
 protected:
  // Four areas, one per (source, destination) pair, in the row at top.
  void run(Via via, int16_t top) {
    const ModeCase &c = GetParam();
    for (int i = 0; i < 4; i++) {
      // Bit 1 of i is the source and bit 0 the destination, the order of result[]: i = 2 is ink
      // drawn on paper.
      bool src = i & 2, dst = i & 1;
      // Areas 40 wide every 45 columns start at 10, 55, 100 and 145, so the last ends at 185,
      // inside the width of 200.
      int16_t left = (int16_t)(10 + 45 * i);
      RECT area = draw_rect_of(left, top, left + 40, top + 40);
      // The previous turn left the mode under test set, and the destination has to be painted as
      // it is.
      set_draw_mode(DRAW_COPY);
      set_cpen(&_HOLLOW_CPEN);
      brush(PATTERN_SOLID, dst ? QAR_COLOR_BLACK : QAR_COLOR_WHITE);
      draw_rect(&area);
      COLOR source = src ? QAR_COLOR_BLACK : QAR_COLOR_WHITE;
      // Pen and brush share the source colour, so outline and fill count as one source.
      pen(PATTERN_SOLID, 1, source);
      brush(PATTERN_SOLID, source);
      set_draw_mode(c.mode);
      // The inset of 5 keeps the point at offset (2, 2) outside the shape, where the destination
      // is checked.
      RECT inner = draw_rect_of(left + 5, top + 5, left + 35, top + 35);
      if (via == VIA_BOX) {
        draw_rect(&inner);
      } else if (via == VIA_OVAL) {
        draw_oval(&inner);
      } else {
        POINT tri[3] = {draw_point(left + 5, top + 5), draw_point(left + 35, top + 5),
                        draw_point(left + 20, top + 35)};
        draw_polygon(tri, 3);
      }
      // This point lies inside all three shapes; a third of the way down, the triangle still
      // reaches 10 to either side of it.
      EXPECT_EQ(ink(left + 20, top + 15), c.result[i])
          << "source " << (src ? "ink" : "none") << ", destination " << (dst ? "ink" : "none");
      // Outside the shape the destination stays.
      EXPECT_EQ(ink(left + 2, top + 2), dst);
    }
  }
};

TEST_P(DrawModes, OnePassBox) { run(VIA_BOX, 10); }
TEST_P(DrawModes, PolygonPathFill) { run(VIA_POLYGON, 60); }
// The rows start at 10, 60 and 110; this one ends at 150, inside the height of 160.
TEST_P(DrawModes, Ellipse) { run(VIA_OVAL, 110); }

INSTANTIATE_TEST_SUITE_P(Modes, DrawModes, ::testing::ValuesIn(mode_cases), RowName());

// The callback runs twice in a row, so it must set its own tools and starting point and not rely
// on what the previous pass left.
struct XorCase {
  const char *name;
  std::function<void()> draw;
};
DRAW_PRINTS_NAME(XorCase)

const RECT box = {30, 40, 90, 120};  // top, left, bottom, right

void black_pen(int16_t width) {
  CPEN p{width, PATTERN_SOLID, 0, QAR_COLOR_BLACK};
  set_cpen(&p);
}

const XorCase xor_cases[] = {
    {"outlined_rect",
     [] {
       black_pen(1);
       set_brush(BRUSH_HOLLOW);
       draw_rect(&box);
     }},
    {"filled_rect_two_pass",
     [] {
       black_pen(1);
       set_brush(BRUSH_GRAY);
       draw_rect(&box);
     }},
    {"one_call_invert",
     [] {
       set_pen(&_HOLLOW_PEN);
       set_brush(BRUSH_BLACK);
       draw_rect(&box);
     }},
    {"rubber_rect",
     [] {
       set_pen(&_RUBBER_PEN);
       set_brush(BRUSH_HOLLOW);
       draw_rect(&box);
     }},
    {"wide_roundrect",
     [] {
       black_pen(6);
       set_brush(BRUSH_WHITE);
       draw_roundrect(&box, 20, 10);
     }},
    {"hatched_oval",
     [] {
       black_pen(1);
       set_brush(BRUSH_RISING);
       draw_oval(&box);
     }},
    {"grid_pie",
     [] {
       black_pen(1);
       set_brush(BRUSH_GRID);
       draw_pie(&box, 200, 60, 80, 0);
     }},
    {"wide_arc",
     [] {
       black_pen(4);
       draw_arc(&box, 120, 60, 80, 0);
     }},
    {"polyline",
     [] {
       black_pen(1);
       POINT pts[4] = {{10, 10}, {100, 50}, {20, 150}, {140, 190}};
       draw_polyline(pts, 4);
     }},
    {"wide_polygon",
     [] {
       black_pen(3);
       set_brush(BRUSH_DIAGONAL_GRID);
       POINT pts[5] = {{10, 10}, {100, 50}, {20, 150}, {140, 190}, {60, 20}};
       draw_polygon(pts, 5);
     }},
    {"arrowed_line",
     [] {
       black_pen(1);
       // An arrowed line leaves the current point at its end, so without this the second pass
       // would start there and not retrace the first.
       move_to(POINT{20, 20});
       draw_aline(POINT{130, 170}, 1, 1);
     }},
    {"wide_line",
     [] {
       black_pen(7);
       move_to(POINT{140, 10});
       draw_line(POINT{10, 190});
     }},
};

class DrawXorTwice : public DrawTest, public ::testing::WithParamInterface<XorCase> {};

TEST_P(DrawXorTwice, RestoresThePixels) {
  // A background with ink and paper and a grey to be inverted and back.
  set_pen(&_HOLLOW_PEN);
  set_brush(BRUSH_BLACK);
  RECT dark = draw_rect_of(0, 0, 70, 160);
  draw_rect(&dark);
  set_brush(BRUSH_LIGHT_GRAY);
  // The box used by most callbacks covers columns 40 to 120 and rows 30 to 90, so it crosses the
  // black strip, the paper between and a corner of this grey.
  RECT grey = draw_rect_of(100, 60, 200, 160);
  draw_rect(&grey);
  // Needs a copy, because image() refers to the live surface and would compare equal to itself.
  QImage before = snapshot();
  set_draw_mode(DRAW_XOR);
  GetParam().draw();
  // A primitive that draws nothing would also restore the pixels, so the first pass has to show a
  // change.
  EXPECT_NE(image(), before) << "the first pass drew nothing";
  GetParam().draw();
  EXPECT_EQ(image(), before);
}

INSTANTIATE_TEST_SUITE_P(Primitives, DrawXorTwice, ::testing::ValuesIn(xor_cases), RowName());

}  // namespace
