// List boxes (WC_LISTBOX): the LM_ messages act on the Qt list that holds
// the items; selection changes send LN_SELECT, a double click or Enter
// LN_ENTER.  Also WinEnableWindowUpdate, which list boxes are filled under.
#include "platform/win/ctl_wm.h"

MRESULT WmListBoxProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  WmWindow *w = WmGet(hwnd);
  if (!w) return 0;
  switch (msg) {
  case LM_QUERYITEMCOUNT:
  case LM_INSERTITEM:
  case LM_DELETEITEM:
  case LM_DELETEALL:
  case LM_SELECTITEM:
  case LM_QUERYSELECTION:
  case LM_QUERYITEMTEXT:
  case LM_QUERYITEMTEXTLENGTH:
  case LM_SETTOPINDEX: return QtListMsg(w, msg, mp1, mp2);
  case WM_BUTTON1DOWN:
  case WM_BUTTON1DBLCLK:
  case WM_BUTTON1UP:
  case WM_MOUSEMOVE: return WmCtlMouse(hwnd, msg, WmEnabledChain);
  case WM_CHAR: {
    USHORT fl = SHORT1FROMMP(mp1), vk = SHORT2FROMMP(mp2);
    if ((fl & KC_VIRTUALKEY) && (vk == VK_NEWLINE || vk == VK_ENTER)) {
      if (!(fl & KC_KEYUP)) WmCtlNotify(hwnd, LN_ENTER);
      return TRUE;
    }
    // Up and down move the selection; Tab and Esc are the dialog's.
    if (WmCtlKeyForOwner(mp1, mp2, false) || !QtCtlDeliver(w))
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    return TRUE;
  }
  default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

extern "C" BOOL WinEnableWindowUpdate(HWND hwnd, BOOL enable) {
  WmWindow *w = WmCheck(hwnd, "WinEnableWindowUpdate");
  if (!w) return FALSE;
  QtEnableUpdates(w, enable != FALSE);
  return TRUE;
}
