// Tests of the runner's scroll and resize verbs: a frame's scroll bars
// worked as a user works them, and its sizing border dragged.
#include <gmock/gmock.h>

#include <algorithm>

#include "runner_fixture.h"
#include "support/row_name.h"

namespace {

// A second frame, "Scrolled", with both scroll bars over 0..100.
class RunnerScroll : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    // Unlike the fixture's own frame, this one has both scroll bars.
    ULONG fl = FCF_TITLEBAR | FCF_SIZEBORDER | FCF_VERTSCROLL | FCF_HORZSCROLL;
    // The window class is the one the fixture uses, so the messages of this client go to the same
    // g_log.
    scrolled = WinCreateStdWindow(HWND_DESKTOP, 0, &fl, "RunnerClient", "Scrolled", 0, 0, 0,
                                  &scrolled_client);
    ASSERT_NE(scrolled, 0u);
    WinSetWindowPos(scrolled, HWND_TOP, 300, 40, 240, 200, SWP_SIZE | SWP_MOVE | SWP_SHOW);
    // Sets the thumb to 10 in the range 0 to 100. That is off both ends, so the line and page
    // steps have room to move either way.
    for (USHORT id : {FID_VERTSCROLL, FID_HORZSCROLL})
      WinSendMsg(WinWindowFromID(scrolled, id), SBM_SETSCROLLBAR, MPFROMSHORT(10),
                 MPFROM2SHORT(0, 100));
  }
  void TearDown() override {
    // Goes before the base TearDown, in the reverse order of SetUp. The handle is still 0 if the
    // frame could not be created.
    if (scrolled) WinDestroyWindow(scrolled);
    RunnerTest::TearDown();
  }
  // The scroll notifications the client got: bar id, code, position.
  struct Note {
    // The message tells vertical from horizontal, and the id names the bar's own window within the
    // frame.
    USHORT msg, id, code;
    SHORT pos;
    // Needed by std::find in the thumb test.
    bool operator==(const Note &o) const {
      return msg == o.msg && id == o.id && code == o.code && pos == o.pos;
    }
  };
  // Unpacks the log: the low word of mp1 is the bar's id, while mp2 holds the position in its low
  // word and the code in its high word. The cast makes the position signed again.
  std::vector<Note> Notes() const {
    std::vector<Note> out;
    for (const LoggedMsg &m : g_log)
      if (m.msg == WM_VSCROLL || m.msg == WM_HSCROLL)
        out.push_back(
            Note{m.msg, SHORT1FROMMP(m.mp1), SHORT2FROMMP(m.mp2), (SHORT)SHORT1FROMMP(m.mp2)});
    return out;
  }
  HWND scrolled = 0, scrolled_client = 0;
};

struct ScrollCase {
  const char *name;
  const char *scenario;
  // The first notification the step must cause.
  USHORT msg, id, code;
  SHORT pos;
};
// Line and page actions report the position the owner set (10); the
// owner moves the thumb itself.
const ScrollCase kScroll[] = {
    {"line_down", "scroll Scrolled vertical line-down", WM_VSCROLL, FID_VERTSCROLL, SB_LINEDOWN,
     10},
    {"line_up", "scroll Scrolled horizontal line-up", WM_HSCROLL, FID_HORZSCROLL, SB_LINEUP, 10},
    {"page_down", "scroll Scrolled vertical page-down", WM_VSCROLL, FID_VERTSCROLL, SB_PAGEDOWN,
     10},
    {"page_up", "scroll Scrolled horizontal page-up", WM_HSCROLL, FID_HORZSCROLL, SB_PAGEUP, 10},
};
void PrintTo(const ScrollCase &c, std::ostream *os) { *os << c.name; }
class RunnerScrollAction : public RunnerScroll, public testing::WithParamInterface<ScrollCase> {};
TEST_P(RunnerScrollAction, NotifiesTheOwner) {
  const ScrollCase &c = GetParam();
  ASSERT_TRUE(Run(c.scenario)) << Message();
  std::vector<Note> notes = Notes();
  // Guards the index below. Only the first notification is compared, so others may follow it.
  ASSERT_FALSE(notes.empty());
  EXPECT_EQ(notes[0].msg, c.msg);
  EXPECT_EQ(notes[0].id, c.id);
  EXPECT_EQ(notes[0].code, c.code);
  EXPECT_EQ(notes[0].pos, c.pos);
}
INSTANTIATE_TEST_SUITE_P(Actions, RunnerScrollAction, testing::ValuesIn(kScroll), RowName());

TEST_F(RunnerScroll, TheThumbIsDraggedAndLetGoWithinTheRange) {
  // The second step asks for 500 in a range that ends at 100, so the thumb must stop at 100.
  ASSERT_TRUE(Run("scroll Scrolled vertical thumb 60\nscroll Scrolled horizontal thumb 500"))
      << Message();
  std::vector<Note> notes = Notes();
  // Looks for a notification anywhere in the list, which leaves the number and order of the
  // tracking messages open.
  auto has = [&](Note n) { return std::find(notes.begin(), notes.end(), n) != notes.end(); };
  // Dragging reports SB_SLIDERTRACK on the way and SB_SLIDERPOSITION when the thumb is let go;
  // both must carry 60.
  EXPECT_TRUE(has(Note{WM_VSCROLL, FID_VERTSCROLL, SB_SLIDERTRACK, 60}));
  EXPECT_TRUE(has(Note{WM_VSCROLL, FID_VERTSCROLL, SB_SLIDERPOSITION, 60}));
  EXPECT_TRUE(has(Note{WM_HSCROLL, FID_HORZSCROLL, SB_SLIDERPOSITION, 100})) << "the range's end";
  EXPECT_FALSE(has(Note{WM_HSCROLL, FID_HORZSCROLL, SB_SLIDERPOSITION, 500}));
}

// The fixture's own frame has no scroll bars, so the step fails instead of being passed over.
TEST_F(RunnerTest, ScrollingAFrameWithoutScrollBarsFails) {
  EXPECT_FALSE(Run("scroll Runner vertical line-down"));
  EXPECT_EQ(Message(),
            "scenario (text):1: step 'scroll Runner vertical line-down': expected a frame with a "
            "vertical scroll bar, found none");
}

// The step names the frame, but the size it gives is that of the client, without border and title
// bar.
TEST_F(RunnerTest, ResizeGivesTheClientTheSizeAskedFor) {
  ASSERT_TRUE(Run("resize Runner 150 120")) << Message();
  RECTL r;
  ASSERT_TRUE(WinQueryWindowRect(client, &r));
  EXPECT_EQ(r.xRight - r.xLeft, 150);
  // Rows count from the bottom, so yTop is the larger value and the height comes out positive.
  EXPECT_EQ(r.yTop - r.yBottom, 120);
}

}  // namespace
