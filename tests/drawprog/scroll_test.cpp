// Scrolling and the view commands on the real program: the scroll bars'
// line, page and thumb moves, jumping, zooming in and out, the whole-page
// view and back, rulers, and a change of the window's size.
#include <gtest/gtest.h>

#include "drawprog/skmain.h"
#include "drawprog/skmenu.h"
#include "drawprog/skobj.h"
#include "drawprog/sktrack.h"
#include "drawprog/skwin.h"
#include "platform/internal/surface.h"
#include "platform/internal/wm_auto.h"
#include "platform/pmwin.h"
#include "toolkit/windows/internal.h"
#include "world_fixture.h"

namespace {

POINT ToDevice(POINT p) {
  world_to_device(&p, 1);
  return p;
}

// Within a pixel of a multiple of 8 (the round trip through world units
// may land one pixel off).
bool NearGrid(int x) {
  int r = ((x % 8) + 8) % 8;
  return r <= 1 || r == 7;
}

int16_t ScrollMax(USHORT id) {
  HWND bar = WinWindowFromID(cur_doc->win->frame, id);
  return (int16_t)((ULONG)WinSendMsg(bar, SBM_QUERYRANGE, 0, 0) >> 16);
}
int16_t ScrollPos(USHORT id) {
  return (int16_t)(ULONG)WinSendMsg(WinWindowFromID(cur_doc->win->frame, id), SBM_QUERYPOS, 0, 0);
}

void Scroll(int16_t type, int16_t what, int16_t pos = 0) {
  EVENT ev{};
  ev.type = type;
  ev.u.scroll.what = what;
  ev.u.scroll.pos = pos;
  scroll(&ev);
}

class View : public World {
 protected:
  void SetUp() override {
    World::SetUp();
    ASSERT_TRUE(StartOn(kLetter300));
  }
  static int16_t TabletW() {
    int16_t w, h;
    get_tablet_size(&w, &h);
    return w;
  }
  static int16_t TabletH() {
    int16_t w, h;
    get_tablet_size(&w, &h);
    return h;
  }
  // The page's top-left corner lies a multiple of 8 pixels from the
  // tablet's corner: the origin is on the device grid.
  static void ExpectOnGrid() {
    POINT page = ToDevice(POINT{0, 0});
    int16_t left = cur_doc->rulers_on ? ruler_w : 0, top = cur_doc->rulers_on ? ruler_h : 0;
    EXPECT_TRUE(NearGrid(left - page.h)) << page.h;
    EXPECT_TRUE(NearGrid(top - page.v)) << page.v;
    EXPECT_EQ(ScrollPos(FID_HORZSCROLL), cur_doc->mapping.origin.h);
    EXPECT_EQ(ScrollPos(FID_VERTSCROLL), cur_doc->mapping.origin.v);
  }
  const POINT &Origin() const { return cur_doc->mapping.origin; }
};

TEST_F(View, ALineUpAtTheTopLeavesTheOriginAt0) {
  Scroll(E_VSCROLL, SC_LINE_UP);
  Scroll(E_HSCROLL, SC_LINE_UP);
  EXPECT_EQ(Origin().v, 0);
  EXPECT_EQ(Origin().h, 0);
}

struct StepCase {
  const char *name;
  int16_t type, what;
  int tenths;  // how far the origin moves, in tenths of the tablet
};
const StepCase step_cases[] = {
    {"line down", E_VSCROLL, SC_LINE_DOWN, 1},
    {"line right", E_HSCROLL, SC_LINE_DOWN, 1},
    {"page down", E_VSCROLL, SC_PAGE_DOWN, 10},
    {"page right", E_HSCROLL, SC_PAGE_DOWN, 10},
};
class Steps : public View, public ::testing::WithParamInterface<StepCase> {};
TEST_P(Steps, MoveTheOriginByTheirPartOfTheTabletOnTheGrid) {
  const StepCase &c = GetParam();
  cur_doc->zoom = 4;
  set_screen_map();
  const bool v = c.type == E_VSCROLL;
  const int32_t t = v ? TabletH() : TabletW();
  const int32_t unit = v ? cur_doc->mapping.extent_v / cur_doc->mapping.device_h
                         : cur_doc->mapping.extent_h / cur_doc->mapping.device_w;
  Scroll(c.type, c.what);
  const int16_t moved = v ? Origin().v : Origin().h;
  // Put on the 8-pixel grid: within 4 pixels of the step.
  EXPECT_NEAR(moved, t * c.tenths / 10, 5 * (unit + 1));
  EXPECT_GT(moved, 0);
  ExpectOnGrid();
  // And back up.
  Scroll(c.type, c.what == SC_LINE_DOWN ? SC_LINE_UP : SC_PAGE_UP);
  EXPECT_EQ(v ? Origin().v : Origin().h, 0);
  ExpectOnGrid();
}
INSTANTIATE_TEST_SUITE_P(Codes, Steps, ::testing::ValuesIn(step_cases), [](const auto &info) {
  std::string n;
  for (const char *p = info.param.name; *p; p++) n += *p == ' ' ? '_' : *p;
  return n;
});

TEST_F(View, TheThumbAtTheEndShowsThePagesFarEdgeAtTheTabletsEdge) {
  cur_doc->zoom = 8;
  set_screen_map();
  RECT client;
  get_client_rect(cur_doc->win, &client);
  Scroll(E_HSCROLL, SC_THUMB, ScrollMax(FID_HORZSCROLL));
  Scroll(E_VSCROLL, SC_THUMB, ScrollMax(FID_VERTSCROLL));
  POINT corner = ToDevice(POINT{page_world_height(), page_world_width()});
  // The origin is on the 8-pixel grid: the edge lands within half a step.
  EXPECT_NEAR(corner.h, client.right, 4);
  EXPECT_NEAR(corner.v, client.bottom, 4);
  ExpectOnGrid();
  // A thumb beyond the range goes no further.
  const POINT end = Origin();
  Scroll(E_HSCROLL, SC_THUMB, 32000);
  EXPECT_EQ(Origin().h, end.h);
  // A line down at the end does not move the view back up.
  Scroll(E_VSCROLL, SC_LINE_DOWN);
  EXPECT_EQ(Origin().v, end.v);
  Scroll(E_VSCROLL, SC_PAGE_DOWN);
  EXPECT_GE(Origin().v, end.v - 8 * cur_doc->mapping.extent_v / cur_doc->mapping.device_h);
}

TEST_F(View, ThumbTrackingAloneMovesNothing) {
  cur_doc->zoom = 4;
  set_screen_map();
  Scroll(E_VSCROLL, SC_THUMBTRACK, 3000);
  EXPECT_EQ(Origin().v, 0);
}

TEST_F(View, AJumpCentresTheViewOnAPoint) {
  cur_doc->zoom = 4;
  set_screen_map();
  const POINT at = {5000, 4000};
  jump(1, at, 1);
  RECT tablet;
  get_tablet_rect(&tablet, NULL);
  POINT d = ToDevice(at);
  EXPECT_NEAR(d.h, (tablet.left + tablet.right) / 2, 5);
  EXPECT_NEAR(d.v, (tablet.top + tablet.bottom) / 2, 5);
  ExpectOnGrid();
}

TEST_F(View, ZoomInStepsThrough16AndThenDoesNothing) {
  for (int16_t want : {2, 4, 8, 16, 16}) {
    do_menu(cur_doc->win, M_OPT_ZOOM_IN, 0, 0);
    EXPECT_EQ(cur_doc->zoom, want);
    EXPECT_EQ(cur_doc->scale_num, want);
  }
  do_menu(cur_doc->win, M_OPT_ZOOM_OUT, 0, 0);
  EXPECT_EQ(cur_doc->zoom, 8);
  do_menu(cur_doc->win, M_OPT_NORMAL, 0, 0);
  EXPECT_EQ(cur_doc->zoom, 1);
}

TEST_F(View, ZoomInFromTheWholePageOnlyLeavesIt) {
  cur_doc->zoom = 4;
  set_screen_map();
  do_menu(cur_doc->win, M_OPT_FULL_VIEW, 0, 0);
  ASSERT_EQ(cur_doc->full_view, 1);
  do_menu(cur_doc->win, M_OPT_ZOOM_IN, 0, 0);
  EXPECT_EQ(cur_doc->full_view, 0);
  EXPECT_EQ(cur_doc->zoom, 4);
}

TEST_F(View, FullViewThenPreviousViewReturnsToTheSameOrigin) {
  cur_doc->zoom = 4;
  set_screen_map();
  Scroll(E_VSCROLL, SC_PAGE_DOWN);
  Scroll(E_HSCROLL, SC_PAGE_DOWN);
  const POINT before = Origin();
  ASSERT_GT(before.v, 0);
  do_menu(cur_doc->win, M_OPT_FULL_VIEW, 0, 0);
  EXPECT_EQ(Origin().v, 0);
  EXPECT_EQ(Origin().h, 0);
  do_menu(cur_doc->win, M_OPT_FULL_VIEW, 0, 0);
  EXPECT_EQ(cur_doc->full_view, 0);
  EXPECT_EQ(Origin().v, before.v);
  EXPECT_EQ(Origin().h, before.h);
}

TEST_F(View, RulersKeepTheOriginAndMoveThePage) {
  cur_doc->zoom = 2;
  set_screen_map();
  Scroll(E_VSCROLL, SC_PAGE_DOWN);
  const POINT before = Origin();
  do_menu(cur_doc->win, M_OPT_RULER, 0, 0);
  EXPECT_EQ(cur_doc->rulers_on, 1);
  EXPECT_NEAR(Origin().v, before.v, 8 * cur_doc->mapping.extent_v / cur_doc->mapping.device_h);
  POINT d = ToDevice(Origin());
  EXPECT_NEAR(d.h, ruler_w, 1);
  EXPECT_NEAR(d.v, ruler_h, 1);
  ExpectOnGrid();
}

TEST_F(View, AScrollKeepsTheCaretAtTheEndOfTheTextBeingTyped) {
  cur_doc->zoom = 4;
  set_screen_map();
  do_menu(cur_doc->win, M_SHAPE_TEXT, 0, 0);
  const POINT at = {1000, 1000};
  start_text(at);
  EVENT key{};
  key.type = E_CHAR;
  key.u.key.ch = 'a';
  do_char(&key);
  Scroll(E_VSCROLL, SC_LINE_DOWN);
  ASSERT_GT(Origin().v, 0);
  POINT end = ToDevice(POINT{at.v, cur_doc->cur_obj->bounds.right});
  EXPECT_EQ(cur_doc->win->caret.h, end.h);
  EXPECT_NE(cur_doc->win->caret.height, 0);
  EXPECT_EQ(cur_doc->typing, 1);
}

TEST_F(View, ASmallerWindowKeepsTheOriginOnThePage) {
  cur_doc->zoom = 2;
  set_screen_map();
  Scroll(E_HSCROLL, SC_THUMB, ScrollMax(FID_HORZSCROLL));
  const int16_t wide_max = ScrollMax(FID_HORZSCROLL);
  // The client area at its place, 200 pixels wider.
  RECT place = ClientPlace(cur_doc->win);
  place.right = (int16_t)(place.right + 200);
  move_window(cur_doc->win, &place);
  Pump();
  EXPECT_LT(ScrollMax(FID_HORZSCROLL), wide_max) << "a wider tablet needs less scrolling";
  EXPECT_LE(Origin().h, ScrollMax(FID_HORZSCROLL));
  POINT far = ToDevice(POINT{0, page_world_width()});
  RECT now;
  get_client_rect(cur_doc->win, &now);
  EXPECT_GE(far.h, now.right - 4) << "no desk beyond the page's far edge";
  ExpectOnGrid();
}

// The window's pixels now.
QImage Shot() {
  const PmSurface *surface = PmWindowSurface(cur_doc->win->hwnd);
  return surface ? surface->image.copy() : QImage();
}

TEST_F(View, AWindowGrownAtTheFarEndIsPaintedAsARedrawPaintsIt) {
  // A rectangle near the page's left edge, the view scrolled to the right
  // end, then the window widened so that the origin must come back.
  OBJ t{};
  t.type = OBJ_RECT;
  t.pen = _BLACK_PEN;
  t.bounds = RECT{1000, 1000, 1500, 2000};
  ASSERT_NE(obj_new(&t, 0, 0), nullptr);
  Scroll(E_HSCROLL, SC_THUMB, ScrollMax(FID_HORZSCROLL));
  Pump();
  RECT place = ClientPlace(cur_doc->win);
  place.right = (int16_t)(place.right + 150);
  move_window(cur_doc->win, &place);
  Pump();
  const QImage grown = Shot();
  ASSERT_FALSE(grown.isNull());
  invalidate_rect(cur_doc->win, NULL);
  Pump();
  EXPECT_TRUE(grown == Shot()) << "the drawing shows once, where a full repaint puts it";
}

}  // namespace
