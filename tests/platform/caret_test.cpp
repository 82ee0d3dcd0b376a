// The caret: creation, moving, showing, destruction, argument faults, and
// the bar widget Qt shows at the caret's place.
#include <QWidget>

#include "platform/internal/wm_auto.h"
#include "wm_fixture.h"

namespace {
// Drives the queue's single caret through the Win cursor calls and checks each result from two
// sides. One is the CURSORINFO record that WinQueryCursorInfo fills, the other is the Qt child
// widget that CaretBar looks up. A caret belongs to one window, starts hidden and gets a visible
// bar only through WinShowCursor, so the tests create first and show afterwards.
class CaretTest : public WmTest {};

// The visible child bar of a client widget (the caret), or null.
QWidget *CaretBar(HWND hwnd) {
  QWidget *host = PmWindowWidget(hwnd);
  if (!host) return nullptr;
  for (QObject *o : host->children()) {
    auto *w = qobject_cast<QWidget *>(o);
    // Child windows have host widgets too, so being a visible child is not enough: the bar is the
    // one that maps back to no window handle.
    if (w && w->isVisible() && PmWidgetWindow(w) == 0) return w;
  }
  return nullptr;
}

TEST_F(CaretTest, CreatedHiddenThenShownAtItsFlippedPlace) {
  HWND top = Window(HWND_DESKTOP, 0, 0, 200, 100);
  ASSERT_TRUE(WinCreateCursor(top, 10, 20, 3, 15, CURSOR_SOLID));
  CURSORINFO ci;
  ASSERT_TRUE(WinQueryCursorInfo(HWND_DESKTOP, &ci));
  EXPECT_EQ(ci.hwnd, top);
  EXPECT_EQ(ci.x, 10);
  EXPECT_EQ(ci.y, 20);
  EXPECT_EQ(ci.cx, 3);
  EXPECT_EQ(ci.cy, 15);
  EXPECT_FALSE(ci.visible);
  EXPECT_EQ(CaretBar(top), nullptr);

  ASSERT_TRUE(WinShowCursor(top, TRUE));
  QWidget *bar = CaretBar(top);
  ASSERT_NE(bar, nullptr);
  // Bottom-up y 20 with height 15 in a window 100 high: top-down row 65.
  EXPECT_EQ(bar->geometry(), QRect(10, 65, 3, 15));

  ASSERT_TRUE(WinShowCursor(top, FALSE));
  EXPECT_EQ(CaretBar(top), nullptr);
}

TEST_F(CaretTest, SetPosMovesAndKeepsSizeAndStyle) {
  HWND top = Window(HWND_DESKTOP, 0, 0, 200, 100);
  ASSERT_TRUE(WinCreateCursor(top, 1, 2, 4, 9, CURSOR_FLASH));
  // The size 0 x 0 is ignored under CURSOR_SETPOS: 4 x 9 and CURSOR_FLASH survive from the first
  // call.
  ASSERT_TRUE(WinCreateCursor(top, 30, 40, 0, 0, CURSOR_SETPOS));
  CURSORINFO ci;
  ASSERT_TRUE(WinQueryCursorInfo(HWND_DESKTOP, &ci));
  EXPECT_EQ(ci.x, 30);
  EXPECT_EQ(ci.y, 40);
  EXPECT_EQ(ci.cx, 4);
  EXPECT_EQ(ci.cy, 9);
  EXPECT_EQ(ci.fs, CURSOR_FLASH);
}

TEST_F(CaretTest, ZeroWidthTakesTheSystemWidth) {
  HWND top = Window(HWND_DESKTOP, 0, 0, 200, 100);
  ASSERT_TRUE(WinCreateCursor(top, 0, 0, 0, 5, CURSOR_FLASH));
  CURSORINFO ci;
  ASSERT_TRUE(WinQueryCursorInfo(HWND_DESKTOP, &ci));
  EXPECT_GT(ci.cx, 0);
}

// A new caret replaces the old one, wherever it was.
TEST_F(CaretTest, OneCaretForTheQueue) {
  HWND a = Window(HWND_DESKTOP, 0, 0, 100, 100), b = Window(HWND_DESKTOP, 0, 0, 100, 100);
  ASSERT_TRUE(WinCreateCursor(a, 0, 0, 1, 5, 0));
  ASSERT_TRUE(WinShowCursor(a, TRUE));
  ASSERT_TRUE(WinCreateCursor(b, 0, 0, 1, 5, 0));
  // Creating the caret in b took it from a, so a can neither show nor destroy it, and its bar is
  // gone.
  EXPECT_FALSE(WinShowCursor(a, TRUE));
  EXPECT_FALSE(WinDestroyCursor(a));
  EXPECT_EQ(CaretBar(a), nullptr);
  EXPECT_TRUE(WinDestroyCursor(b));
  CURSORINFO ci;
  EXPECT_FALSE(WinQueryCursorInfo(HWND_DESKTOP, &ci));
  // ci is not initialised here, so the 0 shows that a failing query still clears hwnd.
  EXPECT_EQ(ci.hwnd, 0u);
}

TEST_F(CaretTest, ArgumentFaultsAreRefused) {
  HWND top = Window(HWND_DESKTOP, 0, 0, 100, 100);
  struct Case {
    const char *name;
    HWND hwnd;
    SHORT cx, cy;
    USHORT fs;
    ULONG error;
  } cases[] = {
      {"no window", 0x7777, 1, 5, 0, PMERR_INVALID_HWND},
      {"height 0", top, 1, 0, 0, PMERR_INVALID_PARAMETER},
      {"negative width", top, -1, 5, 0, PMERR_INVALID_PARAMETER},
      {"unknown flag", top, 1, 5, 0x0100, PMERR_INVALID_PARAMETER},
      {"moving a caret that does not exist", top, 1, 5, CURSOR_SETPOS, PMERR_ITEM_NOT_FOUND},
  };
  // The last row relies on the earlier ones: each must fail without leaving a caret behind, or
  // CURSOR_SETPOS would find one to move.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(WinCreateCursor(c.hwnd, 0, 0, c.cx, c.cy, c.fs));
    EXPECT_EQ(WinGetLastError(hab), c.error);
  }
  EXPECT_FALSE(WinQueryCursorInfo(HWND_DESKTOP, nullptr));
}

TEST_F(CaretTest, DestroyedWindowTakesItsCaretAlong) {
  HWND top = Window(HWND_DESKTOP, 0, 0, 100, 100);
  ASSERT_TRUE(WinCreateCursor(top, 0, 0, 1, 5, 0));
  ASSERT_TRUE(WinDestroyWindow(top));
  CURSORINFO ci;
  EXPECT_FALSE(WinQueryCursorInfo(HWND_DESKTOP, &ci));
}
}  // namespace
