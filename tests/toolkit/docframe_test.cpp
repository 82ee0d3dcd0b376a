// Document frames and activation: a new document becomes active, help
// requests reach the program, and accelerator system commands act on the
// application instead of the document.
#include <gtest/gtest.h>

#include "platform/pmwin.h"
#include "spine_fixture.h"
#include "toolkit/windows/internal.h"

namespace {

// Drives document frames with window messages and checks the events that the program records.
// SetUp starts the toolkit in a temporary directory with message boxes answered by OK, and doc()
// then opens a window and pumps the queue before a test looks at the results. The event log keeps
// growing, so tests clear prog.events before the step they measure, and activated() or
// spine_events() searches what came after.
class DocFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    spine_temp_cwd();
    spine_answer_boxes(MBID_OK);
    spine_start();
  }
  WINDOW doc(const char *title) {
    // RECT lists top, left, bottom, right, so this is 200 wide and 100 high.
    RECT r{40, 10, 140, 210};
    WINDOW w = new_window(&r, title, WT_DOCUMENT, 1, 0, 0, 1);
    spine_pump();
    return w;
  }
  bool activated(WINDOW w, int16_t active) {
    for (const RecordedEvent &r : spine_events(E_ACTIVATE))
      if (r.win == w && r.ev.u.activate.active == active) return true;
    return false;
  }
};

TEST_F(DocFrameTest, NewDocumentTakesOverTheFocus) {
  WINDOW a = doc("A");
  EXPECT_TRUE(activated(a, 1));
  // Drops the events of A's own opening, so the checks below see only what opening B causes.
  prog.events.clear();
  WINDOW b = doc("B");
  EXPECT_TRUE(activated(a, 0));
  EXPECT_TRUE(activated(b, 1));
  EXPECT_EQ(get_front_window(), b);
}

TEST_F(DocFrameTest, HelpRequestCallsTheProgramsHelp) {
  WINDOW a = doc("A");
  WinSendMsg(spine_frame(a), WM_HELP, 0, MPFROM2SHORT(CMDSRC_ACCELERATOR, 0));
  EXPECT_EQ(prog.help_calls, 1);
}

TEST_F(DocFrameTest, CloseKeyQuitsTheApplicationTheMenuClosesTheDocument) {
  WINDOW a = doc("A");
  prog.events.clear();
  WinSendMsg(spine_frame(a), WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE),
             MPFROM2SHORT(CMDSRC_ACCELERATOR, 0));
  spine_pump();
  EXPECT_EQ(spine_events(E_QUIT).size(), 1u);
  EXPECT_TRUE(spine_events(E_CLOSE).empty());
  prog.events.clear();
  // The same SC_CLOSE as before; only the command source differs, and it alone decides between
  // E_QUIT and E_CLOSE.
  WinSendMsg(spine_frame(a), WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), MPFROM2SHORT(CMDSRC_MENU, 0));
  spine_pump();
  auto closes = spine_events(E_CLOSE);
  // Must stop the test on failure, because the next line indexes the first element.
  ASSERT_EQ(closes.size(), 1u);
  EXPECT_EQ(closes[0].win, a);
  EXPECT_TRUE(spine_events(E_QUIT).empty());
}

TEST_F(DocFrameTest, HiddenAndDisabledWindows) {
  WINDOW a = doc("A");
  show_window(a, 0);
  EXPECT_FALSE(WinIsWindowVisible(spine_frame(a)));
  show_window(a, 1);
  EXPECT_TRUE(WinIsWindowVisible(spine_frame(a)));
  enable_window(a, 0);
  EXPECT_FALSE(WinIsWindowEnabled(spine_frame(a)));
  enable_window(a, 1);
  EXPECT_TRUE(WinIsWindowEnabled(spine_frame(a)));
}

}  // namespace
