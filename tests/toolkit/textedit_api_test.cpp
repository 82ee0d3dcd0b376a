// The tx_ interface itself: tx_set_sel's clamping and order, the active
// editor, handles freed and reused, and the internal errors of bad handles
// and misuse (in child processes).
#include <gtest/gtest.h>

#include "spine_fixture.h"
#include "support/by_value.h"
#include "textedit_fixture.h"

namespace {

// Exercises the tx_ functions on editors made by the fixture: selection, the active editor, handle
// reuse, stored settings and misuse. Selections are read back as text, two ends of the form
// paragraph.line.column, counted from 0. The selection and misuse cases are tables whose rows each
// become a test. Misuse ends the process, so those rows run in a child process that is judged by
// its exit code and by the message box text on standard error.
struct SelRow {
  const char *name;
  // The two ends in the order tx_set_sel takes them; the first may lie later in the text than the
  // second.
  uint16_t p1, l1, c1, p2, l2, c2;
  const char *got;
};
TX_PRINTS_NAME(SelRow)
class TextEditSetSel : public TextEditTest, public ::testing::WithParamInterface<SelRow> {};

// On the text "first" / "second": the ends clamped to the text.
TEST_P(TextEditSetSel, EndsAreClampedToTheText) {
  TXEDIT tx = make();
  tx_add_par(tx, 0, "first");
  tx_add_par(tx, 1, "second");
  const SelRow &r = GetParam();
  EXPECT_EQ(tx_set_sel(tx, r.p1, r.l1, r.c1, r.p2, r.l2, r.c2), 0);
  EXPECT_EQ(sel(tx), r.got);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TextEditSetSel,
    ::testing::Values(SelRow{"paragraph_9999_is_the_end", 0, 0, 0, 9999, 0, 0, "0.0.0-1.0.6"},
                      SelRow{"line_beyond_is_the_paragraph_end", 0, 5, 0, 0, 0, 1, "0.0.1-0.0.5"},
                      SelRow{"column_beyond_is_the_line_end", 1, 0, 99, 1, 0, 99, "1.0.6-1.0.6"},
                      SelRow{"reversed_ends_reported_earlier_first", 1, 0, 3, 0, 0, 2,
                             "0.0.2-1.0.3"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TextEditTest, ReversedSelectionKeepsItsOrder) {
  TXEDIT tx = make();
  tx_add_par(tx, 0, "abcdef");
  // The key leaves column 5 in place and moves the other end from 1 to 0, so 5 stayed the anchor
  // although it lies later in the text.
  tx_set_sel(tx, 0, 0, 5, 0, 0, 1);
  // The anchor is the first end given: Shift extends from there.
  key(304, true);
  EXPECT_EQ(sel(tx), "0.0.0-0.0.5");
}

TEST_F(TextEditTest, SelectionWithoutTextChangesNothing) {
  TXEDIT tx = make();
  // The call still returns 0 when there is no text to select.
  EXPECT_EQ(tx_set_sel(tx, 3, 3, 3, 4, 4, 4), 0);
  EXPECT_EQ(sel(tx), "0.0.0-0.0.0");
}

// Creating an editor makes it the active one, so b, made last, is active until tx_set_active names
// a.
TEST_F(TextEditTest, ActiveEditorBelongsToTheFrontWindow) {
  TXEDIT a = make(TXA_WRAP, 0, 0, RECT{10, 10, 60, 140});
  TXEDIT b = make(TXA_WRAP, 0, 0, RECT{10, 150, 60, 290});
  EXPECT_EQ(tx_get_active(), b);
  EXPECT_EQ(tx_set_active(a), 0);
  EXPECT_EQ(tx_get_active(), a);
  close_window(win);
  spine_pump();
  EXPECT_EQ(tx_get_active(), -1);  // no front window
}

// A handle is a slot number, so after tx_destroy or the closing of the window the same number can
// name a different editor. Code that keeps a handle has to drop it at that point.
TEST_F(TextEditTest, HandlesAreReused) {
  TXEDIT a = make();
  TXEDIT b = make();
  EXPECT_EQ(tx_destroy(a), 1);
  EXPECT_EQ(make(), a);  // the first free slot
  // Closing the window frees its editors.
  close_window(win);
  spine_pump();
  RECT r{20, 20, 120, 220};
  // The member is set again because make places its editors in win, and the old window is gone.
  win = new_window(&r, "Again", WT_DOCUMENT, 0, 0, 0, 0);
  TXEDIT c = make();
  EXPECT_EQ(c, a);
  EXPECT_NE(b, -1);
}

TEST_F(TextEditTest, QueriesAnswerWhatWasSet) {
  // 120 is the margin and 40 the limit; different numbers show if the two were mixed up.
  TXEDIT tx = make(TXA_WRAP | TXA_BORDER, 120, 40);
  EXPECT_EQ(tx_get_attrib(tx), TXA_WRAP | TXA_BORDER);
  EXPECT_EQ(tx_get_margin(tx), 120);
  EXPECT_EQ(tx_get_limit(tx), 40);
  tx_set_limit(tx, 7);
  EXPECT_EQ(tx_get_limit(tx), 7);
  EXPECT_EQ(tx_get_window(tx), win);
  EXPECT_EQ(tx_get_border(tx)->right, 290);
  EXPECT_EQ(by_value(tx_get_font(tx)->size), by_value(font.size));
  tx_set_attrib(tx, TXA_WRAP | TXA_READ_ONLY);
  EXPECT_EQ(tx_get_attrib(tx), TXA_WRAP | TXA_READ_ONLY);
  EXPECT_EQ(tx_scroll_update(), 0);
}

struct Misuse {
  const char *name;
  // A plain function pointer, so the lambdas in the table cannot capture: what they need arrives
  // as arguments.
  void (*run)(TextEditTest *t, TXEDIT tx);
  unsigned error;
};
TX_PRINTS_NAME(Misuse)
class TextEditMisuse : public TextEditTest, public ::testing::WithParamInterface<Misuse> {};

TEST_P(TextEditMisuse, EndsWithItsInternalError) {
  TXEDIT tx = make();
  tx_add_par(tx, 0, "text");
  // The dash closes the number, so an error number that merely begins with the same digits does
  // not match.
  std::string box =
      "BOX System Error: Internal QAR Error: " + std::to_string(GetParam().error) + "-";
  // The directory is changed inside the statement, so only the child moves to the temporary one.
  // The row's call must end the process: a child that reaches the end of the statement fails the
  // test.
  EXPECT_EXIT(
      {
        spine_temp_cwd();
        GetParam().run(this, tx);
      },
      ::testing::ExitedWithCode(1), box);
}

// The same bad handle, -1, gives a different number in each function, so the number tells which
// one was misused.
INSTANTIATE_TEST_SUITE_P(
    Rows, TextEditMisuse,
    ::testing::Values(
        Misuse{"add_par_minus_one", [](TextEditTest *, TXEDIT) { tx_add_par(-1, 0, "x"); }, 64264},
        Misuse{"append_minus_one", [](TextEditTest *, TXEDIT) { tx_append(-1, 0, "x"); }, 64265},
        Misuse{"set_par_minus_one", [](TextEditTest *, TXEDIT) { tx_set_par(-1, 0, "x"); }, 64266},
        Misuse{"del_par_minus_one", [](TextEditTest *, TXEDIT) { tx_del_par(-1, 0); }, 64267},
        Misuse{"set_sel_minus_one",
               [](TextEditTest *, TXEDIT) { tx_set_sel(-1, 0, 0, 0, 0, 0, 0); }, 64270},
        Misuse{"vscroll_minus_one", [](TextEditTest *, TXEDIT) { tx_vscroll(-1, 1); }, 64271},
        Misuse{"num_pars_minus_one", [](TextEditTest *, TXEDIT) { tx_get_num_pars(-1); }, 64279},
        Misuse{"set_colors_minus_one", [](TextEditTest *, TXEDIT) { tx_set_colors(-1, 0, 0, 0); },
               64197},
        Misuse{"set_active_minus_one", [](TextEditTest *, TXEDIT) { tx_set_active(-1); }, 64278},
        Misuse{"destroy_minus_one", [](TextEditTest *, TXEDIT) { tx_destroy(-1); }, 64321},
        Misuse{"destroyed_editor",
               [](TextEditTest *, TXEDIT tx) {
                 // The handle was valid until this call; its slot is free afterwards, and the
                 // query that follows must not read it.
                 tx_destroy(tx);
                 tx_get_attrib(tx);
               },
               64246},
        Misuse{"handle_beyond_the_table", [](TextEditTest *, TXEDIT) { tx_get_margin(40); }, 64248},
        Misuse{"line_without_opening",
               [](TextEditTest *, TXEDIT tx) {
                 uint16_t n;
                 // The third argument is the phase: 1 here with no opening call before it, 3 in
                 // the next row.
                 tx_get_line(tx, 0, 1, 0, &n);
               },
               64044},
        Misuse{"line_phase_three",
               [](TextEditTest *, TXEDIT tx) { tx_get_line(tx, 0, 3, 0, nullptr); }, 64045},
        Misuse{"create_without_window",
               [](TextEditTest *t, TXEDIT) {
                 // This row and the next two each leave out one argument of tx_create, first the
                 // window, then the font, then the border. The others are filled in, so the number
                 // belongs to the missing one.
                 RECT r{0, 0, 10, 10};
                 tx_create(nullptr, &r, 0, &_FIXED_FONT, 0, 0);
               },
               64324},
        Misuse{"create_without_font",
               [](TextEditTest *, TXEDIT tx) {
                 RECT r{0, 0, 10, 10};
                 // The window is asked from the existing editor, which is the only way to it
                 // without a capture or the unnamed fixture argument.
                 tx_create(tx_get_window(tx), &r, 0, nullptr, 0, 0);
               },
               64325},
        Misuse{"create_without_border",
               [](TextEditTest *, TXEDIT tx) {
                 tx_create(tx_get_window(tx), nullptr, 0, &_FIXED_FONT, 0, 0);
               },
               64326},
        Misuse{"wrap_with_zero_margin", [](TextEditTest *, TXEDIT tx) { tx_set_margin(tx, 0); },
               64025}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
