// Carets of toolkit windows: kept in the record, shown only in the front
// window, nothing while painting, re-created when the window gains focus.
#include <gtest/gtest.h>

#include "platform/pmwin.h"
#include "spine_fixture.h"
#include "toolkit/windows/internal.h"

namespace {

class WindowCaret : public ::testing::Test {
 protected:
  void SetUp() override {
    spine_temp_cwd();
    spine_answer_boxes(MBID_OK);
    spine_reset_program();
    spine_start();
    _QAR_CARET_HEIGHT = 10;
    _QAR_CARET_WIDTH = 2;
  }
  void TearDown() override {
    _QAR_CARET_HEIGHT = 0;
    _QAR_CARET_WIDTH = 0;
    prog.on_event = nullptr;
  }
  WINDOW doc(const char *title) {
    RECT r{40, 10, 140, 210};
    WINDOW w = new_window(&r, title, WT_DOCUMENT, 1, 0, 0, 1);
    spine_pump();
    return w;
  }
};

// The window-system caret, or hwnd 0 when there is none.
CURSORINFO system_caret(void) {
  CURSORINFO ci{};
  WinQueryCursorInfo(HWND_DESKTOP, &ci);
  return ci;
}

TEST_F(WindowCaret, FrontWindowShowsTheCaretAtOnce) {
  WINDOW a = doc("A");
  set_front_window(a);
  spine_pump();
  caret_on(a, 7, 30);
  EXPECT_EQ(a->caret.h, 7);
  EXPECT_EQ(a->caret.v, 20);  // the top: baseline less the height
  EXPECT_EQ(a->caret.height, 10);
  CURSORINFO ci = system_caret();
  EXPECT_EQ(ci.hwnd, spine_client(a));
  EXPECT_EQ(ci.x, 7);
  EXPECT_EQ(ci.y, win_height(a) - 20 - 10);  // bottom-up
  EXPECT_EQ(ci.cx, 2);
  EXPECT_EQ(ci.cy, 10);
  EXPECT_TRUE(ci.visible);
  caret_off(a);
  EXPECT_EQ(a->caret.height, 0);
  EXPECT_EQ(system_caret().hwnd, 0u);
}

TEST_F(WindowCaret, BackgroundCaretIsShownWhenTheWindowGainsTheFocus) {
  WINDOW a = doc("A"), b = doc("B");
  set_front_window(a);
  spine_pump();
  caret_on(b, 3, 40);
  EXPECT_EQ(b->caret.height, 10);
  EXPECT_NE(system_caret().hwnd, spine_client(b));
  set_front_window(b);
  spine_pump();
  CURSORINFO ci = system_caret();
  EXPECT_EQ(ci.hwnd, spine_client(b));
  EXPECT_EQ(ci.y, win_height(b) - 30 - 10);
  EXPECT_TRUE(ci.visible);
  // Losing the focus takes the system's caret away but keeps the window's.
  set_front_window(a);
  spine_pump();
  EXPECT_EQ(system_caret().hwnd, 0u);
  EXPECT_EQ(b->caret.height, 10);
}

TEST_F(WindowCaret, CaretOnWhilePaintingDoesNothing) {
  WINDOW a = doc("A");
  set_front_window(a);
  spine_pump();
  int updates = 0;
  prog.on_event = [&](WINDOW w, EVENT *ev) {
    if (ev->type == E_UPDATE && w == a) {
      updates++;
      caret_on(a, 5, 20);
    }
  };
  invalidate_rect(a, nullptr);
  spine_pump();
  ASSERT_GT(updates, 0);
  EXPECT_EQ(a->caret.height, 0);
  EXPECT_EQ(system_caret().hwnd, 0u);
}

// Without a fixed height the caret is as tall as the window's font, and
// the window current for drawing stays the one that was.
TEST_F(WindowCaret, HeightComesFromTheWindowsFont) {
  _QAR_CARET_HEIGHT = 0;
  WINDOW a = doc("A"), b = doc("B");
  set_cur_window(b);
  FONT big = _NORMAL_FONT;
  big.size = 24;
  set_font(&big, 0);
  int16_t ascent = 0, descent = 0;
  get_font_metrics(nullptr, &ascent, &descent);
  ASSERT_GT(ascent + descent, 0);
  set_cur_window(a);
  caret_on(b, 0, 50);
  EXPECT_EQ(get_cur_window(), a);
  EXPECT_EQ(b->caret.height, ascent + descent);
  EXPECT_EQ(b->caret.v, 50 - ascent);
}

TEST_F(WindowCaret, ResizeMovesTheShownCaretWithTheTopEdge) {
  WINDOW a = doc("A");
  set_front_window(a);
  spine_pump();
  caret_on(a, 4, 30);
  RECT r{40, 10, 200, 210};  // 60 pixels taller
  move_window(a, &r);
  spine_pump();
  CURSORINFO ci = system_caret();
  EXPECT_EQ(ci.hwnd, spine_client(a));
  EXPECT_EQ(ci.y, win_height(a) - 20 - 10);
}

// While process_events hands out messages the caret is hidden; it shows
// again when the queue is empty.
TEST_F(WindowCaret, HiddenWhileEventsArePumped) {
  WINDOW a = doc("A");
  set_front_window(a);
  spine_pump();
  caret_on(a, 4, 30);
  int seen = 0;
  bool visible_inside = true;
  prog.on_event = [&](WINDOW, EVENT *ev) {
    if (ev->type != E_COMMAND) return;
    seen++;
    visible_inside = system_caret().visible;
  };
  WinPostMsg(spine_client(a), WM_COMMAND, MPFROMSHORT(300), MPFROM2SHORT(CMDSRC_MENU, FALSE));
  spine_pump();
  ASSERT_EQ(seen, 1);
  EXPECT_FALSE(visible_inside);
  EXPECT_TRUE(system_caret().visible);
}

void caret_off_closed_window(void) {
  spine_temp_cwd();
  spine_answer_boxes(MBID_OK);
  spine_reset_program();
  spine_start();
  RECT r{40, 10, 140, 210};
  WINDOW w = new_window(&r, "A", WT_DOCUMENT, 1, 0, 0, 1);
  close_window(w);
  spine_pump();
  caret_off(w);
}

TEST(WindowCaretFaults, CaretOffOfADeadWindowEndsTheProgram) {
  EXPECT_EXIT(caret_off_closed_window(), ::testing::ExitedWithCode(1), "caret_off - bad window");
}

}  // namespace
