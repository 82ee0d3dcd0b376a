// Focus, activation, capture and key state.
#include <QApplication>
#include <QImage>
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

// Document frames inside one client, the first made at the back.
class DocFramesTest : public FocusTest {
 protected:
  HWND task = 0, host = 0, frames[3] = {}, clients[3] = {};
  void SetUp() override {
    FocusTest::SetUp();
    ULONG taskFcf = FCF_TITLEBAR | FCF_SIZEBORDER;
    task =
        WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &taskFcf, kRecClass, "task", 0, 0, 1, &host);
    ASSERT_NE(task, 0u);
    ASSERT_TRUE(WinSetWindowPos(task, 0, 0, 0, 450, 350, SWP_MOVE | SWP_SIZE));
    for (int i = 0; i < 3; i++) {
      ULONG fcf = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER;
      frames[i] =
          WinCreateStdWindow(host, WS_VISIBLE, &fcf, kRecClass, "doc", 0, 0, 1, &clients[i]);
      ASSERT_NE(frames[i], 0u);
      ASSERT_TRUE(WinSetWindowPos(frames[i], HWND_TOP, 10 + 20 * i, 10, 200, 150,
                                  SWP_MOVE | SWP_SIZE | SWP_ZORDER));
      WinSetFocus(HWND_DESKTOP, clients[i]);
    }
    Settle();
  }
  HWND Front() { return WinQueryWindow(host, QW_TOP, FALSE); }
};

// The active frame going away activates the next frame in the stacking
// order (not the host), so its client hears of it as a window system
// tells a frame that becomes active.
TEST_F(DocFramesTest, ClosingTheActiveFrameActivatesTheNextOne) {
  ASSERT_EQ(Front(), frames[2]);
  WinSetFocus(HWND_DESKTOP, clients[0]);  // the back frame's client has the focus...
  WinSetFocus(HWND_DESKTOP, clients[2]);  // ...then the front one's again
  Only({WM_SETFOCUS});
  WinDestroyWindow(frames[2]);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), clients[1])
      << "the next frame in the stacking order";
  const std::vector<MsgRow> want = {{clients[1], WM_SETFOCUS, false, clients[2], TRUE}};
  EXPECT_EQ(Take(), want);
  EXPECT_EQ(Front(), frames[1]);
  WinDestroyWindow(frames[1]);
  WinDestroyWindow(frames[0]);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), host) << "none left: the frames' parent";
}

// A press in the client of a covered frame activates and raises that frame
// before the press is delivered; a press in the active frame changes nothing.
TEST_F(DocFramesTest, APressInACoveredFrameBringsItToTheFront) {
  Only({WM_SETFOCUS, WM_BUTTON1DOWN});
  Click(PmWindowWidget(clients[0]), 5, 5, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  Settle();
  std::vector<MsgRow> got;
  for (const MsgRow &r : Take())
    if (r.msg == WM_BUTTON1DOWN || SHORT1FROMMP(r.mp2)) got.push_back(r);  // gains and presses
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].hwnd, clients[0]);
  EXPECT_EQ(got[0].msg, WM_SETFOCUS) << "activated first";
  EXPECT_EQ(got[1].msg, WM_BUTTON1DOWN);
  EXPECT_EQ(Front(), frames[0]);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), clients[0]);
  Click(PmWindowWidget(clients[0]), 5, 5, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
  Click(PmWindowWidget(clients[0]), 6, 6, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  Settle();
  for (const MsgRow &r : Take()) EXPECT_NE(r.msg, WM_SETFOCUS) << "already active";
}

// The desktop activating a frame that waits for a dialog it owns (the user
// clicked the greyed window) activates the dialog instead and leaves it in
// front, so the dialog stays in sight and keys reach it.
TEST_F(DocFramesTest, ActivatingADisabledFrameActivatesItsDialog) {
  ULONG fcf = FCF_TITLEBAR | FCF_DLGBORDER;
  HWND dlgClient = 0;
  HWND dlg =
      WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &fcf, kRecClass, "dialog", 0, 0, 1, &dlgClient);
  ASSERT_NE(dlg, 0u);
  ASSERT_TRUE(WinSetOwner(dlg, task));
  WinSetFocus(HWND_DESKTOP, dlgClient);
  ASSERT_TRUE(WinEnableWindow(task, FALSE));
  Settle();
  ASSERT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP, FALSE), dlg);
  WinSetFocus(HWND_DESKTOP, 0);  // another program took the keyboard
  Settle();
  PmWindowWidget(task)->activateWindow();  // then the user clicks the greyed window
  Settle();
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), dlgClient);
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), dlg);
  EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP, FALSE), dlg) << "the dialog stays in front";
  WinEnableWindow(task, TRUE);
}

// Exactly one document frame is drawn active: the one around the focus.
TEST_F(DocFramesTest, OnlyTheFrameAroundTheFocusIsDrawnActive) {
  LONG border = WinQuerySysValue(HWND_DESKTOP, SV_CYSIZEBORDER);
  LONG title = WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR);
  auto drawnActive = [&](int i) {
    QImage img = PmWindowWidget(frames[i])->grab().toImage();
    QRgb c = img.pixel(int(border + title + 4), int(border + title / 2));  // left of the title
    return qBlue(c) > 150 && qBlue(c) > qRed(c) + 60;
  };
  for (int focus : {2, 0, 1}) {
    SCOPED_TRACE(focus);
    WinSetFocus(HWND_DESKTOP, clients[focus]);
    Settle();
    ASSERT_TRUE(PmWindowWidget(task)->isActiveWindow());
    for (int i = 0; i < 3; i++) EXPECT_EQ(drawnActive(i), i == focus) << "frame " << i;
  }
}
}  // namespace
