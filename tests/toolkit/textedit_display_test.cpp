// What the editor draws: text in its lines, the selection inverted, the
// border, the colours; and the property that the lines it redraws and the
// pixels it moves after each edit leave the window exactly as a full
// repaint draws it.
#include <gtest/gtest.h>

#include <functional>

#include "spine_fixture.h"
#include "textedit_fixture.h"

namespace {

// A full repaint of the window, as the program's update handler does it.
void repaint_all(WINDOW win) {
  // A null rectangle marks the whole client area. The drawing happens inside the pump, when the
  // update reaches tx_event, so the image is up to date only once the pump returns.
  invalidate_rect(win, nullptr);
  spine_pump();
}

// One edit to try. The callback gets the fixture as well as the editor because typing, keys and
// commands are sent through the fixture's helpers.
struct EditRow {
  const char *name;
  int16_t attrib;
  std::function<void(TextEditTest *, TXEDIT)> edit;
};
TX_PRINTS_NAME(EditRow)

class TextEditRedraw : public TextEditTest, public ::testing::WithParamInterface<EditRow> {
 public:
  using TextEditTest::command;
  using TextEditTest::key;
  using TextEditTest::type;
};

// Lets the editor draw one edit in its own way, saves the pixels, repaints everything and
// compares. A line left undrawn or pixels moved to the wrong place show up as a difference.
TEST_P(TextEditRedraw, IncrementalDrawingEqualsARepaint) {
  // Each paragraph, such as the 22 characters of "para 0 some words here", is longer than the
  // margin of 12, so the wrapping rows start from wrapped text.
  TXEDIT tx =
      make(GetParam().attrib, (int16_t)width(std::string(12, 'x')), 0, RECT{10, 10, 130, 250});
  for (int k = 0; k < 12; k++)
    tx_add_par(tx, (uint16_t)k,
               (std::string("para ") + std::to_string(k) + " some words here").c_str());
  // Settles the drawing of the initial text. Without this the edit could be painted together with
  // it, and the redraw after an edit would not be put to the test.
  spine_pump();
  GetParam().edit(this, tx);
  // Rows that call the tx_ functions directly do not pump events themselves, so updates they leave
  // pending are drawn here.
  spine_pump();
  // image() refers to the live backing image, which the repaint below draws over, so the pixels
  // must be copied first.
  QImage incremental = image().copy();
  repaint_all(win);
  QImage full = image().copy();
  // The loops take their bounds from the full image and read both, so a difference in size has to
  // end the test here.
  ASSERT_EQ(incremental.size(), full.size());
  int differ = 0, first_x = -1, first_y = -1;
  // The mask drops the top byte, so only red, green and blue are compared and alpha cannot cause a
  // mismatch.
  for (int y = 0; y < full.height(); y++)
    for (int x = 0; x < full.width(); x++)
      if ((incremental.pixel(x, y) & 0xFFFFFF) != (full.pixel(x, y) & 0xFFFFFF)) {
        // The count is zero only at the first mismatch, so the position kept is the leftmost one
        // in the topmost differing row.
        if (!differ++) first_x = x, first_y = y;
      }
  EXPECT_EQ(differ, 0) << "first at " << first_x << "," << first_y;
}

// Puts the caret at paragraph p, line l, column c by giving both ends of the selection the same
// position.
void go(TextEditTest *, TXEDIT tx, uint16_t p, uint16_t l, uint16_t c) {
  tx_set_sel(tx, p, l, c, p, l, c);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TextEditRedraw,
    ::testing::Values(EditRow{"typing_that_wraps", TXA_WRAP | TXA_AUTO_V,
                              [](TextEditTest *t, TXEDIT tx) {
                                go(t, tx, 1, 0, 3);
                                // The input helpers are protected in TextEditTest and made public
                                // in TextEditRedraw, hence the cast. It is valid because the test
                                // body passes its own object. The 25 characters typed exceed the
                                // margin of 12, so lines below must move down.
                                static_cast<TextEditRedraw *>(t)->type("inserted words that wrap ");
                              }},
                      EditRow{"enter_in_the_middle", TXA_WRAP | TXA_AUTO_V,
                              [](TextEditTest *t, TXEDIT tx) {
                                go(t, tx, 2, 1, 2);
                                // The first Enter splits the paragraph. The second is pressed at
                                // the start of the new one and leaves an empty paragraph between
                                // the halves.
                                static_cast<TextEditRedraw *>(t)->key(13);
                                static_cast<TextEditRedraw *>(t)->key(13);
                              }},
                      EditRow{"backspace_joins", TXA_WRAP | TXA_AUTO_V,
                              [](TextEditTest *t, TXEDIT tx) {
                                go(t, tx, 3, 0, 0);
                                // At column 0 the first Backspace joins paragraph 3 to paragraph
                                // 2. The second then removes a character at the seam.
                                static_cast<TextEditRedraw *>(t)->key(8);
                                static_cast<TextEditRedraw *>(t)->key(8);
                              }},
                      EditRow{"delete_across_paragraphs", TXA_WRAP | TXA_AUTO_V,
                              [](TextEditTest *t, TXEDIT tx) {
                                // The selection runs from inside paragraph 1 to inside paragraph
                                // 4, so paragraphs 2 and 3 go entirely and the remains of the
                                // outer two become one.
                                tx_set_sel(tx, 1, 0, 2, 4, 1, 1);
                                static_cast<TextEditRedraw *>(t)->command(TXM_CLEAR);
                              }},
                      EditRow{"delete_lines_within_a_paragraph", TXA_WRAP | TXA_AUTO_V,
                              [](TextEditTest *t, TXEDIT tx) {
                                tx_set_sel(tx, 2, 0, 1, 2, 2, 1);
                                static_cast<TextEditRedraw *>(t)->key(127);
                              }},
                      EditRow{"selection_shown", TXA_WRAP,
                              [](TextEditTest *, TXEDIT tx) { tx_set_sel(tx, 0, 1, 2, 3, 0, 4); }},
                      EditRow{"scrolled_then_typed", TXA_WRAP | TXA_AUTO_V,
                              [](TextEditTest *t, TXEDIT tx) {
                                tx_vscroll(tx, -5);
                                go(t, tx, 6, 0, 0);
                                static_cast<TextEditRedraw *>(t)->type("abc ");
                                static_cast<TextEditRedraw *>(t)->key(13);
                                tx_vscroll(tx, 2);
                              }},
                      EditRow{"paragraph_added_above_the_view", TXA_WRAP,
                              [](TextEditTest *, TXEDIT tx) {
                                tx_vscroll(tx, -6);
                                // With six lines scrolled off, both changes fall above the view.
                                // The insertion shifts the numbering, so the paragraph deleted as
                                // 2 is the one that was 1.
                                tx_add_par(tx, 0, "new first paragraph with words");
                                tx_del_par(tx, 2);
                              }},
                      EditRow{"typing_past_the_bottom", TXA_WRAP | TXA_AUTO_V,
                              [](TextEditTest *t, TXEDIT tx) {
                                go(t, tx, 11, 0, 9999);
                                static_cast<TextEditRedraw *>(t)->type(
                                    " and more words at the end");
                              }},
                      EditRow{"no_wrap_scrolled_sideways", TXA_AUTO_H | TXA_AUTO_V,
                              [](TextEditTest *t, TXEDIT tx) {
                                // Without wrapping a paragraph is one line, so the text typed at
                                // its far end runs past the right edge and the view has to follow
                                // sideways. The selection is then drawn in that state.
                                go(t, tx, 0, 0, 9999);
                                static_cast<TextEditRedraw *>(t)->type(
                                    " a long line that runs on and on past the edge");
                                tx_set_sel(tx, 1, 0, 2, 1, 0, 8);
                              }},
                      EditRow{"border_and_colours", TXA_WRAP | TXA_BORDER,
                              [](TextEditTest *t, TXEDIT tx) {
                                tx_set_colors(tx, QAR_COLOR_WHITE, QAR_COLOR_DARK_GRAY,
                                              QAR_COLOR_BLACK);
                                tx_set_border(tx, nullptr);
                                // New colours appear only when the editor is next drawn. This
                                // repaint puts them on screen before the typing, otherwise old
                                // colours would remain around the typed text and count as
                                // differences.
                                invalidate_rect(tx_get_window(tx), nullptr);
                                spine_pump();
                                go(t, tx, 0, 0, 2);
                                static_cast<TextEditRedraw *>(t)->type("xy");
                              }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TextEditTest, TextIsDrawnInItsLineAndNothingOutsideTheView) {
  TXEDIT tx = make(TXA_WRAP, 0, 0, RECT{10, 10, 60, 200});
  tx_add_par(tx, 0, "MMMM");
  spine_pump();
  RECT v = *tx_get_view(tx);
  int lh = line_height(tx);
  int ink_in_line = 0, ink_elsewhere = 0;
  for (int y = 0; y < H; y++)
    for (int x = 0; x < W; x++)
      if (pixel(x, y) == 0x000000) {
        // The allowed cell is one line high and as wide as the measured text. Only pure black
        // counts as ink, and the minimum of ten pixels proves that the text was drawn at all.
        if (y >= v.top && y < v.top + lh && x >= v.left && x < v.left + width("MMMM"))
          ink_in_line++;
        else
          ink_elsewhere++;
      }
  EXPECT_GT(ink_in_line, 10);
  EXPECT_EQ(ink_elsewhere, 0);
}

TEST_F(TextEditTest, SelectionIsInvertedAndTakenDownAgain) {
  TXEDIT tx = make(TXA_WRAP, 0, 0, RECT{10, 10, 60, 200});
  tx_add_par(tx, 0, "a  b");  // the spaces leave blank paper in the band
  spine_pump();
  RECT v = *tx_get_view(tx);
  // Column 2 begins here, between the two spaces. The selection from 1 to 3 covers both, so this
  // pixel is blank paper that must turn black.
  int x = v.left + width("a ");  // inside the second space
  int y = v.top + 1;
  ASSERT_EQ(pixel(x, y), 0xFFFFFFu);
  tx_set_sel(tx, 0, 0, 1, 0, 0, 3);
  // No events are pumped in between, so tx_set_sel itself must have inverted the band.
  EXPECT_EQ(pixel(x, y), 0x000000u);
  EXPECT_EQ(pixel(v.left + width("a  b") + 2, y), 0xFFFFFFu);  // only the selection
  tx_set_sel(tx, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(pixel(x, y), 0xFFFFFFu);
}

TEST_F(TextEditTest, ColoursShowWhenTheEditorIsNextDrawn) {
  TXEDIT tx = make(TXA_WRAP, 0, 0, RECT{10, 10, 60, 200});
  spine_pump();
  tx_set_colors(tx, QAR_COLOR_BLACK, QAR_COLOR_BLACK, QAR_COLOR_LIGHT_GRAY);
  EXPECT_EQ(pixel(50, 30), 0xFFFFFFu);  // nothing redrawn yet
  invalidate_rect(win, nullptr);
  spine_pump();
  // Point (50, 30) lies in the editor but holds no text, so it shows the last of the three
  // colours.
  EXPECT_EQ(pixel(50, 30), 0xC0C0C0u);
  EXPECT_EQ(pixel(5, 5), 0xFFFFFFu);  // outside the editor
}

TEST_F(TextEditTest, BorderIsFramed) {
  TXEDIT tx = make(TXA_WRAP | TXA_BORDER, 0, 0, RECT{10, 10, 60, 200});
  spine_pump();
  RECT v = *tx_get_view(tx);
  // The view starts 4 pixels inside the border rectangle: 10 + 4 = 14. Column 10 is the frame and
  // column 12 the blank gap before the view.
  EXPECT_EQ(v.left, 14);
  EXPECT_EQ(pixel(10, 30), 0x000000u);  // the frame's left edge
  EXPECT_EQ(pixel(12, 30), 0xFFFFFFu);
}

}  // namespace
