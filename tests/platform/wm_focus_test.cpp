// Focus, activation, capture and key state.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/internal/wm_auto.h"
#include "wm_fixture.h"

namespace {
class FocusTest : public WmTest {};

TEST_F(FocusTest, FocusMessagesComeInPairsNamingTheOther) {
  HWND top = Window(HWND_DESKTOP, 0, 0, 100, 100);
  HWND a = Window(top, 0, 0, 10, 10), b = Window(top, 20, 0, 10, 10);
  Only({WM_SETFOCUS});
  ASSERT_TRUE(WinSetFocus(HWND_DESKTOP, a));
  ASSERT_TRUE(WinSetFocus(HWND_DESKTOP, b));
  ASSERT_TRUE(WinSetFocus(HWND_DESKTOP, 0));
  const std::vector<MsgRow> want = {
      {a, WM_SETFOCUS, false, 0, TRUE},
      {a, WM_SETFOCUS, false, b, FALSE},
      {b, WM_SETFOCUS, false, a, TRUE},
      {b, WM_SETFOCUS, false, 0, FALSE},
  };
  EXPECT_EQ(Take(), want);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), 0u);
}

// Moving the focus between two frames' clients deactivates the first frame
// and activates the second, between the two focus messages.
TEST_F(FocusTest, FramesAreActivatedAroundTheFocus) {
  ULONG fcf = FCF_TITLEBAR | FCF_SIZEBORDER;
  HWND c1 = 0, c2 = 0;
  HWND f1 = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &fcf, kRecClass, "one", 0, 0, 1, &c1);
  fcf = FCF_TITLEBAR | FCF_SIZEBORDER;
  HWND f2 = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &fcf, kRecClass, "two", 0, 0, 1, &c2);
  ASSERT_TRUE(f1 && f2);
  PFNWP frameProc = WinSubclassWindow(f1, RecordingProc);
  WinSubclassWindow(f2, RecordingProc);
  (void)frameProc;
  Settle();
  WinSetFocus(HWND_DESKTOP, c1);
  Take();
  Only({WM_SETFOCUS, WM_ACTIVATE});
  WinSetFocus(HWND_DESKTOP, c2);
  const std::vector<MsgRow> want = {
      {c1, WM_SETFOCUS, false, c2, FALSE},
      {f1, WM_ACTIVATE, false, FALSE, c2},
      {f2, WM_ACTIVATE, false, TRUE, c1},
      {c2, WM_SETFOCUS, false, c1, TRUE},
  };
  EXPECT_EQ(Take(), want);
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), f2);
}

TEST_F(FocusTest, DestroyingTheFocusWindowMovesTheFocusToItsParent) {
  HWND top = Window(HWND_DESKTOP, 0, 0, 100, 100);
  HWND a = Window(top, 0, 0, 10, 10);
  WinSetFocus(HWND_DESKTOP, a);
  WinDestroyWindow(a);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), top);
}

void Click(QWidget *w, int x, int y, QEvent::Type t, Qt::MouseButton b, Qt::MouseButtons bs) {
  QPointF local(x, y);
  QMouseEvent e(t, local, local, QPointF(w->mapToGlobal(QPoint(x, y))), b, bs, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// While a window holds the capture, a press on another window arrives at
// the capture window in its own coordinates.
TEST_F(FocusTest, CaptureTakesMouseInputOutsideTheWindow) {
  HWND top = Window(HWND_DESKTOP, 0, 0, 200, 100);
  HWND a = Window(top, 0, 0, 50, 50), b = Window(top, 100, 0, 50, 50);
  Settle();
  ASSERT_TRUE(WinSetCapture(HWND_DESKTOP, a));
  EXPECT_EQ(WinQueryCapture(HWND_DESKTOP, FALSE), a);
  Take();
  Only({WM_BUTTON1DOWN});
  QWidget *wb = PmWindowWidget(b);
  ASSERT_NE(wb, nullptr);
  Click(wb, 10, 40, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  Settle();
  // b's (10, top-down 40) is a's (110, bottom-up 50 - 1 - 40).
  const std::vector<MsgRow> want = {{a, WM_BUTTON1DOWN, true, MPFROM2SHORT(110, 9), 0}};
  EXPECT_EQ(Take(), want);
  WinSetCapture(HWND_DESKTOP, 0);
  Click(wb, 10, 40, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  Settle();
  const std::vector<MsgRow> own = {{b, WM_BUTTON1DOWN, true, MPFROM2SHORT(10, 9), 0}};
  EXPECT_EQ(Take(), own);
}

TEST_F(FocusTest, DisabledWindowsGetNoInput) {
  HWND top = Window(HWND_DESKTOP, 0, 0, 100, 100);
  HWND a = Window(top, 0, 0, 50, 50);
  Settle();
  Only({WM_ENABLE, WM_BUTTON1DOWN});
  ASSERT_TRUE(WinEnableWindow(a, FALSE));
  EXPECT_FALSE(WinIsWindowEnabled(a));
  Click(PmWindowWidget(a), 5, 5, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  Settle();
  // Qt may hand the press on to the enabled parent; the disabled window
  // itself gets nothing but the notification.
  std::vector<MsgRow> got;
  for (const MsgRow &r : Take())
    if (r.hwnd == a) got.push_back(r);
  const std::vector<MsgRow> want = {{a, WM_ENABLE, false, FALSE, 0}};
  EXPECT_EQ(got, want);
}

// The key state follows the events the layer saw, injected ones included.
TEST_F(FocusTest, KeyStateFollowsTheEvents) {
  HWND top = Window(HWND_DESKTOP, 0, 0, 100, 100);
  Settle();
  WinSetFocus(HWND_DESKTOP, top);
  QWidget *w = PmWindowWidget(top);
  EXPECT_GE(WinGetKeyState(HWND_DESKTOP, VK_SHIFT), 0);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
  QApplication::sendEvent(w, &press);
  EXPECT_LT(WinGetKeyState(HWND_DESKTOP, VK_SHIFT), 0);
  QKeyEvent ctrl(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier | Qt::ControlModifier, "A");
  QApplication::sendEvent(w, &ctrl);
  EXPECT_LT(WinGetKeyState(HWND_DESKTOP, VK_CTRL), 0);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
  EXPECT_GE(WinGetKeyState(HWND_DESKTOP, VK_SHIFT), 0);
  EXPECT_GE(WinGetKeyState(HWND_DESKTOP, VK_CTRL), 0);
}
}  // namespace
