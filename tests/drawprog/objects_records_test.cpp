// Object records and drawing lists: blocks and the free list, the cached
// repaint area, the minimum size, insertion, unchaining and disposal.
#include <gtest/gtest.h>

#include <string.h>

#include "drawprog/skmenu.h"
#include "drawprog/sktrack.h"
#include "objects_fixture.h"
#include "platform/pmwin.h"
#include "toolkit/windows/internal.h"

namespace {

// Exercises the life of object records: they are carved from heap blocks, reused through a free
// list, filled from a template on the stack, linked into the document's object or handle list,
// then unchained, deleted or cleared. The allocation tests count heap requests through HeapFaults
// and make chosen ones fail. The list tests work on cur_doc, which the fixture provides, and
// compare whole lists by record address. The block tests rely on starting with no free records, so
// records a test takes directly are handed back at its end.
const uint16_t kBlock = (uint16_t)(OBJ_BLOCK_RECORDS * sizeof(OBJ));

// One heap request serves a whole block, and its records are handed out in address order. The
// count therefore stays at 1 until the block is used up, and the next record costs a second
// request of the same size.
TEST_F(Objects, TheTwentySixthRecordTakesASecondBlock) {
  HeapFaults::Install();
  OBJ *r[OBJ_BLOCK_RECORDS + 1];
  for (int i = 0; i < OBJ_BLOCK_RECORDS; i++) {
    r[i] = obj_alloc();
    ASSERT_NE(r[i], nullptr);
    EXPECT_EQ(r[i], r[0] + i) << "record " << i << " comes from the first block";
  }
  EXPECT_EQ(HeapFaults::calls, 1);
  r[OBJ_BLOCK_RECORDS] = obj_alloc();
  ASSERT_NE(r[OBJ_BLOCK_RECORDS], nullptr);
  ASSERT_EQ(HeapFaults::calls, 2);
  EXPECT_EQ(HeapFaults::sizes[0], kBlock);
  EXPECT_EQ(HeapFaults::sizes[1], kBlock);
  for (int i = 0; i < OBJ_BLOCK_RECORDS; i++) EXPECT_NE(r[OBJ_BLOCK_RECORDS], r[i]);
  for (OBJ *o : r) obj_release(o);
}

// The free list works as a stack: a then b released gives b then a back. The call count of 1 shows
// that both came from the list and not from a new block.
TEST_F(Objects, AReleasedRecordComesBackLastReleasedFirst) {
  HeapFaults::Install();
  OBJ *a = obj_alloc(), *b = obj_alloc();
  obj_release(a);
  obj_release(b);
  EXPECT_EQ(obj_alloc(), b);
  EXPECT_EQ(obj_alloc(), a);
  EXPECT_EQ(HeapFaults::calls, 1);
  obj_release(a);
  obj_release(b);
}

// The chain is spliced in front as a whole and keeps its own order, giving a, b, then the earlier
// c. Releasing a and b singly would have returned b first. The caller's head pointer is cleared so
// that it cannot reach released records.
TEST_F(Objects, AReleasedChainGoesBeforeTheOldFreeList) {
  OBJ *a = obj_alloc(), *b = obj_alloc(), *c = obj_alloc();
  obj_release(c);
  a->next = b;
  b->next = NULL;
  OBJ *head = a;
  chain_release(&head);
  EXPECT_EQ(head, nullptr);
  EXPECT_EQ(obj_alloc(), a);
  EXPECT_EQ(obj_alloc(), b);
  EXPECT_EQ(obj_alloc(), c);
  for (OBJ *o : {a, b, c}) obj_release(o);
}

// A failed request must leave no trace in the allocator. The whole first block is taken
// beforehand, so the next obj_alloc has to go to the heap.
TEST_F(Objects, AnExhaustedHeapGivesNullAndTheNextRequestTriesAgain) {
  std::vector<OBJ *> taken;
  for (int i = 0; i < OBJ_BLOCK_RECORDS; i++) taken.push_back(obj_alloc());
  HeapFaults::Install();
  // Only the first request after Install fails. The failed one is counted too, which is why calls
  // is 2 after the retry.
  HeapFaults::fail_at = {1};
  EXPECT_EQ(obj_alloc(), nullptr);
  OBJ *r = obj_alloc();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(HeapFaults::calls, 2);
  // The new block's first record was handed out, the second comes next.
  OBJ *second = obj_alloc();
  EXPECT_EQ(second, r + 1);
  taken.push_back(r);
  taken.push_back(second);
  for (OBJ *o : taken) obj_release(o);
}

TEST_F(Objects, NewShapesFailCleanlyWhenNoRecordCanBeHad) {
  HeapFaults::Install();
  // Set before the free list is drained: with a working heap obj_alloc would keep fetching new
  // blocks and the loop below would not end when the list ran dry.
  HeapFaults::fail_all = true;
  std::vector<OBJ *> taken;
  while (OBJ *r = obj_alloc()) taken.push_back(r);
  EXPECT_EQ(Rect(0, 0, 100, 100), nullptr);
  EXPECT_EQ(cur_doc->objs, nullptr);
  for (OBJ *o : taken) obj_release(o);
}

// The repaint margin: 8 pixels at scale 1, doubled for lines with an arrow
// head; 10 world units to the pixel at zoom 1, 5 at zoom 2.
struct MarginCase {
  const char *name;
  int16_t type, arrow_start, arrow_end;
  int zoom;
  int16_t margin;  // world units
};
// The margin is fixed in world units, not in pixels. A plain rectangle gets 8 pixels * 10 units =
// 80 at zoom 1 and 16 pixels * 5 units = 80 at zoom 2; an arrow head makes both 160.
const MarginCase margin_cases[] = {
    {"rectangle", OBJ_RECT, ARROW_NONE, ARROW_NONE, 1, 80},
    {"bent line without arrows", OBJ_BENT_LINE, ARROW_NONE, ARROW_NONE, 1, 80},
    {"bent line with a start arrow", OBJ_BENT_LINE, ARROW_HEAD, ARROW_NONE, 1, 160},
    {"line with an end arrow", OBJ_LINE, ARROW_NONE, ARROW_HEAD, 1, 160},
    {"line with two arrows", OBJ_LINE, ARROW_HEAD, ARROW_HEAD, 1, 160},
    {"scribble ignores its arrow codes", OBJ_SCRIBBLE, ARROW_HEAD, ARROW_HEAD, 1, 80},
    {"polygon ignores its arrow codes", OBJ_POLYGON, ARROW_HEAD, ARROW_HEAD, 1, 80},
    {"rectangle at zoom 2", OBJ_RECT, ARROW_NONE, ARROW_NONE, 2, 80},
    {"line with an arrow at zoom 2", OBJ_LINE, ARROW_HEAD, ARROW_NONE, 2, 160},
};
class Margin : public Objects, public ::testing::WithParamInterface<MarginCase> {};
TEST_P(Margin, GrowsTheBoundsOnEverySide) {
  const MarginCase &c = GetParam();
  Map(c.zoom);
  OBJ t;
  memset(&t, 0, sizeof t);
  t.type = c.type;
  t.pen = _BLACK_PEN;
  t.bounds = RECT{1000, 2000, 1500, 3000};
  // The arrow codes live in the points member of the union, so they are set only for types that
  // use it. Scribbles and polygons get them as well, to show that set_inval looks at the type
  // before it believes the codes.
  if (obj_has_points(c.type)) {
    t.u.pts.arrow_start = c.arrow_start;
    t.u.pts.arrow_end = c.arrow_end;
  }
  set_inval(&t);
  EXPECT_EQ(t.inval.top, 1000 - c.margin);
  EXPECT_EQ(t.inval.left, 2000 - c.margin);
  EXPECT_EQ(t.inval.bottom, 1500 + c.margin);
  EXPECT_EQ(t.inval.right, 3000 + c.margin);
  EXPECT_EQ(cur_doc->changed, 1);
}
OBJECTS_PRINTS_NAME(MarginCase)
INSTANTIATE_TEST_SUITE_P(Types, Margin, ::testing::ValuesIn(margin_cases), OBJECTS_CASE_NAME);

// Four characters make half a character width / 8. That extra is added on the right only, on top
// of the usual 80 units; the left side keeps the plain margin.
TEST_F(Objects, TextReachesHalfACharacterFurtherRight) {
  OBJ *t = Text(POINT{1000, 1000}, "abcd");
  ASSERT_NE(t, nullptr);
  int16_t width = t->bounds.right - t->bounds.left;
  ASSERT_GT(width, 0);
  EXPECT_EQ(t->inval.right, t->bounds.right + 80 + width / 8);
  EXPECT_EQ(t->inval.left, t->bounds.left - 80);
}

TEST_F(Objects, AHandleMarksNeitherItsAreaNorTheDrawingChanged) {
  OBJ t;
  memset(&t, 0, sizeof t);
  t.type = OBJ_HANDLE;
  t.bounds = RECT{10, 20, 30, 40};
  // Cleared first, so that a 0 after set_inval shows the handle left the flag alone; for other
  // types the same call sets it.
  cur_doc->changed = 0;
  set_inval(&t);
  EXPECT_EQ(memcmp(&t.inval, &t.bounds, sizeof(RECT)), 0);
  EXPECT_EQ(cur_doc->changed, 0);
}

// New shapes are at least the world size of 12 pixels (120 units here)
// each way, grown evenly around their middle.
struct MinCase {
  const char *name;
  int16_t type;
  RECT bounds, expect;
};
// The shortfall is split between both sides. The flat rectangle is 10 units high and lacks 110, so
// 55 go on each side: 500 - 55 = 445 and 510 + 55 = 565. Its width of 800 is already enough and
// stays.
const MinCase min_cases[] = {
    {"one-pixel click", OBJ_RECT, {500, 500, 500, 500}, {440, 440, 560, 560}},
    {"flat rectangle", OBJ_RECT, {500, 100, 510, 900}, {445, 100, 565, 900}},
    {"large oval", OBJ_OVAL, {0, 0, 300, 300}, {0, 0, 300, 300}},
    {"exactly twelve pixels", OBJ_RECT, {0, 0, 120, 120}, {0, 0, 120, 120}},
    {"text keeps its box", OBJ_TEXT, {500, 500, 500, 500}, {500, 500, 500, 500}},
};
class MinSize : public Objects, public ::testing::WithParamInterface<MinCase> {};
TEST_P(MinSize, WidensNewShapes) {
  const MinCase &c = GetParam();
  OBJ t;
  memset(&t, 0, sizeof t);
  t.type = c.type;
  t.pen = _BLACK_PEN;
  t.bounds = c.bounds;
  OBJ *obj = obj_new(&t, 0, 1);
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->bounds.top, c.expect.top);
  EXPECT_EQ(obj->bounds.left, c.expect.left);
  EXPECT_EQ(obj->bounds.bottom, c.expect.bottom);
  EXPECT_EQ(obj->bounds.right, c.expect.right);
}
OBJECTS_PRINTS_NAME(MinCase)
INSTANTIATE_TEST_SUITE_P(Shapes, MinSize, ::testing::ValuesIn(min_cases), OBJECTS_CASE_NAME);

