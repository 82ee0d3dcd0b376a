// Frame windows: WinCreateStdWindow, the frame's own procedure and the
// layout of its parts.  A frame is, inside its border and title bar,
// [menu bar] above [client | vertical scroll bar] above [horizontal
// scroll bar]; a frame scroll bar overlaps the frame border by the thin
// border width, so the sizes add up as the system values say.
#include "platform/pmres.h"
#include "platform/win/wm.h"

namespace {
// A counter rather than a flag, as a client may send the frame a further message that is forwarded
// in turn; it is back at 0 only when the outermost send has returned.
int g_forwarding = 0;  // a frame is passing a message to its client

// Looks only at direct children and passes over one being destroyed, so a part on its way out no
// longer takes space or messages. Null when the frame has no such part.
WmWindow *Part(const WmWindow *frame, USHORT id) {
  for (WmWindow *c = WmGet(frame->firstChild); c; c = WmGet(c->next))
    if (c->id == id && !c->destroying) {
      // Once the frame has recorded its menu bar, only that window counts, even if an earlier bar
      // with the same id is still a child. Before that the first match is taken.
      if (id == FID_MENU && frame->frame->menu && c->hwnd != frame->frame->menu) continue;
      return c;
    }
  return nullptr;
}

// Sends at once and hands back the client's answer; a frame without a client answers 0.
MRESULT ToClient(WmWindow *frame, USHORT msg, MPARAM mp1, MPARAM mp2) {
  WmWindow *client = Part(frame, FID_CLIENT);
  // The limit ends a message that client and frame keep handing to each other: nine sends may be
  // nested, the tenth pass answers 0.
  if (!client || g_forwarding > 8) return 0;
  g_forwarding++;
  MRESULT r = WmSend(client, msg, mp1, mp2);
  g_forwarding--;
  return r;
}

LONG Sv(SHORT i) { return WinQuerySysValue(HWND_DESKTOP, i); }

// The place worked out for one part, in the frame's coordinates with y counted up from the bottom
// edge.
struct Place {
  WmWindow *w;
  LONG x, y, cx, cy;
};

// The system menu of a frame: the standard system commands.
HWND MakeSysMenu(HWND frame) {
  static const struct {
    USHORT style, id;
    const char *text;
  } kItems[] = {
      {MIS_TEXT | MIS_SYSCOMMAND, SC_RESTORE, "~Restore"},
      {MIS_TEXT | MIS_SYSCOMMAND, SC_MOVE, "~Move"},
      {MIS_TEXT | MIS_SYSCOMMAND, SC_SIZE, "~Size"},
      {MIS_TEXT | MIS_SYSCOMMAND, SC_MINIMIZE, "Mi~nimize"},
      {MIS_TEXT | MIS_SYSCOMMAND, SC_MAXIMIZE, "Ma~ximize"},
      {MIS_SEPARATOR, 0xFFFF, nullptr},
      {MIS_TEXT | MIS_SYSCOMMAND, SC_CLOSE, "~Close\tAlt+F4"},
  };
  // The template lives on the stack, which is enough: it is read while the menu window is being
  // created, and the items keep their own copies of the texts.
  PMMENUTPLITEM items[sizeof kItems / sizeof kItems[0]];
  for (size_t i = 0; i < sizeof kItems / sizeof kItems[0]; i++)
    items[i] = PMMENUTPLITEM{kItems[i].style, 0, kItems[i].id, kItems[i].text, nullptr};
  PMMENUTPL tpl{USHORT(sizeof kItems / sizeof kItems[0]), items};
  return WmCreateMenuTree(&tpl, frame, frame, FID_SYSMENU, 0);
}

// Gives the frame three quarters of its parent's size, an eighth in from the left and a sixteenth
// down from the top. In a parent of 1600 by 1200 that is 1200 by 900 at x 200, y 225, so the upper
// edge lies at 1125, 75 below the top.
void ShellPosition(WmWindow *f) {
  LONG pw, ph;
  if (f->parent == HWND_DESKTOP) {
    pw = Sv(SV_CXSCREEN);
    ph = Sv(SV_CYSCREEN);
  } else {
    WmWindow *p = WmGet(f->parent);
    pw = p ? p->cx : 0;
    ph = p ? p->cy : 0;
  }
  LONG cx = pw * 3 / 4, cy = ph * 3 / 4;
  bool sized = false;
  // Nobody is told of the new size here; the caller has to send WM_SIZE afterwards, or the parts
  // keep their old places.
  WmMove(f, pw / 8, ph - cy - ph / 16, cx, cy, &sized);
}
}  // namespace

