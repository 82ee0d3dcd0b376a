// The static text control and the frame parts drawn by the frame itself
// (title bar, minimise/maximise buttons).
#include "platform/win/wm.h"

MRESULT WmStaticProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
  case WM_PAINT: WinValidateRect(hwnd, nullptr, FALSE); return 0;
  default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

// A click on the title bar or the buttons activates the frame.
MRESULT WmPartProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
  case WM_BUTTON1DOWN:
  case WM_BUTTON2DOWN:
    if (WmWindow *w = WmGet(hwnd)) WmActivateFrame(w->parent);
    return TRUE;
  default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}
