// Groups: Layout > Group flattens, Layout > Break Group puts the children
// in the group's place, gathering copies, and the failures of both.
#include <gtest/gtest.h>

#include <string.h>

#include "drawprog/skmenu.h"
#include "objects_fixture.h"
#include "platform/pmwin.h"
#include "toolkit/windows/internal.h"

namespace {

// Builds small drawings, groups or breaks the selection and checks list order, selection flags,
// counts and handles afterwards. Some tests go through the menu command and others call obj_group,
// obj_ungroup or group_build directly. obj_group moves the selected objects into a new group on
// the list, while group_build, as called here, collects copies in a record on the test's stack,
// whose children the test must dispose of itself. Failing allocations come from HeapFaults, and
// their alerts are answered through RunWith.
bool Enabled(MENU_TAG tag) {
  HWND bar = WinWindowFromID(qar_task_win->frame, FID_MENU);
  return !WinSendMsg(bar, MM_QUERYITEMATTR, MPFROM2SHORT(tag, TRUE), MPFROMSHORT(MIA_DISABLED));
}

TEST_F(Objects, GroupingTakesTheSelectionInItsOrderOnTop) {
  OBJ *a = Rect(0, 0, 100, 100), *b = Rect(500, 500, 900, 700), *c = Rect(50, 50, 60, 60);
  OBJ *d = Rect(-100, 200, 300, 400);
  // Selected in the reverse of drawing order, to show that the children follow the drawing's order
  // (a, b, d) and not the order of selection.
  SelectOnly({d, b, a});
  EXPECT_TRUE(Enabled(M_LAYOUT_GROUP));
  do_menu(cur_doc->win, M_LAYOUT_GROUP, 0, 0);
  std::vector<OBJ *> list = List(cur_doc->objs);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0], c);
  OBJ *g = list[1];
  EXPECT_EQ(g->type, OBJ_GROUP);
  EXPECT_EQ(List(g->u.group.children), (std::vector<OBJ *>{a, b, d}));
  for (OBJ *k : {a, b, d}) EXPECT_EQ(k->sel, 0);
  // The union of a, b and d: top is the least of 0, 500 and -100, bottom the greatest of 100, 900
  // and 300. The unselected c has no part in it.
  EXPECT_EQ(g->bounds.top, -100);
  EXPECT_EQ(g->bounds.left, 0);
  EXPECT_EQ(g->bounds.bottom, 900);
  EXPECT_EQ(g->bounds.right, 700);
  EXPECT_EQ(g->sel, 1);
  EXPECT_EQ(cur_doc->nsel, 1);
  EXPECT_EQ(cur_doc->ngroups_sel, 1);
  // The children's handles are gone and only the group's eight remain.
  EXPECT_EQ(Count(cur_doc->handles), 8);
  EXPECT_EQ(HandlesOf(g), 8);
  EXPECT_FALSE(Enabled(M_LAYOUT_GROUP));
  EXPECT_TRUE(Enabled(M_LAYOUT_UNGROUP));
}

TEST_F(Objects, GroupingAGroupWithARectangleFlattens) {
  OBJ *a = Rect(0, 0, 100, 100), *b = Rect(0, 0, 200, 200);
  SelectOnly({a, b});
  obj_group();
  OBJ *g = cur_doc->objs;
  OBJ *r = Rect(300, 300, 400, 400);
  SelectOnly({g, r});
  // The old group dissolves into the new one, so its children stand beside the rectangle and a
  // single group is counted.
  obj_group();
  std::vector<OBJ *> list = List(cur_doc->objs);
  ASSERT_EQ(list.size(), 1u);
  OBJ *g2 = list[0];
  EXPECT_EQ(g2->type, OBJ_GROUP);
  EXPECT_EQ(List(g2->u.group.children), (std::vector<OBJ *>{a, b, r}));
  EXPECT_EQ(cur_doc->ngroups_sel, 1);
  EXPECT_EQ(cur_doc->nsel, 1);
  EXPECT_EQ(Count(cur_doc->handles), 8);
}

