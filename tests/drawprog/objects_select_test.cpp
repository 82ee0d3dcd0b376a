// Selection and hit testing: handles, clicks with Shift and Control, area
// selection, Select All and Deselect All with the menus following.
#include <gtest/gtest.h>

#include "drawprog/skmenu.h"
#include "objects_fixture.h"
#include "platform/pmwin.h"
#include "toolkit/windows/internal.h"

namespace {

// Reads the state from the menu bar itself, so a test sees what the user would see. TRUE makes the
// query search the submenus too, which lets tag name an item inside a pull-down.
bool Enabled(MENU_TAG tag) {
  HWND bar = WinWindowFromID(qar_task_win->frame, FID_MENU);
  return !WinSendMsg(bar, MM_QUERYITEMATTR, MPFROM2SHORT(tag, TRUE), MPFROMSHORT(MIA_DISABLED));
}

struct Press {
  OBJ *hit;
  int16_t code, newly;
};
// Takes v before h, like POINT. The press acts on the selection of cur_doc, so tests check nsel
// and the handles after it. The record starts zeroed, so code and newly are defined even if
// obj_psel leaves them alone.
Press Click(int16_t v, int16_t h, int16_t shift = 0, int16_t control = 0) {
  Press p{};
  p.hit = obj_psel(POINT{v, h}, shift, control, &p.code, &p.newly);
  return p;
}

TEST_F(Objects, SelectingMakesEightHandlesAroundTheBox) {
  OBJ *r = Rect(1000, 2000, 1600, 3000);
  // Cleared after the rectangle is made, so that a nonzero value below can come only from
  // selecting or deselecting.
  cur_doc->changed = 0;
  obj_select(r, 1);
  EXPECT_EQ(r->sel, 1);
  EXPECT_EQ(cur_doc->nsel, 1);
  EXPECT_EQ(cur_doc->changed, 0) << "selecting is no edit";
  // Handles 7 .. 0 from the head: each 4 x 4 pixels around its point.
  const POINT at[8] = {{1000, 2000}, {1000, 2500}, {1000, 3000}, {1300, 3000},
                       {1600, 3000}, {1600, 2500}, {1600, 2000}, {1300, 2000}};
  // Eight handles take the index from 7 to -1. A shorter list leaves it higher, and a longer one
  // stops at the ASSERT before at[] is read below its start.
  int16_t index = 7;
  for (OBJ *h = cur_doc->handles; h; h = h->next, index--) {
    ASSERT_GE(index, 0);
    EXPECT_EQ(h->type, OBJ_HANDLE);
    EXPECT_EQ(h->u.handle.index, index);
    EXPECT_EQ(h->u.handle.owner, r);
    // 20 units on each side make 40 across, so a pixel is 10 units here. Handle 0, at (1000,
    // 2000), spans 980 to 1020 by 1980 to 2020.
    EXPECT_EQ(h->bounds.top, at[index].v - 20) << index;
    EXPECT_EQ(h->bounds.bottom, at[index].v + 20) << index;
    EXPECT_EQ(h->bounds.left, at[index].h - 20) << index;
    EXPECT_EQ(h->bounds.right, at[index].h + 20) << index;
  }
  EXPECT_EQ(index, -1);
  obj_select(r, 1);
  EXPECT_EQ(Count(cur_doc->handles), 8) << "selecting twice changes nothing";
  deselect(r, 1, 1);
  EXPECT_EQ(cur_doc->handles, nullptr);
  EXPECT_EQ(cur_doc->nsel, 0);
  EXPECT_EQ(cur_doc->changed, 0);
}

TEST_F(Objects, DeselectingOneObjectKeepsTheOthersHandles) {
  // The three boxes are equal, so their handles coincide and only the owner tells them apart.
  // Removing handles by position would take those of a and c as well.
  OBJ *a = Rect(0, 0, 100, 100), *b = Rect(0, 0, 100, 100), *c = Rect(0, 0, 100, 100);
  SelectOnly({a, b, c});
  deselect(b, 0, 1);
  EXPECT_EQ(Count(cur_doc->handles), 16);
  EXPECT_EQ(HandlesOf(a), 8);
  EXPECT_EQ(HandlesOf(b), 0);
  EXPECT_EQ(HandlesOf(c), 8);
  // With 0 as the last argument the object leaves the count, 2 to 1, but its eight handles stay in
  // the list.
  deselect(c, 0, 0);
  EXPECT_EQ(HandlesOf(c), 8) << "without handles only the flag goes";
  EXPECT_EQ(cur_doc->nsel, 1);
}

// The handle 4 of a rectangle ending at (1600, 3000) covers v and h in
// [1580, 1620) x [2980, 3020); a press is taken up to one unit outside.
struct HandleCase {
  const char *name;
  int16_t v, h;
  bool hit;
};
// The square is half open: its last covered v is 1619, so 1620 is already the one unit outside and
// 1621 is too far. At the top 1580 is covered, so 1579 is taken and 1578 is not.
const HandleCase handle_cases[] = {
    {"centre", 1600, 3000, true},
    {"one unit above", 1579, 3000, true},
    {"two units above", 1578, 3000, false},
    {"one unit left", 1600, 2979, true},
    {"two units left", 1600, 2978, false},
    {"one unit below the square", 1620, 3000, true},
    {"two units below the square", 1621, 3000, false},
    {"one unit right of the square", 1600, 3020, true},
    {"two units right of the square", 1600, 3021, false},
};
OBJECTS_PRINTS_NAME(HandleCase)
class HandleHit : public Objects, public ::testing::WithParamInterface<HandleCase> {};
TEST_P(HandleHit, IsReportedAsTheHandle) {
  const HandleCase &c = GetParam();
  OBJ *r = Rect(1000, 2000, 1600, 3000);
  // Another object lies under the handle, on top of the rectangle.
  Rect(1500, 2900, 1700, 3100);
  SelectOnly({r});
  // Every point of the table also lies in the second rectangle, so a hit shows that handles are
  // tried before objects, even one stacked above their owner.
  Press p = Click(c.v, c.h);
  if (c.hit) {
    EXPECT_EQ(p.hit, r);
    EXPECT_EQ(p.code, 4);
    EXPECT_EQ(p.newly, 0);
    EXPECT_EQ(cur_doc->nsel, 1);
  } else {
    // A miss falls on the covering rectangle. What it reports is left open here, except that it is
    // not handle 4.
    EXPECT_NE(p.code, 4);
  }
}
INSTANTIATE_TEST_SUITE_P(Points, HandleHit, ::testing::ValuesIn(handle_cases), OBJECTS_CASE_NAME);

// Three squares of 1000 units, each 200 further down and right and stacked in the order they are
// made. (500, 500) lies in all three, (1300, 1300) in the top one only and (3000, 3000) in none.
class Stack : public Objects {
 protected:
  void SetUp() override {
    Objects::SetUp();
    bottom = Rect(0, 0, 1000, 1000);
    middle = Rect(200, 200, 1200, 1200);
    top = Rect(400, 400, 1400, 1400);
  }
  OBJ *bottom, *middle, *top;
};

TEST_F(Stack, APlainClickSelectsTheTopmostOnly) {
  Press p = Click(500, 500);
  EXPECT_EQ(p.hit, top);
  EXPECT_EQ(p.code, PSEL_MOVE);
  EXPECT_EQ(p.newly, 1);
  EXPECT_EQ(cur_doc->nsel, 1);
  EXPECT_EQ(top->sel, 1);
  EXPECT_EQ(Count(cur_doc->handles), 8);
  // A click on a selected object keeps the selection: it is to be moved.
  p = Click(600, 600);
  EXPECT_EQ(p.hit, top);
  EXPECT_EQ(p.code, PSEL_MOVE);
  EXPECT_EQ(p.newly, 0);
}

TEST_F(Stack, AClickReplacesTheSelection) {
  SelectOnly({bottom, middle});
  Press p = Click(1300, 1300);  // the top one only
  EXPECT_EQ(p.hit, top);
  EXPECT_EQ(cur_doc->nsel, 1);
  EXPECT_EQ(Count(cur_doc->handles), 8);
}

// Each step starts from the selection the click before it left: middle, bottom, top, middle. The
// point stays the same, so only the selected object decides which one comes next.
TEST_F(Stack, ControlClicksStepDownThroughTheStackAndWrap) {
  SelectOnly({middle});
  Press p = Click(500, 500, 0, 1);
  EXPECT_EQ(p.hit, bottom);
  EXPECT_EQ(p.newly, 1);
  EXPECT_EQ(cur_doc->nsel, 1);
  p = Click(500, 500, 0, 1);
  EXPECT_EQ(p.hit, top) << "from the bottom it wraps round to the top";
  p = Click(500, 500, 0, 1);
  EXPECT_EQ(p.hit, middle);
  EXPECT_EQ(cur_doc->nsel, 1);
  EXPECT_EQ(Count(cur_doc->handles), 8);
}

TEST_F(Stack, ShiftClicksAddAndRemove) {
  SelectOnly({bottom});
  Press p = Click(1300, 1300, 1);
  EXPECT_EQ(p.hit, top);
  EXPECT_EQ(p.newly, 1);
  EXPECT_EQ(cur_doc->nsel, 2);
  p = Click(1300, 1300, 1);  // on the selected top one: it goes
  EXPECT_EQ(p.hit, top);
  // The object is still reported as hit although it is no longer selected, so PSEL_AREA does not
  // imply a null hit.
  EXPECT_EQ(p.code, PSEL_AREA);
  EXPECT_EQ(top->sel, 0);
  EXPECT_EQ(cur_doc->nsel, 1);
  EXPECT_EQ(Count(cur_doc->handles), 8);
  EXPECT_EQ(HandlesOf(bottom), 8);
}

TEST_F(Stack, AShiftClickOnEmptySpaceStartsAnAreaSelectionThatReplacesTheSelection) {
  SelectOnly({bottom, top});
  Press p = Click(3000, 3000, 1);
  EXPECT_EQ(p.hit, nullptr);
  EXPECT_EQ(p.code, PSEL_AREA);
  EXPECT_EQ(cur_doc->nsel, 2) << "the press alone keeps the selection";
  // The bottom square starts at 0, before 150, and the top one ends at 1400, past 1250. Only the
  // middle one, 200 to 1200, fits.
  RECT area = {150, 150, 1250, 1250};
  obj_rsel(&area);
  EXPECT_EQ(cur_doc->nsel, 1);
  EXPECT_EQ(middle->sel, 1);
  EXPECT_EQ(Count(cur_doc->handles), 8);
}

TEST_F(Stack, APlainClickOnEmptySpaceDeselectsAll) {
  SelectOnly({bottom, top});
  // Unlike the press with Shift, this one drops the selection at once, before any area is given.
  Press p = Click(3000, 3000);
  EXPECT_EQ(p.hit, nullptr);
  EXPECT_EQ(p.code, PSEL_AREA);
  EXPECT_EQ(cur_doc->nsel, 0);
  EXPECT_EQ(cur_doc->handles, nullptr);
}

// An area selection takes only what lies wholly inside it.
struct AreaCase {
  const char *name;
  RECT area;
  int selected;  // bit 0 bottom, 1 middle, 2 top
};
// An area ending at v 1399 misses the bottom edge of the top square by one unit, which leaves
// bottom and middle: 1 + 2 = 3.
const AreaCase area_cases[] = {
    {"everything", {0, 0, 1400, 1400}, 7},
    {"partly covers the top one", {0, 0, 1399, 1400}, 3},
    {"edges touching count as inside", {200, 200, 1200, 1200}, 2},
    {"partly covers everything", {100, 100, 1300, 1300}, 2},
    {"nothing", {2000, 2000, 3000, 3000}, 0},
};
OBJECTS_PRINTS_NAME(AreaCase)
class Area : public Stack, public ::testing::WithParamInterface<AreaCase> {};
TEST_P(Area, SelectsWhatLiesWhollyInside) {
  const AreaCase &c = GetParam();
  // Starting with the bottom one selected shows that the old selection goes: in the cases without
  // bit 0 it must end up unselected.
  SelectOnly({bottom});
  obj_rsel(&c.area);
  EXPECT_EQ(bottom->sel, (c.selected & 1) != 0);
  EXPECT_EQ(middle->sel, (c.selected & 2) != 0);
  EXPECT_EQ(top->sel, (c.selected & 4) != 0);
  // Tying the handles to the count catches handles left over from the earlier selection.
  EXPECT_EQ(Count(cur_doc->handles), 8 * cur_doc->nsel);
}
INSTANTIATE_TEST_SUITE_P(Rects, Area, ::testing::ValuesIn(area_cases), OBJECTS_CASE_NAME);

TEST_F(Objects, SelectAllMakesEightHandlesEachWithOneMenuRefresh) {
  const int n = 40;
  for (int i = 0; i < n; i++) Rect(i * 10, 0, i * 10 + 100, 100);
  EXPECT_FALSE(Enabled(M_EDIT_CUT));
  // The counter runs on across commands, so only its difference counts. One refresh for 40 objects
  // means that it is not done per object.
  uint32_t before = sel_menus_refreshes;
  do_menu(cur_doc->win, M_EDIT_SEL_ALL, 0, 0);
  EXPECT_EQ(sel_menus_refreshes - before, 1u);
  EXPECT_EQ(cur_doc->nsel, n);
  EXPECT_EQ(Count(cur_doc->handles), 8 * n);
  EXPECT_TRUE(Enabled(M_EDIT_CUT));
  EXPECT_TRUE(Enabled(M_EDIT_DESEL_ALL));
  EXPECT_TRUE(Enabled(M_LAYOUT_GROUP));
  EXPECT_FALSE(Enabled(M_LAYOUT_UNGROUP));

  before = sel_menus_refreshes;
  do_menu(cur_doc->win, M_EDIT_DESEL_ALL, 0, 0);
  EXPECT_EQ(sel_menus_refreshes - before, 1u);
  EXPECT_EQ(cur_doc->nsel, 0);
  EXPECT_EQ(cur_doc->handles, nullptr);
  EXPECT_FALSE(Enabled(M_EDIT_CUT));
  EXPECT_FALSE(Enabled(M_LAYOUT_GROUP));
}

// A drawing may hold far more objects than a 16-bit count: selecting all of
// them, dropping one, spacing, flipping, aligning and deselecting them must
// keep the count, in time linear in the selection.
TEST_F(Objects, MoreThan32767SelectedObjectsAreCountedAndDeselected) {
  const int n = 40000;
  // The boxes repeat every 1000 objects, which keeps the coordinates within 16 bits: the last, i =
  // 39999, starts at 999.
  for (int i = 0; i < n; i++) Rect(0, (int16_t)(i % 1000), 10, (int16_t)(i % 1000 + 10));
  do_menu(cur_doc->win, M_EDIT_SEL_ALL, 0, 0);
  EXPECT_EQ(cur_doc->nsel, n);
  EXPECT_TRUE(Enabled(M_LAYOUT_HSPACE));
  deselect(cur_doc->objs, 1, 1);
  EXPECT_EQ(cur_doc->nsel, n - 1);
  // Commands over the whole selection give every object its handles back.
  even_space(ALIGN_HSPACE);
  EXPECT_EQ(cur_doc->nsel, n - 1);
  // 8 * 39999 is 319992 handles, so this list too is far longer than a 16-bit count can tell.
  EXPECT_EQ(Count(cur_doc->handles), 8 * (n - 1));
  hflip();
  obj_align(ALIGN_TOP);
  EXPECT_EQ(cur_doc->nsel, n - 1);
  EXPECT_EQ(Count(cur_doc->handles), 8 * (n - 1));
  do_menu(cur_doc->win, M_EDIT_DESEL_ALL, 0, 0);
  EXPECT_EQ(cur_doc->nsel, 0);
  EXPECT_EQ(cur_doc->handles, nullptr);
}

TEST_F(Objects, AnAreaSelectionRefreshesTheMenusOnce) {
  for (int i = 0; i < 10; i++) Rect(0, 0, 100, 100);
  // One object is selected beforehand so that the area selection has something to deselect.
  SelectOnly({cur_doc->objs});
  uint32_t before = sel_menus_refreshes;
  RECT all = {0, 0, 100, 100};
  obj_rsel(&all);
  // One for the deselection, one for the new selection.
  EXPECT_EQ(sel_menus_refreshes - before, 2u);
  EXPECT_EQ(cur_doc->nsel, 10);
}

}  // namespace
