// The modal dialog loop: the dialog is shown, its owner disabled, and the
// layer's own queue runs (timers, paints, the automation's idle hook) until
// WinDismissDlg; a WM_QUIT arriving meanwhile ends the loop and is posted
// again for the program's own loop.
#include "platform/win/ctl_wm.h"

extern "C" BOOL WinDismissDlg(HWND hwndDlg, USHORT result) {
  WmDlg *d = WmDlgOf(hwndDlg);
  if (!d) {
    WM_ERROR(PMERR_INVALID_HWND, "%#x is no dialog", (unsigned)hwndDlg);
    return FALSE;
  }
  d->dismissed = true;
  d->result = result;
  WinShowWindow(hwndDlg, FALSE);
  return TRUE;
}

extern "C" USHORT WinProcessDlg(HWND hwndDlg) {
  WmDlg *d = WmDlgOf(hwndDlg);
  if (!d) {
    WM_ERROR(PMERR_INVALID_HWND, "%#x is no dialog", (unsigned)hwndDlg);
    return MBID_ERROR;
  }
  if (d->dismissed) return d->result;  // ended during its initialisation
  HWND prevFocus = d->prevFocus, focus = d->focus;
  WmWindow *f = WmGet(hwndDlg);
  HWND owner = f->owner;
  bool disabledOwner = false;
  if (WmWindow *o = WmGet(owner); o && !(o->style & WS_DISABLED)) {
    WinEnableWindow(owner, FALSE);
    disabledOwner = true;
  }
  WinShowWindow(hwndDlg, TRUE);
  if (!WmIsAncestor(hwndDlg, wm.focus)) {
    HWND to = WmGet(focus) ? focus : hwndDlg;
    WinSetFocus(HWND_DESKTOP, to);
  } else {
    WinSetFocus(HWND_DESKTOP, wm.focus);  // Qt's focus, now that the window shows
  }
  bool quit = false;
  QMSG q{}, quitMsg{};
  USHORT result = DID_CANCEL;
  for (;;) {
    d = WmDlgOf(hwndDlg);
    if (!d) break;  // destroyed inside its own loop
    if (d->dismissed) {
      result = d->result;
      break;
    }
    if (!WinGetMsg(wm.hab, &q, 0, 0, 0)) {
      quit = true;
      quitMsg = q;
      break;
    }
    WinDispatchMsg(wm.hab, &q);
  }
  if (disabledOwner && WmGet(owner)) WinEnableWindow(owner, TRUE);
  if (quit) {
    WinDismissDlg(hwndDlg, DID_CANCEL);
    WinPostMsg(WmGet(quitMsg.hwnd) ? quitMsg.hwnd : 0, WM_QUIT, quitMsg.mp1, quitMsg.mp2);
  }
  // The focus goes back where it was when the dialog left with it.
  if ((!wm.focus || WmIsAncestor(hwndDlg, wm.focus)) && WmGet(prevFocus) &&
      !WmIsAncestor(hwndDlg, prevFocus) && WmEnabledChain(WmGet(prevFocus)))
    WinSetFocus(HWND_DESKTOP, prevFocus);
  return result;
}

extern "C" USHORT WinDlgBox(HWND hwndParent, HWND hwndOwner, PFNWP dlgProc, HMODULE mod, USHORT id,
                            void *createParams) {
  HWND dlg = WinLoadDlg(hwndParent, hwndOwner, dlgProc, mod, id, createParams);
  if (!dlg) return MBID_ERROR;
  USHORT result = WinProcessDlg(dlg);
  if (WmGet(dlg)) WinDestroyWindow(dlg);
  WmDlgDrop(dlg);
  return result;
}
