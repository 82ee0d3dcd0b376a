// Shapes made with the mouse, moves and resizes by dragging, area
// selection and the zoomer: the tracking machine fed the events main_event
// gives it, at world points (10 world units to the pixel).
#include <gtest/gtest.h>

#include <string.h>

#include "drawprog/skscale.h"
#include "drawprog/skwin.h"
#include "track_fixture.h"

namespace {

bool Same(const RECT &a, const RECT &b) {
  return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}
bool Same(POINT a, POINT b) { return a.v == b.v && a.h == b.h; }

// ---- Geometry -----------------------------------------------------------------

struct ArcCase {
  const char *name;
  // Points are given as {v, h} and rectangles as {top, left, bottom, right}, the vertical value
  // first.
  POINT start, end;
  RECT oval;
};
// Each quarter's ellipse is centred on the mixed corner the table names.
const ArcCase arc_cases[] = {
    {"right and down", {100, 200}, {300, 500}, {-100, 200, 300, 800}},
    {"right and up", {300, 200}, {100, 500}, {-100, -100, 300, 500}},
    {"left and down", {100, 500}, {300, 200}, {100, 200, 500, 800}},
    {"left and up", {300, 500}, {100, 200}, {100, -100, 500, 500}},
    {"one point", {100, 100}, {100, 100}, {100, 100, 100, 100}},
};
OBJECTS_PRINTS_NAME(ArcCase)
class ArcRect : public Objects, public ::testing::WithParamInterface<ArcCase> {};
TEST_P(ArcRect, IsTheEllipseOfTheQuarter) {
  // For "right and down" the centre is (100, 500), the v of the start and the h of the end. The
  // half axes are the distances between the ends, 200 and 300, which gives -100 to 300 down and
  // 200 to 800 across. For "right and up" the centre takes the other mix, (100, 200): the v of the
  // end and the h of the start. Equal ends give an empty rectangle at the point.
  const ArcCase &c = GetParam();
  RECT r;
  arc_rect(&r, c.start, c.end);
  EXPECT_EQ(r.top, c.oval.top);
  EXPECT_EQ(r.left, c.oval.left);
  EXPECT_EQ(r.bottom, c.oval.bottom);
  EXPECT_EQ(r.right, c.oval.right);
}
INSTANTIATE_TEST_SUITE_P(Quarters, ArcRect, ::testing::ValuesIn(arc_cases), OBJECTS_CASE_NAME);

TEST_F(Objects, ArcRectsOfEndsFarApartHoldTo16Bits) {
  RECT r;
  // The centre is (0, 30000). The top, 0 - 30000, still fits in 16 bits; the right side would be
  // 60000 and does not.
  arc_rect(&r, POINT{0, 0}, POINT{30000, 30000});
  EXPECT_EQ(r.top, -30000);
  EXPECT_EQ(r.right, 32767) << "2 * 30000 - 0 is held, not wrapped";
}

TEST_F(Objects, TheCornerOfARoundedRectangleIsAQuarterOfTheShorterSide) {
  EXPECT_EQ(corner_size(POINT{0, 0}, POINT{400, 1000}), 100);
  // The points may come in either order: the sides are 1000 and 900, and a quarter of 900 is 225.
  // A side of length zero, as in the next check, gives no corner.
  EXPECT_EQ(corner_size(POINT{1000, 900}, POINT{0, 0}), 225);
  EXPECT_EQ(corner_size(POINT{5, 5}, POINT{5, 500}), 0);
}

// ---- New shapes ---------------------------------------------------------------

struct DrawCase {
  const char *name;
  MENU_TAG tag;
  int16_t type;
};
const DrawCase draw_cases[] = {
    {"rectangle", M_SHAPE_RECT, OBJ_RECT},
    {"rounded rectangle", M_SHAPE_RRECT, OBJ_ROUND_RECT},
    {"oval", M_SHAPE_OVAL, OBJ_OVAL},
    {"arc", M_SHAPE_ARC, OBJ_ARC},
    {"wedge", M_SHAPE_WEDGE, OBJ_WEDGE},
    {"line", M_SHAPE_LINE, OBJ_LINE},
    {"scribble", M_SHAPE_SCRIBBLE, OBJ_SCRIBBLE},
};
OBJECTS_PRINTS_NAME(DrawCase)
class DrawTool : public Track, public ::testing::WithParamInterface<DrawCase> {};
TEST_P(DrawTool, ADragMakesTheShapeSelectsItAndReturnsToThePointer) {
  const DrawCase &c = GetParam();
  // Brush and pen are set before the drag, so the new object has to take its copy from the
  // document's tools.
  cur_doc->tools.brush = BRUSH_GRAY;
  cur_doc->tools.pen.width = 4;
  Tool(c.tag);
  Drag(1000, 1000, 2000, 3000);
  ASSERT_EQ(Count(cur_doc->objs), 1);
  OBJ *obj = cur_doc->objs;
  EXPECT_EQ(obj->type, c.type);
  EXPECT_EQ(cur_doc->cur_obj, obj);
  EXPECT_EQ(obj->pen.width, 4);
  EXPECT_TRUE(Same(obj->bounds, RECT{1000, 1000, 2000, 3000}));
  EXPECT_EQ(obj->sel, 1);
  EXPECT_EQ(HandlesOf(obj), 8);
  EXPECT_EQ(cur_doc->tools.shape, TOOL_POINTER) << "one shape, then the Pointer";
  EXPECT_EQ(track_state.tracking, 0);
  // Ownership passes to the object. If the tracker kept the pointer, a later cancel would drop
  // points the object still uses.
  EXPECT_EQ(track_state.pts, nullptr) << "the point list went to the object";
  // obj_brush gives null for a shape without a fill, and the check is skipped for it.
  if (int16_t *brush = obj_brush(obj)) {
    EXPECT_EQ(*brush, BRUSH_GRAY);
  }
  switch (obj->type) {
  case OBJ_ARC:
  case OBJ_WEDGE: {
    EXPECT_TRUE(Same(obj->u.arc.start, POINT{1000, 1000}));
    EXPECT_TRUE(Same(obj->u.arc.end, POINT{2000, 3000}));
    RECT oval;
    // The stored oval is derived from the two ends, so it must agree with arc_rect whenever they
    // are set.
    arc_rect(&oval, obj->u.arc.start, obj->u.arc.end);
    EXPECT_TRUE(Same(obj->u.arc.oval, oval));
    break;
  }
  case OBJ_ROUND_RECT:
    // The box is 1000 high and 2000 wide, and a quarter of the shorter side is 250.
    EXPECT_EQ(obj->u.round.corner_w, 250);
    EXPECT_EQ(obj->u.round.corner_h, 250);
    break;
  case OBJ_LINE:
    // A line keeps just its two ends; the moves on the way replace the second point and are not
    // collected.
    ASSERT_EQ(obj->u.pts.count, 2);
    EXPECT_TRUE(Same(obj->u.pts.points[0], POINT{1000, 1000}));
    EXPECT_TRUE(Same(obj->u.pts.points[1], POINT{2000, 3000}));
    break;
  case OBJ_SCRIBBLE:
    // From where the pen went down through every move.
    ASSERT_EQ(obj->u.pts.count, 5);
    // Drag gives one press, three moves on the way and one move to the end, which makes five
    // points. The release comes at the place of the last move and adds none.
    EXPECT_TRUE(Same(obj->u.pts.points[0], POINT{1000, 1000}));
    EXPECT_TRUE(Same(obj->u.pts.points[4], POINT{2000, 3000}));
    break;
  default: break;
  }
}
INSTANTIATE_TEST_SUITE_P(Tools, DrawTool, ::testing::ValuesIn(draw_cases), OBJECTS_CASE_NAME);

TEST_F(Track, AClickWithTheRectangleToolMakesTheMinimumSize) {
  Tool(M_SHAPE_RECT);
  Click(2000, 2000);
  ASSERT_EQ(Count(cur_doc->objs), 1);
  const RECT b = cur_doc->objs->bounds;
  EXPECT_EQ(b.right - b.left, 120) << "12 pixels of 10 units";
  EXPECT_EQ(b.bottom - b.top, 120);
  EXPECT_EQ(cur_doc->tools.shape, TOOL_POINTER);
}

TEST_F(Track, AToolChosenWithControlStays) {
  Tool(M_SHAPE_LINE, 1);
  Drag(100, 100, 500, 500);
  Drag(600, 600, 900, 900);
  EXPECT_EQ(Count(cur_doc->objs), 2);
  EXPECT_EQ(cur_doc->tools.shape, TOOL_LINE);
  // New objects go to the end of the list, so the second line is objs->next.
  EXPECT_EQ(cur_doc->objs->next->sel, 1);
  EXPECT_EQ(cur_doc->objs->sel, 0) << "each new shape replaces the selection";
}

TEST_F(Track, ABentLineIsEnteredByClicksAndClosedByADoubleClick) {
  // Just one end gets an arrow head, so a mix-up of start and end would show in the checks below.
  cur_doc->tools.arrow_end = ARROW_HEAD;
  Tool(M_SHAPE_BENT);
  Click(1000, 1000);
  EXPECT_EQ(track_state.poly_open, 1);
  EXPECT_EQ(track_state.tracking, 1) << "the segment to the mouse follows it between clicks";
  Move(1500, 2000);
  Click(1500, 2000);
  // Double presses twice at the same place, yet that place counts once: the points are (1000,
  // 1000), (1500, 2000) and (1000, 3000). The second press closes the line.
  Double(1000, 3000);
  ASSERT_EQ(Count(cur_doc->objs), 1);
  OBJ *bent = cur_doc->objs;
  EXPECT_EQ(bent->type, OBJ_BENT_LINE);
  ASSERT_EQ(bent->u.pts.count, 3);
  EXPECT_TRUE(Same(bent->u.pts.points[2], POINT{1000, 3000}));
  EXPECT_EQ(bent->u.pts.arrow_end, ARROW_HEAD);
  EXPECT_EQ(bent->u.pts.arrow_start, ARROW_NONE);
  EXPECT_EQ(track_state.poly_open, 0);
  EXPECT_EQ(track_state.tracking, 0);
}

TEST_F(Track, APolygonTakesTheFillOfTheTools) {
  cur_doc->tools.brush = BRUSH_BLACK;
  Tool(M_SHAPE_POLYGON);
  Click(1000, 1000);
  Click(2000, 1000);
  Double(2000, 2000);
  ASSERT_EQ(Count(cur_doc->objs), 1);
  EXPECT_EQ(cur_doc->objs->type, OBJ_POLYGON);
  // One point for each place clicked; the first is not repeated at the end to close the figure.
  EXPECT_EQ(cur_doc->objs->u.pts.count, 3);
  EXPECT_EQ(cur_doc->objs->u.pts.brush, BRUSH_BLACK);
}

TEST_F(Track, OneClickAndADoubleClickAtTheSamePlaceMakeNothing) {
  for (MENU_TAG tag : {M_SHAPE_BENT, M_SHAPE_POLYGON}) {
    SCOPED_TRACE(tag);
    Tool(tag);
    // Three presses in all, but at one place, so the list holds one point and is thrown away. The
    // state must be clean again for the next tool of the loop.
    Click(1000, 1000);
    Double(1000, 1000);
    EXPECT_EQ(cur_doc->objs, nullptr);
    EXPECT_EQ(track_state.pts, nullptr);
    EXPECT_EQ(track_state.tracking, 0);
    EXPECT_EQ(track_state.poly_open, 0);
  }
}

TEST_F(Track, AScribbleOfOnePointMakesNothing) {
  Tool(M_SHAPE_SCRIBBLE);
  Click(1000, 1000);
  EXPECT_EQ(cur_doc->objs, nullptr);
}

TEST_F(Track, PointListsGrowBy50AndStopAt8000) {
  Tool(M_SHAPE_SCRIBBLE);
  Down(0, 0);
  // The press is the first point and the 49 moves bring the list to 50, which fills the first
  // block exactly.
  for (int16_t i = 1; i < 50; i++) Move(i, 0);
  EXPECT_EQ(track_state.count, 50);
  EXPECT_EQ(track_state.capacity, 50);
  Move(50, 0);
  EXPECT_EQ(track_state.count, 51);
  EXPECT_EQ(track_state.capacity, 100) << "the 51st point grows the list to 100";
  Move(50, 0);
  EXPECT_EQ(track_state.count, 51) << "a point equal to the last is not added";
  // Neighbouring points differ, so none is dropped as a repeat: (3999, 0) is followed by (0, 1).
  // The 8049 moves on top of 51 points would make 8100, and the last 100 are refused.
  for (int16_t i = 51; i < 8100; i++) Move(i % 4000, (int16_t)(i / 4000));
  EXPECT_EQ(track_state.count, MAX_POLY_POINTS);
  EXPECT_EQ(track_state.capacity, MAX_POLY_POINTS);
  // The release is at a new place, but the full list takes no more; the drag still ends in an
  // object.
  Up(0, 9);
  ASSERT_EQ(Count(cur_doc->objs), 1);
  EXPECT_EQ(cur_doc->objs->u.pts.count, MAX_POLY_POINTS) << "as many as a drawing file holds";
}

TEST_F(Track, APointListWithoutMemoryIsReportedAndMakesNothing) {
  Tool(M_SHAPE_SCRIBBLE);
  HeapFaults::Install();
  HeapFaults::fail_all = true;
  // With no list to write to, the moves and the release that follow the failed press must still
  // pass without making an object.
  Drag(100, 100, 900, 900);
  HeapFaults::Remove();
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes.front().find("initial Out of memory - 50 pts"), std::string::npos)
      << boxes.front();
  EXPECT_EQ(cur_doc->objs, nullptr);
}

