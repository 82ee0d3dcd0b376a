// Rendering of each object type on the window's image: pens scaled with
// the zoom, nothing drawn outside the cached repaint area, arrow heads only
// at a bent line's ends, handles on top, pictures of the selection.
#include <gtest/gtest.h>

#include <string.h>

#include "drawprog/skmain.h"
#include "objects_fixture.h"

namespace {

// The world box every shape of the table is drawn in: 60..180 pixels at
// zoom 1, 120..360 at zoom 2.
const int16_t T = 600, L = 600, B = 1800, R = 1800;

OBJ *MakeGroup(int16_t pen) {
  OBJ *a = Objects::Rect(T, L, B, R, BRUSH_HOLLOW, pen);
  OBJ *b = Objects::Shape(OBJ_OVAL, 900, 900, 1500, 1500, BRUSH_GRAY, pen);
  Objects::SelectOnly({a, b});
  obj_group();
  deselect_all();
  return cur_doc->objs;
}

// How a type is checked: the stroke across its left edge on the middle
// row, ink inside its box, or a filled box.
enum Check { EDGE, INK, FILL };

struct TypeCase {
  const char *name;
  OBJ *(*make)(int16_t pen);
  Check check;
};
const TypeCase type_cases[] = {
    {"arc", [](int16_t p) { return Objects::Shape(OBJ_ARC, T, L, B, R, 0, p); }, EDGE},
    {"oval", [](int16_t p) { return Objects::Shape(OBJ_OVAL, T, L, B, R, BRUSH_GRAY, p); }, EDGE},
    {"scribble",
     [](int16_t p) {
       return Objects::Points(OBJ_SCRIBBLE, {{T, L}, {1000, L}, {1400, L}, {B, L}}, ARROW_NONE,
                              ARROW_NONE, p);
     },
     EDGE},
    {"polygon",
     [](int16_t p) {
       OBJ *o = Objects::Points(OBJ_POLYGON, {{T, L}, {T, R}, {B, R}, {B, L}}, ARROW_NONE,
                                ARROW_NONE, p);
       o->u.pts.brush = BRUSH_LIGHT_GRAY;
       return o;
     },
     EDGE},
    {"bent line",
     [](int16_t p) {
       return Objects::Points(OBJ_BENT_LINE, {{T, L}, {B, L}, {B, R}}, ARROW_NONE, ARROW_NONE, p);
     },
     EDGE},
    {"line",
     [](int16_t p) {
       return Objects::Points(OBJ_LINE, {{T, L}, {B, L}}, ARROW_NONE, ARROW_NONE, p);
     },
     EDGE},
    {"wedge", [](int16_t p) { return Objects::Shape(OBJ_WEDGE, T, L, B, R, BRUSH_GRAY, p); }, EDGE},
    {"rounded rectangle",
     [](int16_t p) { return Objects::Shape(OBJ_ROUND_RECT, T, L, B, R, BRUSH_WHITE, p); }, EDGE},
    {"rectangle", [](int16_t p) { return Objects::Rect(T, L, B, R, BRUSH_DARK_GRAY, p); }, EDGE},
    {"text",
     [](int16_t p) {
       return Objects::Text(POINT{1200, L}, "Shapes");
     },
     INK},
    {"picture", [](int16_t p) { return Objects::Picture(T, L, B, R); }, FILL},
    {"group", [](int16_t p) { return MakeGroup(p); }, EDGE},
};
OBJECTS_PRINTS_NAME(TypeCase)

struct ScaleCase {
  const char *name;
  int zoom, num, den;
  int16_t pen, drawn;  // pen width given and pixels drawn
};
const ScaleCase scale_cases[] = {
    {"zoom 1 pen 1", 1, 1, 1, 1, 1},
    {"zoom 2 pen 1", 2, 2, 1, 1, 2},
    {"zoom 1 pen 3", 1, 1, 1, 3, 3},
    {"scale quarter pen 3", 1, 1, 4, 3, 1},
};
OBJECTS_PRINTS_NAME(ScaleCase)

// The run of ink on row v from the first inked pixel at or after h.
int InkRun(int h, int v) {
  int w = Objects::Image().width();
  while (h < w && !Objects::Ink(h, v)) h++;
  int n = 0;
  while (h < w && Objects::Ink(h, v)) n++, h++;
  return n;
}

int InkOutside(RECT r) {
  const QImage &img = Objects::Image();
  int n = 0;
  for (int v = 0; v < img.height(); v++)
    for (int h = 0; h < img.width(); h++)
      if ((v < r.top || v >= r.bottom || h < r.left || h >= r.right) && Objects::Ink(h, v)) n++;
  return n;
}

int InkInside(RECT r) {
  int n = 0;
  for (int v = r.top; v < r.bottom; v++)
    for (int h = r.left; h < r.right; h++) n += Objects::Ink(h, v);
  return n;
}

class Render : public Objects,
               public ::testing::WithParamInterface<std::tuple<TypeCase, ScaleCase>> {};
TEST_P(Render, DrawsTheTypeAtTheScale) {
  const TypeCase &t = std::get<0>(GetParam());
  const ScaleCase &s = std::get<1>(GetParam());
  Map(s.zoom, s.num, s.den);
  OBJ *obj = t.make(s.pen);
  ASSERT_NE(obj, nullptr);
  Erase();
  ASSERT_EQ(InkOutside(RECT{0, 0, 0, 0}), 0);
  draw_list(cur_doc->win, obj, 1, 0, 0);

  RECT box = Device(obj->bounds);
  RECT area = Device(obj->inval);
  EXPECT_EQ(InkOutside(area), 0) << "ink beyond the repaint area";
  switch (t.check) {
  case EDGE: EXPECT_EQ(InkRun(box.left - 10, (box.top + box.bottom) / 2), s.drawn); break;
  case INK:
    if (s.num >= s.den) {
      EXPECT_GT(InkInside(box), 10);
    }
    break;
  case FILL: {
    int all = (box.bottom - box.top) * (box.right - box.left);
    EXPECT_GE(InkInside(box), all * 95 / 100);
    break;
  }
  }
  // The caller's tools are left as they were.
  DRAW_TOOLS now, normal;
  get_draw_tools(&now);
  get_normal_tools(&normal);
  EXPECT_EQ(now.pen.width, normal.pen.width);
  EXPECT_EQ(now.brush, normal.brush);
  EXPECT_EQ(now.mode, normal.mode);
}
INSTANTIATE_TEST_SUITE_P(Types, Render,
                         ::testing::Combine(::testing::ValuesIn(type_cases),
                                            ::testing::ValuesIn(scale_cases)),
                         [](const auto &info) {
                           return case_name(std::get<0>(info.param).name) + "_" +
                                  case_name(std::get<1>(info.param).name);
                         });

TEST_F(Objects, TextIsDrawnAtTwiceItsSizeAtZoomTwo) {
  auto ink_height = [](OBJ *o) {
    RECT box = Device(o->bounds);
    int top = -1, bottom = -1;
    for (int v = box.top - 5; v < box.bottom + 5; v++)
      for (int h = box.left; h < box.right; h++)
        if (Ink(h, v)) {
          if (top < 0) top = v;
          bottom = v;
        }
    return bottom - top + 1;
  };
  OBJ *t = Text(POINT{1200, L}, "Shapes");
  Erase();
  draw_list(cur_doc->win, t, 1, 0, 0);
  int at1 = ink_height(t);
  Map(2);
  rescale_all();
  Erase();
  draw_list(cur_doc->win, t, 1, 0, 0);
  int at2 = ink_height(t);
  EXPECT_GT(at1, 3);
  EXPECT_GE(at2, at1 * 3 / 2);
  EXPECT_LE(at2, at1 * 5 / 2);
}

// Ink across a line of the image: the length of the ink run through (h, v)
// going along (dh, dv), which is perpendicular to the segment.
int Across(int h, int v, int dh, int dv) {
  int n = 0;
  for (int k = -12; k <= 12; k++) n += Objects::Ink(h + k * dh, v + k * dv);
  return n;
}

TEST_F(Objects, ABentLineHasArrowHeadsOnlyAtItsEnds) {
  // Right along the top, then down: arrows at the first and last point.
  OBJ *b = Points(OBJ_BENT_LINE, {{T, L}, {T, R}, {B, R}}, ARROW_HEAD, ARROW_HEAD);
  Erase();
  draw_list(cur_doc->win, b, 1, 0, 0);
  POINT a = Device(POINT{T, L}), m = Device(POINT{T, R}), c = Device(POINT{B, R});
  EXPECT_GT(Across(a.h + 4, a.v, 0, 1), 2) << "a head at the first point";
  EXPECT_GT(Across(c.h, c.v - 4, 1, 0), 2) << "a head at the last point";
  EXPECT_EQ(Across(m.h - 6, m.v, 0, 1), 1) << "none where the segments meet";
  EXPECT_EQ(Across(m.h, m.v + 6, 1, 0), 1);
  EXPECT_EQ(InkOutside(Device(b->inval)), 0);
}

TEST_F(Objects, APointShapeWithoutPointsDrawsNothing) {
  for (int16_t type : {OBJ_SCRIBBLE, OBJ_POLYGON, OBJ_BENT_LINE, OBJ_LINE}) {
    OBJ *o = Points(type, {{T, L}, {B, R}});
    qar_ffree(o->u.pts.points);
    o->u.pts.points = NULL;
    Erase();
    draw_list(cur_doc->win, o, 1, 0, 0);
    o->u.pts.points = (POINT *)qar_fmalloc(1);
    o->u.pts.count = 0;
    draw_list(cur_doc->win, o, 1, 0, 0);
    EXPECT_EQ(InkOutside(RECT{0, 0, 0, 0}), 0) << type;
  }
}

TEST_F(Objects, APolygonOfManyPointsIsDrawnAndOneWithoutScratchSpaceSkipped) {
  // 40 points around a square, more than the local buffer holds.
  OBJ t;
  memset(&t, 0, sizeof t);
  t.type = OBJ_POLYGON;
  t.pen = _BLACK_PEN;
  t.bounds = RECT{T, L, B, R};
  t.u.pts.count = 40;
  t.u.pts.points = (POINT *)qar_fmalloc(40 * sizeof(POINT));
  for (int i = 0; i < 10; i++) {
    int16_t step = (int16_t)((R - L) * i / 10);
    t.u.pts.points[i] = POINT{T, (int16_t)(L + step)};
    t.u.pts.points[10 + i] = POINT{(int16_t)(T + step), R};
    t.u.pts.points[20 + i] = POINT{B, (int16_t)(R - step)};
    t.u.pts.points[30 + i] = POINT{(int16_t)(B - step), L};
  }
  t.u.pts.brush = BRUSH_BLACK;
  OBJ *o = obj_new(&t, 0, 0);
  Erase();
  draw_list(cur_doc->win, o, 1, 0, 0);
  RECT box = Device(o->bounds);
  EXPECT_TRUE(Ink((box.left + box.right) / 2, (box.top + box.bottom) / 2));

  HeapFaults::Install();
  HeapFaults::fail_all = true;
  Erase();
  draw_list(cur_doc->win, o, 1, 0, 0);
  EXPECT_EQ(InkOutside(RECT{0, 0, 0, 0}), 0);
}

// Ink that lies outside every handle's square (grown by a pixel for the
// outline's placement).
int InkOffHandles() {
  const QImage &img = Objects::Image();
  int n = 0;
  for (int v = 0; v < img.height(); v++)
    for (int h = 0; h < img.width(); h++) {
      if (!Objects::Ink(h, v)) continue;
      bool on = false;
      for (OBJ *k = cur_doc->handles; k && !on; k = k->next) {
        RECT d = Objects::Device(k->bounds);
        on = v >= d.top - 2 && v <= d.bottom + 1 && h >= d.left - 2 && h <= d.right + 1;
      }
      n += !on;
    }
  return n;
}

TEST_F(Objects, HandlesAreDrawnInvertingOnTopOfTheObjects) {
  OBJ *r = Rect(T, L, B, R, BRUSH_BLACK);
  Erase();
  obj_select(r, 1);  // the handles are drawn at once, the object is not
  EXPECT_GT(InkOutside(RECT{0, 0, 0, 0}), 8 * 8);
  EXPECT_EQ(InkOffHandles(), 0);
  // A list whose head is a handle draws the handles and nothing else:
  // drawn a second time they are gone.
  draw_list(cur_doc->win, cur_doc->handles, 0, 1, 0);
  EXPECT_EQ(InkOutside(RECT{0, 0, 0, 0}), 0);
  // With the object the handles come last: inside the black shape they
  // show white, outside it black.
  draw_list(cur_doc->win, r, 1, 1, 0);
  RECT box = Device(r->bounds);
  int white_inside = 0;
  for (int v = box.top; v < box.top + 4; v++)
    for (int h = box.left; h < box.left + 4; h++) white_inside += Pixel(h, v) == 0xFFFFFFu;
  EXPECT_GT(white_inside, 0);
  EXPECT_GT(InkOutside(box), 0);
}

TEST_F(Objects, APictureOfTheSelectionLeavesOutTheUnselectedObjectAbove) {
  OBJ *a = Rect(T, L, 1000, 1000, BRUSH_BLACK);
  OBJ *b = Rect(1400, 1400, B, R, BRUSH_BLACK);
  Rect(900, 900, 1500, 1500, BRUSH_BLACK);  // above both, not selected
  SelectOnly({a, b});
  OBJ *tmpl = make_picture(NULL);
  ASSERT_NE(tmpl, nullptr);
  EXPECT_EQ(tmpl->type, OBJ_PICTURE);
  EXPECT_EQ(tmpl->bounds.top, T);
  EXPECT_EQ(tmpl->bounds.right, R);
  deselect_all();
  doc_clear(0);
  Map(1);
  OBJ *pic = obj_new(tmpl, 0, 0);
  Erase();
  draw_list(cur_doc->win, pic, 1, 0, 0);
  POINT in_a = Device(POINT{800, 800}), in_b = Device(POINT{1600, 1600});
  POINT only_c = Device(POINT{1200, 1200});
  EXPECT_TRUE(Ink(in_a.h, in_a.v));
  EXPECT_TRUE(Ink(in_b.h, in_b.v));
  EXPECT_EQ(Pixel(only_c.h, only_c.v), 0xFFFFFFu);
}

TEST_F(Objects, APictureOfNothingIsReported) {
  Rect(T, L, B, R);
  OBJ *tmpl = nullptr;
  ASSERT_TRUE(RunWith([&] { tmpl = make_picture(NULL); }, ErrorAlert("Can't create picture [1].")))
      << ScenarioMessage();
  EXPECT_EQ(tmpl, nullptr);
}

using ObjectsDeath = Objects;

TEST_F(ObjectsDeath, DrawingARecordOfTheUnusedTypeIsAnAssertion) {
  OBJ t;
  memset(&t, 0, sizeof t);
  t.type = OBJ_UNUSED;
  EXPECT_EXIT(draw_list(cur_doc->win, &t, 1, 0, 1), ::testing::ExitedWithCode(1), "draw_obj 1");
}

}  // namespace
