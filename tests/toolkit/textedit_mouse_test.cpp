// The mouse: clicks placing the caret, dragging and Shift-clicking
// extending the selection, double clicks selecting words and word
// dragging, editors sharing a window, and read-only editors.
#include <gtest/gtest.h>

#include "textedit_fixture.h"

namespace {

class TextEditMouse : public TextEditTest {
 protected:
  // The window point of a column of line 0 (its middle row).
  int x_of(TXEDIT tx, const std::string &before) { return tx_get_view(tx)->left + width(before); }
  int y0(TXEDIT tx) { return tx_get_view(tx)->top + line_height(tx) / 2; }
};

TEST_F(TextEditMouse, DoubleClickSelectsAWordAndDragsByWords) {
  TXEDIT tx = make();
  tx_add_par(tx, 0, "first second");
  int y = y0(tx);
  // The middle of "second".
  EXPECT_EQ(click(x_of(tx, "first sec"), y, false, true), 1);
  EXPECT_EQ(sel(tx), "0.0.6-0.0.12");  // the word without the space
  // Onto the first word: both words and the space between.
  EXPECT_EQ(drag(x_of(tx, "fi"), y), 1);
  EXPECT_EQ(sel(tx), "0.0.0-0.0.12");
  // Back onto the word itself.
  drag(x_of(tx, "first seco"), y);
  EXPECT_EQ(sel(tx), "0.0.6-0.0.12");
  EXPECT_EQ(release(), 1);
  // A plain drag afterwards goes by characters again.
  click(x_of(tx, "f"), y);
  drag(x_of(tx, "fir"), y);
  release();
  EXPECT_EQ(sel(tx), "0.0.1-0.0.3");
}

TEST_F(TextEditMouse, ShiftClickExtendsFromTheFarEnd) {
  TXEDIT tx = make();
  tx_add_par(tx, 0, "abcdefghij");
  int y = y0(tx);
  click(x_of(tx, "abc"), y);
  release();
  click(x_of(tx, "abcdefg"), y, true);
  release();
  EXPECT_EQ(sel(tx), "0.0.3-0.0.7");
  click(x_of(tx, "a"), y, true);  // before both ends: the later one stays
  release();
  EXPECT_EQ(sel(tx), "0.0.1-0.0.7");
}

TEST_F(TextEditMouse, ClickSnapsToTheNearestBoundary) {
  TXEDIT tx = make();
  tx_add_par(tx, 0, "MMMM");
  int y = y0(tx), m = width("M");
  click(x_of(tx, "M") + m / 2 - 1, y);  // nearer the left of the second M
  release();
  EXPECT_EQ(sel(tx), "0.0.1-0.0.1");
  click(x_of(tx, "M") + m / 2 + 1, y);  // nearer its right
  release();
  EXPECT_EQ(sel(tx), "0.0.2-0.0.2");
}

TEST_F(TextEditMouse, ClickChoosesTheEditorAndKeysFollowIt) {
  TXEDIT left = make(TXA_WRAP, 0, 0, RECT{10, 10, 100, 140});
  TXEDIT right = make(TXA_WRAP, 0, 0, RECT{10, 150, 100, 290});
  EXPECT_EQ(tx_get_active(), right);  // the newest
  click(20, 20);
  release();
  EXPECT_EQ(tx_get_active(), left);
  type("L");
  click(160, 20);
  release();
  type("R");
  EXPECT_EQ(text(left), "L");
  EXPECT_EQ(text(right), "R");
}

TEST_F(TextEditMouse, ReadOnlyEditorStillSelectsUnlessItForbidsCopying) {
  TXEDIT ro = make(TXA_WRAP | TXA_READ_ONLY, 0, 0, RECT{10, 10, 100, 140});
  tx_add_par(ro, 0, "abcdef");
  TXEDIT locked = make(TXA_WRAP | TXA_READ_ONLY | TXA_NO_COPY, 0, 0, RECT{10, 150, 100, 290});
  tx_add_par(locked, 0, "abcdef");
  int y = y0(ro);
  click(x_of(ro, "ab"), y);
  drag(x_of(ro, "abcd"), y);
  release();
  EXPECT_EQ(sel(ro), "0.0.2-0.0.4");
  EXPECT_EQ(click(150 + 4 + width("abcd"), y), 1);  // taken, but ignored
  release();
  EXPECT_EQ(sel(locked), "0.0.0-0.0.0");
}

}  // namespace