TEST_F(Track, ANewShapeWithAToolSnapsToTheGrid) {
  cur_doc->world.snap_on = 1;  // 1/8 inch: 125 units
  Tool(M_SHAPE_LINE);
  // Each coordinate goes to the nearest multiple of 125, up or down: 1010 and 990 both become
  // 1000, 1990 becomes 2000 and 3040 becomes 3000, since 24 * 125 is nearer than 25 * 125.
  Drag(1010, 990, 1990, 3040);
  ASSERT_EQ(Count(cur_doc->objs), 1);
  EXPECT_TRUE(Same(cur_doc->objs->u.pts.points[0], POINT{1000, 1000}));
  EXPECT_TRUE(Same(cur_doc->objs->u.pts.points[1], POINT{2000, 3000}));
}

TEST_F(Track, TheSecondButtonDrawsNothing) {
  Tool(M_SHAPE_RECT);
  Mouse(E_MOUSE_DOWN, 100, 100, 0, 0, 1);
  Move(500, 500);
  Mouse(E_MOUSE_UP, 500, 500, 0, 0, 1);
  EXPECT_EQ(cur_doc->objs, nullptr);
  EXPECT_EQ(track_state.tracking, 0);
}

// ---- Moving and resizing ----------------------------------------------------------

TEST_F(Track, APressThatSelectsShowsNoOutlineUntilTheMouseMoves) {
  OBJ *r = Rect(1000, 1000, 2000, 2000);
  // A press on an object not yet selected selects it and leaves the drag pending; tracking starts
  // with the first move that covers some distance. A press on an object already selected starts
  // tracking at once.
  Down(1500, 1500);
  EXPECT_EQ(r->sel, 1);
  EXPECT_EQ(track_state.drag_pending, 1);
  EXPECT_EQ(track_state.tracking, 0);
  Move(1500, 1500);  // no way gone yet
  EXPECT_EQ(track_state.tracking, 0);
  Up(1500, 1500);
  EXPECT_TRUE(Same(r->bounds, RECT{1000, 1000, 2000, 2000})) << "a click only selects";
  EXPECT_EQ(r->sel, 1);
  // On the selected object the outline is there at once.
  Down(1500, 1500);
  EXPECT_EQ(track_state.tracking, 1);
  EXPECT_EQ(track_state.drag_pending, 0);
  // The outline is the object's own box.
  EXPECT_TRUE(Same(track_state.fixed_pt, POINT{1000, 1000}));
  // During a move these two points hold opposite corners of the box, not the place of the mouse,
  // which is at (1500, 1500).
  EXPECT_TRUE(Same(track_state.last_pt, POINT{2000, 2000}));
  Up(1500, 1500);
}