// Objects keep the order of creation, so later ones are drawn on top. Handles are pushed at the
// head, so the newest comes first.
TEST_F(Objects, NewObjectsAreAppendedAndHandlesPutAtTheHead) {
  OBJ *a = Rect(0, 0, 100, 100), *b = Rect(0, 0, 200, 200);
  EXPECT_EQ(List(cur_doc->objs), (std::vector<OBJ *>{a, b}));
  EXPECT_EQ(a->sel, 0);
  OBJ t;
  memset(&t, 0, sizeof t);
  t.type = OBJ_HANDLE;
  OBJ *h1 = handle_new(&t, 0), *h2 = handle_new(&t, 0);
  EXPECT_EQ(List(cur_doc->handles), (std::vector<OBJ *>{h2, h1}));
}

TEST_F(Objects, ATemplateOfAnUnknownTypeGivesNoRecord) {
  OBJ t;
  memset(&t, 0, sizeof t);
  for (int16_t type : {-1, 16, 100}) {
    t.type = type;
    EXPECT_EQ(obj_new(&t, 0, 0), nullptr) << type;
  }
  EXPECT_EQ(cur_doc->objs, nullptr);
}

TEST_F(Objects, TheFirstAndTheLastShapeChangeTheFileMenu) {
  HWND bar = WinWindowFromID(qar_task_win->frame, FID_MENU);
  // The query returns the item's disabled bit, so a zero answer means that Select All is enabled.
  auto select_all_enabled = [&] {
    return !WinSendMsg(bar, MM_QUERYITEMATTR, MPFROM2SHORT(M_EDIT_SEL_ALL, TRUE),
                       MPFROMSHORT(MIA_DISABLED));
  };
  EXPECT_FALSE(select_all_enabled());
  OBJ *a = Rect(0, 0, 100, 100);
  EXPECT_TRUE(select_all_enabled());
  // With a second object in place, deleting the first must not disable the item; only the deletion
  // that empties the list does.
  OBJ *b = Rect(0, 0, 100, 100);
  obj_del(a, 0);
  EXPECT_TRUE(select_all_enabled());
  obj_del(b, 0);
  EXPECT_FALSE(select_all_enabled());
  EXPECT_EQ(cur_doc->objs, nullptr);
}

