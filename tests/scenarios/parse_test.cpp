// Tests of the scenario parser: what each verb's line becomes, and the
// message for each kind of bad line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/auto/scn_keys.h"
#include "platform/auto/scn_parse.h"
#include "platform/pmwin.h"
#include "support/row_name.h"

namespace {

// The fixed name "t.scn" turns up in the wanted messages, and "/base" is the directory put before
// relative snapshot names. Changing either means changing the expectations below.
bool Parse(const std::string &text, ScnScript *s, std::string *error) {
  return ScnParse(text.data(), text.size(), "t.scn", "/base", s, error);
}

// Returns the message of a text that must not parse. A text that does parse is recorded as a
// failure here and printed, but the calling test goes on with whatever the error string holds.
std::string ParseError(const std::string &text) {
  ScnScript s;
  std::string error;
  EXPECT_FALSE(Parse(text, &s, &error)) << text;
  return error;
}

// ---- Lines that parse: the fields each verb fills -----------------------

struct GoodCase {
  const char *name;
  const char *line;
  uint8_t verb;
  // The first three of the step's numbers, whose meaning depends on the verb: for wait, n0 is
  // rounds and n1 milliseconds; for the mouse they are the horizontal and vertical position. The
  // fourth number is not compared by this table; ListEntryClause looks at it.
  int32_t n0, n1, n2;
  uint16_t mods;
  const char *text;  // pool text of step.text ("" when none)
};

// Rows show defaults as well as values: a bare wait is one round, expect-no-dialog without an id
// stores -1. A colour is packed as 0xRRGGBB, so #12aBcD becomes 0x12ABCD, and a later '#' after a
// blank starts a comment instead. For expect-item, the selected index goes to n1 and the entry
// count to n2. Texts are written in UTF-8 but kept in code page 850, so the two bytes C3 A9 become
// the single byte 82.
const GoodCase kGood[] = {
    {"wait_default_one_round", "wait", SCN_WAIT, 1, 0, 0, 0, ""},
    {"wait_rounds", "wait 5", SCN_WAIT, 5, 0, 0, 0, ""},
    {"wait_milliseconds", "wait 250 ms", SCN_WAIT, 0, 250, 0, 0, ""},
    {"expect_window_quoted", "expect-window \"QAR-Draw - (Untitled1)\"", SCN_EXPECT_WINDOW, 0, 0, 0,
     0, "QAR-Draw - (Untitled1)"},
    {"expect_no_window_word", "expect-no-window Demo", SCN_EXPECT_NO_WINDOW, 0, 0, 0, 0, "Demo"},
    {"menu_with_ctrl", "menu 774 ctrl", SCN_MENU, 774, 0, 0, SCN_MOD_CTRL, ""},
    {"menu_control_spelling", "menu 257 control shift", SCN_MENU, 257, 0, 0,
     SCN_MOD_CTRL | SCN_MOD_SHIFT, ""},
    {"mouse_click_options", "mouse click \"Demo\" 30 40 shift button2", SCN_MOUSE, 30, 40, 0,
     SCN_MOD_SHIFT, "Demo"},
    {"mouse_negative_move", "mouse move Demo -5 -7", SCN_MOUSE, -5, -7, 0, 0, "Demo"},
    {"pixel_colour", "expect-pixel \"Demo\" 3 4 #12aBcD", SCN_EXPECT_PIXEL, 3, 4, 0x12ABCD, 0,
     "Demo"},
    {"pixel_trailing_comment", "expect-pixel Demo 3 4 #FF0000 # red", SCN_EXPECT_PIXEL, 3, 4,
     0xFF0000, 0, "Demo"},
    {"dialog_check_on", "dialog check 4 on", SCN_DIALOG_CHECK, 4, 1, 0, 0, ""},
    {"dialog_check_off", "dialog check 5 off", SCN_DIALOG_CHECK, 5, 0, 0, 0, ""},
    {"dialog_fill", "dialog fill 101 \"1.5\"", SCN_DIALOG_FILL, 101, 0, 0, 0, "1.5"},
    {"dialog_fill_empty", "dialog fill 101 \"\"", SCN_DIALOG_FILL, 101, 0, 0, 0, ""},
    {"dialog_select", "dialog select 7 3", SCN_DIALOG_SELECT, 7, 3, 0, 0, ""},
    {"expect_no_dialog_any", "expect-no-dialog", SCN_EXPECT_NO_DIALOG, -1, 0, 0, 0, ""},
    {"expect_no_dialog_id", "expect-no-dialog 889", SCN_EXPECT_NO_DIALOG, 889, 0, 0, 0, ""},
    {"expect_item_selected_none", "expect-item 7 selected -1", SCN_EXPECT_ITEM, 7, -1, 0, 0, ""},
    {"expect_item_entries", "expect-item 7 entries 12", SCN_EXPECT_ITEM, 7, 0, 12, 0, ""},
    {"msgbox_yes", "expect-msgbox \"Save changes?\" answer yes", SCN_EXPECT_MSGBOX, MBID_YES, 0, 0,
     0, "Save changes?"},
    {"clipboard_set", "clipboard set \"hello\"", SCN_CLIPBOARD_SET, 0, 0, 0, 0, "hello"},
    {"clipboard_clear", "clipboard clear", SCN_CLIPBOARD_CLEAR, 0, 0, 0, 0, ""},
    {"expect_exit", "expect-exit 1", SCN_EXPECT_EXIT, 1, 0, 0, 0, ""},
    {"timeout", "timeout 30", SCN_TIMEOUT, 30, 0, 0, 0, ""},
    {"type_escapes", "type \"a\\tb\\n\\\"q\\\\\"", SCN_TYPE, 0, 0, 0, 0, "a\tb\n\"q\\"},
    {"scroll_line_down", "scroll Demo vertical line-down", SCN_SCROLL, 1, 0, 0, 0, "Demo"},
    {"scroll_thumb", "scroll \"Demo\" horizontal thumb 1200", SCN_SCROLL, 0, 1200, 0, 0, "Demo"},
    {"resize", "resize Demo 300 200", SCN_RESIZE, 300, 200, 0, 0, "Demo"},
    {"type_code_page_850", "type \"\xc3\xa9t\xc3\xa9\"", SCN_TYPE, 0, 0, 0, 0, "\x82t\x82"},
};

// googletest finds this by the argument's type, so it has to stay in the namespace of GoodCase.
// Failures then show the row's name instead of the raw bytes of the struct.
void PrintTo(const GoodCase &c, std::ostream *os) { *os << c.name; }

class GoodLine : public testing::TestWithParam<GoodCase> {};

TEST_P(GoodLine, FillsTheStep) {
  const GoodCase &c = GetParam();
  ScnScript s;
  std::string error;
  ASSERT_TRUE(Parse(c.line, &s, &error)) << error;
  // Has to stop the test when it fails, because steps[0] is read next.
  ASSERT_EQ(s.steps.size(), 1u);
  const ScnStep &st = s.steps[0];
  EXPECT_EQ(st.verb, c.verb);
  EXPECT_EQ(st.n[0], c.n0);
  EXPECT_EQ(st.n[1], c.n1);
  EXPECT_EQ(st.n[2], c.n2);
  EXPECT_EQ(st.mods, c.mods);
  // The step holds only a reference to its text, which ScnStr looks up in the script, so the two
  // must come from the same parse.
  EXPECT_EQ(ScnStr(s, st.text), c.text);
  EXPECT_EQ(st.line, 1u);
}

// A TEST_P body runs only through an instantiation; this one makes a separate test of each row of
// kGood.
INSTANTIATE_TEST_SUITE_P(Verbs, GoodLine, testing::ValuesIn(kGood), RowName());

// The entry clause uses two slots of its own: n[3] for the index and text2 for the wanted entry.
// That leaves text free for the text clause, so one line can carry both, and the bits in expect
// tell which clauses were given.
TEST(ScenarioParse, ListEntryClause) {
  ScnScript s;
  std::string error;
  ASSERT_TRUE(Parse("expect-item 9083 entry 3 \"[-C-]\" text \"x\"", &s, &error)) << error;
  const ScnStep &st = s.steps[0];
  EXPECT_EQ(st.n[3], 3);
  EXPECT_EQ(ScnStr(s, st.text2), "[-C-]");
  EXPECT_EQ(ScnStr(s, st.text), "x");
  EXPECT_EQ(st.expect, SCN_EXP_ENTRY | SCN_EXP_TEXT);
  // Three bad forms: a negative index, an index without its text, and a clause given twice. Only
  // the refusal matters here, not the wording of the message.
  EXPECT_NE(ParseError("expect-item 9083 entry -1 \"a\""), "");
  EXPECT_NE(ParseError("expect-item 9083 entry 0"), "");
  EXPECT_NE(ParseError("expect-item 9083 entries 1 entries 2"), "");
}

// Without a button word the button is 1. The double-click line shows that a modifier word is
// accepted in the place where a button word could stand.
TEST(ScenarioParse, MouseActionsAndButtons) {
  ScnScript s;
  std::string error;
  ASSERT_TRUE(
      Parse("mouse down D 1 2\nmouse up D 1 2 button3\nmouse double D 1 2 alt\n", &s, &error))
      << error;
  ASSERT_EQ(s.steps.size(), 3u);
  EXPECT_EQ(s.steps[0].action, SCN_MOUSE_DOWN);
  EXPECT_EQ(s.steps[0].button, 1);
  EXPECT_EQ(s.steps[1].action, SCN_MOUSE_UP);
  EXPECT_EQ(s.steps[1].button, 3);
  EXPECT_EQ(s.steps[2].action, SCN_MOUSE_DOUBLE);
  EXPECT_EQ(s.steps[2].mods, SCN_MOD_ALT);
}

// One line becomes six steps: a press at the start, four moves at equal quarters of the way, and a
// release at the end. From (0, 0) to (40, -20) each move adds 10 and -5, so the last one is
// already at the end point when the button goes up.
TEST(ScenarioParse, DragBecomesPressMovesAndRelease) {
  ScnScript s;
  std::string error;
  ASSERT_TRUE(Parse("mouse drag \"D\" 0 0 40 -20 shift", &s, &error)) << error;
  const struct {
    uint8_t action;
    int h, v;
  } want[] = {{SCN_MOUSE_DOWN, 0, 0},    {SCN_MOUSE_MOVE, 10, -5},  {SCN_MOUSE_MOVE, 20, -10},
              {SCN_MOUSE_MOVE, 30, -15}, {SCN_MOUSE_MOVE, 40, -20}, {SCN_MOUSE_UP, 40, -20}};
  // Keeps the loop below inside want, which has one row for each expected step.
  ASSERT_EQ(s.steps.size(), sizeof want / sizeof want[0]);
  for (size_t i = 0; i < s.steps.size(); i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(s.steps[i].verb, SCN_MOUSE);
    EXPECT_EQ(s.steps[i].action, want[i].action);
    EXPECT_EQ(s.steps[i].n[0], want[i].h);
    EXPECT_EQ(s.steps[i].n[1], want[i].v);
    // The modifier and the window title are written once on the line but must reach every step
    // made from it, as each step stands alone.
    EXPECT_EQ(s.steps[i].mods, SCN_MOD_SHIFT);
    EXPECT_EQ(ScnStr(s, s.steps[i].text), "D");
  }
}

// Covers both ways to give a modifier. A prefix belongs to the one key it is joined to, while a
// separate word counts for the whole line.
TEST(ScenarioParse, KeyModifiersAsPrefixesOrWords) {
  ScnScript s;
  std::string error;
  ASSERT_TRUE(Parse("key shift+F5\nkey F5 shift\nkey ctrl+Home kp8 shift\n", &s, &error)) << error;
  ASSERT_EQ(s.steps.size(), 3u);
  // The keys of all steps lie in one array, s.keys, and a step names its share by keyFirst and
  // keyCount. The counts are asserted first because the lines below index that array.
  ASSERT_EQ(s.steps[0].keyCount, 1u);
  ASSERT_EQ(s.steps[1].keyCount, 1u);
  ASSERT_EQ(s.steps[2].keyCount, 2u);
  const ScnKey &a = s.keys[s.steps[0].keyFirst], &b = s.keys[s.steps[1].keyFirst];
  // A function key's code is SCN_KEY_F plus its number, so F5 is SCN_KEY_F + 5.
  EXPECT_EQ(a.name, SCN_KEY_F + 5);
  EXPECT_EQ(a.name, b.name);
  EXPECT_EQ(a.mods, SCN_MOD_SHIFT);
  EXPECT_EQ(b.mods, SCN_MOD_SHIFT);
  const ScnKey &home = s.keys[s.steps[2].keyFirst], &kp8 = s.keys[s.steps[2].keyFirst + 1];
  EXPECT_EQ(home.name, ScnFindKey("home", 4));
  EXPECT_EQ(home.mods, SCN_MOD_CTRL | SCN_MOD_SHIFT);  // the word applies to every key
  EXPECT_EQ(kp8.name, ScnFindKey("kp8", 3));
  // The ctrl prefix stays with Home and does not spill over to the next key.
  EXPECT_EQ(kp8.mods, SCN_MOD_SHIFT);
}

// Each clause sets its own bit in expect. The whole value is compared, so a bit set for a clause
// that was not written would fail the test too.
TEST(ScenarioParse, ExpectMenuClauses) {
  ScnScript s;
  std::string error;
  ASSERT_TRUE(
      Parse("expect-menu 1281 text \"Previous View\" enabled unchecked\n"
            "expect-menu 260 absent\n",
            &s, &error))
      << error;
  ASSERT_EQ(s.steps.size(), 2u);
  EXPECT_EQ(s.steps[0].expect, SCN_EXP_TEXT | SCN_EXP_ENABLED | SCN_EXP_UNCHECKED);
  EXPECT_EQ(ScnStr(s, s.steps[0].text), "Previous View");
  EXPECT_EQ(s.steps[1].expect, SCN_EXP_ABSENT);
}

// n[0] holds the answer as an MBID_ value, and n[1] tells whether a caption clause was given, so
// the first line has 1 and the second 0.
TEST(ScenarioParse, MsgboxCaptionIsOptional) {
  ScnScript s;
  std::string error;
  ASSERT_TRUE(
      Parse("expect-msgbox \"Save*\" caption \"QAR-Draw\" answer no\n"
            "expect-msgbox \"x\" answer ok\n",
            &s, &error))
      << error;
  EXPECT_EQ(s.steps[0].n[1], 1);
  EXPECT_EQ(ScnStr(s, s.steps[0].text2), "QAR-Draw");
  EXPECT_EQ(s.steps[0].n[0], MBID_NO);
  EXPECT_EQ(s.steps[1].n[1], 0);
}

// A relative name is joined to the base directory, while one that begins with '/' is kept as it
// stands. The second line also shows that the .png ending is accepted in capitals and that quotes
// allow a blank in the name.
TEST(ScenarioParse, SnapshotNamesAreMadeAbsolute) {
  ScnScript s;
  std::string error;
  ASSERT_TRUE(Parse("snapshot Demo shot.png\nsnapshot Demo \"/tmp/a b.PNG\"\n", &s, &error))
      << error;
  EXPECT_EQ(ScnStr(s, s.steps[0].text2), "/base/shot.png");
  EXPECT_EQ(ScnStr(s, s.steps[1].text2), "/tmp/a b.PNG");
}

TEST(ScenarioParse, CommentsBlankLinesAndLineNumbers) {
  ScnScript s;
  std::string error;
  ASSERT_TRUE(Parse("# a scenario\r\n\r\n   \n  wait 2 # settle\r\nend\n# after end\n", &s, &error))
      << error;
  ASSERT_EQ(s.steps.size(), 2u);
  EXPECT_EQ(s.steps[0].line, 4u);
  EXPECT_EQ(ScnStr(s, s.steps[0].source), "wait 2 # settle");
  EXPECT_EQ(s.steps[1].verb, SCN_END);
  EXPECT_EQ(s.steps[1].line, 5u);
}

// A scenario without steps is valid, not an error.
TEST(ScenarioParse, EmptyTextHasNoSteps) {
  ScnScript s;
  std::string error;
  ASSERT_TRUE(Parse("", &s, &error));
  EXPECT_TRUE(s.steps.empty());
}

// ---- Lines that do not parse: the message names line, step and fault ------

struct BadCase {
  const char *name;
  const char *text;
  // The whole message, compared character for character.
  const char *message;
};

// Each message quotes the step as written, with escapes left undecoded, then says what was
// expected and what was found. A missing word is reported as the end of the line. The value 200000
// lies within the shared range of 1 to 600000, so only the second limit, 100000 rounds, refuses
// it. A quoted "257" is no number, although the message shows it without quotes. Bytes that are
// not UTF-8 are not repeated, which leaves the step empty in the last row.
const BadCase kBad[] = {
    {"wait_zero", "wait 0",
     "scenario t.scn:1: step 'wait 0': expected a number of idle rounds or milliseconds (1 to "
     "600000), found '0'"},
    {"wait_too_many_rounds", "wait 200000",
     "scenario t.scn:1: step 'wait 200000': expected at most 100000 idle rounds, found '200000'"},
    {"wait_trailing_word", "wait 3 s",
     "scenario t.scn:1: step 'wait 3 s': expected the end of the line, found 's'"},
    {"unclosed_string", "type \"abc",
     "scenario t.scn:1: step 'type \"abc': expected a closing '\"', found the end of the line"},
    {"bad_escape", "type \"a\\qb\"",
     "scenario t.scn:1: step 'type \"a\\qb\"': expected an escape \\\\, \\\", \\n, \\t or \\r, "
     "found '\\q'"},
    {"empty_type", "type \"\"",
     "scenario t.scn:1: step 'type \"\"': expected a text of one or more characters, found ''"},
    {"not_in_code_page_850", "type \"\xe2\x82\xac\"",
     "scenario t.scn:1: step 'type \"\xe2\x82\xac\"': expected text that code page 850 can hold, "
     "found '\xe2\x82\xac'"},
    {"mouse_action", "mouse press \"D\" 1 2",
     "scenario t.scn:1: step 'mouse press \"D\" 1 2': expected down, move, up, click, double or "
     "drag, found 'press'"},
    {"mouse_missing_v", "mouse click D 1",
     "scenario t.scn:1: step 'mouse click D 1': expected a vertical position (-32768 to 32767), "
     "found the end of the line"},
    {"mouse_two_buttons", "mouse click D 1 2 button1 button2",
     "scenario t.scn:1: step 'mouse click D 1 2 button1 button2': expected shift, ctrl, alt, "
     "button1, button2 or button3, found 'button2'"},
    {"pixel_short_colour", "expect-pixel \"D\" 10 10 #12345",
     "scenario t.scn:1: step 'expect-pixel \"D\" 10 10 #12345': expected a colour #RRGGBB, found "
     "'#12345'"},
    {"pixel_not_hex", "expect-pixel D 1 1 #GG0000",
     "scenario t.scn:1: step 'expect-pixel D 1 1 #GG0000': expected a colour #RRGGBB, found "
     "'#GG0000'"},
    {"pixel_negative", "expect-pixel D -1 1 #000000",
     "scenario t.scn:1: step 'expect-pixel D -1 1 #000000': expected a horizontal position (0 to "
     "32767), found '-1'"},
    {"menu_tag_zero", "menu 0",
     "scenario t.scn:1: step 'menu 0': expected a menu tag (1 to 65535), found '0'"},
    {"menu_tag_quoted", "menu \"257\"",
     "scenario t.scn:1: step 'menu \"257\"': expected a menu tag (1 to 65535), found '257'"},
    {"menu_clauses_contradict", "expect-menu 257 enabled disabled",
     "scenario t.scn:1: step 'expect-menu 257 enabled disabled': expected clauses that do not "
     "repeat or contradict each other, found 'disabled'"},
    {"menu_absent_with_more", "expect-menu 257 absent checked",
     "scenario t.scn:1: step 'expect-menu 257 absent checked': expected clauses that do not "
     "repeat or contradict each other, found 'checked'"},
    {"menu_no_clause", "expect-menu 257",
     "scenario t.scn:1: step 'expect-menu 257': expected text, enabled, disabled, checked, "
     "unchecked or absent, found the end of the line"},
    {"dialog_check_word", "dialog check 4 maybe",
     "scenario t.scn:1: step 'dialog check 4 maybe': expected on or off, found 'maybe'"},
    {"dialog_sub_verb", "dialog push 1",
     "scenario t.scn:1: step 'dialog push 1': expected press, check, fill or select, found "
     "'push'"},
    {"msgbox_answer", "expect-msgbox \"x\" answer maybe",
     "scenario t.scn:1: step 'expect-msgbox \"x\" answer maybe': expected ok, cancel, yes, no or "
     "retry, found 'maybe'"},
    {"msgbox_no_answer", "expect-msgbox \"x\"",
     "scenario t.scn:1: step 'expect-msgbox \"x\"': expected 'answer', found the end of the line"},
    {"snapshot_not_png", "snapshot D out.jpg",
     "scenario t.scn:1: step 'snapshot D out.jpg': expected a file name ending in .png, found "
     "'out.jpg'"},
    {"exit_status_range", "expect-exit 256",
     "scenario t.scn:1: step 'expect-exit 256': expected an exit status (0 to 255), found '256'"},
    {"second_expect_exit", "expect-exit 0\nexpect-exit 1",
     "scenario t.scn:2: step 'expect-exit 1': expected one expect-exit in a scenario, found a "
     "second one"},
    {"step_after_end", "end\n\n# fine\nwait",
     "scenario t.scn:4: step 'wait': expected nothing after 'end', found 'wait'"},
    {"scroll_no_bar", "scroll D sideways line-up",
     "scenario t.scn:1: step 'scroll D sideways line-up': expected vertical or horizontal, found "
     "'sideways'"},
    {"scroll_action", "scroll D vertical down",
     "scenario t.scn:1: step 'scroll D vertical down': expected line-up, line-down, page-up, "
     "page-down or thumb, found 'down'"},
    {"scroll_thumb_without_position", "scroll D vertical thumb",
     "scenario t.scn:1: step 'scroll D vertical thumb': expected a thumb position (-32768 to "
     "32767), found the end of the line"},
    {"resize_zero", "resize D 0 100",
     "scenario t.scn:1: step 'resize D 0 100': expected a client width (1 to 32767), found '0'"},
    {"clipboard_sub_verb", "clipboard get",
     "scenario t.scn:1: step 'clipboard get': expected set or clear, found 'get'"},
    {"quote_inside_word", "expect-window ab\"c\"",
     "scenario t.scn:1: step 'expect-window ab\"c\"': expected a blank before '\"', found 'ab\"'"},
    {"line_number_counts_comments", "# one\n\nwait\nwindows now",
     "scenario t.scn:4: step 'windows now': expected the end of the line, found 'now'"},
    {"invalid_utf8", "wait\ntype \"\xff\"",
     "scenario t.scn:2: step '': expected UTF-8 text, found bytes that are not"},
};

void PrintTo(const BadCase &c, std::ostream *os) { *os << c.name; }

class BadLine : public testing::TestWithParam<BadCase> {};

TEST_P(BadLine, GivesThePreciseMessage) {
  // ParseError checks that the row is refused; the comparison here then checks the reason.
  EXPECT_EQ(ParseError(GetParam().text), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Errors, BadLine, testing::ValuesIn(kBad), RowName());

// The list of verbs is checked only by its start, its end and one member, so a new verb leaves
// this test untouched.
TEST(ScenarioParse, UnknownVerbListsTheVerbs) {
  std::string e = ParseError("clik \"D\" 1 2");
  EXPECT_THAT(e, testing::StartsWith("scenario t.scn:1: step 'clik \"D\" 1 2': expected a verb ("));
  EXPECT_THAT(e, testing::HasSubstr("expect-pixel"));
  EXPECT_THAT(e, testing::EndsWith("), found 'clik'"));
}

TEST(ScenarioParse, UnknownKeyName) {
  // The word is reported whole, with its valid ctrl+ prefix, not just the part after the plus.
  EXPECT_THAT(ParseError("key ctrl+nosuch"),
              testing::AllOf(testing::StartsWith("scenario t.scn:1: step 'key ctrl+nosuch': "
                                                 "expected a key name ("),
                             testing::EndsWith("found 'ctrl+nosuch'")));
}

TEST(ScenarioParse, OverlongLineAndText) {
  // The quotes and the verb come on top of SCN_MAX_LINE letters, which makes the line seven bytes
  // too long. Only the start of the quoted step is compared. The limit also appears below as the
  // number 4096, and the two have to agree.
  std::string longLine = "type \"" + std::string(SCN_MAX_LINE, 'a') + "\"";
  EXPECT_THAT(ParseError("wait\n" + longLine),
              testing::AllOf(testing::StartsWith("scenario t.scn:2: step 'type \"aaa"),
                             testing::HasSubstr("expected a line of at most 4096 bytes")));
  // Newlines alone make empty lines, which break no rule for a single line, so nothing but the
  // total size can be refused here.
  std::string huge(SCN_MAX_TEXT + 1, '\n');
  EXPECT_THAT(ParseError(huge), testing::HasSubstr("expected a scenario of at most"));
}

TEST(ScenarioMessage, FileLevelMessagesHaveNoLine) {
  EXPECT_EQ(ScnMessage("x.scn", 0, "", "a readable scenario file", "No such file or directory"),
            "scenario x.scn: expected a readable scenario file, found No such file or directory");
}

// ---- Title patterns ------------------------------------------------------

struct MatchCase {
  const char *pattern;
  const char *text;
  bool match;
};

// A pattern must cover the whole text, and case counts. For "a*a" on "aaa" the star has to take
// the middle letter: a matcher that settled for the first 'a' after the star would have one letter
// left over and wrongly say no. "*.ARD" fails on "HOUSE.ARD.BAK" because text remains after the
// ending, and an empty pattern matches only an empty text.
const MatchCase kMatches[] = {
    {"Demo", "Demo", true},
    {"Demo", "Demo2", false},
    {"Demo", "demo", false},
    {"", "", true},
    {"", "x", false},
    {"*", "", true},
    {"*", "anything", true},
    {"QAR-Draw - *", "QAR-Draw - (Untitled1)", true},
    {"QAR-Draw - *", "QAR-Draw", false},
    {"*.ARD", "C:\\HOME\\HOUSE.ARD", true},
    {"*.ARD", "HOUSE.ARD.BAK", false},
    {"a*b*c", "aXXbYYc", true},
    {"a*b*c", "aXXcYYb", false},
    {"a*a", "aaa", true},
    {"**x", "abx", true},
};

TEST(ScenarioMatch, StarStandsForAnyRun) {
  for (const MatchCase &c : kMatches)
    EXPECT_EQ(ScnMatch(c.pattern, c.text), c.match) << c.pattern << " / " << c.text;
}

}  // namespace