TEST_F(Track, DraggingAnObjectMovesIt) {
  OBJ *r = Rect(1000, 1000, 2000, 2000);
  // The mouse goes 300 down and 600 across, and both corners of the box go with it. The object was
  // not selected before, so the drag also passes through the pending state.
  Drag(1500, 1500, 1800, 2100);
  EXPECT_TRUE(Same(r->bounds, RECT{1300, 1600, 2300, 2600}));
  EXPECT_EQ(r->sel, 1);
  EXPECT_EQ(HandlesOf(r), 8);
  EXPECT_EQ(cur_doc->changed, 1);
  EXPECT_EQ(track_state.tracking, 0);
}

TEST_F(Track, AMoveOfOneUnitGoesNowhere) {
  OBJ *r = Rect(1000, 1000, 2000, 2000);
  obj_select(r, 0);
  // One unit is a tenth of a pixel. So small a way counts as none, and the object keeps its place
  // exactly.
  Drag(1500, 1500, 1501, 1499);
  EXPECT_TRUE(Same(r->bounds, RECT{1000, 1000, 2000, 2000}));
}

struct HandleCase {
  const char *name;
  int16_t v, h;        // where the handle is
  int16_t to_v, to_h;  // where it is dragged
  // The result stays ordered, top above bottom and left before right. Dragging the bottom-right
  // handle to (500, 500) crosses the fixed corner (1000, 1000), so that corner becomes the
  // bottom-right one. In the last case the handle ends one unit from the opposite corner, and the
  // rectangle keeps its old size rather than collapse.
  RECT out;
};
// The rectangle (1000, 1000)-(2000, 3000).
const HandleCase handle_cases[] = {
    {"top-left", 1000, 1000, 500, 600, {500, 600, 2000, 3000}},
    {"top middle changes only the height", 1000, 2000, 500, 2600, {500, 1000, 2000, 3000}},
    {"right middle changes only the width", 1500, 3000, 1900, 3500, {1000, 1000, 2000, 3500}},
    {"bottom middle", 2000, 2000, 2500, 200, {1000, 1000, 2500, 3000}},
    {"left middle", 1500, 1000, 100, 400, {1000, 400, 2000, 3000}},
    {"bottom-right past the far corner", 2000, 3000, 500, 500, {500, 500, 1000, 1000}},
    {"a corner onto the opposite one", 2000, 3000, 1001, 999, {1000, 1000, 2000, 3000}},
};
OBJECTS_PRINTS_NAME(HandleCase)
class HandleDrag : public Track, public ::testing::WithParamInterface<HandleCase> {};
TEST_P(HandleDrag, Resizes) {
  const HandleCase &c = GetParam();
  OBJ *r = Rect(1000, 1000, 2000, 3000);
  // Selected first, so that the press meets a handle and does not count as a press on the body.
  obj_select(r, 0);
  Drag(c.v, c.h, c.to_v, c.to_h);
  EXPECT_EQ(r->bounds.top, c.out.top);
  EXPECT_EQ(r->bounds.left, c.out.left);
  EXPECT_EQ(r->bounds.bottom, c.out.bottom);
  EXPECT_EQ(r->bounds.right, c.out.right);
  EXPECT_EQ(HandlesOf(r), 8);
}
INSTANTIATE_TEST_SUITE_P(Handles, HandleDrag, ::testing::ValuesIn(handle_cases), OBJECTS_CASE_NAME);

