// Text entry: a click with the Text tool, characters and Backspace at the
// end of the string, Enter for the next line, the caret, and text entry
// ending (an object that received nothing goes).
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "drawprog/skmain.h"
#include "drawprog/skwin.h"
#include "toolkit/windows/internal.h"
#include "track_fixture.h"

namespace {

// The tests send clicks and keys through do_menu, do_mouse and do_char, the same routes as the
// program, and reach into cur_doc to see the result. Where a test needs a state those routes would
// not give, it calls append_char or more_text directly or sets a field of cur_doc.
class Typing : public Track {
 protected:
  // A click with the Text tool at (v, h).
  static void Start(int16_t v, int16_t h) {
    // Chosen without the keep flag, so the click uses the tool up and the Pointer is back while
    // typing goes on.
    Tool(M_SHAPE_TEXT);
    Click(v, h);
  }
};

TEST_F(Typing, AClickWithTheTextToolStartsAnEmptyTextObject) {
  Start(2000, 1000);
  ASSERT_EQ(Count(cur_doc->objs), 1);
  OBJ *text = cur_doc->objs;
  EXPECT_EQ(text->type, OBJ_TEXT);
  EXPECT_EQ(cur_doc->cur_obj, text);
  EXPECT_EQ(cur_doc->typing, 1);
  EXPECT_STREQ(text->u.text.text, "");
  EXPECT_EQ(text->u.text.anchor.v, 2000);
  EXPECT_EQ(text->u.text.anchor.h, 1000);
  EXPECT_EQ(text->sel, 0) << "text being typed is not selected";
  EXPECT_EQ(cur_doc->tools.shape, TOOL_POINTER);
  EXPECT_NE(cur_doc->win->caret.height, 0) << "the caret is on";
}

TEST_F(Typing, CharactersGoToTheEndAndTheBoxFollows) {
  Start(2000, 1000);
  OBJ *text = cur_doc->objs;
  Type("abc");
  EXPECT_STREQ(text->u.text.text, "abc");
  EXPECT_EQ(text->bounds.left, 1000);
  EXPECT_GT(text->bounds.right, 1000);
  EXPECT_LT(text->bounds.top, 2000) << "the ascent above the base line";
  EXPECT_GT(text->bounds.bottom, 2000);
  EXPECT_EQ(cur_doc->changed, 1);
  // The caret at the end of the string, on the base line.
  POINT end = Device(POINT{2000, text->bounds.right});
  EXPECT_EQ(cur_doc->win->caret.h, end.h);
  // Copied before the Backspace, because the bounds of the object are changed in place.
  const int16_t right = text->bounds.right;
  Key(8);
  EXPECT_STREQ(text->u.text.text, "ab");
  EXPECT_LT(text->bounds.right, right);
  EXPECT_EQ(cur_doc->win->caret.h, Device(POINT{2000, text->bounds.right}).h);
}

TEST_F(Typing, AnObjectLeftEmptyVanishesWhenTextEntryEnds) {
  Start(2000, 1000);
  Type("ab");
  // Three Backspaces for two characters: the third meets an empty string and must change nothing.
  // The empty object stays in the list until text entry ends, since more characters could still
  // come.
  Key(8);
  Key(8);
  Key(8);  // nothing left to remove
  ASSERT_EQ(Count(cur_doc->objs), 1);
  EXPECT_STREQ(cur_doc->objs->u.text.text, "");
  Tool(M_SHAPE_RECT);  // choosing a tool ends text entry
  EXPECT_EQ(cur_doc->typing, 0);
  EXPECT_EQ(cur_doc->objs, nullptr);
  EXPECT_EQ(cur_doc->cur_obj, nullptr);
  EXPECT_EQ(cur_doc->win->caret.height, 0) << "the caret is off";
}

TEST_F(Typing, AClickElsewhereLeavesNoEmptyTextObjectBehind) {
  // The tool is kept, so the second click starts another text object instead of selecting. The
  // object at v = 2000 received nothing and goes; the one at v = 4000 remains.
  Tool(M_SHAPE_TEXT, 1);
  Click(2000, 1000);
  Click(4000, 1000);
  ASSERT_EQ(Count(cur_doc->objs), 1);
  EXPECT_EQ(cur_doc->objs->u.text.anchor.v, 4000);
  EXPECT_EQ(cur_doc->typing, 1);
}

TEST_F(Typing, APressWithAShapeToolWhileTypingLeavesNoEmptyTextObject) {
  Start(2000, 1000);
  // The tool changes without the menu (as Enter does for Text).
  cur_doc->tools.shape = TOOL_RECT;
  // do_menu would have ended text entry, but it was bypassed, so the press itself has to do it.
  // The empty text goes and the rectangle is the one object left.
  Drag(3000, 3000, 4000, 4000);
  ASSERT_EQ(Count(cur_doc->objs), 1);
  EXPECT_EQ(cur_doc->objs->type, OBJ_RECT);
  EXPECT_EQ(cur_doc->cur_obj, cur_doc->objs);
  EXPECT_EQ(cur_doc->typing, 0);
}

TEST_F(Typing, EnterStartsANewObjectOneLineLower) {
  Start(2000, 1000);
  OBJ *first = cur_doc->objs;
  Type("abc");
  // The expected step is measured in the tool font with the document's window current, before
  // Enter is sent.
  set_cur_window(cur_doc->win);
  set_font(&cur_doc->tools.font, 0);
  int16_t leading = 0, ascent = 0, descent = 0;
  get_font_metrics(&leading, &ascent, &descent);
  Key(13);
  ASSERT_EQ(Count(cur_doc->objs), 2);
  OBJ *second = cur_doc->objs->next;
  EXPECT_STREQ(first->u.text.text, "abc");
  EXPECT_EQ(cur_doc->cur_obj, second);
  EXPECT_EQ(cur_doc->typing, 1);
  EXPECT_EQ(second->u.text.anchor.h, 1000);
  // One line of the tool font: 10 world units to the pixel.
  EXPECT_EQ(second->u.text.anchor.v, 2000 + 10 * (leading + ascent + descent));
  Type("d");
  EXPECT_STREQ(second->u.text.text, "d");
  // After "d" there are two objects. The first Enter adds an empty third; the second removes that
  // one and adds another, so the count is 3 and not 4.
  Key(13);
  Key(13);  // an empty line goes when the next one starts
  EXPECT_EQ(Count(cur_doc->objs), 3);
}

TEST_F(Typing, AtZoomTwoTheLineStepIsTheSameInTheWorld) {
  Map(2);
  Start(2000, 1000);
  Type("x");
  set_font(&cur_doc->tools.font, 0);
  int16_t leading = 0, ascent = 0, descent = 0;
  get_font_metrics(&leading, &ascent, &descent);
  Key(13);
  // The factor stays 10 although the mapping is now at zoom 2: lines must not move apart or
  // together in the drawing because of the zoom.
  EXPECT_EQ(cur_doc->objs->next->u.text.anchor.v, 2000 + 10 * (leading + ascent + descent));
}

TEST_F(Typing, SpecialKeysAreIgnored) {
  Start(2000, 1000);
  Type("a");
  Key(KEY_LEFT);
  Key(KEY_DELETE);
  EXPECT_STREQ(cur_doc->objs->u.text.text, "a");
  EXPECT_EQ(cur_doc->typing, 1);
}

TEST_F(Typing, ControlCharactersAreStoredLikeOthers) {
  Start(2000, 1000);
  // Tab and Escape have no editing meaning here, unlike 8 and 13: Escape does not end text entry.
  Key(9);
  Key(27);
  EXPECT_STREQ(cur_doc->objs->u.text.text, "\t\x1b");
}

TEST_F(Typing, AStringStopsAt4999Characters) {
  Start(2000, 1000);
  OBJ *text = cur_doc->objs;
  // Three characters more than fit. The loop ignores what append_char returns, and the length
  // afterwards shows that the surplus was refused.
  std::string many(MAX_TEXT_CHARS + 3, 'w');
  for (char ch : many) append_char(text, ch, 0);
  EXPECT_EQ(strlen(text->u.text.text), (size_t)MAX_TEXT_CHARS)
      << "a 5000-byte string with its zero, as a drawing file holds";
  EXPECT_EQ(append_char(text, 'w', 0), 0);
}

TEST_F(Typing, ATextObjectWithoutItsStringTakesNoCharactersAndGoes) {
  Tool(M_SHAPE_TEXT);
  // Installed after the tool is chosen and removed right after the click, so that the failure
  // falls on an allocation of the click.
  HeapFaults::Install();
  HeapFaults::fail_at = {1};  // the 16-byte string
  Click(2000, 1000);
  HeapFaults::Remove();
  ASSERT_EQ(Count(cur_doc->objs), 1);
  // The object stays in the list with a null string and typing on, so code that reads the string
  // during text entry must expect null. At the end it counts as empty and is removed.
  EXPECT_EQ(cur_doc->objs->u.text.text, nullptr);
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes.back().find("Out of memory"), std::string::npos) << boxes.back();
  EXPECT_EQ(cur_doc->typing, 1);
  Type("abc");
  EXPECT_EQ(cur_doc->objs->u.text.text, nullptr);
  end_text_entry();
  EXPECT_EQ(cur_doc->objs, nullptr);
}

