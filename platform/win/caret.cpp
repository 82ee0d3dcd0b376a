// The caret: one blinking bar for the queue, kept as a model here and shown
// by the Qt side's caret widget.
#include "platform/win/wm.h"

WmCaret wmCaret;

// The caret's window still exists; a caret of a destroyed window is dropped.
static bool caret_alive(void) {
  if (wmCaret.hwnd && !WmGet(wmCaret.hwnd)) {
    wmCaret = WmCaret{};
    QtCaretSync();
  }
  return wmCaret.hwnd != 0;
}

extern "C" BOOL WinCreateCursor(HWND hwnd, SHORT x, SHORT y, SHORT cx, SHORT cy, USHORT fs) {
  WmWindow *w = WmCheck(hwnd, "WinCreateCursor");
  if (!w) return FALSE;
  if (fs & CURSOR_SETPOS) {
    if (!caret_alive() || wmCaret.hwnd != hwnd) {
      WM_ERROR(PMERR_ITEM_NOT_FOUND, "%#x has no caret to move", (unsigned)hwnd);
      return FALSE;
    }
    wmCaret.x = x;
    wmCaret.y = y;
    QtCaretSync();
    return TRUE;
  }
  if (cy < 1 || cx < 0 || (fs & ~(CURSOR_FLASH | CURSOR_SETPOS))) {
    WM_ERROR(PMERR_INVALID_PARAMETER, "size %dx%d or flags %#x", cx, cy, fs);
    return FALSE;
  }
  wmCaret.hwnd = hwnd;
  wmCaret.x = x;
  wmCaret.y = y;
  // The system's width: two thin borders, so the bar stays visible.
  wmCaret.cx = cx ? cx : 2 * WinQuerySysValue(HWND_DESKTOP, SV_CXBORDER);
  wmCaret.cy = cy;
  wmCaret.fs = fs;
  wmCaret.visible = false;
  QtCaretSync();
  return TRUE;
}

extern "C" BOOL WinShowCursor(HWND hwnd, BOOL show) {
  if (!caret_alive() || wmCaret.hwnd != hwnd) {
    WM_ERROR(PMERR_ITEM_NOT_FOUND, "%#x has no caret", (unsigned)hwnd);
    return FALSE;
  }
  wmCaret.visible = show != FALSE;
  QtCaretSync();
  return TRUE;
}

extern "C" BOOL WinDestroyCursor(HWND hwnd) {
  if (!caret_alive() || wmCaret.hwnd != hwnd) {
    WM_ERROR(PMERR_ITEM_NOT_FOUND, "%#x has no caret", (unsigned)hwnd);
    return FALSE;
  }
  wmCaret = WmCaret{};
  QtCaretSync();
  return TRUE;
}

extern "C" BOOL WinQueryCursorInfo(HWND, CURSORINFO *pci) {
  if (!pci) {
    WM_ERROR(PMERR_INVALID_PARAMETER, "no record");
    return FALSE;
  }
  *pci = CURSORINFO{};
  if (!caret_alive()) return FALSE;
  pci->hwnd = wmCaret.hwnd;
  pci->x = (SHORT)wmCaret.x;
  pci->y = (SHORT)wmCaret.y;
  pci->cx = (SHORT)wmCaret.cx;
  pci->cy = (SHORT)wmCaret.cy;
  pci->fs = wmCaret.fs;
  pci->visible = wmCaret.visible;
  return TRUE;
}
