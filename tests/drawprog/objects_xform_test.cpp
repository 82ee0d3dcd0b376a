// Transforms, flips, stacking order and the Layout alignments: what the
// pixels cannot show (end points of a mirrored wedge, boxes of no width,
// the order of edges far apart), and the commands' effect on the records.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include "drawprog/skobj.h"
#include "drawprog/sktrack.h"
#include "drawprog/skwin.h"
#include "objects_fixture.h"

namespace {

// Compares field by field, so that a test can check a whole box in one expectation. A failure
// tells only that the boxes differ, not which edge.
bool Same(const RECT &a, const RECT &b) {
  return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}
bool Same(POINT a, POINT b) { return a.v == b.v && a.h == b.h; }

// ---- scale_point ---------------------------------------------------------------

struct ScaleCase {
  const char *name;
  POINT p, a, c, e, g;  // (v, h) each
  POINT out;
  bool changed;
};
// Each coordinate goes through new corner + (p - old corner) * new size / old size. In the doubled
// case v is 100 + (150 - 100) * 100 / 50 = 200 and h is 200 + (250 - 200) * 160 / 80 = 300.
// Mirrored, h is 20 + (30 - 100) * 1 / -1 = 90. A zero in either old size leaves both coordinates
// alone, not just the one it belongs to.
const ScaleCase scale_cases[] = {
    {"a move", {150, 250}, {100, 200}, {300, 500}, {50, 80}, {50, 80}, {350, 550}, true},
    {"doubled about the corner",
     {150, 250},
     {100, 200},
     {100, 200},
     {50, 80},
     {100, 160},
     {200, 300},
     true},
    {"mirrored across", {10, 30}, {0, 100}, {0, 20}, {1, -1}, {1, 1}, {10, 90}, true},
    {"quotient truncated toward zero", {1, -1}, {0, 0}, {0, 0}, {3, 3}, {1, 1}, {0, 0}, true},
    {"no width: untouched",
     {150, 250},
     {100, 200},
     {300, 500},
     {50, 0},
     {50, 80},
     {150, 250},
     false},
    {"no height: untouched",
     {150, 250},
     {100, 200},
     {300, 500},
     {0, 80},
     {50, 80},
     {150, 250},
     false},
    // 30000 * 30000 passes 32 bits; the result is held at the edge of 16.
    {"a product past 32 bits", {0, 30000}, {0, 0}, {0, 0}, {1, 1}, {1, 30000}, {0, 32767}, true},
};
OBJECTS_PRINTS_NAME(ScaleCase)
class ScalePoint : public Objects, public ::testing::WithParamInterface<ScaleCase> {};
TEST_P(ScalePoint, MapsFromTheOldBoxToTheNew) {
  const ScaleCase &c = GetParam();
  cur_doc->changed = 0;
  // A copy, because scale_point writes its result into the point it is given and the case is
  // const.
  POINT p = c.p;
  scale_point(&p, c.a, c.c, c.e, c.g);
  EXPECT_EQ(p.v, c.out.v);
  EXPECT_EQ(p.h, c.out.h);
  EXPECT_EQ(cur_doc->changed, c.changed ? 1 : 0);
}
INSTANTIATE_TEST_SUITE_P(Points, ScalePoint, ::testing::ValuesIn(scale_cases), OBJECTS_CASE_NAME);

// ---- transform --------------------------------------------------------------------

TEST_F(Objects, AnObjectWithABoxOfNoWidthIsNotChanged) {
  OBJ *line = Points(OBJ_LINE, {{500, 300}, {900, 300}});  // vertical: no width
  // The test means nothing unless the box really has no width, so this is checked before the
  // transform.
  ASSERT_EQ(line->bounds.left, line->bounds.right);
  const RECT before = line->bounds;
  // Its box doubled: the width 0 leaves every coordinate where it was.
  RECT b = line->bounds;
  // Asks for twice the height, 400 to 800, and a width of 40. The height alone could be scaled,
  // yet it stays too.
  transform(line, POINT{b.top, b.left}, POINT{b.top, b.left}, POINT{(int16_t)(b.bottom - b.top), 0},
            POINT{(int16_t)(2 * (b.bottom - b.top)), 40}, 0);
  EXPECT_TRUE(Same(line->bounds, before));
  EXPECT_TRUE(Same(line->u.pts.points[0], POINT{500, 300}));
  EXPECT_TRUE(Same(line->u.pts.points[1], POINT{900, 300}));
}

TEST_F(Objects, AResizeScalesThePointsAndTheBox) {
  OBJ *bent = Points(OBJ_BENT_LINE, {{100, 100}, {300, 200}, {100, 300}});
  // Box (100, 100)-(300, 300) to (1000, 2000)-(1100, 2400).
  transform(bent, POINT{100, 100}, POINT{1000, 2000}, POINT{200, 200}, POINT{100, 400}, 1);
  EXPECT_TRUE(Same(bent->u.pts.points[0], POINT{1000, 2000}));
  // The middle point: v is 1000 + (300 - 100) * 100 / 200 = 1100, and h is 2000 + (200 - 100) *
  // 400 / 200 = 2200. The height halves while the width doubles.
  EXPECT_TRUE(Same(bent->u.pts.points[1], POINT{1100, 2200}));
  EXPECT_TRUE(Same(bent->u.pts.points[2], POINT{1000, 2400}));
  EXPECT_TRUE(Same(bent->bounds, RECT{1000, 2000, 1100, 2400}));
  EXPECT_GT(bent->inval.right, bent->bounds.right) << "inval follows the new box";
}

TEST_F(Objects, AGroupTransformsItsChildrenAndTakesTheirBox) {
  OBJ *a = Rect(0, 0, 100, 100), *b = Rect(200, 200, 300, 400);
  SelectOnly({a, b});
  obj_group();
  // The group has taken the place of both rectangles, so it is the only object and heads the list.
  OBJ *g = cur_doc->objs;
  ASSERT_EQ(g->type, OBJ_GROUP);
  // Old and new size are equal, so this is a pure move by 1000 both ways. The children hold page
  // coordinates, not ones relative to the group, and so must move with it.
  transform(g, POINT{0, 0}, POINT{1000, 1000}, POINT{300, 400}, POINT{300, 400}, 1);
  EXPECT_TRUE(Same(g->u.group.children->bounds, RECT{1000, 1000, 1100, 1100}));
  EXPECT_TRUE(Same(g->u.group.children->next->bounds, RECT{1200, 1200, 1300, 1400}));
  EXPECT_TRUE(Same(g->bounds, RECT{1000, 1000, 1300, 1400}));
}

using ObjectsDeath = Objects;
TEST_F(ObjectsDeath, TransformingAHandleOrAnUnknownTypeIsAnAssertion) {
  OBJ *r = Rect(0, 0, 100, 100);
  SelectOnly({r});
  OBJ *h = cur_doc->handles;
  POINT one = {1, 1};
  // EXPECT_EXIT runs the call in a child process, which leaves the drawing here intact for the
  // second check. The text is matched against what the child writes to stderr.
  EXPECT_EXIT(transform(h, one, one, one, one, 0), ::testing::ExitedWithCode(1), "transform 1");
  OBJ t;
  memset(&t, 0, sizeof t);
  // A record on the stack, in no list, is enough here: the type alone leads to the assertion.
  t.type = OBJ_UNUSED;
  EXPECT_EXIT(transform(&t, one, one, one, one, 0), ::testing::ExitedWithCode(1), "transform 2");
}

// ---- Flips ------------------------------------------------------------------------

TEST_F(Objects, FlippingAWedgeMirrorsItInItsBoxAndSwapsItsEnds) {
  // The quarter from the top of the ellipse to its left end: centre
  // (1000, 2000), counter-clockwise from (500, 2000) to (1000, 1000).
  OBJ t;
  memset(&t, 0, sizeof t);
  t.type = OBJ_WEDGE;
  t.pen = _BLACK_PEN;
  t.u.arc.oval = RECT{500, 1000, 1500, 3000};
  t.u.arc.start = POINT{500, 2000};
  t.u.arc.end = POINT{1000, 1000};
  // The box is that of the quarter, not of the whole ellipse, so the mirror line is the middle of
  // the box and the ellipse itself moves.
  t.bounds = RECT{500, 1000, 1000, 2000};  // the quarter's box
  OBJ *w = obj_new(&t, 0, 0);
  SelectOnly({w});
  hflip();
  // Mirrored about h = 1500 (left 1000 + right 2000): the top of the
  // ellipse goes to h 1000, its left end to h 2000, and the ends swap so
  // that the wedge still runs counter-clockwise: from the right end of the
  // mirrored ellipse to its top.
  EXPECT_TRUE(Same(w->u.arc.start, POINT{1000, 2000}));
  EXPECT_TRUE(Same(w->u.arc.end, POINT{500, 1000}));
  // With h becoming 3000 - h, the left side 1000 goes to 2000 and the right side 3000 to 0. The
  // sides trade places so that left stays below right.
  EXPECT_TRUE(Same(w->u.arc.oval, RECT{500, 0, 1500, 2000}));
  EXPECT_TRUE(Same(w->bounds, RECT{500, 1000, 1000, 2000}));
  EXPECT_EQ(w->sel, 1) << "still selected";
  EXPECT_EQ(HandlesOf(w), 8);
  hflip();
  EXPECT_TRUE(Same(w->u.arc.start, POINT{500, 2000})) << "flipped twice it is as it was";
  EXPECT_TRUE(Same(w->u.arc.end, POINT{1000, 1000}));
  EXPECT_TRUE(Same(w->u.arc.oval, RECT{500, 1000, 1500, 3000}));
}

TEST_F(Objects, FlippingAnArcVerticallyRecomputesItsEllipse) {
  OBJ t;
  memset(&t, 0, sizeof t);
  t.type = OBJ_ARC;
  t.pen = _BLACK_PEN;
  t.u.arc.start = POINT{500, 1000};
  t.u.arc.end = POINT{1000, 2000};
  // The ellipse follows from the two ends, so it is derived here in the same way as for the
  // expected value below.
  arc_rect(&t.u.arc.oval, t.u.arc.start, t.u.arc.end);
  t.bounds = RECT{500, 1000, 1000, 2000};
  OBJ *a = obj_new(&t, 0, 0);
  SelectOnly({a});
  vflip();
  // v becomes 500 + 1000 - v; the ends swap.
  EXPECT_TRUE(Same(a->u.arc.start, POINT{500, 2000}));
  EXPECT_TRUE(Same(a->u.arc.end, POINT{1000, 1000}));
  RECT want;
  // Compares with what arc_rect makes of the flipped ends. The ends are checked first, since wrong
  // ones would give a matching but wrong ellipse.
  arc_rect(&want, a->u.arc.start, a->u.arc.end);
  EXPECT_TRUE(Same(a->u.arc.oval, want));
}

TEST_F(Objects, FlippingTextLeavesItWhereItIsWithItsLetters) {
  OBJ *text = Text(POINT{2000, 1000}, "Flip");
  const RECT before = text->bounds;
  const POINT anchor = text->u.text.anchor;
  SelectOnly({text});
  // Both flips act on the same object in turn and are compared with the first position, so the
  // drift must stay within 1 over the two together.
  for (void (*flip)(void) : {hflip, vflip}) {
    flip();
    // The centre maps onto itself (within the half dropped from an odd
    // size); the string and its font are the same.
    EXPECT_NEAR(text->u.text.anchor.h, anchor.h, 1);
    EXPECT_NEAR(text->u.text.anchor.v, anchor.v, 1);
    EXPECT_NEAR(text->bounds.left, before.left, 1);
    EXPECT_NEAR(text->bounds.top, before.top, 1);
    EXPECT_EQ(text->bounds.right - text->bounds.left, before.right - before.left);
    EXPECT_STREQ(text->u.text.text, "Flip");
  }
}

TEST_F(Objects, FlipsActOnTheSelectedObjectsOnly) {
  OBJ *a = Points(OBJ_LINE, {{0, 0}, {100, 400}});
  OBJ *b = Points(OBJ_LINE, {{0, 0}, {100, 400}});
  SelectOnly({a});
  cur_doc->changed = 0;
  hflip();
  // h becomes 0 + 400 - h, so the first point goes from 0 to 400. The second line has the same
  // points and shows what stays put.
  EXPECT_TRUE(Same(a->u.pts.points[0], POINT{0, 400}));
  EXPECT_TRUE(Same(b->u.pts.points[0], POINT{0, 0}));
  EXPECT_EQ(cur_doc->changed, 1);
}

TEST_F(Objects, AFlipEndsTextEntryFirst) {
  Rect(0, 0, 100, 100);
  cur_doc->tools.shape = TOOL_TEXT;
  start_text(POINT{3000, 3000});
  // Both conditions must hold before the flip: typing is on, and the new text object stands in the
  // list beside the rectangle.
  ASSERT_EQ(cur_doc->typing, 1);
  ASSERT_EQ(Count(cur_doc->objs), 2);
  hflip();
  EXPECT_EQ(cur_doc->typing, 0);
  EXPECT_EQ(Count(cur_doc->objs), 1) << "the empty text object went";
}

// ---- Stacking ------------------------------------------------------------------

TEST_F(Objects, ToBackKeepsTheOrderOfTheMovedObjects) {
  OBJ *a = Rect(0, 0, 10, 10), *b = Rect(0, 0, 10, 10), *c = Rect(0, 0, 10, 10),
      *d = Rect(0, 0, 10, 10);
  SelectOnly({b, d});
  to_front_back(0);
  // The head of the list is the back of the stack. b and d move there with b still before d, and a
  // and c keep their order behind them.
  EXPECT_EQ(List(cur_doc->objs), (std::vector<OBJ *>{b, d, a, c}));
  EXPECT_EQ(b->sel + d->sel, 2) << "they stay selected";
  EXPECT_EQ(HandlesOf(b) + HandlesOf(d), 16);
  to_front_back(1);
  EXPECT_EQ(List(cur_doc->objs), (std::vector<OBJ *>{a, c, b, d}));
  SelectOnly({a, b, c, d});
  // The names are given as a, b, c, d but the list holds a, c, b, d. It is the order of the list
  // that survives, not that of the selecting.
  to_front_back(1);
  EXPECT_EQ(List(cur_doc->objs), (std::vector<OBJ *>{a, c, b, d})) << "all of them: no change";
}

TEST_F(Objects, StackingWithNothingSelectedChangesNothing) {
  OBJ *a = Rect(0, 0, 10, 10), *b = Rect(0, 0, 10, 10);
  deselect_all();
  to_front_back(0);
  EXPECT_EQ(List(cur_doc->objs), (std::vector<OBJ *>{a, b}));
}

// ---- Alignment ------------------------------------------------------------------

struct AlignCase {
  const char *name;
  int16_t kind, snap;
  RECT out[3];
};
// Three boxes: (1000, 310)-(1200, 500), (2000, 400)-(2100, 900), (3000,
// 700)-(3480, 800).  The grid of 1/8 inch is 125 units.
const AlignCase align_cases[] = {
    {"left",
     ALIGN_LEFT,
     0,
     {{1000, 310, 1200, 500}, {2000, 310, 2100, 810}, {3000, 310, 3480, 410}}},
    {"left snapped",
     ALIGN_LEFT,
     1,
     {{1000, 250, 1200, 440}, {2000, 250, 2100, 750}, {3000, 250, 3480, 350}}},
    {"right",
     ALIGN_RIGHT,
     0,
     {{1000, 710, 1200, 900}, {2000, 400, 2100, 900}, {3000, 800, 3480, 900}}},
    {"centre",
     ALIGN_CENTER,
     0,
     {{1000, 510, 1200, 700}, {2000, 355, 2100, 855}, {3000, 555, 3480, 655}}},
    {"top", ALIGN_TOP, 0, {{1000, 310, 1200, 500}, {1000, 400, 1100, 900}, {1000, 700, 1480, 800}}},
    {"bottom snapped",
     ALIGN_BOTTOM,
     1,
     {{3300, 310, 3500, 500}, {3400, 400, 3500, 900}, {3020, 700, 3500, 800}}},
};
OBJECTS_PRINTS_NAME(AlignCase)
class Align : public Objects, public ::testing::WithParamInterface<AlignCase> {};
TEST_P(Align, LinesUpTheSelection) {
  const AlignCase &c = GetParam();
  OBJ *o[3] = {Rect(1000, 310, 1200, 500), Rect(2000, 400, 2100, 900), Rect(3000, 700, 3480, 800)};
  // Its left and top edges at 0 lie before those of the others, so counting it in would pull the
  // left and top cases to 0.
  OBJ *other = Rect(0, 0, 100, 100);
  cur_doc->world.snap_on = c.snap;
  SelectOnly({o[0], o[1], o[2]});
  obj_align(c.kind);
  for (int i = 0; i < 3; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(o[i]->bounds.top, c.out[i].top);
    EXPECT_EQ(o[i]->bounds.left, c.out[i].left);
    EXPECT_EQ(o[i]->bounds.bottom, c.out[i].bottom);
    EXPECT_EQ(o[i]->bounds.right, c.out[i].right);
    EXPECT_EQ(o[i]->sel, 1);
  }
  EXPECT_TRUE(Same(other->bounds, RECT{0, 0, 100, 100})) << "unselected objects stay";
  // Three objects with eight handles each: the moved ones have a full set and none are left from
  // the old places.
  EXPECT_EQ(Count(cur_doc->handles), 24);
}
INSTANTIATE_TEST_SUITE_P(Kinds, Align, ::testing::ValuesIn(align_cases), OBJECTS_CASE_NAME);

TEST_F(Objects, OneObjectAlignsToTheGridWhenSnapping) {
  // With a single object there is no other edge to line up with, so only the grid can move it:
  // 1010 goes to 1000, which is 8 * 125.
  OBJ *r = Rect(1010, 1010, 1100, 1100);
  cur_doc->world.snap_on = 1;
  SelectOnly({r});
  obj_align(ALIGN_LEFT);
  EXPECT_EQ(r->bounds.left, 1000);
  EXPECT_EQ(r->bounds.top, 1010) << "only the aligned coordinate moves";
}

TEST_F(Objects, ToPageCenterPutsTheBoxsCentreAtHalfThePageWidth) {
  OBJ *r = Rect(1000, 100, 1500, 700);
  SelectOnly({r});
  obj_align(ALIGN_PAGE_CENTER);
  EXPECT_EQ((r->bounds.left + r->bounds.right) / 2, page_world_width() / 2);
  // Centring across leaves v alone; the next command then sets v by itself.
  EXPECT_EQ(r->bounds.top, 1000);
  obj_align(ALIGN_PAGE_MIDDLE);
  EXPECT_EQ((r->bounds.top + r->bounds.bottom) / 2, page_world_height() / 2);
}

TEST_F(Objects, ObjectsLeftOfThePageAlignOnTheirOwnRightEdges) {
  // Dragged off the page: every right edge is negative.
  OBJ *a = Rect(0, -3000, 100, -2000), *b = Rect(200, -2500, 300, -1500);
  SelectOnly({a, b});
  obj_align(ALIGN_RIGHT);
  // The larger of -2000 and -1500 is -1500. A search for the maximum that began at 0 would carry
  // both objects to the page's edge instead.
  EXPECT_EQ(a->bounds.right, -1500);
  EXPECT_EQ(b->bounds.right, -1500);
}

// ---- Sorting and even spacing -------------------------------------------------------

struct GatherCase {
  const char *name;
  int16_t kind;
  int16_t edges[4];
  int order[4];  // indexes into edges, sorted
};
// order lists the indexes from the smallest edge up: 300, 100, 200, 0 gives 3, 1, 2, 0. The
// wrapped difference of 60000 would read as -5536 in 16 bits, which reverses the pair. Among equal
// edges the sort must be stable, so the three at 50 come out as 0, 1, 3.
const GatherCase gather_cases[] = {
    {"left edges", ALIGN_HSPACE, {300, 100, 200, 0}, {3, 1, 2, 0}},
    // 30000 - (-30000) wraps in 16 bits: a difference would put the far
    // right object first.
    {"left edges far apart", ALIGN_HSPACE, {30000, -30000, 0, 32000}, {1, 2, 0, 3}},
    {"top edges far apart", ALIGN_VSPACE, {-20000, 20000, -32000, 100}, {2, 0, 3, 1}},
    {"equal edges keep the list order", ALIGN_HSPACE, {50, 50, 10, 50}, {2, 0, 1, 3}},
};
OBJECTS_PRINTS_NAME(GatherCase)
class Gather : public Objects, public ::testing::WithParamInterface<GatherCase> {};
TEST_P(Gather, SortsTheSelectionByItsEdges) {
  const GatherCase &c = GetParam();
  OBJ *o[4];
  for (int i = 0; i < 4; i++) {
    // The edge under test is the left one for ALIGN_HSPACE and the top one for ALIGN_VSPACE.
    // Adding 10 to the largest, 32000, still fits in 16 bits.
    int16_t e = c.edges[i];
    o[i] = c.kind == ALIGN_HSPACE ? Rect(0, e, 10, (int16_t)(e + 10))
                                  : Rect(e, 0, (int16_t)(e + 10), 10);
  }
  Rect(0, 0, 10, 10);  // not selected: not gathered
  SelectOnly({o[0], o[1], o[2], o[3]});
  OBJ **sorted = gather(c.kind);
  ASSERT_NE(sorted, nullptr);
  for (int i = 0; i < 4; i++) EXPECT_EQ(sorted[i], o[c.order[i]]) << i;
  // The array belongs to the caller and comes from the heap; the objects it points to stay in the
  // drawing.
  free(sorted);
}
INSTANTIATE_TEST_SUITE_P(Edges, Gather, ::testing::ValuesIn(gather_cases), OBJECTS_CASE_NAME);

TEST_F(ObjectsDeath, GatheringForAnotherKindIsAnAssertion) {
  OBJ *r = Rect(0, 0, 10, 10);
  // One selected object is enough to reach the assertion on the kind.
  SelectOnly({r});
  EXPECT_EXIT(gather(ALIGN_LEFT), ::testing::ExitedWithCode(1), "compare 1");
}

TEST_F(Objects, EvenSpacingMovesTheMiddleObjectsOnly) {
  // Widths 100, 300, 200 and 100; the span from 0 to 2000 leaves 1300 for
  // three gaps: 433 each (the remainder dropped).
  OBJ *first = Rect(0, 0, 50, 100);
  OBJ *last = Rect(0, 1900, 50, 2000);  // sorted last by its left edge
  OBJ *wide = Rect(500, 150, 550, 450);
  OBJ *mid = Rect(900, 1000, 950, 1200);
  SelectOnly({first, last, wide, mid});
  obj_align(ALIGN_HSPACE);
  EXPECT_TRUE(Same(first->bounds, RECT{0, 0, 50, 100}));
  EXPECT_TRUE(Same(last->bounds, RECT{0, 1900, 50, 2000}));
  // wide then runs from 533 to 833 and mid from 1266 to 1466. The last gap is 1900 - 1466 = 434:
  // it takes the dropped remainder, because the last object does not move.
  EXPECT_EQ(wide->bounds.left, 100 + 433);
  EXPECT_EQ(mid->bounds.left, wide->bounds.right + 433);
  EXPECT_EQ(wide->bounds.top, 500) << "only across";
  EXPECT_EQ(mid->bounds.top, 900);
}

TEST_F(Objects, EvenVerticalSpacing) {
  OBJ *a = Rect(0, 0, 100, 10), *b = Rect(150, 0, 250, 10), *c = Rect(1000, 0, 1100, 10);
  SelectOnly({c, a, b});
  obj_align(ALIGN_VSPACE);
  // The span of 1100 less three heights of 100 leaves 800, or 400 for each of two gaps. b ends at
  // 600, and 400 more is 1000, where c already is.
  EXPECT_EQ(b->bounds.top, 100 + 400);
  EXPECT_EQ(c->bounds.top, 1000);
}

TEST_F(Objects, EvenSpacingOfTwoObjectsChangesNothing) {
  OBJ *a = Rect(0, 0, 100, 100), *b = Rect(0, 500, 100, 800);
  SelectOnly({a, b});
  cur_doc->changed = 0;
  obj_align(ALIGN_HSPACE);
  EXPECT_TRUE(Same(a->bounds, RECT{0, 0, 100, 100}));
  EXPECT_TRUE(Same(b->bounds, RECT{0, 500, 100, 800}));
  // The outer two objects stay by rule, and with no third between them the drawing is not even
  // marked as changed.
  EXPECT_EQ(cur_doc->changed, 0);
}

}  // namespace
