// Default dialog processing: moving among the items with Tab, Shift+Tab
// and the arrows, mnemonic letters, Enter for the default push button, Esc
// and the close request as WM_COMMAND DID_CANCEL, and WM_COMMAND ending the
// dialog.
#include <vector>

#include "platform/win/ctl_wm.h"

namespace {
bool IsItem(const WmWindow *c) { return c->id < FID_SYSMENU || c->id > FID_CLIENT; }

bool Usable(const WmWindow *c) {
  return (c->style & WS_VISIBLE) && !(c->style & WS_DISABLED) && !c->destroying;
}

bool TakesFocus(const WmWindow *c) { return Usable(c) && !WmIsClass(c, WC_STATIC); }

// The items of a dialog in template (tab) order, and the one holding the focus.
int Items(WmWindow *dlg, std::vector<WmWindow *> *out) {
  int at = -1;
  for (WmWindow *c = WmGet(dlg->firstChild); c; c = WmGet(c->next)) {
    if (!IsItem(c)) continue;
    if (WmIsAncestor(c->hwnd, wm.focus)) at = int(out->size());
    out->push_back(c);
  }
  return at;
}

void Focus(WmWindow *c) { WinSetFocus(HWND_DESKTOP, c->hwnd); }

// Tab (step 1) and Shift+Tab (step -1): the next item with WS_TABSTOP.
void TabMove(WmWindow *dlg, int step) {
  std::vector<WmWindow *> items;
  int at = Items(dlg, &items);
  int n = int(items.size());
  if (!n) return;
  if (at < 0) at = step > 0 ? -1 : 0;
  for (int k = 1; k <= n; k++) {
    WmWindow *c = items[size_t(((at + step * k) % n + n) % n)];
    if ((c->style & WS_TABSTOP) && TakesFocus(c)) {
      Focus(c);
      return;
    }
  }
}

// The arrows: the next item of the focus item's group (from an item with
// WS_GROUP to the one before the next such item), round; an automatic
// radio button reached so is checked.
void GroupMove(WmWindow *dlg, int step) {
  std::vector<WmWindow *> items;
  int at = Items(dlg, &items);
  if (at < 0) return;
  int first = at, end = at + 1;
  while (first > 0 && !(items[size_t(first)]->style & WS_GROUP)) first--;
  while (end < int(items.size()) && !(items[size_t(end)]->style & WS_GROUP)) end++;
  int n = end - first;
  for (int k = 1; k < n; k++) {
    WmWindow *c = items[size_t(first + ((at - first + step * k) % n + n) % n)];
    if (!TakesFocus(c)) continue;
    HWND h = c->hwnd;
    Focus(c);
    if ((c = WmGet(h)) && WmIsClass(c, WC_BUTTON) && (c->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
      WinSendMsg(h, BM_CLICK, 0, 0);
    return;
  }
}

// Enter: the focused push button, else the default one.
void PressDefault(WmWindow *dlg) {
  WmWindow *f = WmGet(wm.focus);
  if (f && f->parent == dlg->hwnd && WmIsClass(f, WC_BUTTON) &&
      (f->style & BS_TYPEMASK) == BS_PUSHBUTTON) {
    WinSendMsg(f->hwnd, BM_CLICK, 0, 0);
    return;
  }
  WmWindow *b = WmGet(WmDlgDefaultButton(dlg->hwnd));
  if (b && Usable(b) && WmEnabledChain(b)) WinSendMsg(b->hwnd, BM_CLICK, 0, 0);
}

int Upper(int c) { return (c >= 'a' && c <= 'z') ? c - 32 : c; }

// The mnemonic letter of an item's text ("~x"), 0 when none.
int MnemonicOf(const WmWindow *c) {
  const std::string &t = c->text;
  size_t at = t.find('~');
  return (at != std::string::npos && at + 1 < t.size()) ? Upper((unsigned char)t[at + 1]) : 0;
}

// A letter typed outside an entry field, or with Alt: the item whose
// mnemonic it is acts as if clicked (a static item passes it on to the
// next item that takes the focus).
bool Mnemonic(WmWindow *dlg, int ch) {
  std::vector<WmWindow *> items;
  Items(dlg, &items);
  ch = Upper(ch);
  for (size_t i = 0; i < items.size(); i++) {
    WmWindow *c = items[i];
    if (!Usable(c) || MnemonicOf(c) != ch) continue;
    if (WmIsClass(c, WC_STATIC)) {
      for (size_t k = i + 1; k < items.size(); k++)
        if (TakesFocus(items[k])) {
          Focus(items[k]);
          return true;
        }
      return true;
    }
    HWND h = c->hwnd;
    if (!WmIsClass(c, WC_BUTTON)) {
      Focus(c);
      return true;
    }
    if ((c->style & BS_TYPEMASK) != BS_PUSHBUTTON) Focus(c);
    if (WmGet(h)) WinSendMsg(h, BM_CLICK, 0, 0);
    return true;
  }
  return false;
}

MRESULT Key(WmWindow *dlg, MPARAM mp1, MPARAM mp2) {
  USHORT fl = SHORT1FROMMP(mp1);
  if (fl & KC_KEYUP) return FALSE;
  if (WmCtlLetter(mp1, mp2)) return Mnemonic(dlg, SHORT1FROMMP(mp2) & 0xFF) ? TRUE : FALSE;
  if (!(fl & KC_VIRTUALKEY)) return FALSE;
  HWND h = dlg->hwnd;
  switch (SHORT2FROMMP(mp2)) {
  case VK_TAB: TabMove(dlg, (fl & KC_SHIFT) ? -1 : 1); return TRUE;
  case VK_BACKTAB: TabMove(dlg, -1); return TRUE;
  case VK_LEFT:
  case VK_UP: GroupMove(dlg, -1); return TRUE;
  case VK_RIGHT:
  case VK_DOWN: GroupMove(dlg, 1); return TRUE;
  case VK_NEWLINE:
  case VK_ENTER: PressDefault(dlg); return TRUE;
  case VK_ESC:
    WinSendMsg(h, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
    return TRUE;
  default: return FALSE;
  }
}
}  // namespace

extern "C" MRESULT WinDefDlgProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  WmWindow *w = WmGet(hwnd);
  if (!w) return 0;
  switch (msg) {
  case WM_INITDLG: return FALSE;
  case WM_CHAR: return Key(w, mp1, mp2);
  case WM_SYSCOMMAND:
    if (SHORT1FROMMP(mp1) == SC_CLOSE) {
      WinPostMsg(hwnd, WM_CLOSE, 0, 0);
      return 0;
    }
    return WmFrameProc(hwnd, msg, mp1, mp2);
  case WM_CLOSE:
    WinSendMsg(hwnd, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
    return 0;
  case WM_COMMAND:
    if (WmDlgOf(hwnd)) WinDismissDlg(hwnd, SHORT1FROMMP(mp1));
    return 0;
  case WM_CONTROL: return 0;
  case WM_DESTROY: WmDlgDrop(hwnd); return WmFrameProc(hwnd, msg, mp1, mp2);
  default: return WmFrameProc(hwnd, msg, mp1, mp2);
  }
}
