// Dialogs from templates: the dialog frame and its items, dialog units to
// pixels, WM_INITDLG, and the table of dialog states.
#include <vector>

#include "platform/pmres.h"
#include "platform/win/ctl_wm.h"

namespace {
// Adding or erasing can move the records, so a WmDlg pointer holds only until the table next
// changes; look it up again after sending messages.
std::vector<WmDlg> g_dialogs;

// Horizontal units are quarters of the average character width, vertical ones eighths of the
// height, cut to whole pixels: with cxChar 6, 5 units give 30 / 4 = 7.
LONG ToPixelsX(const WmDlg *d, LONG units) { return units * d->cxChar / 4; }
LONG ToPixelsY(const WmDlg *d, LONG units) { return units * d->cyChar / 8; }

// The first item a user can reach with Tab, else the first enabled one.
HWND FirstFocusItem(WmWindow *dlg) {
  HWND any = 0;
  for (WmWindow *c = WmGet(dlg->firstChild); c; c = WmGet(c->next)) {
    // Skips the program's own window classes and the frame's controls, so neither becomes the
    // initial focus.
    if (!WmClassOf(c).system || c->frame || c->id >= FID_SYSMENU) continue;
    if (c->style & WS_DISABLED || WmIsClass(c, WC_STATIC)) continue;
    if (c->style & WS_TABSTOP) return c->hwnd;
    if (!any) any = c->hwnd;
  }
  return any;
}

// Centred over the owner's top-level window, or the screen.
void Centre(WmWindow *f, HWND owner, LONG *x, LONG *y) {
  // The area starts as the screen. A visible owner replaces it for a dialog on the desktop, while
  // a child dialog uses its parent's size from origin 0. An owner at x 100, 400 wide, puts a 200
  // wide dialog at 100 + 200 / 2 = 200.
  LONG ax = 0, ay = 0, acx = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN),
       acy = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  WmWindow *o = WmGet(WmTopLevelOf(owner));
  if (o && (o->style & WS_VISIBLE) && f->parent == HWND_DESKTOP) {
    ax = o->x, ay = o->y, acx = o->cx, acy = o->cy;
  }
  if (f->parent != HWND_DESKTOP) {
    WmWindow *p = WmGet(f->parent);
    ax = ay = 0;
    acx = p ? p->cx : 0;
    acy = p ? p->cy : 0;
  }
  *x = ax + (acx - f->cx) / 2;
  *y = ay + (acy - f->cy) / 2;
  // A dialog larger than its area would start at a negative position.
  if (*x < 0) *x = 0;
  if (*y < 0) *y = 0;
}

bool MakeItems(HWND frame, const PMDLGTPL *tpl, const WmDlg *d, LONG left, LONG bottom) {
  // left and bottom are the frame's insets, which shift the template's coordinates inside the
  // border. The frame is parent and owner of each item, so it receives their notifications.
  for (USHORT i = 0; i < tpl->count; i++) {
    const PMDLGITEMTPL &it = tpl->items[i];
    // HWND_BOTTOM keeps the template's order front to back: enumerating the
    // children gives the tab order.
    if (!WinCreateWindow(frame, it.cls, it.text, it.style, SHORT(left + ToPixelsX(d, it.x)),
                         SHORT(bottom + ToPixelsY(d, it.y)), SHORT(ToPixelsX(d, it.cx)),
                         SHORT(ToPixelsY(d, it.cy)), frame, HWND_BOTTOM, it.id, nullptr, nullptr))
      return false;
  }
  return true;
}
}  // namespace

WmDlg *WmDlgOf(HWND hwnd) {
  if (!WmGet(hwnd)) return nullptr;
  for (WmDlg &d : g_dialogs)
    if (d.hwnd == hwnd) return &d;
  return nullptr;
}

// Records of windows that are gone are dropped first, so the table holds
// only live dialogs.
WmDlg *WmDlgAdd(HWND hwnd) {
  std::erase_if(g_dialogs, [](const WmDlg &d) { return !WmGet(d.hwnd); });
  g_dialogs.emplace_back();
  g_dialogs.back().hwnd = hwnd;
  return &g_dialogs.back();
}

void WmDlgDrop(HWND hwnd) {
  std::erase_if(g_dialogs, [hwnd](const WmDlg &d) { return d.hwnd == hwnd || !WmGet(d.hwnd); });
}

// Disabled or hidden buttons are returned too; PressDefault tests that before clicking.
HWND WmDlgDefaultButton(HWND dlg) {
  WmWindow *f = WmGet(dlg);
  for (WmWindow *c = f ? WmGet(f->firstChild) : nullptr; c; c = WmGet(c->next))
    if (WmIsClass(c, WC_BUTTON) && (c->style & BS_TYPEMASK) == BS_PUSHBUTTON &&
        (c->style & BS_DEFAULT))
      return c->hwnd;
  return 0;
}

