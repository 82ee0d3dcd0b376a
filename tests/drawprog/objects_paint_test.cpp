// The repaint of a document window on the real mapping: the white tablet,
// the page's edge and the grey desk, the rulers with their ticks and
// labels, the drawing with its handles, and the empty repaint while
// printing.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>

#include "drawprog/skmenu.h"
#include "drawprog/skwin.h"
#include "objects_fixture.h"

namespace {

const uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000, kGrey = QAR_COLOR_GRAY & 0xFFFFFF;

using ObjectsDeath = Objects;

class Paint : public Objects {
 protected:
  void SetUp() override {
    Objects::SetUp();
    View(0, 0, 0);
  }
  // The screen mapping of the view: units, rulers, whole page.
  static void View(int16_t units, int16_t rulers, int16_t full) {
    if (units != cur_doc->world.units) default_world(units, cur_doc->world.snap_index);
    cur_doc->rulers_on = rulers;
    cur_doc->full_view = full;
    set_screen_map();
  }
  static void Repaint(const RECT *damage = NULL) {
    invalidate_rect(cur_doc->win, damage);
    update_window(cur_doc->win);
  }
  static RECT Tablet() {
    RECT t;
    get_tablet_rect(&t, NULL);
    return t;
  }
  // A page of 3 x 2.5 inches: smaller than the window at zoom 1.
  static void SmallPage() {
    cur_doc->world.page_width = cur_doc->world.paper_width = 30;
    cur_doc->world.page_height = cur_doc->world.paper_height = 25;
    set_screen_map();
  }
  // A line drawn through the toolkit point (h, v) lands on image row v - 1.
  static bool LineInk(int h, int v) { return Ink(h, v - 1); }
};

TEST_F(Paint, WithoutRulersTheTabletIsWhiteInsideThePageEdgeAndTheDesk) {
  SmallPage();
  Rect(1000, 1000, 2000, 2000);
  Erase();
  Repaint();
  RECT t = Tablet(), client;
  get_client_rect(cur_doc->win, &client);
  ASSERT_EQ(t.left, 0);
  ASSERT_EQ(t.top, 0);
  ASSERT_LT(t.right + 2, client.right) << "the page ends inside the window";
  ASSERT_LT(t.bottom + 2, client.bottom);
  int mid_v = t.bottom / 2, mid_h = t.right / 2;
  EXPECT_EQ(Pixel(0, 0), kWhite) << "no ruler band";
  EXPECT_EQ(Pixel(t.right - 1, mid_v), kWhite);
  EXPECT_EQ(Pixel(mid_h, t.bottom - 1), kWhite);
  EXPECT_EQ(Pixel(t.right, mid_v), kBlack) << "the page's right edge";
  EXPECT_EQ(Pixel(mid_h, t.bottom), kBlack) << "the page's bottom edge";
  EXPECT_EQ(Pixel(t.right, t.bottom), kBlack);
  EXPECT_EQ(Pixel(t.right + 1, mid_v), kGrey) << "the desk right of the page";
  EXPECT_EQ(Pixel(client.right - 1, 0), kGrey);
  EXPECT_EQ(Pixel(mid_h, t.bottom + 1), kGrey) << "the desk below the page";
  EXPECT_EQ(Pixel(0, client.bottom - 1), kGrey);
  EXPECT_EQ(Pixel(client.right - 1, client.bottom - 1), kGrey);
  // The object is drawn on the page.
  RECT box = Device(cur_doc->objs->bounds);
  EXPECT_TRUE(Ink(box.left, (box.top + box.bottom) / 2));
}

// The ink run going up column h from the toolkit row v.
int RunUp(int h, int v) {
  int n = 0;
  while (v - 1 - n >= 0 && Objects::Ink(h, v - 1 - n)) n++;
  return n;
}

// Whether the image shows text as draw_text draws it with the small font
// at (h, v), over rows [0, rows) and columns up to right: the area is drawn
// again by itself and compared, then repainted.
bool ShowsText(const char *text, int16_t h, int16_t v, int rows, int right = 32767) {
  QImage before = Objects::Image().copy();
  set_cur_window(cur_doc->win);
  set_clip(cur_doc->win, NULL);
  set_font(&_SMALL_FONT, 0);
  int w = text_width(text);
  RECT box;
  set_rect(&box, (int16_t)(h - 1), 0, (int16_t)std::min(h + w + 2, right), (int16_t)rows);
  set_pen(&_HOLLOW_PEN);
  set_brush(BRUSH_WHITE);
  draw_rect(&box);
  set_pen(&_BLACK_PEN);
  draw_text(h, v, text, -1);
  bool same = true, ink = false;
  for (int y = box.top; y < box.bottom; y++)
    for (int x = box.left; x < box.right; x++) {
      same = same && Objects::Image().pixel(x, y) == before.pixel(x, y);
      ink = ink || Objects::Ink(x, y);
    }
  set_font(&cur_doc->tools.font, 0);
  invalidate_rect(cur_doc->win, &box);
  update_window(cur_doc->win);
  return same && ink;
}

int16_t SmallAscent() {
  set_cur_window(cur_doc->win);
  set_font(&_SMALL_FONT, 0);
  int16_t a = 0;
  get_font_metrics(NULL, &a, NULL);
  set_font(&cur_doc->tools.font, 0);
  return a;
}

TEST_F(Paint, InchRulersTickEveryQuarterAndLabelEveryInch) {
  View(0, 1, 0);
  Repaint();
  ASSERT_GT(ruler_h, 0);
  RECT t = Tablet();
  EXPECT_EQ(t.left, ruler_w);
  EXPECT_EQ(t.top, ruler_h);
  int32_t inc_h = 0, inc_v = 0;
  int16_t ascent = SmallAscent();
  reasonable_incr(&inc_h, &inc_v, ascent);
  EXPECT_EQ(inc_h, 1000) << "one inch at " << _SYS_METRICS.dpi_h << " pixels per inch";
  EXPECT_EQ(inc_v, 1000);
  // The band's bottom edge is its last row.
  EXPECT_TRUE(Ink(ruler_w + 10, ruler_h - 1));
  EXPECT_EQ(Pixel(ruler_w + 10, ruler_h), kWhite) << "the tablet";
  const int major = ruler_h * 3 / 4, half = ruler_h / 2, quarter = ruler_h / 4;
  for (int16_t inch = 0; inch < 4; inch++) {
    int16_t x = (int16_t)(inch * 1000);
    int16_t h = Device(POINT{0, x}).h;
    // Ticks hang from the band's bottom edge.
    EXPECT_EQ(RunUp(h, ruler_h), major + 1) << inch;
    EXPECT_EQ(RunUp(Device(POINT{0, (int16_t)(x + 500)}).h, ruler_h), half + 1) << inch;
    EXPECT_EQ(RunUp(Device(POINT{0, (int16_t)(x + 250)}).h, ruler_h), quarter + 1) << inch;
    EXPECT_EQ(RunUp(Device(POINT{0, (int16_t)(x + 750)}).h, ruler_h), quarter + 1) << inch;
    char label[8];
    snprintf(label, sizeof label, "%d", inch);
    EXPECT_TRUE(ShowsText(label, (int16_t)(h + 3), ascent, ascent)) << "label " << label;
  }
  // The vertical ruler: a major tick with its label at one inch down.
  int16_t v1 = Device(POINT{1000, 0}).v;
  EXPECT_TRUE(LineInk(ruler_w - 2, v1));
  EXPECT_TRUE(LineInk(ruler_w - 1 - major, v1));
}

TEST_F(Paint, TheCornerNamesTheUnitAndCentimetreLabelsCountCentimetres) {
  for (int16_t units : {0, 1}) {
    View(units, 1, 0);
    Repaint();
    POINT c[2] = {{0, 0}, {(int16_t)(ruler_h - 1), (int16_t)(ruler_w - 1)}};
    device_to_world(c, 2);
    int16_t q = (int16_t)((c[1].v - c[0].v) / 8);
    POINT at = Device(POINT{(int16_t)(c[0].v + 4 * q), (int16_t)(c[0].h + q)});
    int rows = ruler_h - 1, right = ruler_w - 1;  // inside the band's edges
    EXPECT_TRUE(ShowsText(units ? "cm." : "in.", at.h, at.v, rows, right)) << units;
    EXPECT_FALSE(ShowsText(units ? "in." : "cm.", at.h, at.v, rows, right)) << units;
  }
  // One centimetre along, the label 1.
  int16_t h = Device(POINT{0, 1000}).h;
  EXPECT_TRUE(ShowsText("1", (int16_t)(h + 3), SmallAscent(), SmallAscent()));
  EXPECT_TRUE(
      ShowsText("2", (int16_t)(Device(POINT{0, 2000}).h + 3), SmallAscent(), SmallAscent()));
}

// The major step: one unit, doubled until the ticks are more than twice
// the text height apart both ways.
struct StepCase {
  const char *name;
  int16_t px_h, px_v;  // pixels per unit
  int16_t min;
  int32_t step;
};
const StepCase step_cases[] = {
    {"normal size", 96, 96, 11, 1000},
    {"just too close", 22, 96, 11, 2000},
    {"just far enough", 23, 23, 11, 1000},
    {"whole page", 8, 8, 11, 4000},
    {"the closer direction counts", 96, 10, 10, 4000},
    {"a tiny view", 1, 1, 10, 32000},
};
OBJECTS_PRINTS_NAME(StepCase)
class Step : public Objects, public ::testing::WithParamInterface<StepCase> {};
TEST_P(Step, DoublesUntilTheTicksAreApart) {
  const StepCase &c = GetParam();
  MAPPING &m = cur_doc->mapping;
  m.extent_h = m.extent_v = 1000;
  m.device_w = c.px_h;
  m.device_h = c.px_v;
  int32_t h = 0, v = 0;
  reasonable_incr(&h, &v, c.min);
  EXPECT_EQ(h, c.step);
  EXPECT_EQ(v, c.step);
}
INSTANTIATE_TEST_SUITE_P(Views, Step, ::testing::ValuesIn(step_cases), OBJECTS_CASE_NAME);

TEST_F(ObjectsDeath, NineDoublingsThatAreNotEnoughAreAnAssertion) {
  MAPPING &m = cur_doc->mapping;
  m.extent_h = m.extent_v = 32000;
  m.device_w = m.device_h = 1;
  int32_t h, v;
  EXPECT_EXIT(reasonable_incr(&h, &v, 10), ::testing::ExitedWithCode(1), "reasonable_incr");
}

TEST_F(Paint, TheLastMajorTickAtThePagesFarEdgeHasNoLabel) {
  View(0, 1, 1);
  Repaint();
  int16_t ascent = SmallAscent();
  int32_t inc_h = 0, inc_v = 0;
  reasonable_incr(&inc_h, &inc_v, ascent);
  int32_t page_w = (int32_t)cur_doc->world.page_width * cur_doc->page_unit_size;
  int32_t last = page_w / inc_h * inc_h;
  ASSERT_EQ(last, page_w) << "the page's width is a whole number of steps";
  int16_t h_last = Device(POINT{0, (int16_t)last}).h;
  int16_t h_before = Device(POINT{0, (int16_t)(last - inc_h)}).h;
  EXPECT_TRUE(
      ShowsText(ruler_label((int16_t)(last - inc_h)), (int16_t)(h_before + 3), ascent, ascent));
  int ink = 0;
  for (int v = 0; v < ascent; v++)
    for (int x = h_last + 2; x < h_last + 12; x++) ink += Ink(x, v);
  EXPECT_EQ(ink, 0) << "no label at the page's far edge";
}

struct LabelCase {
  const char *name;
  int16_t x;
  const char *label;
};
const LabelCase label_cases[] = {
    {"zero", 0, "0"},
    {"one unit", 1000, "1"},
    {"two and a half", 2500, "2.5"},
    {"a half", 500, ".5"},
    {"twelve", 12000, "12"},
    {"a thousandth", 1, ".001"},
    {"largest", 32767, "32.767"},
    {"a quarter", 250, ".25"},
};
OBJECTS_PRINTS_NAME(LabelCase)
class Label : public Objects, public ::testing::WithParamInterface<LabelCase> {};
TEST_P(Label, IsFormattedInUnits) { EXPECT_STREQ(ruler_label(GetParam().x), GetParam().label); }
INSTANTIATE_TEST_SUITE_P(Values, Label, ::testing::ValuesIn(label_cases), OBJECTS_CASE_NAME);

TEST_F(Paint, ARepaintWhilePrintingLeavesTheTabletWhite) {
  View(0, 1, 0);
  Rect(500, 500, 1500, 1500, BRUSH_BLACK);
  select_all();
  Repaint();
  RECT t = Tablet();
  QImage before = Image().copy();
  // The band as the last repaint left it, then one during printing.
  print_mapped = 1;
  Repaint();
  print_mapped = 0;
  int ink = 0;
  for (int v = t.top; v < t.bottom; v++)
    for (int h = t.left; h < t.right; h++) ink += Ink(h, v);
  EXPECT_EQ(ink, 0) << "no objects, no handles";
  EXPECT_EQ(Image().pixel(ruler_w + 5, 1), before.pixel(ruler_w + 5, 1)) << "bands untouched";
}

TEST_F(Paint, HandlesShowExactlyOnceAfterTheWindowIsUncovered) {
  OBJ *r = Rect(1000, 1000, 2000, 2000, BRUSH_HOLLOW);
  obj_select(r, 1);
  Repaint();
  QImage whole = Image().copy();
  // The handle at the top left corner lies partly outside the rectangle.
  RECT box = Device(r->bounds);
  int ink = 0;
  for (int v = box.top - 4; v < box.top; v++)
    for (int h = box.left - 4; h < box.left; h++) ink += Ink(h, v);
  EXPECT_GT(ink, 0) << "the handle is drawn";
  // Uncovering the object, or a strip through one of its handles, gives
  // the same picture: no handle is erased first or drawn twice.
  RECT over = {(int16_t)(box.top - 10), (int16_t)(box.left - 10), (int16_t)(box.bottom + 10),
               (int16_t)(box.right + 10)};
  Repaint(&over);
  EXPECT_TRUE(Image() == whole);
  RECT strip = {(int16_t)(box.top - 1), 0, (int16_t)(box.top + 1), 2000};
  Repaint(&strip);
  EXPECT_TRUE(Image() == whole);
}

TEST_F(Paint, ObjectsOutsideTheDamageKeepTheirPixels) {
  OBJ *a = Rect(500, 500, 1000, 1000, BRUSH_BLACK);
  Rect(3000, 3000, 3500, 3500, BRUSH_BLACK);
  Repaint();
  QImage whole = Image().copy();
  RECT box = Device(a->bounds);
  RECT damage = {(int16_t)(box.top + 2), (int16_t)(box.left + 2), (int16_t)(box.top + 12),
                 (int16_t)(box.left + 12)};
  Repaint(&damage);
  EXPECT_TRUE(Image() == whole);
}

}  // namespace

