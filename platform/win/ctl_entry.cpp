// Entry fields (WC_ENTRYFIELD): one line of text in a Qt line edit.  The
// window's text follows every change; focus changes and text changes are
// notified to the owner (EN_SETFOCUS, EN_KILLFOCUS, EN_CHANGE).
#include "platform/win/ctl_wm.h"

MRESULT WmEntryProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  WmWindow *w = WmGet(hwnd);
  if (!w) return 0;
  switch (msg) {
  case EM_SETTEXTLIMIT: {
    int limit = SHORT1FROMMP(mp1);
    QtEntrySetLimit(w, limit);
    return TRUE;
  }
  case EM_SETSEL: QtEntrySetSel(w, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)); return TRUE;
  case EM_QUERYSEL: return MRESULT(QtEntryQuerySel(w));
  case WM_SETFOCUS: WmCtlNotify(hwnd, SHORT1FROMMP(mp2) ? EN_SETFOCUS : EN_KILLFOCUS); return 0;
  case WM_BUTTON1DOWN:
  case WM_BUTTON1DBLCLK:
  case WM_BUTTON1UP:
  case WM_MOUSEMOVE: return WmCtlMouse(hwnd, msg, WmEnabledChain);
  case WM_CHAR:
    // Left and right move the cursor; up and down, Tab, Enter and Esc
    // belong to the dialog.
    if (WmCtlKeyForOwner(mp1, mp2, false)) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    if ((SHORT1FROMMP(mp1) & KC_VIRTUALKEY) &&
        (SHORT2FROMMP(mp2) == VK_UP || SHORT2FROMMP(mp2) == VK_DOWN))
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    if (!QtCtlDeliver(w)) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    return TRUE;
  default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}
