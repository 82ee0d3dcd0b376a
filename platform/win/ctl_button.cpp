// Buttons (WC_BUTTON): push buttons, check boxes and radio buttons.  The
// check state lives in the Qt button; a click (user input given back to the
// widget, or BM_CLICK) checks automatic buttons and notifies the owner.
#include "platform/win/ctl_wm.h"

namespace {
ULONG TypeOf(const WmWindow *w) { return w->style & BS_TYPEMASK; }

bool TakesFocus(const WmWindow *w) { return WmEnabledChain(w) && WmVisibleChain(w); }

// Every radio button of the group w belongs to: from the item that starts
// the group (WS_GROUP) up to the one that starts the next group.
void UncheckGroupMates(WmWindow *w) {
  WmWindow *p = WmGet(w->parent);
  if (!p) return;
  WmWindow *start = nullptr;
  for (WmWindow *c = WmGet(p->firstChild); c; c = WmGet(c->next)) {
    if (!start || (c->style & WS_GROUP)) start = c;
    if (c == w) break;
  }
  for (WmWindow *c = start; c; c = WmGet(c->next)) {
    if (c != start && (c->style & WS_GROUP)) break;
    if (c == w || !WmIsClass(c, WC_BUTTON)) continue;
    ULONG t = TypeOf(c);
    if (t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON) QtButtonSetChecked(c, false);
  }
}
}  // namespace

void WmButtonAutoCheck(HWND button) {
  WmWindow *w = WmGet(button);
  if (!w) return;
  switch (TypeOf(w)) {
  case BS_AUTOCHECKBOX: QtButtonSetChecked(w, !QtButtonChecked(w)); break;
  case BS_AUTORADIOBUTTON:
    UncheckGroupMates(w);
    QtButtonSetChecked(w, true);
    break;
  default: break;
  }
}

void WmButtonClicked(HWND button) {
  WmWindow *w = WmGet(button);
  if (!w || w->destroying) return;
  if (TypeOf(w) == BS_PUSHBUTTON) {
    HWND t = WmCtlTarget(w);
    if (t) WinPostMsg(t, WM_COMMAND, MPFROMSHORT(w->id), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
  } else {
    WmCtlNotify(button, BN_CLICKED);
  }
}

MRESULT WmButtonProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  WmWindow *w = WmGet(hwnd);
  if (!w) return 0;
  switch (msg) {
  case BM_CLICK:
    if (!QtButtonClick(w)) {
      WmButtonAutoCheck(hwnd);
      WmButtonClicked(hwnd);
    }
    return 0;
  case BM_QUERYCHECK: return MRESULT(ULONG(QtButtonChecked(w)));
  case BM_SETCHECK: {
    int was = QtButtonChecked(w);
    QtButtonSetChecked(w, SHORT1FROMMP(mp1) != 0);
    return MRESULT(ULONG(was));
  }
  case BM_SETDEFAULT:
    if (mp1)
      w->style |= BS_DEFAULT;
    else
      w->style &= ~ULONG(BS_DEFAULT);
    QtCtlStyle(w);
    return TRUE;
  case WM_BUTTON1DOWN:
  case WM_BUTTON1DBLCLK:
  case WM_BUTTON1UP:
  case WM_MOUSEMOVE: return WmCtlMouse(hwnd, msg, TakesFocus);
  case WM_CHAR:
    // Space clicks the button (on its release, as Qt does); arrows, Tab,
    // Enter, Esc and letters (mnemonics) are the dialog's.
    if (WmCtlKeyForOwner(mp1, mp2, true) || WmCtlLetter(mp1, mp2) || !QtCtlDeliver(w))
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    return TRUE;
  default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}