namespace {

// A full repaint leaves no pixel of what was there before: bands, edges,
// tablet and desk together cover the window.
struct ViewCase {
  const char *name;
  int16_t units, rulers, full, zoom;
};
const ViewCase view_cases[] = {
    {"plain", 0, 0, 0, 1},
    {"rulers", 0, 1, 0, 1},
    {"whole page", 0, 0, 1, 1},
    {"whole page with rulers", 0, 1, 1, 1},
    {"zoom 2 with rulers", 0, 1, 0, 2},
    {"centimetres with rulers", 1, 1, 0, 1},
};
OBJECTS_PRINTS_NAME(ViewCase)
class Cover : public Paint, public ::testing::WithParamInterface<ViewCase> {};
TEST_P(Cover, AFullRepaintPaintsEveryPixel) {
  const ViewCase &c = GetParam();
  cur_doc->zoom = c.zoom;
  View(c.units, c.rulers, c.full);
  Rect(500, 500, 1500, 1500, BRUSH_RISING);
  set_cur_window(cur_doc->win);
  set_clip(cur_doc->win, NULL);
  RECT all;
  get_client_rect(cur_doc->win, &all);
  CBRUSH red = {PATTERN_SOLID, 0x00FF0000u};
  set_pen(&_HOLLOW_PEN);
  set_cbrush(&red);
  draw_rect(&all);
  Repaint();
  int left = 0;
  for (int v = 0; v < all.bottom; v++)
    for (int h = 0; h < all.right; h++) left += Pixel(h, v) == 0xFF0000u;
  EXPECT_EQ(left, 0);
}
INSTANTIATE_TEST_SUITE_P(Views, Cover, ::testing::ValuesIn(view_cases), OBJECTS_CASE_NAME);

TEST_F(Paint, TheRulersReachAsFarAsTheWindowShowsThePage) {
  // A window wider than the paper is on the screen, at zoom 2: the page
  // goes on to the window's edge, and so do the rulers.
  RECT r = {0, 0, 600, 1000};
  move_window(cur_doc->win, &r);
  Pump();
  cur_doc->zoom = 2;
  View(0, 1, 0);
  Repaint();
  RECT t = Tablet();
  ASSERT_GT(t.right, Device(POINT{0, 4500}).h) << "4.5 inches are in view";
  int16_t four = Device(POINT{0, 4000}).h, four_half = Device(POINT{0, 4500}).h;
  EXPECT_EQ(RunUp(four, ruler_h), ruler_h * 3 / 4 + 1);
  EXPECT_EQ(RunUp(four_half, ruler_h), ruler_h / 2 + 1);
  EXPECT_TRUE(ShowsText("4", (int16_t)(four + 3), SmallAscent(), SmallAscent()));
}

}  // namespace
