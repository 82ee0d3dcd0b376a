// The Pen, Fill, Line Ends and Font commands on a selection, and the
// attributes of one selected object in the menus' check marks.
#include <gtest/gtest.h>

#include <string.h>

#include "drawprog/skmain.h"
#include "drawprog/skmenu.h"
#include "edit_fixture.h"
#include "platform/pmwin.h"
#include "support/by_value.h"
#include "toolkit/windows/internal.h"

namespace {

// Sends the query to the menu bar of the program's frame. The TRUE beside the tag makes the search
// go down into the submenus, where the commands sit. The reply holds just the bits asked for in
// the mask, so nonzero means the item is checked.
bool Checked(MENU_TAG tag) {
  HWND bar = WinWindowFromID(qar_task_win->frame, FID_MENU);
  return WinSendMsg(bar, MM_QUERYITEMATTR, MPFROM2SHORT(tag, TRUE), MPFROMSHORT(MIA_CHECKED)) != 0;
}

// One object of each kind a drawing holds, none selected.
struct Kinds {
  // The pointers stay good for direct checks after a command, since the commands under test change
  // objects in place. The two children of the group have no field here; a test reaches them
  // through the group.
  OBJ *arc, *oval, *scribble, *polygon, *bent, *line, *wedge, *rrect, *rect, *text, *pic, *group;
};
// Builds the objects through the fixture's helpers, spaced apart, and leaves nothing selected, so
// each test makes its own selection.
Kinds MakeKinds() {
  Kinds k;
  k.arc = Objects::Shape(OBJ_ARC, 100, 100, 600, 600);
  k.oval = Objects::Shape(OBJ_OVAL, 100, 700, 600, 1200);
  k.scribble = Objects::Points(OBJ_SCRIBBLE, {{100, 1300}, {300, 1500}, {200, 1800}});
  k.polygon = Objects::Points(OBJ_POLYGON, {{700, 100}, {1200, 300}, {900, 600}});
  k.bent = Objects::Points(OBJ_BENT_LINE, {{700, 700}, {1200, 900}, {800, 1200}});
  k.line = Objects::Points(OBJ_LINE, {{700, 1300}, {1200, 1800}});
  k.wedge = Objects::Shape(OBJ_WEDGE, 1300, 100, 1800, 600);
  k.rrect = Objects::Shape(OBJ_ROUND_RECT, 1300, 700, 1800, 1200);
  k.rect = Objects::Rect(1300, 1300, 1800, 1800);
  k.text = Objects::Text(POINT{2200, 100}, "Styled");
  k.pic = Objects::Picture(2300, 1300, 2600, 1600);
  OBJ *inner = Objects::Rect(3000, 100, 3500, 600);
  OBJ *inner_text = Objects::Text(POINT{3800, 100}, "Inside");
  Objects::SelectOnly({inner, inner_text});
  // Grouping acts on the selection, so exactly the two inner objects must be selected just before
  // it. The group is then read as the drawing's last object, which holds only while nothing else
  // is added in between.
  obj_group();
  k.group = Track::Last();
  deselect_all();
  return k;
}

// Each kind's expected field after a command: brush, arrows, pen.
struct RetoolRow {
  const char *name;
  MENU_TAG tag;
  // Not handed to the program, which sees only the tag. It tells the test which field should have
  // changed.
  int16_t kind;
};
// The expected results are written into the test body: width 8, the white pattern and the vertical
// brush. A row with another tag of the same kind would need those changed too.
const RetoolRow retool_rows[] = {
    {"pen width", M_PEN_THICKEST, RETOOL_PEN_WIDTH},
    {"pen pattern", M_PEN_WHITE, RETOOL_PEN_PATTERN},
    {"fill", M_FILL_VERT, RETOOL_BRUSH},
};
OBJECTS_PRINTS_NAME(RetoolRow)

class Retool : public Edit, public ::testing::WithParamInterface<RetoolRow> {};

// A command with every kind selected restyles each kind that has the
// attribute, and only those; the document's own tools stay.
TEST_P(Retool, ChangesWhatEachKindHasAndKeepsTheDocumentsTools) {
  const RetoolRow &row = GetParam();
  Kinds k = MakeKinds();
  select_all();
  // A copy, not a reference, so the comparison after the command sees any byte of the document's
  // tools that moved.
  const DOC_TOOLS before = cur_doc->tools;
  do_menu(cur_doc->win, row.tag, 0, 0);
  EXPECT_EQ(memcmp(&before, &cur_doc->tools, sizeof before), 0);
  EXPECT_EQ(cur_doc->nsel, Count(cur_doc->objs));
  // Eight handles for each top-level object, the group counting as one. Handles left over or lost
  // while the command redraws the selection would break the product.
  EXPECT_EQ(Count(cur_doc->handles), 8 * Count(cur_doc->objs));
  // The group is left out because the command shows in its children, which are checked after this
  // loop.
  OBJ *all[] = {k.arc,   k.oval,  k.scribble, k.polygon, k.bent, k.line,
                k.wedge, k.rrect, k.rect,     k.text,    k.pic};
  for (OBJ *o : all) {
    SCOPED_TRACE(o->type);
    // Each run checks all the fields, not just the one aimed at: in the "pen width" run widths
    // become 8 while patterns must still be black. Text and picture are held to this too, though
    // their pen is not reported as an attribute.
    EXPECT_EQ(by_value(o->pen.width), row.kind == RETOOL_PEN_WIDTH ? 8 : 1);
    EXPECT_EQ(by_value(o->pen.pattern), row.kind == RETOOL_PEN_PATTERN ? PEN_WHITE : PEN_BLACK);
    // Null for a kind without a brush, which is then skipped.
    if (int16_t *b = obj_brush(o)) {
      EXPECT_EQ(*b, row.kind == RETOOL_BRUSH ? BRUSH_VERTICAL : 0);
    }
  }
  // Point shapes carry a brush field that only the polygon uses.
  EXPECT_EQ(k.line->u.pts.brush, BRUSH_HOLLOW);
  EXPECT_EQ(k.bent->u.pts.brush, BRUSH_HOLLOW);
  for (OBJ *child : Children(k.group)) {
    EXPECT_EQ(by_value(child->pen.width), row.kind == RETOOL_PEN_WIDTH ? 8 : 1);
    if (int16_t *b = obj_brush(child)) {
      EXPECT_EQ(*b, row.kind == RETOOL_BRUSH ? BRUSH_VERTICAL : 0);
    }
  }
}
INSTANTIATE_TEST_SUITE_P(Commands, Retool, ::testing::ValuesIn(retool_rows), OBJECTS_CASE_NAME);

TEST_F(Edit, AFillWithALineAndARectangleSelectedChangesOnlyTheRectangle) {
  OBJ *line = Points(OBJ_LINE, {{1000, 1000}, {2000, 3000}});
  OBJ *rect = Rect(1000, 3500, 2000, 4500, BRUSH_WHITE);
  SelectOnly({line, rect});
  const OBJ line_was = *line;
  const int16_t default_fill = cur_doc->tools.brush;
  set_brsh(M_FILL_BLACK);
  EXPECT_EQ(rect->u.fill.brush, BRUSH_BLACK);
  // Compares the whole point part, so a brush written into the line's unused field would fail as
  // well.
  EXPECT_EQ(memcmp(&line->u.pts, &line_was.u.pts, sizeof line->u.pts), 0);
  EXPECT_EQ(by_value(cur_doc->tools.brush), default_fill);
  // Both stay selected.
  EXPECT_TRUE(line->sel && rect->sel);
  // With nothing selected the fill is the document's again.
  deselect_all();
  // The same call as before, but with no selection it must reach the document's tools and leave
  // the rectangle black.
  set_brsh(M_FILL_GRAY);
  EXPECT_EQ(by_value(cur_doc->tools.brush), BRUSH_GRAY);
  EXPECT_EQ(rect->u.fill.brush, BRUSH_BLACK);
}

TEST_F(Edit, LineEndsGiveTheSelectedLinesArrows) {
  OBJ *line = Points(OBJ_LINE, {{1000, 1000}, {2000, 3000}});
  OBJ *bent = Points(OBJ_BENT_LINE, {{2500, 1000}, {3000, 2000}, {2600, 2600}});
  OBJ *rect = Rect(1000, 3500, 2000, 4500);
  SelectOnly({line, bent, rect});
  DOC_TOOLS t = cur_doc->tools;
  t.arrow_start = ARROW_HEAD;
  t.arrow_end = ARROW_NONE;
  // The result is 1 though two of the three selected objects take arrows, so it is no count of the
  // objects changed.
  EXPECT_EQ(obj_retool(&t, RETOOL_ARROWS), 1);
  for (OBJ *o : {line, bent}) {
    EXPECT_EQ(by_value(o->u.pts.arrow_start), ARROW_HEAD);
    EXPECT_EQ(by_value(o->u.pts.arrow_end), ARROW_NONE);
  }
  // An arrow head doubles a line's repaint margin.
  EXPECT_LE(line->inval.left, line->bounds.left - 150);
  // The arrow head was set in the copy passed in; the document's own tools must not pick it up.
  EXPECT_EQ(by_value(cur_doc->tools.arrow_start), ARROW_NONE);
}

struct FontRow {
  const char *name;
  int16_t kind;
};
const FontRow font_rows[] = {
    {"face", RETOOL_FONT_FACE}, {"style", RETOOL_FONT_STYLE}, {"size", RETOOL_FONT_SIZE}};
OBJECTS_PRINTS_NAME(FontRow)

class FontPart : public Edit, public ::testing::WithParamInterface<FontRow> {};

// Each font command takes its own part of the font and nothing else.
TEST_P(FontPart, TakesItsPartOfTheFont) {
  const FontRow &row = GetParam();
  OBJ *t = Text(POINT{2000, 1000}, "Fonts");
  // A copy of the font before the command; the reference taken later follows the live one.
  const FONT was = t->u.text.font;
  SelectOnly({t});
  DOC_TOOLS tools = cur_doc->tools;
  tools.font.style = 3;
  tools.font.flags = FONT_FIXED_PITCH;
  // Picked against the text's present family, so the new one differs whichever it started with.
  tools.font.family = was.family == FAMILY_TIMES ? FAMILY_COURIER : FAMILY_TIMES;
  tools.font.size = 36;
  obj_retool(&tools, row.kind);
  const FONT &f = t->u.text.font;
  // The face command carries two fields, family and flags, which must change together or not at
  // all.
  const bool face = row.kind == RETOOL_FONT_FACE;
  EXPECT_EQ(by_value(f.family), by_value(face ? tools.font.family : was.family));
  EXPECT_EQ(by_value(f.flags), by_value(face ? tools.font.flags : was.flags));
  EXPECT_EQ(by_value(f.style), by_value(row.kind == RETOOL_FONT_STYLE ? 3 : was.style));
  EXPECT_EQ(by_value(f.size), by_value(row.kind == RETOOL_FONT_SIZE ? 36 : was.size));
}
INSTANTIATE_TEST_SUITE_P(Parts, FontPart, ::testing::ValuesIn(font_rows), OBJECTS_CASE_NAME);

TEST_F(Edit, AFontSizeReachesTextInsideAGroupAndTheGroupsBoxFollows) {
  OBJ *r = Rect(1000, 1000, 1400, 1400);
  OBJ *t = Text(POINT{2000, 1000}, "Grouped text");
  SelectOnly({r, t});
  obj_group();
  OBJ *g = Last();
  ASSERT_EQ(g->type, OBJ_GROUP);
  const RECT text_was = t->bounds, group_was = g->bounds;
  // As the Font menu sends it.
  EVENT ev{};
  ev.type = E_FONT;
  ev.u.font.font = cur_doc->tools.font;
  ev.u.font.font.size = 48;
  ev.u.font.part = 2;
  // With a selection, the font event must restyle that and leave this default alone.
  const int16_t default_size = cur_doc->tools.font.size;
  main_event(cur_doc->win, &ev);
  EXPECT_EQ(by_value(t->u.text.font.size), 48);
  EXPECT_GT(t->bounds.right, text_was.right);
  EXPECT_LT(t->bounds.top, text_was.top);
  EXPECT_EQ(t->bounds.left, text_was.left);
  EXPECT_EQ(g->bounds.right, t->bounds.right);
  // Either child may reach lower, so the group's bottom is the greater of the two.
  EXPECT_EQ(g->bounds.bottom, std::max(t->bounds.bottom, r->bounds.bottom));
  EXPECT_GT(g->bounds.right, group_was.right);
  EXPECT_EQ(by_value(cur_doc->tools.font.size), default_size);
  // The group's handles follow its new box.
  EXPECT_EQ(HandlesOf(g), 8);
  int16_t right = INT16_MIN;
  for (OBJ *h = cur_doc->handles; h; h = h->next) right = std::max(right, h->bounds.right);
  EXPECT_GT(right, g->bounds.right);
  // Handles overhang the box a little: with a group edge at 5000, the rightmost handle must end
  // between 5001 and 5099.
  EXPECT_LT(right, g->bounds.right + 100);
}

// ---- The attributes of one selected object ----------------------------------

TEST_F(Edit, AttributesOfEachKind) {
  Kinds k = MakeKinds();
  // Values unlike the defaults, so reading the document's tools instead of the object would show.
  k.rect->pen.width = 4;
  k.rect->u.fill.brush = BRUSH_GRAY;
  k.line->u.pts.arrow_end = ARROW_HEAD;
  struct {
    OBJ *obj;
    bool pen, brush, font, arrows;
  } rows[] = {
      {k.arc, true, false, false, false},      {k.oval, true, true, false, false},
      {k.scribble, true, false, false, false}, {k.polygon, true, true, false, false},
      {k.bent, true, false, false, true},      {k.line, true, false, false, true},
      {k.wedge, true, true, false, false},     {k.rrect, true, true, false, false},
      {k.rect, true, true, false, false},      {k.text, false, false, true, false},
      {k.pic, false, false, false, false},     {k.group, false, false, false, false},
  };
  for (auto &row : rows) {
    SCOPED_TRACE(row.obj->type);
    SelectOnly({row.obj});
    // The nines, and the 77 below, are neither expected values nor the -1 for "none", so an output
    // left unwritten is caught.
    PEN pen{9, 9, 9};
    int16_t brush = 9, as = 9, ae = 9;
    FONT font = _NORMAL_FONT;
    font.size = 77;
    obj_attributes(&pen, &brush, &font, &as, &ae);
    if (row.pen) {
      EXPECT_EQ(memcmp(&pen, &row.obj->pen, sizeof pen), 0);
    } else {
      EXPECT_EQ(by_value(pen.width), -1);
      EXPECT_EQ(by_value(pen.pattern), -1);
      EXPECT_EQ(by_value(pen.style), -1);
    }
    // The brush is dereferenced only for kinds that have one; the others would give a null
    // pointer.
    EXPECT_EQ(brush, row.brush ? *obj_brush(row.obj) : -1);
    EXPECT_EQ(by_value(font.size), row.font ? row.obj->u.text.font.size : -1);
    EXPECT_EQ(as, 0);
    // Missing arrows read as 0, not -1. The bent line has arrows too, but only the straight line
    // was given one.
    EXPECT_EQ(ae, row.arrows && row.obj == k.line ? 1 : 0);
  }
  // Nothing selected.
  deselect_all();
  PEN pen{9, 9, 9};
  int16_t brush = 9, as = 9, ae = 9;
  FONT font = _NORMAL_FONT;
  obj_attributes(&pen, &brush, &font, &as, &ae);
  EXPECT_EQ(by_value(pen.width), -1);
  EXPECT_EQ(brush, -1);
  EXPECT_EQ(by_value(font.size), -1);
  EXPECT_EQ(as + ae, 0);
}

TEST_F(Edit, TheCheckMarksShowTheOneSelectedObject) {
  OBJ *r = Rect(1000, 1000, 2000, 2000, BRUSH_GRAY, 4);
  OBJ *line = Points(OBJ_LINE, {{2500, 1000}, {3000, 3000}}, ARROW_HEAD, ARROW_NONE);
  // The document draws thin and black with a white fill.
  SelectOnly({r});
  // No menu is opened first: the marks must already match the selection when asked.
  EXPECT_TRUE(Checked(M_PEN_THICKER));
  EXPECT_FALSE(Checked(M_PEN_THIN));
  EXPECT_TRUE(Checked(M_FILL_GRAY));
  EXPECT_FALSE(Checked(M_FILL_WHITE));
  EXPECT_TRUE(Checked(M_PEN_BLACK));
  // A line has no fill: none checked; its arrows start the Line Ends dialog.
  SelectOnly({line});
  EXPECT_TRUE(Checked(M_PEN_THIN));
  // The table ends at an entry whose tag is zero.
  for (const TAG_VALUE *t = fill_table; t->tag; t++) EXPECT_FALSE(Checked(t->tag)) << t->tag;
  EXPECT_EQ(line_arrow_start, 1);
  EXPECT_EQ(line_arrow_end, 0);
  // Nothing selected: the document's own tools.
  deselect_all();
  EXPECT_TRUE(Checked(M_PEN_THIN));
  EXPECT_TRUE(Checked(M_FILL_WHITE));
  // Back to 0 from the line's 1, so the value follows the selection and does not stick.
  EXPECT_EQ(line_arrow_start, 0);
}

}  // namespace
