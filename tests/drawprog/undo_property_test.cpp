// Random sequences of edits, undos and redos on a generated drawing: after
// each one, undoing every step gives back the starting drawing and redoing
// every step the drawing as it was.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "drawprog/skmenu.h"
#include "undo_fixture.h"

namespace {

class UndoProperty : public Undo, public ::testing::WithParamInterface<unsigned> {
 protected:
  std::mt19937 rng;
  int Pick(int n) { return n <= 0 ? 0 : (int)(rng() % (unsigned)n); }
  int16_t Coord() { return (int16_t)(500 + Pick(9000)); }

  // Shapes of every kind but pictures, a text and two groups.
  void Generate() {
    for (int i = 0; i < 24; i++) {
      const int16_t v = Coord(), h = Coord();
      const int16_t dv = (int16_t)(100 + Pick(1500)), dh = (int16_t)(100 + Pick(1500));
      switch (i % 6) {
      case 0: Rect(v, h, (int16_t)(v + dv), (int16_t)(h + dh), BRUSH_GRAY); break;
      case 1: Shape(OBJ_OVAL, v, h, (int16_t)(v + dv), (int16_t)(h + dh)); break;
      case 2: Shape(OBJ_WEDGE, v, h, (int16_t)(v + dv), (int16_t)(h + dh), BRUSH_BLACK); break;
      case 3: Points(OBJ_POLYGON, {{v, h}, {(int16_t)(v + dv), h}, {v, (int16_t)(h + dh)}}); break;
      case 4: Shape(OBJ_ROUND_RECT, v, h, (int16_t)(v + dv), (int16_t)(h + dh)); break;
      default: Text(POINT{v, h}, "Some text"); break;
      }
    }
    for (int g = 0; g < 2; g++) {
      std::vector<OBJ *> all = List(cur_doc->objs);
      deselect_all();
      for (int k = 0; k < 3; k++) obj_select(all[(size_t)Pick((int)all.size())], 0);
      if (cur_doc->nsel > 1) obj_group();
    }
    // The clipboard holds objects from the start: Paste always has some.
    SelectSome();
    Menu(M_EDIT_COPY);
    deselect_all();
  }

  // A few objects of the drawing selected (not a step).
  void SelectSome() {
    std::vector<OBJ *> all = List(cur_doc->objs);
    deselect_all();
    const int n = 1 + Pick(4);
    for (int k = 0; k < n && !all.empty(); k++) obj_select(all[(size_t)Pick((int)all.size())], 0);
  }

  // One random edit, undo or redo.
  void Act() {
    static const MENU_TAG commands[] = {
        M_EDIT_HFLIP,     M_EDIT_VFLIP,  M_LAYOUT_FRONT,  M_LAYOUT_BACK,   M_LAYOUT_GROUP,
        M_LAYOUT_UNGROUP, M_LAYOUT_LEFT, M_LAYOUT_MIDDLE, M_LAYOUT_HSPACE, M_LAYOUT_PAGE_CENTER,
        M_EDIT_CLEAR,     M_EDIT_CUT,    M_EDIT_PASTE,    M_PEN_THICKEST,  M_PEN_WHITE,
        M_FILL_VERT,      M_FILL_HOLLOW, M_EDIT_COPY};
    const int kind = Pick(10);
    if (kind < 2) {
      UndoCmd();
    } else if (kind < 3) {
      RedoCmd();
    } else if (kind < 6) {
      SelectSome();
      Menu(commands[Pick((int)(sizeof commands / sizeof commands[0]))]);
    } else if (kind < 8) {
      // A move or a resize of one object, as a drag's release makes it.
      std::vector<OBJ *> all = List(cur_doc->objs);
      if (all.empty()) return;
      OBJ *o = all[(size_t)Pick((int)all.size())];
      const int16_t code = Pick(2) ? (int16_t)TRACK_MOVE : (int16_t)4;
      const POINT p = {o->bounds.top, o->bounds.left};
      const POINT q = {Coord(), Coord()};
      undo_begin(code == TRACK_MOVE ? "Move" : "Resize");
      reshape(o, code, p, q);
      undo_end();
    } else if (kind < 9) {
      Tool(M_SHAPE_RECT);
      const int16_t v = Coord(), h = Coord();
      Drag(v, h, (int16_t)(v + 400), (int16_t)(h + 700));
    } else {
      Tool(M_SHAPE_TEXT);
      Click(Coord(), Coord());
      Type(Pick(3) ? "abc" : "");
      Tool(M_SHAPE_POINTER);
    }
  }
};

TEST_P(UndoProperty, UndoingAllGivesTheStartAndRedoingAllTheEnd) {
  rng.seed(GetParam());
  Generate();
  undo_reset();
  cur_doc->changed = 0;  // saved
  const std::string start = Drawing(false);
  for (int i = 0; i < 250; i++) {
    Act();
    const std::string now = Drawing(false);
    const int done = Steps(0), undone = Steps(1);
    for (int k = 0; k < done; k++) UndoCmd();
    ASSERT_EQ(Drawing(false), start) << "after action " << i;
    EXPECT_EQ(cur_doc->changed, 0) << "after action " << i;
    for (int k = 0; k < done; k++) RedoCmd();
    ASSERT_EQ(Drawing(false), now) << "after action " << i;
    // The redo steps there were are still there.
    ASSERT_EQ(Steps(1), undone) << "after action " << i;
  }
}
INSTANTIATE_TEST_SUITE_P(Seeds, UndoProperty, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
