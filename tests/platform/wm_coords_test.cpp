// Bottom-up coordinates at the Qt edge, positions of children when the
// parent's height changes, several windows moved in one step, mapping.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/internal/wm_auto.h"
#include "wm_fixture.h"

namespace {
// Checks how positions counted up from the parent's bottom edge become Qt geometry counted down
// from its top, and how mouse positions are turned back. A child of height h at y in a parent of
// height H has its Qt top at H - y - h. Further tests move two windows in one call while SizeProc
// notes what each handler sees, and map points between windows by way of the desktop.
class CoordsTest : public WmTest {};

TEST_F(CoordsTest, ChildAtYZeroSitsAtTheBottomEdge) {
  HWND top = Window(HWND_DESKTOP, 0, 0, 100, 80);
  HWND c = Window(top, 5, 0, 20, 10);
  QWidget *w = PmWindowWidget(c);
  ASSERT_NE(w, nullptr);
  // The Qt top is 80 - 0 - 10 = 70.
  EXPECT_EQ(w->geometry(), QRect(5, 70, 20, 10));
  int sh = int(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN));
  EXPECT_EQ(PmWindowWidget(top)->geometry(), QRect(0, sh - 80, 100, 80));
}

TEST_F(CoordsTest, ClickAtTheTopLeftPixelIsXZeroYHeightMinusOne) {
  HWND top = Window(HWND_DESKTOP, 0, 0, 100, 80);
  Settle();
  Only({WM_BUTTON1DOWN, WM_BUTTON1UP});
  QWidget *w = PmWindowWidget(top);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(0, 0), QPointF(0, 0),
                    QPointF(w->mapToGlobal(QPoint(0, 0))), Qt::LeftButton, Qt::LeftButton,
                    Qt::ShiftModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(99, 79), QPointF(99, 79),
                      QPointF(w->mapToGlobal(QPoint(99, 79))), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(w, &release);
  Settle();
  // In a window 80 high, Qt row 0 is y 80 - 1 - 0 = 79 and row 79 is y 0. Both rows are marked
  // posted, so the clicks have to come through the message queue.
  const std::vector<MsgRow> want = {
      {top, WM_BUTTON1DOWN, true, MPFROM2SHORT(0, 79), KC_SHIFT},
      {top, WM_BUTTON1UP, true, MPFROM2SHORT(99, 0), 0},
  };
  EXPECT_EQ(Take(), want);
}

// A taller parent: the child keeps its bottom-up place, so on the screen
// it is further from the top.
TEST_F(CoordsTest, ChildrenKeepBottomUpPositionsWhenTheParentGrows) {
  HWND top = Window(HWND_DESKTOP, 0, 0, 100, 80);
  HWND c = Window(top, 5, 30, 20, 10);
  ASSERT_TRUE(WinSetWindowPos(top, 0, 0, 0, 100, 120, SWP_SIZE));
  SWP swp;
  ASSERT_TRUE(WinQueryWindowPos(c, &swp));
  EXPECT_EQ(swp.y, 30);
  // The Qt top moves from 80 - 30 - 10 = 40 to 120 - 30 - 10 = 80, while the child's own y stays
  // 30.
  EXPECT_EQ(PmWindowWidget(c)->geometry(), QRect(5, 120 - 40, 20, 10));
}

// Notifications come after all windows have moved: each WM_SIZE handler
// sees every window already at its new place.
std::vector<SHORT> g_seenX;
// The window whose x SizeProc notes on WM_SIZE. While it is 0 nothing is noted, which keeps
// messages from creation and teardown out of g_seenX.
HWND g_other = 0;
MRESULT SizeProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_SIZE && g_other) {
    SWP s;
    WinQueryWindowPos(g_other, &s);
    g_seenX.push_back(s.x);
  }
  return RecordingProc(hwnd, msg, mp1, mp2);
}

TEST_F(CoordsTest, MultWindowPosNotifiesAfterAllMoved) {
  ASSERT_TRUE(WinRegisterClass(hab, "Sizing", SizeProc, 0, 0));
  HWND top = Window(HWND_DESKTOP, 0, 0, 200, 200);
  HWND a = WinCreateWindow(top, "Sizing", "", WS_VISIBLE, 0, 0, 10, 10, 0, HWND_TOP, 0, nullptr,
                           nullptr);
  HWND b = WinCreateWindow(top, "Sizing", "", WS_VISIBLE, 0, 0, 10, 10, 0, HWND_TOP, 0, nullptr,
                           nullptr);
  g_seenX.clear();
  g_other = b;
  SWP swp[2] = {};
  // The values after the flags are the size, then y before x: a goes to x 30 and b to x 60, both
  // 20 by 20.
  swp[0] = SWP{SWP_SIZE | SWP_MOVE, 20, 20, 0, 30, 0, a};
  swp[1] = SWP{SWP_SIZE | SWP_MOVE, 20, 20, 0, 60, 0, b};
  Only({WM_SIZE});
  ASSERT_TRUE(WinSetMultWindowPos(hab, swp, 2));
  g_other = 0;
  // Both handlers saw b already at x 60.
  EXPECT_EQ(g_seenX, (std::vector<SHORT>{60, 60}));
  const std::vector<MsgRow> want = {
      {a, WM_SIZE, false, MPFROM2SHORT(10, 10), MPFROM2SHORT(20, 20)},
      {b, WM_SIZE, false, MPFROM2SHORT(10, 10), MPFROM2SHORT(20, 20)},
  };
  EXPECT_EQ(Take(), want);
}

TEST_F(CoordsTest, MapWindowPointsThroughTheScreen) {
  HWND top = Window(HWND_DESKTOP, 100, 50, 300, 200);
  HWND a = Window(top, 10, 20, 50, 50), b = Window(top, 200, 100, 50, 50);
  POINTL p[2] = {{0, 0}, {5, 6}};
  ASSERT_TRUE(WinMapWindowPoints(a, HWND_DESKTOP, p, 2));
  EXPECT_EQ(p[0].x, 110);
  EXPECT_EQ(p[0].y, 70);
  // Maps the results of the first call in place. The origin of b is (300, 150) on the screen, so
  // p[1] goes from (115, 76) to (-185, -74); the position of top cancels out.
  ASSERT_TRUE(WinMapWindowPoints(HWND_DESKTOP, b, p, 2));
  EXPECT_EQ(p[1].x, 5 + 10 - 200);
  EXPECT_EQ(p[1].y, 6 + 20 - 100);
}
}  // namespace
