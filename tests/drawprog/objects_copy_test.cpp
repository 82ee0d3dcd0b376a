// Deep copies of objects and the recomputation of cached extents after the
// mapping changed.
#include <gtest/gtest.h>

#include <string.h>

#include "drawprog/skmain.h"
#include "drawprog/skmenu.h"
#include "objects_fixture.h"

namespace {

// A group of a line, a text and a picture, selected and grouped.
OBJ *ThreeGroup() {
  Objects::Points(OBJ_LINE, {{100, 100}, {300, 400}});
  Objects::Text(POINT{600, 100}, "label");
  Objects::Picture(700, 700, 900, 900);
  select_all();
  obj_group();
  return cur_doc->objs;
}

std::vector<uint8_t> PictureBytes(PICTURE pic) {
  uint32_t size = 0;
  const uint8_t *data = (const uint8_t *)picture_lock(pic, &size);
  std::vector<uint8_t> bytes(data, data + (data ? size : 0));
  picture_unlock(pic);
  return bytes;
}

TEST_F(Objects, ACopiedGroupIsIndependentOfItsSource) {
  OBJ *g = ThreeGroup();
  ASSERT_EQ(g->type, OBJ_GROUP);
  std::vector<OBJ *> src = List(g->u.group.children);
  ASSERT_EQ(src.size(), 3u);
  std::vector<uint8_t> pic_bytes = PictureBytes(src[2]->u.pic.pic);
  ASSERT_FALSE(pic_bytes.empty());

  OBJ *copy = obj_copy(g);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->next, nullptr);
  EXPECT_EQ(copy->sel, 0);
  std::vector<OBJ *> kids = List(copy->u.group.children);
  ASSERT_EQ(kids.size(), 3u);
  for (int i = 0; i < 3; i++) {
    EXPECT_NE(kids[i], src[i]);
    EXPECT_EQ(kids[i]->type, src[i]->type);
  }
  EXPECT_NE(kids[0]->u.pts.points, src[0]->u.pts.points);
  EXPECT_EQ(memcmp(kids[0]->u.pts.points, src[0]->u.pts.points, 2 * sizeof(POINT)), 0);
  EXPECT_NE(kids[1]->u.text.text, src[1]->u.text.text);
  EXPECT_STREQ(kids[1]->u.text.text, "label");
  EXPECT_NE(kids[2]->u.pic.pic, src[2]->u.pic.pic);
  EXPECT_EQ(PictureBytes(kids[2]->u.pic.pic), pic_bytes);

  obj_dispose(copy, 0);
  // The source keeps all it owned.
  EXPECT_EQ(List(g->u.group.children), src);
  EXPECT_EQ(src[0]->u.pts.points[1].h, 400);
  EXPECT_STREQ(src[1]->u.text.text, "label");
  EXPECT_EQ(PictureBytes(src[2]->u.pic.pic), pic_bytes);
}

// A copy that runs out of memory at any of its allocations gives NULL and
// leaves nothing behind (the sanitizer run would see a leak) and the source
// as it was.
class CopyFault : public Objects, public ::testing::WithParamInterface<int> {};
TEST_P(CopyFault, GivesNullAndKeepsTheSource) {
  OBJ *g = ThreeGroup();
  HeapFaults::Install();
  HeapFaults::fail_at = {GetParam()};
  EXPECT_EQ(obj_copy(g), nullptr);
  EXPECT_EQ(Count(g->u.group.children), 3);
  EXPECT_STREQ(g->u.group.children->next->u.text.text, "label");
  EXPECT_EQ(HeapFaults::calls, GetParam());
}
// Allocations of the copy: the point array, then the string (records and
// the picture come from elsewhere).
INSTANTIATE_TEST_SUITE_P(Allocation, CopyFault, ::testing::Values(1, 2));

TEST_F(Objects, ACopyOfAPointShapeWithoutPointsHasNone) {
  OBJ *line = Points(OBJ_LINE, {{0, 0}, {10, 10}});
  qar_ffree(line->u.pts.points);
  line->u.pts.points = NULL;
  line->u.pts.count = 0;
  OBJ *copy = obj_copy(line);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->u.pts.points, nullptr);
  obj_dispose(copy, 0);
}

// rescale_all is a view change: the drawing's unsaved-changes flag stays.
class RescaleKeepsChanged : public Objects, public ::testing::WithParamInterface<int16_t> {};
TEST_P(RescaleKeepsChanged, AfterAZoom) {
  OBJ *r = Rect(1000, 1000, 2000, 2000);
  cur_doc->changed = GetParam();
  // Twice the pixels to the unit, pens unscaled (as in the whole-page
  // view): the margin of 8 pixels is 40 world units now.
  Map(2, 1, 1);
  rescale_all();
  EXPECT_EQ(cur_doc->changed, GetParam());
  EXPECT_EQ(r->inval.left, 1000 - 40);
}
INSTANTIATE_TEST_SUITE_P(Flag, RescaleKeepsChanged, ::testing::Values(0, 1));

TEST_F(Objects, RescaleGivesTheHandlesTheirNewSizeAndKeepsTheSelection) {
  OBJ *a = Rect(1000, 1000, 2000, 2000), *b = Rect(3000, 3000, 4000, 4000);
  Rect(5000, 5000, 6000, 6000);
  OBJ *g_kid = Text(POINT{7000, 100}, "abc");
  SelectOnly({a, b});
  OBJ *h = cur_doc->handles;
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->bounds.right - h->bounds.left, 40);  // 4 pixels at zoom 1
  int16_t text_width = g_kid->bounds.right - g_kid->bounds.left;
  Map(2);
  rescale_all();
  EXPECT_EQ(cur_doc->nsel, 2);
  EXPECT_EQ(Count(cur_doc->handles), 16);
  EXPECT_EQ(HandlesOf(a), 8);
  EXPECT_EQ(HandlesOf(b), 8);
  for (OBJ *k = cur_doc->handles; k; k = k->next) {
    EXPECT_EQ(k->bounds.right - k->bounds.left, 20) << "4 pixels at zoom 2";
    EXPECT_EQ(k->bounds.bottom - k->bounds.top, 20);
  }
  // Handle 4 sits on the owner's bottom right corner.
  for (OBJ *k = cur_doc->handles; k; k = k->next)
    if (k->u.handle.owner == b && k->u.handle.index == 4) {
      EXPECT_EQ(k->bounds.left, 4000 - 10);
      EXPECT_EQ(k->bounds.top, 4000 - 10);
    }
  // The text's box was measured again: about the same world width, since
  // the font doubled with the zoom.
  EXPECT_NEAR(g_kid->bounds.right - g_kid->bounds.left, text_width, text_width / 4 + 10);
}

TEST_F(Objects, RescaleReachesGroupChildren) {
  OBJ *a = Rect(1000, 1000, 2000, 2000);
  Rect(3000, 3000, 4000, 4000);
  select_all();
  obj_group();
  Map(2, 1, 1);
  rescale_all();
  EXPECT_EQ(a->inval.left, 1000 - 40);
  EXPECT_EQ(cur_doc->objs->inval.left, 1000 - 40);
}

}  // namespace