// The order of the tests decides when several border flags are set: no border wins over sizing,
// sizing over dialog, dialog over thin.
LONG WmFrameBorder(ULONG fcf) {
  if (fcf & FCF_NOBORDER) return 0;
  if (fcf & FCF_SIZEBORDER) return Sv(SV_CXSIZEBORDER);
  if (fcf & FCF_DLGBORDER) return Sv(SV_CXDLGFRAME);
  if (fcf & FCF_BORDER) return Sv(SV_CXBORDER);
  return 0;
}

// Only a frame directly on the desktop has insets; for a frame inside another window, or a window
// that is no frame, all four come back as 0.
void WmFrameInsets(const WmWindow *frame, LONG *left, LONG *top, LONG *right, LONG *bottom) {
  *left = *top = *right = *bottom = 0;
  if (!frame->frame || frame->parent != HWND_DESKTOP) return;
  LONG b = WmFrameBorder(frame->frame->fcf);
  *left = *right = *bottom = b;
  *top = b + ((frame->frame->fcf & FCF_TITLEBAR) ? Sv(SV_CYTITLEBAR) : 0);
}

// Works inwards from the border: each part takes its strip and moves the remaining edges, and the
// client gets what is left. All places are computed first, then all parts moved, then all
// notified. A minimized frame is left alone, so its parts keep their places.
void WmFrameLayout(WmWindow *f) {
  if (!f || !f->frame || f->destroying || f->frame->minimized) return;
  ULONG fcf = f->frame->fcf;
  LONG b = WmFrameBorder(fcf);
  LONG thin = Sv(SV_CXBORDER);
  // Never more than the border itself, so a borderless frame has no overlap and its scroll bars
  // stay inside it. With a border of 4, a thin border of 1 and a bar 16 wide, the client gives up
  // 15 and the bar reaches 1 into the border.
  LONG overlap = b < thin ? b : thin;
  LONG left = b, right = f->cx - b, bottom = b, top = f->cy - b;
  LONG tb = Sv(SV_CYTITLEBAR);
  std::vector<Place> places;
  if (fcf & FCF_TITLEBAR) {
    LONG tl = left, tr = right;
    if (WmWindow *s = Part(f, FID_SYSMENU)) {
      // Here top is still the upper edge of the title strip; it is lowered only after the system
      // menu, buttons and title have been placed.
      places.push_back({s, left, top - tb, tb, tb});
      tl += tb;
    }
    if (WmWindow *m = Part(f, FID_MINMAX)) {
      // Each button is a square as high as the title bar: with a height of 20, both together take
      // 40 at the right end.
      LONG n = ((fcf & FCF_MINBUTTON) ? 1 : 0) + ((fcf & FCF_MAXBUTTON) ? 1 : 0);
      places.push_back({m, right - n * tb, top - tb, n * tb, tb});
      tr -= n * tb;
    }
    if (WmWindow *t = Part(f, FID_TITLEBAR)) places.push_back({t, tl, top - tb, tr - tl, tb});
    top -= tb;
  }
  if (WmWindow *m = Part(f, FID_MENU)) {
    LONG mh = Sv(SV_CYMENU);
    places.push_back({m, left, top - mh, right - left, mh});
    // One border height stays free between the menu bar and what lies below it.
    top -= mh + Sv(SV_CYBORDER);
  }
  WmWindow *vs = Part(f, FID_VERTSCROLL), *hs = Part(f, FID_HORZSCROLL);
  LONG sbw = Sv(SV_CXVSCROLL), sbh = Sv(SV_CYHSCROLL);
  LONG clientRight = vs ? right - (sbw - overlap) : right;
  LONG clientBottom = hs ? bottom + (sbh - overlap) : bottom;
  // The horizontal bar stops where the client stops and the vertical one starts at the client's
  // lower edge, so with both present the corner between them is left to neither.
  if (hs) places.push_back({hs, left, bottom - overlap, clientRight - left, sbh});
  if (vs) places.push_back({vs, clientRight, clientBottom, sbw, top - clientBottom});
  if (WmWindow *c = Part(f, FID_CLIENT))
    places.push_back({c, left, clientBottom, clientRight - left, top - clientBottom});
  struct Done {
    HWND h;
    LONG oldCx, oldCy;
    bool moved, sized;
  };
  // Holds handles, not pointers, because a notification may lead to a later part being destroyed.
  std::vector<Done> done;
  for (const Place &p : places) {
    LONG ox = p.w->x, oy = p.w->y, ocx = p.w->cx, ocy = p.w->cy;
    bool sized = false;
    // A frame too small for its parts yields negative sizes, for example when it is still 0 by 0;
    // those become 0.
    WmMove(p.w, p.x, p.y, p.cx > 0 ? p.cx : 0, p.cy > 0 ? p.cy : 0, &sized);
    done.push_back({p.w->hwnd, ocx, ocy, p.w->x != ox || p.w->y != oy, sized});
  }
  // Notified only after the last move, so a part that looks at its siblings while handling the
  // message finds the finished layout.
  for (const Done &d : done) WmNotifyMoved(d.h, d.oldCx, d.oldCy, d.moved, d.sized);
}