TEST_F(Track, AResizeScalesTheShapeInside) {
  OBJ *line = Points(OBJ_LINE, {{1000, 1000}, {2000, 3000}});
  obj_select(line, 0);
  Drag(2000, 3000, 3000, 5000);  // bottom-right handle: twice the size
  // The top-left corner is fixed and the box grows from 1000 by 2000 to 2000 by 4000. Each point
  // keeps its relative place, so the one at the fixed corner stays.
  EXPECT_TRUE(Same(line->u.pts.points[0], POINT{1000, 1000}));
  EXPECT_TRUE(Same(line->u.pts.points[1], POINT{3000, 5000}));
}

TEST_F(Track, TextIsNotResizedByItsHandlesButMoves) {
  OBJ *text = Text(POINT{2000, 1000}, "Handles");
  obj_select(text, 0);
  // A copy, to compare with after the object has moved.
  const RECT b = text->bounds;
  Drag(b.bottom, b.right, (int16_t)(b.bottom + 500), (int16_t)(b.right + 500));
  EXPECT_TRUE(Same(text->bounds, b));
  EXPECT_EQ(track_state.tracking, 0);
  // The middle of the box is away from the corner handle, so this press starts a move. The anchor
  // goes along with the box, from (2000, 1000) to (2300, 1400).
  int16_t mid_v = (int16_t)((b.top + b.bottom) / 2), mid_h = (int16_t)((b.left + b.right) / 2);
  Drag(mid_v, mid_h, (int16_t)(mid_v + 300), (int16_t)(mid_h + 400));
  EXPECT_EQ(text->u.text.anchor.v, 2300);
  EXPECT_EQ(text->u.text.anchor.h, 1400);
  EXPECT_EQ(text->bounds.right - text->bounds.left, b.right - b.left);
}

