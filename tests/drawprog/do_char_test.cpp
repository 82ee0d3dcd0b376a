// do_char: the hint counter for keys that have nowhere to go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawprog/skdoc.h"
#include "drawprog/skmain.h"
#include "drawprog/skobj.h"

namespace {

// Feeds character events straight to do_char and collects the hints it shows through the show_hint
// hook. The tests run on a bare document that SetUp installs as cur_doc. The key counter and the
// list of hints are globals, so they are cleared before each test.
std::vector<std::string> hints;
void record_hint(const char *text) { hints.push_back(text); }

class DoChar : public ::testing::Test {
 protected:
  void SetUp() override {
    doc_ = DOCUMENT{};
    cur_doc = &doc_;
    hint_count = 0;
    hints.clear();
    show_hint = record_hint;
  }
  // cur_doc points into the fixture, which dies with the test.
  void TearDown() override { cur_doc = nullptr; }
  void Key(int ch) {
    EVENT ev{};
    ev.type = E_CHAR;
    ev.u.key.ch = (int16_t)ch;
    do_char(&ev);
  }
  DOCUMENT doc_;
};

const char *const choose_text = "Choose Text from the Shape menu to enter text.";
const char *const click_text = "Click where you want to enter text.";

TEST_F(DoChar, EveryThirdStrayKeyShowsTheHintOnce) {
  struct Case {
    const char *name;
    int16_t tool;
    int keys;
    std::vector<std::string> expected;
  } cases[] = {
      {"two keys show nothing", TOOL_POINTER, 2, {}},
      {"the third key shows the hint", TOOL_POINTER, 3, {choose_text}},
      {"five keys still one hint", TOOL_POINTER, 5, {choose_text}},
      {"six keys two hints", TOOL_POINTER, 6, {choose_text, choose_text}},
      {"with the Text tool chosen", TOOL_TEXT, 3, {click_text}},
      {"with a shape tool chosen", TOOL_RECT, 3, {choose_text}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one fixture, so each needs a fresh start. Without it the two keys of the
    // first row would still count, and the next row would get its hint on its first key.
    SetUp();
    doc_.tools.shape = c.tool;
    for (int i = 0; i < c.keys; i++) Key('a');
    EXPECT_EQ(hints, c.expected);
  }
}

TEST_F(DoChar, SpecialKeysAreNotCounted) {
  for (int ch : {301, 331, 345, 256}) Key(ch);
  Key('a');
  Key('b');
  EXPECT_TRUE(hints.empty());
  Key('c');
  EXPECT_EQ(hints.size(), 1u);
}

TEST_F(DoChar, TypingResetsTheCounter) {
  Key('a');
  Key('b');
  // A text object without a string: the key goes to it and is dropped.
  OBJ text{};
  text.type = OBJ_TEXT;
  doc_.cur_obj = &text;
  doc_.typing = 1;
  // Two keys are counted before this one. Had it left the count alone, 'd' would be the third and
  // show the hint; after the reset 'f' is the third.
  Key('c');  // goes to the text being typed
  doc_.typing = 0;
  Key('d');
  Key('e');
  EXPECT_TRUE(hints.empty());
  Key('f');
  EXPECT_EQ(hints.size(), 1u);
}

TEST_F(DoChar, BackspaceOnASelectionIsNoStrayKey) {
  doc_.nsel = 1;
  for (int i = 0; i < 3; i++) Key(8);
  EXPECT_TRUE(hints.empty());
  EXPECT_EQ(hint_count, 0);
  doc_.nsel = 0;
  for (int i = 0; i < 3; i++) Key(8);  // nothing selected: a stray key
  EXPECT_EQ(hints.size(), 1u);
}

}  // namespace
