// What the controls share: the window they notify, WM_CONTROL, and which
// keys a control leaves to its dialog.
#include <cstring>

#include "platform/win/ctl_wm.h"

HWND WmCtlTarget(const WmWindow *w) {
  if (WmWindow *o = WmGet(w->owner)) return o->destroying ? 0 : o->hwnd;
  if (WmWindow *p = WmGet(w->parent)) return p->destroying ? 0 : p->hwnd;
  return 0;
}

void WmCtlNotify(HWND control, USHORT code) {
  WmWindow *w = WmGet(control);
  if (!w || w->destroying) return;
  WmWindow *t = WmGet(WmCtlTarget(w));
  if (!t) return;
  WmSend(t, WM_CONTROL, MPFROM2SHORT(w->id, code), MPFROMLONG(control));
}

bool WmIsClass(const WmWindow *w, const char *cls) { return w && WmClassOf(w).name == cls; }

// Tab, back-tab, Enter and Esc move around or end the dialog; arrows move
// within a group except in controls that use them themselves.
bool WmCtlKeyForOwner(MPARAM mp1, MPARAM mp2, bool arrowsToo) {
  USHORT fl = SHORT1FROMMP(mp1);
  if (!(fl & KC_VIRTUALKEY)) return false;
  switch (SHORT2FROMMP(mp2)) {
  case VK_TAB:
  case VK_BACKTAB:
  case VK_NEWLINE:
  case VK_ENTER:
  case VK_ESC: return true;
  case VK_LEFT:
  case VK_RIGHT:
  case VK_UP:
  case VK_DOWN: return arrowsToo;
  default: return false;
  }
}

MRESULT WmCtlMouse(HWND hwnd, USHORT msg, bool (*takesFocus)(const WmWindow *w)) {
  WmWindow *w = WmGet(hwnd);
  if (!w) return 0;
  if ((msg == WM_BUTTON1DOWN || msg == WM_BUTTON1DBLCLK) && wm.focus != hwnd && takesFocus(w)) {
    WinSetFocus(HWND_DESKTOP, hwnd);
    if (!(w = WmGet(hwnd))) return TRUE;  // the focus change destroyed it
  }
  QtCtlDeliver(w);
  return TRUE;
}

// A printable character other than Space, without Ctrl.
bool WmCtlLetter(MPARAM mp1, MPARAM mp2) {
  USHORT fl = SHORT1FROMMP(mp1);
  int ch = SHORT1FROMMP(mp2) & 0xFF;
  return (fl & KC_CHAR) && !(fl & KC_CTRL) && ch > ' ' && ch != 0x7F;
}
