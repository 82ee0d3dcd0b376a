// The Edit menu's object commands: Cut, Copy and Paste within the program
// and between drawings, Clear, Convert to Bitmap.
#include <gtest/gtest.h>

#include <string.h>

#include "drawprog/skfile.h"
#include "drawprog/skmenu.h"
#include "edit_fixture.h"

namespace {

// Copies of the records as they were, to compare with afterwards.
std::vector<OBJ *> Copies(std::initializer_list<OBJ *> objs) {
  std::vector<OBJ *> out;
  // obj_copy makes records of their own that no drawing's list holds, so the caller must free them
  // with Dispose.
  for (OBJ *o : objs) out.push_back(obj_copy(o));
  return out;
}
// Frees the copies and empties the vector, so no pointer to a freed record stays behind.
void Dispose(std::vector<OBJ *> &objs) {
  for (OBJ *o : objs) obj_dispose(o, 0);
  objs.clear();
}

TEST_F(Edit, CopyThenPasteGivesOneNewGroupAtTheCentreOfTheView) {
  OBJ *a = Rect(1000, 1000, 2000, 3000, BRUSH_GRAY, 2);
  OBJ *b = Rect(2500, 1500, 4000, 2500, BRUSH_BLACK, 1);
  // Taken before the commands run: a and b stay in the drawing, so only separate copies can show
  // whether Copy or Paste altered them.
  std::vector<OBJ *> was = Copies({a, b});
  SelectOnly({a, b});
  // Cleared so that a 1 seen later can only come from the command under test.
  cur_doc->changed = 0;
  Menu(M_EDIT_COPY);
  // Copy is no change of the drawing.
  EXPECT_EQ(cur_doc->changed, 0);
  EXPECT_EQ(Count(cur_doc->objs), 2);
  EXPECT_EQ(cur_doc->nsel, 2);

  Menu(M_EDIT_PASTE);
  std::vector<OBJ *> objs = List(cur_doc->objs);
  ASSERT_EQ(objs.size(), 3u);
  // The originals as they were, no longer selected.
  ExpectMoved(a, was[0], 0, 0);
  ExpectMoved(b, was[1], 0, 0);
  OBJ *g = objs[2];
  ASSERT_EQ(g->type, OBJ_GROUP);
  EXPECT_TRUE(g->sel);
  EXPECT_EQ(cur_doc->nsel, 1);
  EXPECT_EQ(cur_doc->ngroups_sel, 1);
  EXPECT_EQ(HandlesOf(g), 8);
  // The group's eight are all the handles the drawing has, so those of the deselected a and b are
  // gone.
  EXPECT_EQ(Count(cur_doc->handles), 8);
  EXPECT_EQ(cur_doc->changed, 1);
  // Its top-left corner at the snapped centre; the children are the
  // originals moved there, field by field.
  const POINT c = PasteCorner();
  EXPECT_EQ(g->bounds.top, c.v);
  EXPECT_EQ(g->bounds.left, c.h);
  std::vector<OBJ *> kids = Children(g);
  ASSERT_EQ(kids.size(), 2u);
  // The shift is taken from the union's corner, here (1000, 1000) from a alone. Both children move
  // by the same amount, so b, which began at (2500, 1500), keeps its distance from a.
  for (int i = 0; i < 2; i++) ExpectMoved(kids[i], was[i], c.v - 1000, c.h - 1000);
  Dispose(was);
}

TEST_F(Edit, CutRemovesTheObjectsAndPasteBringsThemBack) {
  OBJ *keep = Rect(500, 500, 900, 900);
  OBJ *a = Shape(OBJ_OVAL, 1200, 1000, 2200, 2400, BRUSH_LIGHT_GRAY, 4);
  OBJ *b = Points(OBJ_BENT_LINE, {{1500, 1100}, {3000, 1300}, {2600, 2000}}, ARROW_HEAD);
  std::vector<OBJ *> was = Copies({a, b});
  SelectOnly({a, b});
  cur_doc->changed = 0;
  Erase();
  // The box around the bent line's three points: v runs from 1500 to 3000, h from 1100 to 2000. It
  // is worked out in device pixels for the probe after the repaint.
  RECT area = Device(RECT{1500, 1100, 3000, 2000});
  Menu(M_EDIT_CUT);
  EXPECT_EQ(cur_doc->changed, 1);
  ASSERT_EQ(List(cur_doc->objs), std::vector<OBJ *>{keep});
  EXPECT_EQ(cur_doc->nsel, 0);
  EXPECT_EQ(cur_doc->handles, nullptr);
  // Their area is repainted: white again after the repaint.
  Pump();
  EXPECT_EQ(Pixel(area.left, (area.top + area.bottom) / 2), 0xFFFFFFu);

  Menu(M_EDIT_PASTE);
  ASSERT_EQ(Count(cur_doc->objs), 2);
  // keep was drawn first and stays at the head of the list, so the pasted group comes right after
  // it.
  OBJ *g = cur_doc->objs->next;
  ASSERT_EQ(g->type, OBJ_GROUP);
  const POINT c = PasteCorner();
  std::vector<OBJ *> kids = Children(g);
  ASSERT_EQ(kids.size(), 2u);
  // The union's top-left was (1200, 1000).
  for (int i = 0; i < 2; i++) ExpectMoved(kids[i], was[i], c.v - 1200, c.h - 1000);
  Dispose(was);
}

TEST_F(Edit, CopyOfAGroupAndAnEllipseGivesTheChildrenAndTheEllipse) {
  OBJ *r1 = Rect(1000, 1000, 1500, 1500);
  OBJ *t = Text(POINT{2000, 1000}, "grouped");
  SelectOnly({r1, t});
  obj_group();
  // The group took the place of r1 and t, so it is the only object and heads the list.
  OBJ *group = cur_doc->objs;
  ASSERT_EQ(group->type, OBJ_GROUP);
  OBJ *e = Shape(OBJ_OVAL, 3000, 3000, 3500, 4000);
  SelectOnly({group, e});
  Menu(M_EDIT_COPY);
  OBJ *got = ClipboardObjects();
  std::vector<OBJ *> objs = List(got);
  // Two objects were selected but three are on the clipboard: Copy writes a group's children in
  // its place. A group kept whole would give two.
  ASSERT_EQ(objs.size(), 3u);
  EXPECT_EQ(objs[0]->type, OBJ_RECT);
  EXPECT_EQ(objs[1]->type, OBJ_TEXT);
  EXPECT_STREQ(objs[1]->u.text.text, "grouped");
  EXPECT_EQ(objs[2]->type, OBJ_OVAL);
  // From (0, 0): the union's top-left corner was (1000 - the text's
  // ascent above its base line, 1000).
  RECT all;
  set_rect_empty(&all);
  for (OBJ *o : objs) rect_union(&all, &o->bounds);
  EXPECT_EQ(all.top, 0);
  EXPECT_EQ(all.left, 0);
  // ClipboardObjects hands over a list of its own, apart from the drawing, so it is freed here.
  chain_dispose(&got);
  // The drawing keeps its group.
  EXPECT_EQ(Count(cur_doc->objs), 2);
  EXPECT_EQ(Count(group->u.group.children), 2);
}

TEST_F(Edit, EveryKindOfObjectComesBackFieldByField) {
  OBJ *arc = Shape(OBJ_ARC, 1000, 1000, 1600, 1800);
  // As the Arc tool makes it: its ellipse follows from its two ends.
  arc_rect(&arc->u.arc.oval, arc->u.arc.start, arc->u.arc.end);
  std::vector<OBJ *> objs = {
      arc,
      Shape(OBJ_WEDGE, 1100, 1200, 1900, 2000, BRUSH_RISING, 2),
      Shape(OBJ_ROUND_RECT, 2000, 1000, 2500, 1900, BRUSH_DARK_GRAY),
      Points(OBJ_SCRIBBLE, {{2600, 1000}, {2700, 1100}, {2650, 1300}, {2900, 1200}}),
      Points(OBJ_POLYGON, {{3000, 1000}, {3500, 1100}, {3200, 1600}}),
      Points(OBJ_LINE, {{3600, 1000}, {3900, 1800}}, ARROW_NONE, ARROW_HEAD, 6),
      Text(POINT{4300, 1000}, "All the kinds"),
      Picture(4500, 1000, 4900, 1600),
  };
  // Copied after the arc's ellipse was set, so the comparison includes the final geometry.
  std::vector<OBJ *> was;
  for (OBJ *o : objs) was.push_back(obj_copy(o));
  select_all();
  Menu(M_EDIT_COPY);
  Menu(M_EDIT_PASTE);
  OBJ *g = List(cur_doc->objs).back();
  ASSERT_EQ(g->type, OBJ_GROUP);
  std::vector<OBJ *> kids = Children(g);
  ASSERT_EQ(kids.size(), was.size());
  const POINT c = PasteCorner();
  RECT all;
  set_rect_empty(&all);
  // The corner is computed, not written as a number, because a text's top depends on the ascent of
  // its font.
  for (OBJ *o : was) rect_union(&all, &o->bounds);
  for (size_t i = 0; i < was.size(); i++)
    ExpectMoved(kids[i], was[i], c.v - all.top, c.h - all.left);
  Dispose(was);
}

TEST_F(Edit, PasteBetweenTwoDrawings) {
  OBJ *a = Rect(1000, 1000, 2000, 2000, BRUSH_GRAY);
  std::vector<OBJ *> was = Copies({a});
  SelectOnly({a});
  Menu(M_EDIT_COPY);
  DOCUMENT *first = cur_doc;
  file_new(0, NULL);
  Pump();
  ASSERT_NE(cur_doc, first);
  Map(1);
  // Snapping and the grid step belong to each drawing, so the new one needs its own before a paste
  // into it can be compared with PasteCorner.
  cur_doc->world.snap_on = 1;
  cur_doc->grid_step = 125;
  EXPECT_EQ(cur_doc->objs, nullptr);
  Menu(M_EDIT_PASTE);
  ASSERT_EQ(Count(cur_doc->objs), 1);
  const POINT c = PasteCorner();
  ExpectMoved(cur_doc->objs->u.group.children, was[0], c.v - 1000, c.h - 1000);
  // The first drawing is as it was.
  EXPECT_EQ(Count(first->objs), 1);
  Dispose(was);
  // The second drawing is cleared while it is current. Then both cur_doc and the current window go
  // back to the first, so that the two agree again.
  doc_clear(0);
  cur_doc = first;
  set_cur_window(first->win);
}

TEST_F(Edit, PasteWhileTypingEndsTheTextAndKeepsIt) {
  OBJ *r = Rect(1000, 1000, 2000, 2000);
  SelectOnly({r});
  Menu(M_EDIT_COPY);
  // Without a selection, the click and the typing that follow concern the new text alone.
  deselect_all();
  Tool(M_SHAPE_TEXT);
  Click(3000, 1000);
  Type("typed");
  OBJ *text = Last();
  ASSERT_EQ(text->type, OBJ_TEXT);
  ASSERT_TRUE(cur_doc->typing);
  Menu(M_EDIT_PASTE);
  EXPECT_FALSE(cur_doc->typing);
  EXPECT_STREQ(text->u.text.text, "typed");
  ASSERT_EQ(Last()->type, OBJ_GROUP);
  // The rectangle, the typed text and the pasted group.
  EXPECT_EQ(Count(cur_doc->objs), 3);
}

TEST_F(Edit, ClearDeletesTheSelectedObjectsAndTheirHandles) {
  OBJ *a = Rect(1000, 1000, 2000, 2000);
  OBJ *b = Rect(1200, 2500, 2200, 3500);
  OBJ *c = Rect(3000, 1000, 4000, 2000);
  OBJ *d = Rect(3000, 3000, 4000, 4000);
  // The selection takes the head of the list and two neighbours at its tail, leaving b between
  // them, so unlinking is tried at both ends and twice in a row.
  SelectOnly({a, c, d});
  Menu(M_EDIT_CLEAR);
  EXPECT_EQ(List(cur_doc->objs), std::vector<OBJ *>{b});
  EXPECT_EQ(cur_doc->nsel, 0);
  EXPECT_EQ(cur_doc->handles, nullptr);
  EXPECT_EQ(cur_doc->changed, 1);
  // Nothing selected: nothing goes.
  Menu(M_EDIT_CLEAR);
  EXPECT_EQ(Count(cur_doc->objs), 1);
}

TEST_F(Edit, ConvertToBitmapOfTextGivesASelectedPictureOfItsBoxOnTop) {
  OBJ *below = Rect(500, 500, 4000, 6000, BRUSH_HOLLOW);
  OBJ *t = Text(POINT{2000, 1000}, "Bitmap");
  OBJ *above = Rect(3000, 3000, 3500, 3500);
  // Copied by value, because the conversion takes the text out of the drawing.
  const RECT box = t->bounds;
  SelectOnly({t});
  Menu(M_EDIT_BITMAP);
  std::vector<OBJ *> objs = List(cur_doc->objs);
  ASSERT_EQ(objs.size(), 3u);
  EXPECT_EQ(objs[0], below);
  EXPECT_EQ(objs[1], above);
  OBJ *pic = objs[2];
  ASSERT_EQ(pic->type, OBJ_PICTURE);
  EXPECT_EQ(memcmp(&pic->bounds, &box, sizeof box), 0);
  EXPECT_TRUE(pic->sel);
  EXPECT_EQ(cur_doc->nsel, 1);
  EXPECT_EQ(HandlesOf(pic), 8);
  // The picture holds the text's ink: its pixels are those of the box.
  RECT d = Device(box);
  uint32_t size = 0;
  // The data is read in place, so the lock is held until the last pixel has been counted.
  const uint8_t *data = (const uint8_t *)picture_lock(pic->u.pic.pic, &size);
  ASSERT_NE(data, nullptr);
  // Width and height are 16-bit numbers, low byte first, at offsets 4 and 6.
  EXPECT_EQ(data[4] | data[5] << 8, d.right - d.left);
  EXPECT_EQ(data[6] | data[7] << 8, d.bottom - d.top);
  const int w = d.right - d.left, h = d.bottom - d.top;
  const uint32_t row = PICTURE_ROW_BYTES(w);
  // Checked before the loops, which read up to the last byte of the last row.
  ASSERT_GE(size, PICTURE_HEADER_SIZE + row * h);
  // The leftmost pixel is a byte's highest bit, and a clear bit counts as ink. For x = 10 that is
  // byte 1 of the row, shifted right by 7 - 2 = 5.
  int ink = 0;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      ink += !((data[PICTURE_HEADER_SIZE + y * row + x / 8] >> (7 - x % 8)) & 1);
  picture_unlock(pic->u.pic.pic);
  // The lower limit rules out a blank picture, the upper one a solid or inverted picture, where
  // more than half of the pixels would count as ink.
  EXPECT_GT(ink, 20);
  EXPECT_LT(ink, w * h / 2);
}

}  // namespace
