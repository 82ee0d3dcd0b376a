// Undo and Redo tests: a small drawing of every kind of shape made the
// saved state, and the drawing written out field by field so that two
// states compare as strings.
#ifndef TESTS_DRAWPROG_UNDO_FIXTURE_H
#define TESTS_DRAWPROG_UNDO_FIXTURE_H

#include <string>

#include "drawprog/skundo.h"
#include "track_fixture.h"

class Undo : public Track {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  // Every record of the drawing in order, children indented under their
  // group: its address (the same records come back), type, pen, bounds,
  // selection and each field of its kind; then the counts of the
  // selection and the world settings.
  static std::string Drawing(bool with_selection = true);
  // Rectangles a, b, c, a line, a text and a group of two ovals, the
  // history starting afresh with them as the saved state.
  void Build();
  OBJ *a = nullptr, *b = nullptr, *c = nullptr, *line = nullptr, *text = nullptr, *group = nullptr;
  // Edit > Undo and Edit > Redo as the menu gives them.
  static void UndoCmd() { do_menu(cur_doc->win, M_EDIT_UNDO, 0, 0); }
  static void RedoCmd() { do_menu(cur_doc->win, M_EDIT_REDO, 0, 0); }
  static void Menu(MENU_TAG tag) { do_menu(cur_doc->win, tag, 0, 0); }
  // The menu bar's text of an item, and whether it is enabled.
  static std::string ItemText(MENU_TAG tag);
  static bool ItemEnabled(MENU_TAG tag);
  // The number of steps Undo (redo 0) or Redo (1) can take.
  static int Steps(int16_t redo);
};

#endif
