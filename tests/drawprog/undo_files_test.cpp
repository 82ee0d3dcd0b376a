// The history and the drawing's files: a drawing read is the saved state
// and every record of it can be undone; an Open into the untouched
// untitled window leaves none of its steps behind.
#include <gtest/gtest.h>

#include "drawprog/skmenu.h"
#include "drawprog/sktrack.h"
#include "drawprog/skundo.h"
#include "file_fixture.h"

namespace {

class UndoFiles : public Files {};

TEST_F(UndoFiles, AnOpenIntoTheUntitledWindowStartsAHistoryOfItsOwn) {
  ASSERT_TRUE(Ard().header().rectangle().end(17).Save("A.ARD"));
  // A shape made and undone: the window is untouched again, with a step
  // to redo that holds the record.
  undo_begin("New Rectangle");
  Rect(10, 10, 50, 50);
  undo_end();
  do_menu(cur_doc->win, M_EDIT_UNDO, 0, 0);
  ASSERT_EQ(cur_doc->objs, nullptr);
  ASSERT_EQ(cur_doc->changed, 0);
  ASSERT_STREQ(undo_name(1), "New Rectangle");
  WINDOW untitled = cur_doc->win;

  Open("A.ARD");
  ASSERT_EQ(cur_doc->win, untitled) << "the untitled window is reused";
  EXPECT_EQ(undo_name(0), nullptr);
  EXPECT_EQ(undo_name(1), nullptr);
  EXPECT_EQ(cur_doc->undo.bytes, 0u);
  EXPECT_EQ(cur_doc->changed, 0);

  // What was read is the drawing's: a move of it is undone back to the
  // state read, which counts as saved.
  OBJ *rect = cur_doc->objs;
  ASSERT_NE(rect, nullptr);
  const RECT before = rect->bounds;
  undo_begin("Move");
  reshape(rect, TRACK_MOVE, POINT{0, 0}, POINT{300, 400});
  undo_end();
  ASSERT_NE(rect->bounds.left, before.left);
  EXPECT_EQ(cur_doc->changed, 1);
  do_menu(cur_doc->win, M_EDIT_UNDO, 0, 0);
  EXPECT_EQ(rect->bounds.left, before.left);
  EXPECT_EQ(rect->bounds.top, before.top);
  EXPECT_EQ(cur_doc->changed, 0);
}

}  // namespace