TEST_F(Objects, UnchainTakesTheRecordOutWhereverItIs) {
  OBJ *a = Rect(0, 0, 1, 1), *b = Rect(0, 0, 1, 1), *c = Rect(0, 0, 1, 1);
  cur_doc->changed = 0;
  // The three calls cover the middle, the tail and finally the only record. Unchaining frees
  // nothing, so the records still belong to the test, which disposes of them at the end.
  unchain(b);
  EXPECT_EQ(List(cur_doc->objs), (std::vector<OBJ *>{a, c}));
  EXPECT_EQ(b->next, nullptr);
  EXPECT_EQ(cur_doc->changed, 1);
  unchain(c);
  unchain(a);
  EXPECT_EQ(cur_doc->objs, nullptr);
  obj_dispose(a, 0);
  obj_dispose(b, 0);
  obj_dispose(c, 0);
}

TEST_F(Objects, UnchainingARecordInNoListLeavesTheListAlone) {
  OBJ *a = Rect(0, 0, 1, 1), *b = Rect(0, 0, 1, 1);
  // The copy is in no list. The list itself must not be empty here, because unchain treats an
  // empty one as an assertion.
  OBJ *stray = obj_copy(a);
  unchain(stray);
  EXPECT_EQ(List(cur_doc->objs), (std::vector<OBJ *>{a, b}));
  obj_dispose(stray, 0);
}

