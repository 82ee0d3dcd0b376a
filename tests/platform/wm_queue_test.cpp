// The message queue: posted messages in order, sent ones at once, timers
// and paints after the posted ones, WM_QUIT, filters and other threads.
#include <thread>

#include "platform/internal/wm_auto.h"
#include "wm_fixture.h"

namespace {
// Checks in which order messages leave the queue, how filters pick them, and when waiting ends.
// Some tests drain the queue and compare the log of the recording window procedure, narrowed with
// Only and emptied with Take; a row's third field is true for a message that came through the
// queue and false for one sent directly. The others take messages with WinPeekMsg or WinGetMsg and
// look at the QMSG itself, so nothing is dispatched there. Timer tests sleep for longer than the
// interval, so that the timer is surely due.
const USHORT kA = WM_USER + 1, kB = WM_USER + 2, kC = WM_USER + 3;

class QueueTest : public WmTest {};

TEST_F(QueueTest, PostedInOrderAndSentAtOnce) {
  Only({kA, kB, kC});
  HWND w = Window(HWND_OBJECT, 0, 0, 0, 0);
  ASSERT_NE(w, 0u);
  WinPostMsg(w, kA, 1, 2);
  WinPostMsg(w, kB, 3, 4);
  WinSendMsg(w, kC, 5, 6);  // before the two posted ones
  Drain();
  const std::vector<MsgRow> want = {
      {w, kC, false, 5, 6},
      {w, kA, true, 1, 2},
      {w, kB, true, 3, 4},
  };
  EXPECT_EQ(Take(), want);
}

// Posted messages come before due timers, timers before paints.
TEST_F(QueueTest, PostedThenTimerThenPaint) {
  HWND w = Window(HWND_DESKTOP, 10, 10, 40, 30);
  ASSERT_NE(w, 0u);
  Drain();  // the first paint of the new window
  Only({kA, WM_TIMER, WM_PAINT});
  WinInvalidateRect(w, nullptr, FALSE);
  ASSERT_TRUE(WinStartTimer(hab, w, 7, 1));
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  WinPostMsg(w, kA, 0, 0);
  QMSG q;
  std::vector<USHORT> order;
  // Nothing is dispatched, so the window stays invalid and WM_PAINT may be offered again; the
  // limit of three ends the loop.
  for (int i = 0; i < 3 && WinPeekMsg(hab, &q, 0, 0, 0, PM_REMOVE); i++) order.push_back(q.msg);
  const std::vector<USHORT> want = {kA, WM_TIMER, WM_PAINT};
  EXPECT_EQ(order, want);
}

TEST_F(QueueTest, QuitEndsGetMsg) {
  HWND w = Window(HWND_OBJECT, 0, 0, 0, 0);
  WinPostMsg(w, kA, 0, 0);
  // Posted after kA, so WinGetMsg must hand out kA first and return FALSE only when it reaches
  // WM_QUIT.
  WinPostQueueMsg(hmq, WM_QUIT, 0, 0);
  QMSG q;
  EXPECT_TRUE(WinGetMsg(hab, &q, 0, 0, 0));
  EXPECT_EQ(q.msg, kA);
  EXPECT_FALSE(WinGetMsg(hab, &q, 0, 0, 0));
  EXPECT_EQ(q.msg, WM_QUIT);
}

TEST_F(QueueTest, PeekWithoutRemoveLeavesTheMessage) {
  HWND w = Window(HWND_OBJECT, 0, 0, 0, 0);
  WinPostMsg(w, kA, 9, 0);
  QMSG q;
  ASSERT_TRUE(WinPeekMsg(hab, &q, 0, 0, 0, PM_NOREMOVE));
  ASSERT_TRUE(WinPeekMsg(hab, &q, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(q.mp1, 9u);
  // Finding nothing here shows that the first peek left the one message in place and did not copy
  // it.
  EXPECT_FALSE(WinPeekMsg(hab, &q, 0, 0, 0, PM_REMOVE));
}

TEST_F(QueueTest, FiltersByWindowAndRange) {
  HWND a = Window(HWND_OBJECT, 0, 0, 0, 0), b = Window(HWND_OBJECT, 0, 0, 0, 0);
  WinPostMsg(a, kA, 0, 0);
  WinPostMsg(b, kB, 0, 0);
  WinPostMsg(a, kC, 0, 0);
  QMSG q;
  // The filter skips the older kA, which belongs to the other window, and leaves it queued. The
  // next peek skips it again by range, from kC to kC. Zeros mean no filter, so the last peek
  // finally gets it.
  ASSERT_TRUE(WinPeekMsg(hab, &q, b, 0, 0, PM_REMOVE));
  EXPECT_EQ(q.msg, kB);
  ASSERT_TRUE(WinPeekMsg(hab, &q, 0, kC, kC, PM_REMOVE));
  EXPECT_EQ(q.msg, kC);
  ASSERT_TRUE(WinPeekMsg(hab, &q, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(q.msg, kA);
}

// A timer that was due many times still has one WM_TIMER waiting.
TEST_F(QueueTest, TimerMessagesDoNotPileUp) {
  Only({WM_TIMER});
  HWND w = Window(HWND_OBJECT, 0, 0, 0, 0);
  ASSERT_EQ(WinStartTimer(hab, w, 3, 2), 3);
  // About fifteen intervals of 2 ms pass unread, yet one row is expected.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  Drain();
  const std::vector<MsgRow> want = {{w, WM_TIMER, true, 3, 0}};
  EXPECT_EQ(Take(), want);
  EXPECT_TRUE(WinStopTimer(hab, w, 3));
  EXPECT_FALSE(WinStopTimer(hab, w, 3));
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  Drain();
  EXPECT_TRUE(Take().empty());
}

TEST_F(QueueTest, GetMsgWaitsForTheNextTimer) {
  HWND w = Window(HWND_OBJECT, 0, 0, 0, 0);
  WinStartTimer(hab, w, 1, 20);
  QMSG q;
  ASSERT_TRUE(WinGetMsg(hab, &q, 0, 0, 0));
  EXPECT_EQ(q.msg, WM_TIMER);
  EXPECT_EQ(q.hwnd, w);
}

TEST_F(QueueTest, PostFromAnotherThreadWakesGetMsg) {
  HWND w = Window(HWND_OBJECT, 0, 0, 0, 0);
  std::thread t([w] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    WinPostMsg(w, kB, 42, 0);
  });
  QMSG q;
  bool got = WinGetMsg(hab, &q, 0, 0, 0);
  // The thread must be joined before it goes out of scope, since destroying a joinable std::thread
  // ends the process.
  t.join();
  EXPECT_TRUE(got);
  EXPECT_EQ(q.msg, kB);
  EXPECT_EQ(q.mp1, 42u);
}

TEST_F(QueueTest, MessageForADestroyedWindowIsDropped) {
  HWND w = Window(HWND_OBJECT, 0, 0, 0, 0);
  WinPostMsg(w, kA, 0, 0);
  QMSG q;
  // Taking the message out first keeps a copy in q that outlives the window, so that dispatching
  // to a dead handle can be tested.
  ASSERT_TRUE(WinPeekMsg(hab, &q, 0, 0, 0, PM_REMOVE));
  WinDestroyWindow(w);
  // Discards what creation and destruction logged, so that the later check sees only what the
  // dispatch adds.
  Take();
  EXPECT_EQ(WinDispatchMsg(hab, &q), 0u);
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(WinPostMsg(w, kA, 0, 0));
  EXPECT_EQ(WinGetLastError(hab), ULONG(PMERR_INVALID_HWND));
}

int g_idleCalls = 0;
HWND g_idleTarget = 0;
// Posting WM_QUIT is what ends the wait: the queue is empty in the test below, so WinGetMsg would
// otherwise have nothing to return.
void IdleHook() {
  g_idleCalls++;
  WinPostMsg(g_idleTarget, WM_QUIT, 0, 0);
}

TEST_F(QueueTest, IdleHookRunsBeforeWaiting) {
  g_idleCalls = 0;
  g_idleTarget = Window(HWND_OBJECT, 0, 0, 0, 0);
  PmSetIdleHook(IdleHook);
  QMSG q;
  EXPECT_FALSE(WinGetMsg(hab, &q, 0, 0, 0));  // the hook's WM_QUIT
  EXPECT_EQ(g_idleCalls, 1);
  PmSetIdleHook(nullptr);
}

// The layer can be started again in the same process.
TEST_F(QueueTest, TerminateAndInitializeAgain) {
  HWND w = Window(HWND_OBJECT, 0, 0, 0, 0);
  WinDestroyMsgQueue(hmq);
  ASSERT_TRUE(WinTerminate(hab));
  EXPECT_FALSE(WinIsWindow(hab, w));
  // The new handles replace the fixture's own, because the old ones ended with WinTerminate.
  hab = WinInitialize(0);
  ASSERT_NE(hab, 0u);
  hmq = WinCreateMsgQueue(hab, 0);
  // Window needs this class again. That registering succeeds shows the earlier registration is
  // gone, as a name already in use is refused.
  ASSERT_TRUE(WinRegisterClass(hab, kRecClass, RecordingProc, 0, 0));
  HWND again = Window(HWND_OBJECT, 0, 0, 0, 0);
  EXPECT_NE(again, 0u);
  // Even after a restart a new window must not get the handle of an old one, or a stale handle
  // could reach it.
  EXPECT_NE(again, w);
}
}  // namespace
