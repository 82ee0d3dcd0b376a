// The editor's text: paragraphs added, replaced, appended to and deleted
// through the interface, the character limit, splitting and joining by
// keys, and the indexes the interface refuses.
#include <gtest/gtest.h>

#include "textedit_fixture.h"

namespace {

using TextEdit = TextEditTest;

// Each index counts against the text as the earlier calls left it. "two" goes in first, 0 puts
// "one" before it, 999 puts "four" last, and 2 then puts "three" in front of "four".
TEST_F(TextEdit, ParagraphsAddedReplacedAppendedDeleted) {
  TXEDIT tx = make();
  EXPECT_EQ(tx_add_par(tx, 0, "two"), 1);
  EXPECT_EQ(tx_add_par(tx, 0, "one"), 1);     // before the first
  EXPECT_EQ(tx_add_par(tx, 999, "four"), 1);  // beyond the count: at the end
  EXPECT_EQ(tx_add_par(tx, 2, "three"), 1);
  EXPECT_EQ(text(tx), "one|two|three|four");
  EXPECT_EQ(tx_set_par(tx, 1, "TWO"), 1);
  EXPECT_EQ(tx_append(tx, 0, "+"), 1);
  EXPECT_EQ(tx_append(tx, 999, "!"), 1);  // the last paragraph
  EXPECT_EQ(text(tx), "one+|TWO|three|four!");
  // Deleting index 2 takes out "three" and moves "four!" down from 3 to 2. Each of these short
  // paragraphs fills one line, so the paragraph count and the line count are both 3.
  EXPECT_EQ(tx_del_par(tx, 2), 1);
  EXPECT_EQ(text(tx), "one+|TWO|four!");
  EXPECT_EQ(tx_get_num_pars(tx), 3);
  EXPECT_EQ(tx_get_num_lines(tx), 3);
}

// One call that must be refused. The lambdas in the table capture nothing, so they convert to a
// plain function pointer and get the editor as an argument.
struct BadIndex {
  const char *name;
  int (*call)(TXEDIT tx);
  // The value _QARERRNO must hold after the call. 0 stands for a call that answers 0 without
  // setting a code, as in the row num_chars_missing.
  int16_t errno_wanted;
};
TX_PRINTS_NAME(BadIndex)
class TextEditBadIndex : public TextEditTest, public ::testing::WithParamInterface<BadIndex> {};

// Answered 0 with the error code, and nothing written anywhere.
TEST_P(TextEditBadIndex, RefusedWithItsCode) {
  TXEDIT tx = make();
  tx_add_par(tx, 0, "only");
  // Cleared after the setup, so that a code found below comes from the call under test. The row
  // that expects 0 depends on this.
  _QARERRNO = 0;
  EXPECT_EQ(GetParam().call(tx), 0);
  EXPECT_EQ(_QARERRNO, GetParam().errno_wanted);
  EXPECT_EQ(text(tx), "only");
}

// The editor holds one paragraph, so 1 is already the first index past the end. tx_add_par takes
// such an index as "at the end", but these calls need a paragraph that exists. Deleting answers
// with QERR_NOT_FOUND where the others that set a code use QERR_RANGE.
INSTANTIATE_TEST_SUITE_P(
    Rows, TextEditBadIndex,
    ::testing::Values(
        BadIndex{"set_par_past_the_end", [](TXEDIT tx) { return (int)tx_set_par(tx, 1, "x"); },
                 QERR_RANGE},
        BadIndex{"del_par_missing", [](TXEDIT tx) { return (int)tx_del_par(tx, 5); },
                 QERR_NOT_FOUND},
        BadIndex{"num_par_lines_missing",
                 [](TXEDIT tx) { return (int)tx_get_num_par_lines(tx, 1); }, QERR_RANGE},
        BadIndex{"num_chars_missing", [](TXEDIT tx) { return (int)tx_get_num_chars(tx, 3, 0); }, 0},
        BadIndex{"get_line_missing",
                 [](TXEDIT tx) { return tx_get_line(tx, 1, 0, 0, nullptr) ? 1 : 0; }, QERR_RANGE}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TextEdit, AppendToAnEmptyEditorIsRefused) {
  TXEDIT tx = make();
  _QARERRNO = 0;
  // An index past the end means the last paragraph to tx_append. With no paragraph there is no
  // last one either, so even 0 is refused, and no paragraph is made to hold the text.
  EXPECT_EQ(tx_append(tx, 0, "x"), 0);
  EXPECT_EQ(_QARERRNO, QERR_RANGE);
  EXPECT_EQ(tx_get_num_pars(tx), 0);
}

TEST_F(TextEdit, ClearedEditorTakesNewParagraphs) {
  TXEDIT tx = make();
  tx_add_par(tx, 0, "a");
  tx_add_par(tx, 1, "b");
  // Clearing leaves no paragraph at all, not one empty paragraph, so both counts drop to 0.
  EXPECT_EQ(tx_clear(tx), 1);
  EXPECT_EQ(tx_get_num_pars(tx), 0);
  EXPECT_EQ(tx_get_num_lines(tx), 0);
  EXPECT_EQ(tx_add_par(tx, 0, ""), 1);
  EXPECT_EQ(tx_get_num_par_lines(tx, 0), 1);  // an empty paragraph has one line
  EXPECT_EQ(tx_get_num_chars(tx, 0, 0), 0);
}

TEST_F(TextEdit, TypingIntoAnEmptyEditorMakesItsFirstParagraph) {
  TXEDIT tx = make();
  EXPECT_EQ(key('h'), 1);
  type("i");
  EXPECT_EQ(text(tx), "hi");
  // sel() writes both ends of the selection as paragraph.line.column. Equal ends are a bare caret,
  // here behind the two characters of "hi".
  EXPECT_EQ(sel(tx), "0.0.2-0.0.2");
}

// One typing run against a character limit: start is put in through the interface, typed comes in
// as keys behind it, and a limit of 0 means there is none.
struct LimitRow {
  const char *name;
  const char *start;
  uint16_t limit;
  const char *typed;
  const char *result;
};
TX_PRINTS_NAME(LimitRow)
class TextEditLimit : public TextEditTest, public ::testing::WithParamInterface<LimitRow> {};

TEST_P(TextEditLimit, ParagraphHoldsNoMoreThanItsLimit) {
  TXEDIT tx = make(TXA_WRAP, 0, GetParam().limit);
  tx_add_par(tx, 0, GetParam().start);
  // Column 99 lies past the end of every start text, and the caret then stands at the end of the
  // text: behind "ab" it is column 2.
  tx_set_sel(tx, 0, 0, 99, 0, 0, 99);
  // Characters are taken one by one until the paragraph is full. With "ab" and a limit of 5, x, y
  // and z fit, while u and v are dropped; the text as a whole is not refused.
  type(GetParam().typed);
  EXPECT_EQ(text(tx), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Rows, TextEditLimit,
                         ::testing::Values(LimitRow{"at_the_limit", "abcde", 5, "x", "abcde"},
                                           LimitRow{"up_to_the_limit", "ab", 5, "xyzuv", "abxyz"},
                                           LimitRow{"no_limit", "ab", 0, "xyz", "abxyz"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TextEdit, EnterAtTheStartPutsAnEmptyParagraphInFront) {
  TXEDIT tx = make();
  tx_add_par(tx, 0, "abc");
  tx_set_sel(tx, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(key(13), 1);
  EXPECT_EQ(text(tx), "|abc");
  EXPECT_EQ(sel(tx), "1.0.0-1.0.0");  // the caret stays before the text
}

TEST_F(TextEdit, EnterSplitsAtTheCaret) {
  TXEDIT tx = make();
  tx_add_par(tx, 0, "headtail");
  // Column 4 lies between "head" and "tail". After Enter the caret stands at the start of the new
  // paragraph, 1.0.0.
  tx_set_sel(tx, 0, 0, 4, 0, 0, 4);
  key(13);
  EXPECT_EQ(text(tx), "head|tail");
  EXPECT_EQ(sel(tx), "1.0.0-1.0.0");
  // A long tail is no obstacle.
  tx_set_par(tx, 1, std::string(12000, 'z').c_str());
  tx_set_sel(tx, 1, 0, 0, 1, 0, 0);
  // Key 303 moves the caret one column on, so Enter leaves a single 'z' in paragraph 1 and carries
  // the other 11999 into paragraph 2.
  key(303);
  key(13);
  EXPECT_EQ(par(tx, 2).size(), 11999u);
}

TEST_F(TextEdit, DeletingAcrossParagraphsJoinsHeadAndTail) {
  TXEDIT tx = make();
  for (const char *p : {"p0", "p1", "head2-drop", "three", "four", "drop5-tail", "p6"})
    tx_add_par(tx, 999, p);
  // The selection runs from behind "head2" in paragraph 2 to behind "drop5" in paragraph 5. What
  // remains of the two is "head2" and "-tail", which become one paragraph; 3 and 4 vanish whole,
  // so seven paragraphs become four.
  tx_set_sel(tx, 2, 0, 5, 5, 0, 5);
  EXPECT_EQ(command(TXM_CLEAR), 1);
  EXPECT_EQ(text(tx), "p0|p1|head2-tail|p6");
  EXPECT_EQ(sel(tx), "2.0.5-2.0.5");
}

struct EndKey {
  const char *name;
  int16_t ch;
  // Also picks the paragraph: 0 means the start of the first one, any other value a column in the
  // second, where 2 is the end of "cd".
  uint16_t col;
};
TX_PRINTS_NAME(EndKey)
class TextEditEnds : public TextEditTest, public ::testing::WithParamInterface<EndKey> {};

// Backspace at the very start and Delete at the very end change nothing.
TEST_P(TextEditEnds, NothingBeyondTheText) {
  TXEDIT tx = make();
  tx_add_par(tx, 0, "ab");
  tx_add_par(tx, 1, "cd");
  tx_set_sel(tx, GetParam().col ? 1 : 0, 0, GetParam().col, GetParam().col ? 1 : 0, 0,
             GetParam().col);
  key(GetParam().ch);
  EXPECT_EQ(text(tx), "ab|cd");
}

INSTANTIATE_TEST_SUITE_P(Rows, TextEditEnds,
                         ::testing::Values(EndKey{"backspace_at_start", 8, 0},
                                           EndKey{"delete_at_end", 127, 2},
                                           EndKey{"delete_key_at_end", 317, 2}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TextEdit, BackspaceAndDeleteJoinParagraphs) {
  TXEDIT tx = make();
  tx_add_par(tx, 0, "ab");
  tx_add_par(tx, 1, "cd");
  tx_set_sel(tx, 1, 0, 0, 1, 0, 0);
  // Backspace at column 0 joins the paragraph to the one before, and the caret stays at the seam,
  // behind "ab".
  key(8);
  EXPECT_EQ(text(tx), "abcd");
  EXPECT_EQ(sel(tx), "0.0.2-0.0.2");
  // Enter at the seam splits "abcd" again, so that Delete at the end of paragraph 0 starts from
  // the same two paragraphs.
  key(13);
  tx_set_sel(tx, 0, 0, 2, 0, 0, 2);
  key(127);
  EXPECT_EQ(text(tx), "abcd");
}

TEST_F(TextEdit, OneParagraphEditorIgnoresEnter) {
  TXEDIT tx = make(TXA_WRAP | TXA_ONE_PARAGRAPH);
  type("ab");
  // The answer is 1 although nothing changes: the key counts as handled and is not left to the
  // program.
  EXPECT_EQ(key(13), 1);
  EXPECT_EQ(text(tx), "ab");
}

TEST_F(TextEdit, TabInsertsNothing) {
  TXEDIT tx = make();
  type("a");
  EXPECT_EQ(key(9), 1);
  EXPECT_EQ(text(tx), "a");
}

TEST_F(TextEdit, ReadOnlyEditorRefusesChangesButMoves) {
  TXEDIT tx = make(TXA_WRAP | TXA_READ_ONLY);
  // The read-only flag stops changes made by keys; the interface can still fill the editor.
  tx_add_par(tx, 0, "abc");
  tx_set_sel(tx, 0, 0, 0, 0, 0, 0);
  type("x");
  key(127);
  key(13);
  EXPECT_EQ(text(tx), "abc");
  // The first 303 moves the caret from column 0 to 1. The second, with the flag set, leaves that
  // end in place and extends the selection to 2.
  key(303);
  key(303, true);
  EXPECT_EQ(sel(tx), "0.0.1-0.0.2");
}

TEST_F(TextEdit, KeysTheEditorDoesNotKnowAreLeftToTheProgram) {
  make();
  EXPECT_EQ(key(305), 0);  // a function key, say
  EXPECT_EQ(key(400), 0);
  EXPECT_EQ(key(256), 1);  // a character
}

}  // namespace

namespace {

// A paragraph whose block cannot grow any more takes no more characters,
// as one at its limit does; the program goes on.
TEST_F(TextEdit, FullBlockRefusesTypingLikeTheLimit) {
  TXEDIT tx = make(0);  // one line a paragraph: no line table
  // 65520 characters are close to what a 16-bit size can count, so a few of the 40 typed ones
  // still fit and the others do not. The checks below leave open how many.
  std::string big(65520, 'a');
  ASSERT_EQ(tx_add_par(tx, 0, big.c_str()), 1);
  tx_set_sel(tx, 0, 0, 65535, 0, 0, 65535);
  type(std::string(40, 'b'));
  std::string got = par(tx, 0);
  EXPECT_GT(got.size(), big.size());       // some fitted
  EXPECT_LT(got.size(), big.size() + 40);  // the rest was refused
  EXPECT_EQ(got.substr(big.size()), std::string(got.size() - big.size(), 'b'));
  // Typing drops what does not fit, but tx_append reports it: it answers 0 with QERR_MEMORY and
  // leaves the paragraph as it was.
  _QARERRNO = 0;
  EXPECT_EQ(tx_append(tx, 0, "more"), 0);
  EXPECT_EQ(_QARERRNO, QERR_MEMORY);
  EXPECT_EQ(par(tx, 0), got);
}

// More than a thousand lines in one paragraph: edits far down are drawn
// like any other.
TEST_F(TextEdit, EditsBeyondLineAThousand) {
  // The window is as wide as "xxxx", so each "abc " takes a line of its own and 1200 words give
  // 1200 lines.
  TXEDIT tx = make(TXA_WRAP | TXA_AUTO_V, (int16_t)width("xxxx"));
  std::string words;
  for (int i = 0; i < 1200; i++) words += "abc ";
  ASSERT_EQ(tx_add_par(tx, 0, words.c_str()), 1);
  ASSERT_EQ(tx_get_num_par_lines(tx, 0), 1200);
  tx_set_sel(tx, 0, 1100, 1, 0, 1100, 1);
  type("zz");
  key(13);
  EXPECT_EQ(tx_get_num_pars(tx), 2);
  EXPECT_EQ(par(tx, 0).size(), 1100u * 4 + 3);
  EXPECT_EQ(lines(tx, 0).back(), "azz");
}

}  // namespace