TEST_F(Objects, DeletingASelectedObjectTakesItsHandlesAndItsData) {
  OBJ *line = Points(OBJ_LINE, {{0, 0}, {100, 100}});
  OBJ *keep = Rect(0, 0, 100, 100);
  obj_select(line, 0);
  obj_select(keep, 0);
  cur_doc->cur_obj = line;
  obj_del(line, 1);
  EXPECT_EQ(List(cur_doc->objs), (std::vector<OBJ *>{keep}));
  // The rectangle's 8 handles are all that remain, so the line's own went with it, and nsel drops
  // from 2 to 1.
  EXPECT_EQ(Count(cur_doc->handles), 8);
  EXPECT_EQ(HandlesOf(keep), 8);
  EXPECT_EQ(cur_doc->nsel, 1);
  EXPECT_EQ(cur_doc->cur_obj, nullptr);
  // The record went back to the free list with its point array freed.
  EXPECT_EQ(line->u.pts.points, nullptr);
  // The free list returns the last released record first, so getting line back proves it was
  // released. Its points field is checked before this, while the record is still untouched by a
  // new owner.
  EXPECT_EQ(obj_alloc(), line);
  obj_release(line);
}

TEST_F(Objects, ClearingTheDrawingEmptiesBothLists) {
  OBJ *g_child = Rect(0, 0, 100, 100);
  Rect(200, 200, 300, 300);
  Text(POINT{500, 500}, "hi");
  Picture(0, 0, 200, 200);
  select_all();
  obj_group();
  // A list equal to its own head alone means that the four objects were replaced by a single
  // group.
  EXPECT_EQ(List(cur_doc->objs), (std::vector<OBJ *>{cur_doc->objs}));
  EXPECT_EQ(cur_doc->objs->u.group.children, g_child);
  select_all();
  doc_clear(1);
  EXPECT_EQ(cur_doc->objs, nullptr);
  EXPECT_EQ(cur_doc->handles, nullptr);
  EXPECT_EQ(cur_doc->nsel, 0);
  EXPECT_EQ(cur_doc->ngroups_sel, 0);
  EXPECT_EQ(sel_menus_on, 1);
}

using ObjectsDeath = Objects;

// The assertion ends the process, so EXPECT_EXIT runs the call in a child and matches exit code 1
// and the message. The pattern leaves the line number open, so edits to the source do not break
// it.
TEST_F(ObjectsDeath, UnchainOnAnEmptyListIsAnAssertion) {
  OBJ t;
  memset(&t, 0, sizeof t);
  EXPECT_EXIT(unchain(&t), ::testing::ExitedWithCode(1), "file skobj, line [0-9]+, unchain 1");
}

// The message names obj_del and not unchain, so obj_del makes its own check for an empty list
// before it gets that far.
TEST_F(ObjectsDeath, DeletingFromAnEmptyListIsAnAssertion) {
  OBJ t;
  memset(&t, 0, sizeof t);
  EXPECT_EXIT(obj_del(&t, 0), ::testing::ExitedWithCode(1), "obj_del 1");
}

}  // namespace