TEST_F(Track, DraggingOverEmptySpaceSelectsTheObjectsInside) {
  OBJ *a = Rect(1000, 1000, 1500, 1500), *b = Rect(2000, 2000, 2500, 2500);
  OBJ *c = Rect(2000, 2000, 4000, 4000);  // not wholly inside
  // The area runs from 500 to 3000 both ways. The third rectangle begins inside it but reaches
  // 4000, and touching the area is not enough.
  Drag(500, 500, 3000, 3000);
  EXPECT_EQ(a->sel, 1);
  EXPECT_EQ(b->sel, 1);
  EXPECT_EQ(c->sel, 0);
  EXPECT_EQ(cur_doc->nsel, 2);
}

TEST_F(Track, EachDragShowsItsCursorAndGivesTheToolsBack) {
  OBJ *r = Rect(1000, 1000, 2000, 2000);
  obj_select(r, 0);
  const int16_t before = get_cursor(cur_doc->win);
  struct {
    const char *name;
    MENU_TAG tool;
    int16_t v, h, cursor;
  } drags[] = {
      {"a handle", M_SHAPE_POINTER, 2000, 2000, 11},
      {"a move", M_SHAPE_POINTER, 1500, 1500, 12},
      {"a new shape", M_SHAPE_OVAL, 3000, 3000, 13},
      {"an area", M_SHAPE_POINTER, 4000, 4000, 14},
  };
  // The drags build on one another. The first resizes the rectangle to 1000-2300, the second moves
  // it to 1300-2600, so the oval at 3000 and the area at 4000 both start on empty space.
  for (const auto &d : drags) {
    SCOPED_TRACE(d.name);
    Tool(d.tool);
    // Selected again for each drag, since a new shape or an area replaces the selection; the first
    // drag needs the handle at (2000, 2000).
    obj_select(r, 0);
    Down(d.v, d.h);
    Move((int16_t)(d.v + 300), (int16_t)(d.h + 300));
    ASSERT_EQ(track_state.tracking, 1);
    EXPECT_EQ(get_cursor(cur_doc->win), d.cursor);
    DRAW_TOOLS during;
    get_draw_tools(&during);
    // An outline drawn in XOR mode vanishes when drawn a second time, so it can follow the mouse
    // without repainting the drawing. Left set after the drag, the mode would spoil ordinary
    // drawing.
    EXPECT_EQ(during.mode, DRAW_XOR);
    Up((int16_t)(d.v + 300), (int16_t)(d.h + 300));
    EXPECT_EQ(get_cursor(cur_doc->win), before);
    DRAW_TOOLS after;
    get_draw_tools(&after);
    EXPECT_NE(after.mode, DRAW_XOR) << "the window's tools come back";
  }
}