// The frame's own procedure: system commands act on the frame (SC_CLOSE
// posts WM_CLOSE to the client); commands, help, scroll and control
// notifications and menu initialisation from its parts go on to the
// client; a size change lays the parts out again.
MRESULT WmFrameProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  WmWindow *f = WmGet(hwnd);
  if (!f || !f->frame) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  switch (msg) {
  case WM_SIZE:
  case WM_UPDATEFRAME: WmFrameLayout(f); return 0;
  case WM_SYSCOMMAND:
    switch (SHORT1FROMMP(mp1)) {
    case SC_CLOSE: {
      WmWindow *client = Part(f, FID_CLIENT);
      // Posted, not sent: the client deals with the close from the queue, after this system
      // command is over. Without a client the command has no effect.
      if (client) WinPostMsg(client->hwnd, WM_CLOSE, 0, 0);
      return 0;
    }
    case SC_MINIMIZE:
    case SC_MAXIMIZE:
    case SC_RESTORE:
    case SC_MOVE:
    case SC_SIZE: QtFrameState(f, SHORT1FROMMP(mp1)); return 0;
    case SC_NEXTWINDOW: {
      // The backmost sibling frame comes to the front and gets activated.
      HWND *last = WmLastChildRef(f->parent);
      // Walks from the back of the stacking order forwards. Activating an enabled frame raises it,
      // so repeating the command moves on to another sibling.
      for (WmWindow *s = last ? WmGet(*last) : nullptr; s; s = WmGet(s->prev))
        if (s != f && s->frame && (s->style & WS_VISIBLE) && !s->destroying) {
          WmActivateFrame(s->hwnd);
          break;
        }
      return 0;
    }
    default: return 0;
    }
  case WM_HELP:
    if (g_forwarding) return 0;  // came back up from the client
    return ToClient(f, msg, mp1, mp2);
  case WM_COMMAND:
  case WM_CONTROL:
  case WM_VSCROLL:
  case WM_HSCROLL:
  case WM_INITMENU:
  case WM_CLOSE: return ToClient(f, msg, mp1, mp2);
  // Answered here without the default procedure; the frame has nothing of its own to do for them.
  case WM_CREATE:
  case WM_DESTROY:
  case WM_ACTIVATE:
  case WM_SETFOCUS:
  case WM_PAINT: return 0;
  default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

// The title bar and the min/max buttons are drawn by the frame's widget;
// a click on them activates the frame.
MRESULT WmPartProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
  case WM_BUTTON1DOWN:
  case WM_BUTTON2DOWN:
    // The parent of these parts is the frame. TRUE marks the press as handled, so it does not go
    // on to the default procedure.
    if (WmWindow *w = WmGet(hwnd)) WmActivateFrame(w->parent);
    return TRUE;
  default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

// Builds the frame hidden and without size, adds its parts, then the client, and only then lays
// out and shows it. On success the caller's flags are replaced by those really made; on failure
// they stay as they were and the client handle is 0.
extern "C" HWND WinCreateStdWindow(HWND hwndParent, ULONG flStyle, ULONG *pflCreate,
                                   const char *clientClass, const char *title, ULONG clientStyle,
                                   HMODULE mod, USHORT resId, HWND *phwndClient) {
  if (phwndClient) *phwndClient = 0;
  ULONG fcf = pflCreate ? *pflCreate : 0;
  // Checked before anything is created, so an unknown class leaves nothing to undo. A null class
  // is allowed and gives a frame without a client.
  if (clientClass && WmFindClass(clientClass) < 0) {
    WM_ERROR(PMERR_INVALID_CLASS, "class %.60s not registered", clientClass);
    return 0;
  }
  ULONG made = fcf & (FCF_TITLEBAR | FCF_SYSMENU | FCF_MINMAX | FCF_SIZEBORDER | FCF_BORDER |
                      FCF_DLGBORDER | FCF_NOBORDER | FCF_VERTSCROLL | FCF_HORZSCROLL |
                      FCF_TASKLIST | FCF_SHELLPOSITION | FCF_MENU | FCF_ACCELTABLE | FCF_ICON);
  // One border: none wins, then sizing, dialog, thin.
  if (made & FCF_NOBORDER)
    made &= ~(FCF_SIZEBORDER | FCF_DLGBORDER | FCF_BORDER);
  else if (made & FCF_SIZEBORDER)
    made &= ~(FCF_DLGBORDER | FCF_BORDER);
  else if (made & FCF_DLGBORDER)
    made &= ~FCF_BORDER;
  // Parts that exist only in a title bar.
  if (!(made & FCF_TITLEBAR)) made &= ~(FCF_SYSMENU | FCF_MINMAX);
  // These three depend on resources that may be missing; the frame gets each flag only once its
  // resource has been loaded.
  ULONG frameFcf = made & ~(FCF_MENU | FCF_ACCELTABLE | FCF_ICON);
  HWND frame = WinCreateWindow(hwndParent, WC_FRAME, title, flStyle & ~WS_VISIBLE, 0, 0, 0, 0, 0,
                               HWND_TOP, 0, &frameFcf, nullptr);
  if (!frame) return 0;
  WmWindow *f = WmGet(frame);
  if (made & FCF_TITLEBAR)
    WinCreateWindow(frame, WC_TITLEBAR, title, WS_VISIBLE, 0, 0, 0, 0, frame, HWND_TOP,
                    FID_TITLEBAR, nullptr, nullptr);
  if (made & FCF_SYSMENU) MakeSysMenu(frame);
  if (made & FCF_MINMAX)
    WinCreateWindow(frame, "#minmax", nullptr, WS_VISIBLE, 0, 0, 0, 0, frame, HWND_TOP, FID_MINMAX,
                    nullptr, nullptr);
  // A missing resource does not fail the whole window: the flag is dropped from the result, by
  // which the caller can tell. The same goes for the accelerator table and the icon below.
  if ((made & FCF_MENU) && WinLoadMenu(frame, mod, resId))
    f->frame->fcf |= FCF_MENU;
  else
    made &= ~FCF_MENU;
  if (made & FCF_VERTSCROLL)
    WinCreateWindow(frame, WC_SCROLLBAR, nullptr, WS_VISIBLE | SBS_VERT, 0, 0, 0, 0, frame,
                    HWND_TOP, FID_VERTSCROLL, nullptr, nullptr);
  if (made & FCF_HORZSCROLL)
    WinCreateWindow(frame, WC_SCROLLBAR, nullptr, WS_VISIBLE | SBS_HORZ, 0, 0, 0, 0, frame,
                    HWND_TOP, FID_HORZSCROLL, nullptr, nullptr);
  if (made & FCF_ACCELTABLE) {
    HACCEL a = WinLoadAccelTable(wm.hab, mod, resId);
    if (a) {
      f->frame->accel = a;
      f->frame->fcf |= FCF_ACCELTABLE;
    } else {
      made &= ~FCF_ACCELTABLE;
    }
  }
  if (made & FCF_ICON) {
    PMIMAGETPL *icon = PmResLoadImage(mod, RT_ICON, resId);
    if (icon) {
      QtSetIcon(f, icon);
      PmResFreeImage(icon);
      f->frame->fcf |= FCF_ICON;
    } else {
      made &= ~FCF_ICON;
    }
  }
  HWND client = 0;
  if (clientClass) {
    // Placed at the bottom, so the other parts lie in front of it.
    client = WinCreateWindow(frame, clientClass, nullptr, clientStyle | WS_VISIBLE, 0, 0, 0, 0,
                             frame, HWND_BOTTOM, FID_CLIENT, nullptr, nullptr);
    if (!client) {
      // The reason the client failed is copied before the frame is destroyed, as the destruction
      // may set an error of its own, and is put back afterwards for the caller.
      ERRINFO *e = WinGetErrorInfo(wm.hab);
      WinDestroyWindow(frame);
      if (e) {
        PmSetErrorInfo(e->code, e->text);
        WinFreeErrorInfo(e);
      }
      return 0;
    }
  }
  // Creating the client runs its procedure, which may have destroyed the frame; the earlier
  // pointer must not be used without asking again.
  if ((f = WmGet(frame)) == nullptr) return 0;
  if ((made & FCF_TASKLIST) && hwndParent == HWND_DESKTOP && clientClass)
    QtApplicationClass(clientClass);
  if (made & FCF_SHELLPOSITION) {
    ShellPosition(f);
    // Makes up for the silent move in ShellPosition; the frame procedure answers WM_SIZE by laying
    // out the parts.
    WmSend(f, WM_SIZE, 0, MPFROM2SHORT(f->cx, f->cy));
  } else {
    WmFrameLayout(f);
  }
  // Shown last, so the frame first appears with its parts in place.
  if ((flStyle & WS_VISIBLE) && WmGet(frame)) WinShowWindow(frame, TRUE);
  if (pflCreate) *pflCreate = made;
  if (phwndClient) *phwndClient = client;
  return WmGet(frame) ? frame : 0;
}
