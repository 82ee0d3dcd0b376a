// Layout: word wrap at the margin and after runs of spaces, hard breaks,
// no wrapping, re-wrapping on a new margin, the view holding whole lines,
// and positions at wrapped line ends.
#include <gtest/gtest.h>

#include "textedit_fixture.h"

namespace {

struct WrapRow {
  const char *name;
  int16_t attrib;
  int margin_chars;  // the margin is the width of this many characters
  std::string text;
  std::vector<std::string> lines;
};
TX_PRINTS_NAME(WrapRow)
class TextEditWrap : public TextEditTest, public ::testing::WithParamInterface<WrapRow> {};

TEST_P(TextEditWrap, LinesBreakWhereTheRulesSay) {
  const WrapRow &row = GetParam();
  TXEDIT tx = make(row.attrib, (int16_t)width(std::string(row.margin_chars, 'x')));
  tx_add_par(tx, 0, row.text.c_str());
  EXPECT_EQ(lines(tx, 0), row.lines);
  EXPECT_EQ(tx_get_num_lines(tx), row.lines.size());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TextEditWrap,
    ::testing::Values(
        WrapRow{"at_the_last_space", TXA_WRAP, 10, "aaaa bbbb cccc", {"aaaa bbbb ", "cccc"}},
        WrapRow{"exactly_the_margin", TXA_WRAP, 5, "abcde", {"abcde"}},
        WrapRow{
            "long_word_broken_at_the_margin", TXA_WRAP, 4, "abcdefghij", {"abcd", "efgh", "ij"}},
        WrapRow{"spaces_stay_with_their_line", TXA_WRAP, 6, "ab        cd", {"ab        ", "cd"}},
        WrapRow{"never_before_a_run_of_spaces", TXA_WRAP, 4, "abc   defg", {"abc   ", "defg"}},
        WrapRow{"only_spaces_break_inside_the_run",
                TXA_WRAP,
                4,
                std::string(10, ' '),
                {"    ", "    ", "  "}},
        WrapRow{"no_wrap_one_line", 0, 4, "aaaa bbbb cccc dddd", {"aaaa bbbb cccc dddd"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TextEditTest, NewMarginWrapsAgainAndResetsTheSelection) {
  TXEDIT tx = make(TXA_WRAP, (int16_t)width("xxxxxxxxxx"));
  tx_add_par(tx, 0, "aaaa bbbb cccc dddd");
  tx_set_sel(tx, 0, 1, 2, 0, 1, 3);
  EXPECT_EQ(tx_get_num_par_lines(tx, 0), 2);
  tx_set_margin(tx, (int16_t)width("xxxxx"));
  EXPECT_EQ(lines(tx, 0), (std::vector<std::string>{"aaaa ", "bbbb ", "cccc ", "dddd"}));
  EXPECT_EQ(tx_get_num_lines(tx), 4);
  EXPECT_EQ(sel(tx), "0.0.0-0.0.0");
}

TEST_F(TextEditTest, TypingWrapsAsItGoes) {
  TXEDIT tx = make(TXA_WRAP, (int16_t)width("xxxxxxxxxx"));
  type("one two three four five");
  EXPECT_EQ(lines(tx, 0), (std::vector<std::string>{"one two ", "three four ", "five"}));
  // Deleting the middle word's letters brings the next one up.
  tx_set_sel(tx, 0, 1, 0, 0, 1, 6);
  key(127);
  EXPECT_EQ(lines(tx, 0), (std::vector<std::string>{"one two ", "four five"}));
  EXPECT_EQ(tx_get_num_lines(tx), 2);
}

// Shift + right at the end of a wrapped line goes to the start of the next
// line; the next press moves past its first character.
TEST_F(TextEditTest, ShiftRightAtAWrappedLineEnd) {
  TXEDIT tx = make(TXA_WRAP, (int16_t)width("xxxxxx"));
  tx_add_par(tx, 0, "abcde fghij");
  ASSERT_EQ(lines(tx, 0), (std::vector<std::string>{"abcde ", "fghij"}));
  tx_set_sel(tx, 0, 0, 5, 0, 0, 5);
  key(303, true);
  EXPECT_EQ(sel(tx), "0.0.5-0.1.0");
  key(303, true);
  EXPECT_EQ(sel(tx), "0.0.5-0.1.1");
}

TEST_F(TextEditTest, CursorKeysWalkLinesAndParagraphs) {
  TXEDIT tx = make(TXA_WRAP, (int16_t)width("xxxxxx"));
  tx_add_par(tx, 0, "abcde fghij");
  tx_add_par(tx, 1, "kl");
  tx_set_sel(tx, 0, 0, 2, 0, 0, 2);
  key(302);
  EXPECT_EQ(sel(tx), "0.1.2-0.1.2");  // same column on the line below
  key(302);
  EXPECT_EQ(sel(tx), "1.0.2-1.0.2");  // the next paragraph, at its end
  key(302);
  EXPECT_EQ(sel(tx), "1.0.2-1.0.2");  // nothing below
  key(304);
  key(304);
  key(304);
  EXPECT_EQ(sel(tx), "0.1.5-0.1.5");  // back across the paragraph end
  key(301);
  key(301);
  EXPECT_EQ(sel(tx), "0.0.5-0.0.5");
}

struct ViewRow {
  const char *name;
  int16_t attrib;
  int lines_and_extra;  // border height: this many line heights ...
  int extra;            // ... plus these pixels
  int whole;            // lines the view holds
};
TX_PRINTS_NAME(ViewRow)
class TextEditView : public TextEditTest, public ::testing::WithParamInterface<ViewRow> {};

TEST_P(TextEditView, HoldsWholeLines) {
  TXEDIT probe = make();
  const int lh = line_height(probe);
  tx_destroy(probe);
  const ViewRow &row = GetParam();
  int16_t inset = (row.attrib & TXA_BORDER) ? 8 : 0;
  RECT border{10, 10, (int16_t)(10 + row.lines_and_extra * lh + row.extra + inset), 200};
  TXEDIT tx = make(row.attrib, 0, 0, border);
  RECT view = *tx_get_view(tx);
  EXPECT_EQ(view.top, 10 + inset / 2);
  EXPECT_EQ(view.bottom - view.top, row.whole * lh);
  EXPECT_EQ(tx_get_margin(tx), view.right - view.left - 2);
}

INSTANTIATE_TEST_SUITE_P(Rows, TextEditView,
                         ::testing::Values(ViewRow{"exact", TXA_WRAP, 3, 0, 3},
                                           ViewRow{"a_pixel_short_of_two", TXA_WRAP, 2, -1, 1},
                                           ViewRow{"a_pixel_short_of_three", TXA_WRAP, 3, -1, 2},
                                           ViewRow{"with_border", TXA_WRAP | TXA_BORDER, 2, 3, 2}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