// ---- Drags given up ------------------------------------------------------------------

TEST_F(Track, ACommandInTheMiddleOfADragEndsIt) {
  Tool(M_SHAPE_RECT);
  Down(1000, 1000);
  Move(2000, 2000);
  ASSERT_EQ(track_state.tracking, 1);
  // The drag is given up before the command is carried out, and the release arrives later with
  // nothing to finish.
  do_menu(cur_doc->win, M_OPT_REDRAW, 0, 0);
  EXPECT_EQ(track_state.tracking, 0);
  Up(2000, 2000);
  EXPECT_EQ(cur_doc->objs, nullptr) << "the release of a drag given up makes nothing";
}

TEST_F(Track, ADeletedObjectEndsTheDragThatHeldIt) {
  OBJ *r = Rect(1000, 1000, 2000, 2000);
  obj_select(r, 0);
  Down(1500, 1500);
  Move(1700, 1700);
  // The tracker holds a plain pointer to the object. obj_del has to end the drag and clear it, or
  // the move and release below would work on an object that is gone.
  ASSERT_EQ(track_state.hit, r);
  obj_del(r, 1);
  EXPECT_EQ(track_state.tracking, 0);
  EXPECT_EQ(track_state.hit, nullptr);
  Move(1800, 1800);
  Up(1800, 1800);
  EXPECT_EQ(cur_doc->objs, nullptr);
}