TEST_F(Objects, BreakingAGroupBetweenTwoObjectsKeepsItsPlaceAndSelectsTheChildren) {
  OBJ *below = Rect(0, 0, 100, 100);
  OBJ *a = Rect(0, 0, 200, 200), *b = Rect(0, 0, 300, 300);
  SelectOnly({a, b});
  obj_group();
  // Made after the grouping, so it lies above the group, and the list is below, group, above.
  OBJ *above = Rect(0, 0, 400, 400);
  ASSERT_EQ(Count(cur_doc->objs), 3);
  do_menu(cur_doc->win, M_LAYOUT_UNGROUP, 0, 0);
  EXPECT_EQ(List(cur_doc->objs), (std::vector<OBJ *>{below, a, b, above}));
  EXPECT_EQ(a->sel, 1);
  EXPECT_EQ(b->sel, 1);
  EXPECT_EQ(below->sel, 0);
  EXPECT_EQ(above->sel, 0);
  EXPECT_EQ(cur_doc->nsel, 2);
  EXPECT_EQ(cur_doc->ngroups_sel, 0);
  // Eight handles for each of the two freed children.
  EXPECT_EQ(Count(cur_doc->handles), 16);
  EXPECT_EQ(HandlesOf(a), 8);
  EXPECT_FALSE(Enabled(M_LAYOUT_UNGROUP));
  EXPECT_TRUE(Enabled(M_LAYOUT_GROUP));
}

TEST_F(Objects, BreakingTwoGroupsAtOnceDissolvesBoth) {
  OBJ *a = Rect(0, 0, 1, 1), *b = Rect(0, 0, 1, 1);
  SelectOnly({a, b});
  obj_group();
  OBJ *c = Rect(0, 0, 1, 1), *d = Rect(0, 0, 1, 1);
  SelectOnly({c, d});
  obj_group();
  OBJ *e = Rect(0, 0, 1, 1);
  select_all();
  // Three objects are selected here: two groups and e. Breaking replaces the groups by their four
  // children and leaves e selected, which gives the five objects and 40 handles below.
  EXPECT_EQ(cur_doc->ngroups_sel, 2);
  obj_ungroup();
  EXPECT_EQ(List(cur_doc->objs), (std::vector<OBJ *>{a, b, c, d, e}));
  EXPECT_EQ(cur_doc->nsel, 5);
  EXPECT_EQ(cur_doc->ngroups_sel, 0);
  EXPECT_EQ(Count(cur_doc->handles), 40);
}

TEST_F(Objects, BreakingTheFirstObjectsGroupMakesItsChildrenTheHead) {
  OBJ *a = Rect(0, 0, 1, 1), *b = Rect(0, 0, 1, 1);
  SelectOnly({a, b});
  obj_group();
  OBJ *c = Rect(0, 0, 1, 1);
  // The group is the head of the list. Its children must take over the head pointer, as there is
  // no object before them to link from.
  SelectOnly({cur_doc->objs});
  obj_ungroup();
  EXPECT_EQ(List(cur_doc->objs), (std::vector<OBJ *>{a, b, c}));
}

// Gathering copies (as the clipboard does) leaves the drawing as it was; a
// selected group gives copies of its children, and the dissolved copy is
// released, not looked for in the drawing.
TEST_F(Objects, GatheringCopiesFlattensWithoutTouchingTheDrawing) {
  OBJ *a = Rect(0, 0, 100, 100), *b = Points(OBJ_LINE, {{0, 0}, {50, 50}});
  SelectOnly({a, b});
  obj_group();
  OBJ *g = cur_doc->objs;
  OBJ *c = Rect(200, 200, 300, 300);
  SelectOnly({g, c});
  OBJ gather;
  // The children chain must start out empty, because group_build appends to it.
  memset(&gather, 0, sizeof gather);
  // The second argument, 1, flattens: copies of a and b stand in the chain in place of a copy of
  // g. With 0 the group is copied whole, as the next test shows.
  group_build(&gather, 1, 0);
  EXPECT_EQ(List(cur_doc->objs), (std::vector<OBJ *>{g, c}));
  EXPECT_EQ(List(g->u.group.children), (std::vector<OBJ *>{a, b}));
  EXPECT_EQ(cur_doc->nsel, 2);
  std::vector<OBJ *> kids = List(gather.u.group.children);
  ASSERT_EQ(kids.size(), 3u);
  EXPECT_NE(kids[0], a);
  EXPECT_NE(kids[1], b);
  EXPECT_NE(kids[2], c);
  EXPECT_EQ(kids[1]->type, OBJ_LINE);
  EXPECT_NE(kids[1]->u.pts.points, b->u.pts.points);
  EXPECT_EQ(gather.bounds.bottom, 300);
  // The gathering record itself is on the stack; only the chain of copies is released. The check
  // after it shows that the line in the drawing still owns its points.
  chain_dispose(&gather.u.group.children);
  EXPECT_EQ(b->u.pts.points[1].h, 50);
}

