// Scrolling: the limits of the origin, tx_vscroll and tx_hscroll both ways,
// the caret kept in view, clicks below the text, and the notifications the
// program gets (none while suspended, all three on resuming).
#include <gtest/gtest.h>

#include "spine_fixture.h"
#include "textedit_fixture.h"

namespace {

// An editor whose view holds three lines, with n one-line paragraphs.
class TextEditScroll : public TextEditTest {
 protected:
  // A first editor serves only to measure the line height and is destroyed. The border is then
  // exactly three lines high, and the notifications caused by the setup are dropped.
  TXEDIT three_lines(int n, int16_t attrib = TXA_WRAP | TXA_AUTO_V) {
    TXEDIT probe = make();
    int lh = line_height(probe);
    tx_destroy(probe);
    TXEDIT tx = make(attrib, 0, 0, RECT{10, 10, (int16_t)(10 + 3 * lh), 200});
    for (int k = 0; k < n; k++) tx_add_par(tx, (uint16_t)k, ("line " + std::to_string(k)).c_str());
    notes.clear();
    return tx;
  }
  int top(TXEDIT tx) {
    int16_t abs = -1;
    tx_get_origin(tx, nullptr, nullptr, &abs, nullptr);
    return abs;
  }
  int h_offset(TXEDIT tx) {
    int16_t h = -1;
    tx_get_origin(tx, nullptr, nullptr, nullptr, &h);
    return h;
  }
};

// Negative amounts move towards the end of the text and positive ones back to the start.
struct VScrollRow {
  const char *name;
  int pars;
  int first, second;  // two tx_vscroll amounts
  int top_after_first, top_after_second;
};
TX_PRINTS_NAME(VScrollRow)
class TextEditVScroll : public TextEditScroll, public ::testing::WithParamInterface<VScrollRow> {};

TEST_P(TextEditVScroll, OriginStaysWithinTheText) {
  const VScrollRow &row = GetParam();
  TXEDIT tx = three_lines(row.pars);
  tx_vscroll(tx, (int16_t)row.first);
  EXPECT_EQ(top(tx), row.top_after_first);
  tx_vscroll(tx, (int16_t)row.second);
  EXPECT_EQ(top(tx), row.top_after_second);
}

// With 10 lines and 3 in view the last possible top is 10 - 3 = 7, where a scroll of 100 stops.
// From the start of 20 lines, 10 forward and 3 back gives 7 as well.
INSTANTIATE_TEST_SUITE_P(
    Rows, TextEditVScroll,
    ::testing::Values(VScrollRow{"forward_stops_with_the_last_line_at_the_bottom", 10, -100, 0, 7,
                                 7},
                      VScrollRow{"back_stops_at_the_start", 10, -4, 100, 4, 0},
                      VScrollRow{"short_text_does_not_scroll", 2, -5, 5, 0, 0},
                      VScrollRow{"back_three_from_line_ten", 20, -10, 3, 10, 7}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TextEditScroll, HorizontalScrollStopsAtZero) {
  TXEDIT tx = three_lines(1, TXA_AUTO_H);
  tx_hscroll(tx, -50);
  EXPECT_EQ(h_offset(tx), 50);
  // Going back 80 from 50 would give -30, so the offset is held at 0.
  tx_hscroll(tx, 80);
  EXPECT_EQ(h_offset(tx), 0);
}

TEST_F(TextEditScroll, CaretIsKeptInView) {
  TXEDIT tx = three_lines(1);
  tx_set_sel(tx, 0, 0, 99, 0, 0, 99);
  for (int i = 0; i < 5; i++) key(13);
  EXPECT_EQ(tx_get_num_lines(tx), 6);
  EXPECT_EQ(top(tx), 3);  // the caret's line at the bottom of the view
  key(301);
  key(301);
  key(301);
  EXPECT_EQ(top(tx), 2);
}

TEST_F(TextEditScroll, ClickBelowTheLastLineGoesToItsEnd) {
  TXEDIT tx = make(TXA_WRAP, 0, 0, RECT{10, 10, 150, 250});
  tx_add_par(tx, 0, "first");
  tx_add_par(tx, 1, "last line");
  // Height 140 is inside the border, which ends at 150, but below both lines of text. The caret
  // goes after the 9 characters of "last line".
  EXPECT_EQ(click(20, 140), 1);
  release();
  EXPECT_EQ(sel(tx), "1.0.9-1.0.9");
  EXPECT_EQ(click(300, 140), 0);  // outside every editor
}

TEST_F(TextEditScroll, NotificationsCarryOnlyWhatChanged) {
  TXEDIT tx = three_lines(10);
  // The new paragraph leaves the origin alone, so only the total is reported and the other two
  // fields hold -1.
  tx_add_par(tx, 99, "more");
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].tx, tx);
  EXPECT_EQ(notes[0].top, -1);
  EXPECT_EQ(notes[0].total, 11);
  EXPECT_EQ(notes[0].h, -1);
  notes.clear();
  tx_vscroll(tx, -2);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].top, 2);
  EXPECT_EQ(notes[0].total, -1);
}

TEST_F(TextEditScroll, SuspendedEditorIsQuietUntilResumed) {
  TXEDIT tx = three_lines(10);
  tx_suspend(tx);
  tx_add_par(tx, 0, "x");
  tx_vscroll(tx, -3);
  EXPECT_TRUE(notes.empty());
  tx_resume(tx);
  ASSERT_GE(notes.size(), 1u);
  // Resuming reports all three values, even the horizontal offset that never changed. The total is
  // 10 + 1 = 11.
  EXPECT_EQ(notes[0].top, 3);
  EXPECT_EQ(notes[0].total, 11);
  EXPECT_EQ(notes[0].h, 0);
}

}  // namespace