extern "C" BOOL WinMapDlgPoints(HWND hwndDlg, POINTL *pts, ULONG count, BOOL toWindow) {
  WmDlg *d = WmDlgOf(hwndDlg);
  if (!d) {
    WM_ERROR(PMERR_INVALID_HWND, "%#x is no dialog", (unsigned)hwndDlg);
    return FALSE;
  }
  if (!pts && count) {
    WM_ERROR(PMERR_INVALID_PARAMETER, "no points");
    return FALSE;
  }
  for (ULONG i = 0; i < count; i++) {
    if (toWindow) {
      pts[i].x = ToPixelsX(d, pts[i].x);
      pts[i].y = ToPixelsY(d, pts[i].y);
    } else {
      // The inverse also truncates, so a round trip can lose a unit: with cxChar 6, 5 units become
      // 7 pixels and then 28 / 6 = 4.
      pts[i].x = pts[i].x * 4 / d->cxChar;
      pts[i].y = pts[i].y * 8 / d->cyChar;
    }
  }
  return TRUE;
}

extern "C" HWND WinLoadDlg(HWND hwndParent, HWND hwndOwner, PFNWP dlgProc, HMODULE mod, USHORT id,
                           void *createParams) {
  if (!wm.up) {
    WM_ERROR(PMERR_NOT_INITIALIZED, "the window system is not initialised");
    return 0;
  }
  if (!hwndParent) hwndParent = HWND_DESKTOP;
  if (hwndParent != HWND_DESKTOP && !WmCheck(hwndParent, "WinLoadDlg")) return 0;
  if (hwndOwner && hwndOwner != HWND_DESKTOP && !WmCheck(hwndOwner, "WinLoadDlg")) return 0;
  PMDLGTPL *tpl = PmResLoadDialog(mod, id);
  if (!tpl) return 0;  // the resource layer recorded why
  // Read before any window is made, since loading the dialog may move the focus.
  HWND prevFocus = wm.focus;
  ULONG fcf = tpl->flCreate;
  // The frame stays hidden while it is sized, filled and initialised; the template's WS_VISIBLE is
  // honoured at the end.
  HWND frame = WinCreateStdWindow(hwndParent, tpl->style & ~WS_VISIBLE, &fcf, nullptr, tpl->title,
                                  0, mod, 0, nullptr);
  WmWindow *f = WmGet(frame);
  if (!f) {
    PmResFreeDialog(tpl);
    return 0;
  }
  f->id = id;
  f->owner = (hwndOwner == HWND_DESKTOP) ? 0 : hwndOwner;
  QtDialogFrame(f, WmGet(f->owner));
  WmDlg *d = WmDlgAdd(frame);
  d->prevFocus = prevFocus;
  QtDialogBaseUnits(&d->cxChar, &d->cyChar);
  LONG l, t, r, b;
  WmFrameInsets(f, &l, &t, &r, &b);
  // The template gives the size of the inner area, so the insets are added to get the frame's
  // size.
  LONG cx = l + r + ToPixelsX(d, tpl->cx), cy = t + b + ToPixelsY(d, tpl->cy);
  LONG x = ToPixelsX(d, tpl->x);
  LONG y = ToPixelsY(d, tpl->y);
  WinSetWindowPos(frame, 0, 0, 0, SHORT(cx), SHORT(cy), SWP_SIZE);
  // A template position of 0,0 asks for centring. This needs the final size, so it follows the
  // SWP_SIZE call.
  if (!tpl->x && !tpl->y) Centre(f, hwndOwner, &x, &y);
  WinSetWindowPos(frame, 0, SHORT(x), SHORT(y), 0, 0, SWP_MOVE);
  bool made = MakeItems(frame, tpl, d, l, b);
  bool visible = tpl->style & WS_VISIBLE;
  PmResFreeDialog(tpl);
  if (!made || !(f = WmGet(frame))) {
    // The error is taken out before the cleanup and put back afterwards, so that destroying the
    // frame cannot replace the reason for the failure.
    ERRINFO *e = WinGetErrorInfo(wm.hab);
    if (WmGet(frame)) WinDestroyWindow(frame);
    WmDlgDrop(frame);
    if (e) {
      PmSetErrorInfo(e->code, e->text);
      WinFreeErrorInfo(e);
    }
    return 0;
  }
  // Set only once the items exist, so the dialog procedure does not see messages sent to the frame
  // while they are made.
  f->proc = dlgProc ? dlgProc : WinDefDlgProc;  // the dialog procedure is the frame's
  HWND first = FirstFocusItem(f);
  if (WmDlg *dd = WmDlgOf(frame)) dd->focus = first;
  MRESULT placed = WmSend(f, WM_INITDLG, MPFROMLONG(first), MPFROMP(createParams));
  if (!WmGet(frame)) return 0;  // destroyed by its own initialisation
  WmDlg *dd = WmDlgOf(frame);
  // A nonzero answer to WM_INITDLG means the procedure chose the focus itself, so the recorded
  // item is cleared.
  if (placed && dd) dd->focus = 0;
  // A dialog dismissed during WM_INITDLG is neither focused nor shown, but its handle is still
  // returned.
  if (dd && !dd->dismissed && first && !placed && WmGet(first)) WinSetFocus(HWND_DESKTOP, first);
  if (visible && dd && !dd->dismissed) WinShowWindow(frame, TRUE);
  return frame;
}
