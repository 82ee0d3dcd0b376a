// The static control's procedure: its widget draws it, so a paint only
// validates.
#include "platform/win/wm.h"

MRESULT WmStaticProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
  case WM_PAINT: WinValidateRect(hwnd, nullptr, FALSE); return 0;
  default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}
