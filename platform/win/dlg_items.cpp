// Dialog items by id: texts and messages.
#include <cstring>

#include "platform/win/ctl_wm.h"

namespace {
// Gives 0 both for a dialog handle that WmCheck rejects and for an id that no window of the dialog
// has; the second case is recorded here under the caller's name.
HWND Item(HWND dlg, USHORT id, const char *who) {
  if (!WmCheck(dlg, who)) return 0;
  HWND item = WinWindowFromID(dlg, id);
  if (!item)
    WmError(PMERR_INVALID_PARAMETER, "%s: no item %u in dialog %#x", who, id, (unsigned)dlg);
  return item;
}
}  // namespace

extern "C" BOOL WinSetDlgItemText(HWND hwndDlg, USHORT id, const char *text) {
  HWND item = Item(hwndDlg, id, "WinSetDlgItemText");
  return item ? WinSetWindowText(item, text) : FALSE;
}

extern "C" SHORT WinQueryDlgItemText(HWND hwndDlg, USHORT id, SHORT cchMax, char *buf) {
  HWND item = Item(hwndDlg, id, "WinQueryDlgItemText");
  if (!item) {
    // The buffer gets an empty string when it has room for one, so ignoring the returned 0 does
    // not expose old contents.
    if (buf && cchMax > 0) buf[0] = 0;
    return 0;
  }
  return WinQueryWindowText(item, cchMax, buf);
}

extern "C" MRESULT WinSendDlgItemMsg(HWND hwndDlg, USHORT id, USHORT msg, MPARAM mp1, MPARAM mp2) {
  HWND item = Item(hwndDlg, id, "WinSendDlgItemMsg");
  return item ? WinSendMsg(item, msg, mp1, mp2) : 0;
}