TEST_F(Typing, ACharacterWithoutMemoryIsReportedAndTheStringKept) {
  Start(2000, 1000);
  OBJ *text = cur_doc->objs;
  // Past the 16 bytes the string came with.
  for (int i = 0; i < 30; i++) append_char(text, 'a', 0);
  std::string before = text->u.text.text;
  // The loop below fills the block exactly: each append needs a byte for the character and one for
  // the zero. With room for 64 bytes it stops at length 63, and the next character has to grow the
  // block.
  const size_t room = qar_msize(text->u.text.text);
  while (strlen(text->u.text.text) + 2 <= room) append_char(text, 'b', 0);
  before = text->u.text.text;
  ASSERT_TRUE(RunWith(
      [&] {
        HeapFaults::Install();
        HeapFaults::fail_all = true;
        EXPECT_EQ(append_char(text, 'c', 1), 0);
        HeapFaults::Remove();
      },
      ErrorAlert("Out of memory [a1].")))
      << ScenarioMessage();
  // A failed growth must leave the old block and its contents in place.
  EXPECT_EQ(before, text->u.text.text);
}

using TypingDeath = Typing;
TEST_F(TypingDeath, MoreTextWithoutTextEntryIsAnAssertion) {
  OBJ *r = Rect(0, 0, 100, 100);
  cur_doc->cur_obj = r;
  cur_doc->typing = 1;
  // EXPECT_EXIT runs the call in a child process, so the exit does not end the test and the state
  // set here carries on to the next case. The number in the message tells which check stopped it;
  // here the current object is no text.
  EXPECT_EXIT(more_text('a'), ::testing::ExitedWithCode(1), "more_text 1");
  OBJ *text = Text(POINT{1000, 1000}, "x");
  Rect(0, 0, 100, 100);
  cur_doc->cur_obj = text;
  EXPECT_EXIT(more_text('a'), ::testing::ExitedWithCode(1), "more_text 3");
  cur_doc->typing = 0;
  cur_doc->cur_obj = Text(POINT{1000, 1000}, "y");
  EXPECT_EXIT(more_text('a'), ::testing::ExitedWithCode(1), "more_text 4");
}

}  // namespace
