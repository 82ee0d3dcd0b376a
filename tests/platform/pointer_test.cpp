// Mouse pointers: system pointers, pointers from resources, the pointer put
// up over the window of the mouse message and everywhere, hiding.
#include <QApplication>
#include <QWidget>

#include "platform/internal/wm_auto.h"
#include "platform/pmres.h"
#include "wm_fixture.h"

namespace {
class PointerTest : public WmTest {
 protected:
  void TearDown() override {
    WinShowPointer(HWND_DESKTOP, TRUE);
    WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE));
    PmResRegister(7, nullptr, 0);
    WmTest::TearDown();
  }
};

// A 2 x 2 pointer in the compiled layout: black, white / transparent,
// invert; hot spot (1, 0).
const BYTE kPointer2x2[] = {2, 0, 2, 0, 1, 0, 0, 0, 2, 0, 0x60, 0x30};
const PMRESOURCE kRes[] = {{RT_POINTER, 5, sizeof kPointer2x2, kPointer2x2},
                           {RT_ICON, 6, sizeof kPointer2x2, kPointer2x2}};

Qt::CursorShape OverrideShape() {
  const QCursor *c = QApplication::overrideCursor();
  return c ? c->shape() : Qt::ArrowCursor;
}

TEST_F(PointerTest, SystemPointersAreDistinctAndFixed) {
  HPOINTER arrow = WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE);
  HPOINTER text = WinQuerySysPointer(HWND_DESKTOP, SPTR_TEXT, FALSE);
  HPOINTER wait = WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, FALSE);
  EXPECT_NE(arrow, 0u);
  EXPECT_NE(arrow, text);
  EXPECT_NE(text, wait);
  EXPECT_EQ(WinQuerySysPointer(HWND_DESKTOP, SPTR_TEXT, TRUE), text);
  for (SHORT bad : {0, 4, 12, -1}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(WinQuerySysPointer(HWND_DESKTOP, bad, FALSE), 0u);
  }
}

TEST_F(PointerTest, LoadedFromAPointerResourceOnly) {
  ASSERT_TRUE(PmResRegister(7, kRes, 2));
  HPOINTER p = WinLoadPointer(HWND_DESKTOP, 7, 5);
  ASSERT_NE(p, 0u);
  EXPECT_NE(WinLoadPointer(HWND_DESKTOP, 7, 5), p);   // each load is a pointer of its own
  EXPECT_EQ(WinLoadPointer(HWND_DESKTOP, 7, 6), 0u);  // an icon is no pointer
  EXPECT_EQ(WinLoadPointer(HWND_DESKTOP, 7, 9), 0u);  // missing
  EXPECT_TRUE(WinSetPointer(HWND_DESKTOP, p));
  EXPECT_EQ(WinQueryPointer(HWND_DESKTOP), p);
  // Outside mouse input a loaded pointer goes up everywhere.
  EXPECT_EQ(OverrideShape(), Qt::BitmapCursor);
  const QCursor *c = QApplication::overrideCursor();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->hotSpot(), QPoint(1, 0));
  EXPECT_TRUE(WinDestroyPointer(p));
  EXPECT_FALSE(WinDestroyPointer(p));
  // Destroying the pointer that is up puts the arrow back.
  EXPECT_EQ(WinQueryPointer(HWND_DESKTOP), WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(WinSetPointer(HWND_DESKTOP, p));
  EXPECT_FALSE(WinDestroyPointer(WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE)));
}

TEST_F(PointerTest, HourglassAndHidingCoverTheApplication) {
  EXPECT_TRUE(WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, FALSE)));
  EXPECT_EQ(OverrideShape(), Qt::WaitCursor);
  EXPECT_TRUE(WinShowPointer(HWND_DESKTOP, FALSE));
  EXPECT_TRUE(WinIsPointerHidden(HWND_DESKTOP));
  EXPECT_EQ(OverrideShape(), Qt::BlankCursor);
  EXPECT_TRUE(WinShowPointer(HWND_DESKTOP, TRUE));
  EXPECT_FALSE(WinIsPointerHidden(HWND_DESKTOP));
  EXPECT_EQ(OverrideShape(), Qt::WaitCursor);
  EXPECT_TRUE(WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE)));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// During a mouse message the pointer goes on that window's widget only.
HPOINTER gTextPointer;
MRESULT SetPointerOnMove(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_MOUSEMOVE) {
    WinSetPointer(HWND_DESKTOP, gTextPointer);
    return 0;
  }
  return RecordingProc(hwnd, msg, mp1, mp2);
}

TEST_F(PointerTest, DuringAMouseMoveThePointerGoesOnThatWindow) {
  HWND top = Window(HWND_DESKTOP, 0, 0, 100, 100);
  WinSubclassWindow(top, SetPointerOnMove);
  gTextPointer = WinQuerySysPointer(HWND_DESKTOP, SPTR_TEXT, FALSE);
  ASSERT_TRUE(WinPostMsg(top, WM_MOUSEMOVE, 5 | 5 << 16, 0));
  Drain();
  QWidget *w = PmWindowWidget(top);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->cursor().shape(), Qt::IBeamCursor);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
}  // namespace