TEST_F(Objects, GatheringCopiesWithoutFlatteningNestsTheGroup) {
  OBJ *a = Rect(0, 0, 100, 100), *b = Rect(0, 0, 100, 100);
  SelectOnly({a, b});
  obj_group();
  OBJ gather;
  memset(&gather, 0, sizeof gather);
  group_build(&gather, 0, 0);
  ASSERT_EQ(Count(gather.u.group.children), 1);
  EXPECT_EQ(gather.u.group.children->type, OBJ_GROUP);
  EXPECT_EQ(Count(gather.u.group.children->u.group.children), 2);
  chain_dispose(&gather.u.group.children);
}

TEST_F(Objects, ACopyThatCannotBeMadeEndsTheGatheringWithWhatItHas) {
  Points(OBJ_LINE, {{0, 0}, {50, 50}});
  Points(OBJ_LINE, {{0, 0}, {60, 60}});
  Points(OBJ_LINE, {{0, 0}, {70, 70}});
  select_all();
  // Installed after the lines are made, so counting starts with the copies. The first line's
  // points are request 1 and the second's request 2.
  HeapFaults::Install();
  HeapFaults::fail_at = {2};  // the second line's points
  OBJ gather;
  memset(&gather, 0, sizeof gather);
  // The failure puts up an alert that waits for an answer, so the call has to run inside a
  // scenario.
  ASSERT_TRUE(RunWith([&] { group_build(&gather, 1, 0); }, ErrorAlert("Out of memory [a2].")))
      << ScenarioMessage();
  // The third line is not tried, although its allocation would succeed.
  ASSERT_EQ(Count(gather.u.group.children), 1);
  EXPECT_EQ(gather.u.group.children->u.pts.points[1].h, 50);
  // A gathering that ends early must leave the selection menus switched on, or they would no
  // longer follow the selection.
  EXPECT_EQ(sel_menus_on, 1);
  chain_dispose(&gather.u.group.children);
}

TEST_F(Objects, AGroupThatCannotBeMadeChangesNothing) {
  OBJ *a = Rect(0, 0, 100, 100), *b = Rect(0, 0, 100, 100);
  SelectOnly({a, b});
  // No record is left: the free list and the block are used up, and the
  // heap gives nothing.
  HeapFaults::Install();
  HeapFaults::fail_all = true;
  // Holds each record taken, so that all can be given back at the end of the test.
  std::vector<OBJ *> taken;
  while (OBJ *r = obj_alloc()) taken.push_back(r);
  ASSERT_TRUE(RunWith(obj_group, ErrorAlert("Out of memory [a3]."))) << ScenarioMessage();
  EXPECT_EQ(List(cur_doc->objs), (std::vector<OBJ *>{a, b}));
  EXPECT_EQ(cur_doc->nsel, 2);
  EXPECT_EQ(Count(cur_doc->handles), 16);
  // Returns the records to the program's pool.
  for (OBJ *r : taken) obj_release(r);
}

TEST_F(Objects, GroupWithNothingSelectedLeavesNoEmptyGroup) {
  OBJ *a = Rect(0, 0, 100, 100);
  // The drawing has an object but no selection, so this call returns normally. With an empty
  // drawing it would end in the assertion tested at the end.
  obj_group();
  EXPECT_EQ(List(cur_doc->objs), (std::vector<OBJ *>{a}));
}

TEST_F(Objects, GroupBoundsAreTheUnionOfTheChildren) {
  OBJ *a = Rect(0, 0, 100, 100), *b = Rect(500, -50, 600, 80);
  SelectOnly({a, b});
  obj_group();
  OBJ *g = cur_doc->objs;
  // Written directly, so the group's cached box still ends at 100 until group_bound runs.
  b->bounds.right = 2000;  // a child moved beyond the box
  // Cleared to show that a box that changes marks the drawing as changed.
  cur_doc->changed = 0;
  group_bound(g);
  EXPECT_EQ(g->bounds.right, 2000);
  EXPECT_EQ(g->bounds.left, -50);
  EXPECT_EQ(cur_doc->changed, 1);
}

using ObjectsDeath = Objects;

TEST_F(ObjectsDeath, TheBoundsOfANonGroupAreAnAssertion) {
  OBJ *a = Rect(0, 0, 1, 1);
  // The assertion prints this text and ends the process with exit code 1, so the call runs in a
  // child process.
  EXPECT_EXIT(group_bound(a), ::testing::ExitedWithCode(1), "group_bound 1");
}

TEST_F(ObjectsDeath, BreakingAGroupOfAnEmptyDrawingIsAnAssertion) {
  EXPECT_EXIT(obj_ungroup(), ::testing::ExitedWithCode(1), "obj_ungroup 1");
}

TEST_F(ObjectsDeath, GroupingAnEmptyDrawingIsAnAssertion) {
  EXPECT_EXIT(obj_group(), ::testing::ExitedWithCode(1), "obj_group 1");
}

}  // namespace