TEST_F(Track, ABentLineGivenUpDropsItsPoints) {
  Tool(M_SHAPE_BENT);
  Click(1000, 1000);
  Click(1000, 3000);
  ASSERT_EQ(track_state.count, 2);
  track_cancel();
  EXPECT_EQ(track_state.pts, nullptr);
  EXPECT_EQ(track_state.poly_open, 0);
  EXPECT_EQ(track_state.tracking, 0);
  // Had the two earlier points survived the cancel, this would close a line of three. Instead it
  // starts afresh, and both presses fall on one point, too few for a line.
  Double(1000, 4000);
  EXPECT_EQ(Count(cur_doc->objs), 0) << "a new line was started, with one point";
}

// ---- The zoomer -------------------------------------------------------------------------

TEST_F(Track, TheZoomerZoomsInCentredOnThePress) {
  // This replaces the fixed mapping of 10 units to the pixel, because the zoomer sets the window's
  // origin and scale itself.
  set_screen_map();  // the real mapping of the window
  Tool(M_SHAPE_ZOOMER, 1);
  const POINT at = {5000, 4000};
  Down(at.v, at.h);
  Up(at.v, at.h);
  EXPECT_EQ(cur_doc->zoom, 2);
  RECT tablet;
  get_tablet_rect(&tablet, NULL);
  POINT d = at;
  // Converted after the zoom, so the new mapping tells where the pressed point now lies; d is a
  // copy that is overwritten in place.
  world_to_device(&d, 1);
  // Centred up to the 8-pixel grid of the origin.
  EXPECT_NEAR(d.h, (tablet.left + tablet.right) / 2, 8);
  EXPECT_NEAR(d.v, (tablet.top + tablet.bottom) / 2, 8);
  EXPECT_EQ(cur_doc->objs, nullptr);
}

}  // namespace
