// The window table: handles with generations, the child lists (z-order),
// creation and destruction, procedures and subclassing.
#include <cstring>

#include "platform/win/wm.h"

// Keeps the window records in slots and hands out handles made of slot and generation, so that a
// handle outliving its window does not reach the next one in the slot. Parent, owner and sibling
// links are stored as handles and resolved through WmGet. Creation links and realises a record
// before WM_CREATE is sent; destruction marks the whole subtree, sends WM_DESTROY through it and
// only then frees it. Window procedures may destroy windows, so both paths look the handle up
// again after sending.
WmState wm;

namespace {
const size_t kFirstSlot = 16;  // below: the special handles
const size_t kMaxSlots = 65535;
const int kMaxSendDepth = 250;  // deeper nesting is a runaway recursion

int g_sendDepth = 0;

// Takes the lowest free slot from kFirstSlot up, or grows the table. Slot 0 is below that range
// and so can stand for "none found"; the result is 0 when the table is full.
HWND AllocSlot(WmWindow *w) {
  size_t slot = 0;
  for (size_t i = kFirstSlot; i < wm.windows.size(); i++)
    if (!wm.windows[i]) {
      slot = i;
      break;
    }
  if (!slot) {
    if (wm.windows.size() < kFirstSlot) {
      wm.windows.resize(kFirstSlot, nullptr);
      wm.gens.resize(kFirstSlot, 0);
    }
    if (wm.windows.size() >= kMaxSlots) return 0;
    slot = wm.windows.size();
    wm.windows.push_back(nullptr);
    wm.gens.push_back(0);
  }
  // The first window in slot 16 gets handle 0x00010010, the next one there 0x00020010. After 65535
  // the generation goes on at 1, so the high word of a handle is never 0.
  uint16_t gen = uint16_t(wm.gens[slot] + 1);
  if (!gen) gen = 1;
  wm.gens[slot] = gen;
  wm.windows[slot] = w;
  return HWND(slot) | (HWND(gen) << 16);
}

// The generation stays as it is, so that the next AllocSlot for this slot counts on from it.
void FreeSlot(HWND hwnd) {
  size_t slot = hwnd & 0xFFFFu;
  if (slot < wm.windows.size()) wm.windows[slot] = nullptr;
}

// Sends WM_DESTROY to the window first and then to its children, front to back. The records stay
// in place meanwhile, so a procedure can still query its window.
void SendDestroy(WmWindow *w) {
  HWND h = w->hwnd;
  WmSend(w, WM_DESTROY, 0, 0);
  WmWindow *again = WmGet(h);
  if (!again) return;
  for (HWND c = again->firstChild; c;) {
    WmWindow *cw = WmGet(c);
    if (!cw) break;
    // Read before the recursive call, which runs window procedures that may change the links.
    HWND next = cw->next;
    SendDestroy(cw);
    c = next;
  }
}

// Runs before any WM_DESTROY is sent: a nested WinDestroyWindow on a window of the subtree then
// returns at once, and WinCreateWindow accepts none of them as a parent.
void MarkDestroying(WmWindow *w) {
  w->destroying = true;
  for (HWND c = w->firstChild; c;) {
    WmWindow *cw = WmGet(c);
    if (!cw) break;
    MarkDestroying(cw);
    c = cw->next;
  }
}

// Frees the records of the subtree, children first.
void FreeTree(WmWindow *w) {
  // Each recursive call unlinks its child, which moves firstChild on to the next one; that is what
  // ends the loop.
  while (w->firstChild) {
    WmWindow *cw = WmGet(w->firstChild);
    if (!cw) {
      w->firstChild = 0;
      break;
    }
    FreeTree(cw);
  }
  WmDropTimers(w->hwnd);
  WmSurfaceDestroy(w);
  QtUnrealize(w);
  // Needs the parent's record, because the ends of the child list are reached through it. Freeing
  // children before their parent keeps it available.
  WmUnlinkChild(w);
  for (WmWindow *o : wm.windows)
    if (o && o->owner == w->hwnd) o->owner = 0;
  if (w->frame && w->frame->accel) WinDestroyAccelTable(w->frame->accel);
  if (wm.active == w->hwnd) wm.active = 0;
  if (wm.focus == w->hwnd) wm.focus = 0;
  if (wm.capture == w->hwnd) wm.capture = 0;
  FreeSlot(w->hwnd);
  delete w->frame;
  delete w->sb;
  delete w->menu;
  delete w;
}
}  // namespace

// The low word selects the slot, and the whole handle must then match the record. With 0x00020010
// living in slot 16, the older 0x00010010 gives null.
WmWindow *WmGet(HWND hwnd) {
  size_t slot = hwnd & 0xFFFFu;
  if (slot < kFirstSlot || slot >= wm.windows.size()) return nullptr;
  WmWindow *w = wm.windows[slot];
  return (w && w->hwnd == hwnd) ? w : nullptr;
}

WmWindow *WmCheck(HWND hwnd, const char *who) {
  if (!wm.up) {
    WmError(PMERR_NOT_INITIALIZED, "%s: the window system is not initialised", who);
    return nullptr;
  }
  WmWindow *w = WmGet(hwnd);
  if (!w) WmError(PMERR_INVALID_HWND, "%s: no window %#x", who, (unsigned)hwnd);
  return w;
}

const WmClass &WmClassOf(const WmWindow *w) { return wm.classes[size_t(w->cls)]; }

int WmFindClass(const char *name) {
  if (!name) return -1;
  for (size_t i = 0; i < wm.classes.size(); i++)
    if (wm.classes[i].name == name) return int(i);
  return -1;
}

// The walk stops at the desktop or object handle, which has no record, so passing one of those as
// ancestor gives false.
bool WmIsAncestor(HWND ancestor, HWND hwnd) {
  for (WmWindow *w = WmGet(hwnd); w; w = WmGet(w->parent))
    if (w->hwnd == ancestor) return true;
  return false;
}

HWND WmFrameOf(HWND hwnd) {
  for (WmWindow *w = WmGet(hwnd); w; w = WmGet(w->parent))
    if (w->frame) return w->hwnd;
  return 0;
}

// Gives 0 for windows below HWND_OBJECT, since no window on their parent chain has the desktop as
// its parent.
HWND WmTopLevelOf(HWND hwnd) {
  for (WmWindow *w = WmGet(hwnd); w; w = WmGet(w->parent))
    if (w->parent == HWND_DESKTOP) return w->hwnd;
  return 0;
}

// Returns the address of the list head, so that the linking code handles desktop, object and
// ordinary child lists alike. The pointer into a record is good only as long as that window
// exists.
HWND *WmFirstChildRef(HWND parent) {
  if (parent == HWND_DESKTOP) return &wm.desktopFirst;
  if (parent == HWND_OBJECT) return &wm.objectFirst;
  WmWindow *p = WmGet(parent);
  return p ? &p->firstChild : nullptr;
}

HWND *WmLastChildRef(HWND parent) {
  if (parent == HWND_DESKTOP) return &wm.desktopLast;
  if (parent == HWND_OBJECT) return &wm.objectLast;
  WmWindow *p = WmGet(parent);
  return p ? &p->lastChild : nullptr;
}

// A list end is changed only when it names w, so calling this for a window that is in no list
// leaves the lists alone. The parent field is kept.
void WmUnlinkChild(WmWindow *w) {
  HWND *first = WmFirstChildRef(w->parent), *last = WmLastChildRef(w->parent);
  WmWindow *prev = WmGet(w->prev), *next = WmGet(w->next);
  if (prev)
    prev->next = w->next;
  else if (first && *first == w->hwnd)
    *first = w->next;
  if (next)
    next->prev = w->prev;
  else if (last && *last == w->hwnd)
    *last = w->prev;
  w->prev = w->next = 0;
}

// Links w among the children of parent: HWND_TOP in front, HWND_BOTTOM at
// the back, a sibling's handle right behind that sibling.
void WmLinkChild(WmWindow *w, HWND parent, HWND behind) {
  // The old neighbours are not touched here, so a window that is already linked must go through
  // WmUnlinkChild first.
  w->parent = parent;
  HWND *first = WmFirstChildRef(parent), *last = WmLastChildRef(parent);
  if (!first || !last) return;
  WmWindow *sib = WmGet(behind);
  // A sibling under another parent, or w itself, does not count; such a handle falls through to
  // the cases below.
  if (sib && sib->parent == parent && sib != w) {
    w->prev = sib->hwnd;
    w->next = sib->next;
    if (WmWindow *n = WmGet(sib->next))
      n->prev = w->hwnd;
    else
      *last = w->hwnd;
    sib->next = w->hwnd;
  } else if (behind == HWND_BOTTOM) {
    w->prev = *last;
    w->next = 0;
    if (WmWindow *l = WmGet(*last))
      l->next = w->hwnd;
    else
      *first = w->hwnd;
    *last = w->hwnd;
  } else {
    // Reached for HWND_TOP and also for a handle that names no sibling, so an unusable position
    // puts the window in front.
    w->next = *first;
    w->prev = 0;
    if (WmWindow *f = WmGet(*first))
      f->prev = w->hwnd;
    else
      *last = w->hwnd;
    *first = w->hwnd;
  }
}

// Calls the window's current procedure directly and returns its result. The procedure may destroy
// the window, so w is not used after the call, and callers must look their handle up again before
// using the record.
MRESULT WmSend(WmWindow *w, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (!w || !w->proc) return 0;
  // With 250 calls in progress the next message is dropped and answered with 0, before the
  // recursion can exhaust the stack.
  if (g_sendDepth >= kMaxSendDepth) {
    WmError(PMERR_INVALID_PARAMETER, "WinSendMsg: messages nested too deeply (message %#x)",
            (unsigned)msg);
    PmDebugOutput("window manager: sent messages nested too deeply; message dropped\n");
    return 0;
  }
  g_sendDepth++;
  MRESULT r = w->proc(w->hwnd, msg, mp1, mp2);
  g_sendDepth--;
  return r;
}

// Checks all arguments before allocating anything, so those failures leave no trace. From
// WmLinkChild on the window is visible to lookups, and a failure has to go through
// WinDestroyWindow.
extern "C" HWND WinCreateWindow(HWND hwndParent, const char *cls, const char *text, ULONG style,
                                SHORT x, SHORT y, SHORT cx, SHORT cy, HWND hwndOwner,
                                HWND hwndInsertBehind, USHORT id, void *ctlData, void *presParams) {
  if (!wm.up) {
    WM_ERROR(PMERR_NOT_INITIALIZED, "the window system is not initialised");
    return 0;
  }
  if (!QtOnGuiThread()) {
    WM_ERROR(PMERR_WRONG_THREAD, "called on another thread");
    return 0;
  }
  int ci = WmFindClass(cls);
  if (ci < 0) {
    WM_ERROR(PMERR_INVALID_CLASS, "class %.60s not registered", cls ? cls : "(null)");
    return 0;
  }
  // The desktop and object handles have no record and are accepted without a lookup. A parent that
  // is being destroyed is refused, as its subtree is about to be freed.
  if (hwndParent != HWND_DESKTOP && hwndParent != HWND_OBJECT) {
    WmWindow *p = WmGet(hwndParent);
    if (!p || p->destroying) {
      WM_ERROR(PMERR_INVALID_HWND, "no parent window %#x", (unsigned)hwndParent);
      return 0;
    }
  }
  if (hwndOwner && !WmGet(hwndOwner)) {
    WM_ERROR(PMERR_INVALID_HWND, "no owner window %#x", (unsigned)hwndOwner);
    return 0;
  }
  if (cx < 0 || cy < 0) {
    WM_ERROR(PMERR_INVALID_PARAMETER, "negative size %dx%d", cx, cy);
    return 0;
  }
  WmWindow *w = new WmWindow;
  HWND h = AllocSlot(w);
  if (!h) {
    delete w;
    WM_ERROR(PMERR_TOO_MANY_WINDOWS, "too many windows");
    return 0;
  }
  const WmClass &c = wm.classes[size_t(ci)];
  w->hwnd = h;
  w->cls = ci;
  w->proc = c.proc;
  w->owner = hwndOwner;
  w->id = id;
  // The window stays hidden until WM_CREATE and WM_SIZE have been handled; the bit is set at the
  // end if it was asked for.
  w->style = style & ~WS_VISIBLE;
  w->x = x;
  w->y = y;
  w->cx = cx;
  w->cy = cy;
  w->text = text ? text : "";
  w->words.assign(c.cbData, 0);
  if (c.kind == WK_FRAME) {
    w->frame = new WmFrame;
    // For a frame, ctlData points to a ULONG with the FCF_ flags; without it the frame has no
    // parts asked for.
    if (ctlData) w->frame->fcf = *(const ULONG *)ctlData;
  } else if (c.kind == WK_SCROLLBAR) {
    w->sb = new WmScroll;
  } else if (c.kind == WK_MENU) {
    w->menu = new WmMenu;
  }
  WmLinkChild(w, hwndParent, hwndInsertBehind);
  if (c.kind == WK_CLIENT) WmSurfaceCreate(w);
  QtRealize(w);
  QtPlace(w);
  if (WmWindow *p = WmGet(hwndParent)) QtRestack(p);

  // Lives on this stack frame and holds the caller's own pointers, so a procedure must copy what
  // it wants to keep after WM_CREATE. Here flStyle still includes WS_VISIBLE.
  PMCREATESTRUCT cs;
  cs.pPresParams = presParams;
  cs.pCtlData = ctlData;
  cs.id = id;
  cs.hwndInsertBehind = hwndInsertBehind;
  cs.hwndOwner = hwndOwner;
  cs.cy = cy;
  cs.cx = cx;
  cs.y = y;
  cs.x = x;
  cs.flStyle = style;
  cs.pszText = text;
  cs.pszClass = cls;
  cs.hwndParent = hwndParent;
  MRESULT refused = WmSend(w, WM_CREATE, MPFROMP(ctlData), MPFROMP(&cs));
  // Looked up by handle, because the procedure may have destroyed the window and w would then
  // point to freed memory.
  if (!WmGet(h)) {
    WM_ERROR(PMERR_CREATE_REFUSED, "window destroyed while being created");
    return 0;
  }
  // A non-zero answer to WM_CREATE refuses the window. It is already linked and realised, so it is
  // taken down the normal way and receives WM_DESTROY too.
  if (refused) {
    WinDestroyWindow(h);
    WM_ERROR(PMERR_CREATE_REFUSED, "%.60s refused creation", cls);
    return 0;
  }
  // A window created with size 0 by 0 gets no WM_SIZE.
  if (cx || cy) WmSend(w, WM_SIZE, 0, MPFROM2SHORT(cx, cy));
  if (!WmGet(h)) return 0;
  // A new control or part directly in a frame makes the frame arrange its children again; windows
  // of program classes do not.
  if (WmWindow *p = WmGet(hwndParent); p && p->frame && c.kind != WK_CLIENT) WmFrameLayout(p);
  if (style & WS_VISIBLE) {
    w->style |= WS_VISIBLE;
    QtShow(w, true);
  }
  return h;
}

// Order matters: mark the subtree, give up focus and capture while the windows still resolve, send
// WM_DESTROY, then free. A window already being destroyed counts as success.
extern "C" BOOL WinDestroyWindow(HWND hwnd) {
  WmWindow *w = WmCheck(hwnd, "WinDestroyWindow");
  if (!w) return FALSE;
  if (w->destroying) return TRUE;
  MarkDestroying(w);
  WmFocusWindowGone(w);
  if (wm.capture && WmIsAncestor(hwnd, wm.capture)) WinSetCapture(HWND_DESKTOP, 0);
  SendDestroy(w);
  // The procedures have run, so the record is fetched again.
  w = WmGet(hwnd);
  if (!w) return TRUE;
  // Parent and id are saved now because FreeTree deletes the record.
  HWND parent = w->parent;
  bool wasPart = w->id >= FID_SYSMENU && w->id <= FID_CLIENT;
  FreeTree(w);
  WmWindow *p = WmGet(parent);
  // Only the loss of a child with a frame-part id changes the layout, and a frame that is itself
  // going away is not arranged again.
  if (p && p->frame && !p->destroying && wasPart) {
    if (p->frame->menu == hwnd) p->frame->menu = 0;
    WmFrameLayout(p);
  }
  return TRUE;
}

// Destroys every window left (WinTerminate): top-level and object windows.
void WmDestroyAll(void) {
  for (int round = 0; round < 2; round++) {
    // The head is read anew on each pass, since destroying one window can take others of the list
    // with it.
    HWND *first = round ? &wm.objectFirst : &wm.desktopFirst;
    while (*first) {
      HWND h = *first;
      if (!WinDestroyWindow(h)) {
        // A record that cannot be destroyed normally is unlinked by force.
        WmWindow *w = WmGet(h);
        if (w)
          WmUnlinkChild(w);
        else
          *first = 0;
      }
    }
  }
}

// Turns false as soon as destruction starts, although WmGet still finds the window during
// WM_DESTROY.
extern "C" BOOL WinIsWindow(HAB hab, HWND hwnd) {
  WmWindow *w = WmGet(hwnd);
  return w && !w->destroying;
}

// Changes this window only, not its class. The returned procedure is the one the new procedure can
// pass messages on to.
extern "C" PFNWP WinSubclassWindow(HWND hwnd, PFNWP proc) {
  WmWindow *w = WmCheck(hwnd, "WinSubclassWindow");
  if (!w) return nullptr;
  if (!proc) {
    WM_ERROR(PMERR_INVALID_PARAMETER, "no procedure");
    return nullptr;
  }
  PFNWP old = w->proc;
  w->proc = proc;
  return old;
}

extern "C" SHORT WinQueryClassName(HWND hwnd, SHORT cchMax, char *buf) {
  WmWindow *w = WmCheck(hwnd, "WinQueryClassName");
  if (!w) return 0;
  if (!buf || cchMax <= 0) {
    WM_ERROR(PMERR_INVALID_PARAMETER, "no buffer");
    return 0;
  }
  const std::string &n = WmClassOf(w).name;
  // Cut to leave room for the terminator, so the returned length can be shorter than the name.
  size_t len = n.size() < size_t(cchMax - 1) ? n.size() : size_t(cchMax - 1);
  memcpy(buf, n.data(), len);
  buf[len] = 0;
  return SHORT(len);
}

// The desktop and object handles have no record; only their first and last child can be asked for,
// and other relations give 0 without an error.
extern "C" HWND WinQueryWindow(HWND hwnd, SHORT cmd, BOOL lock) {
  if (hwnd == HWND_DESKTOP || hwnd == HWND_OBJECT) {
    if (cmd == QW_TOP) return hwnd == HWND_DESKTOP ? wm.desktopFirst : wm.objectFirst;
    if (cmd == QW_BOTTOM) return hwnd == HWND_DESKTOP ? wm.desktopLast : wm.objectLast;
    return 0;
  }
  WmWindow *w = WmCheck(hwnd, "WinQueryWindow");
  if (!w) return 0;
  switch (cmd) {
  case QW_NEXT: return w->next;
  case QW_PREV: return w->prev;
  case QW_TOP: return w->firstChild;
  case QW_BOTTOM: return w->lastChild;
  case QW_OWNER: return w->owner;
  case QW_PARENT: return w->parent;
  case QW_FRAMEOWNER: {
    // The owner, or the frame that contains the owner.
    HWND f = WmFrameOf(w->owner);
    return f ? f : w->owner;
  }
  }
  WM_ERROR(PMERR_INVALID_PARAMETER, "unknown relation %d", cmd);
  return 0;
}

// Searches direct children only, front to back, so the frontmost wins when ids repeat. Windows
// being destroyed are passed over.
extern "C" HWND WinWindowFromID(HWND hwndParent, USHORT id) {
  HWND *first = WmFirstChildRef(hwndParent);
  if (!first) {
    WM_ERROR(PMERR_INVALID_HWND, "no window %#x", (unsigned)hwndParent);
    return 0;
  }
  for (WmWindow *c = WmGet(*first); c; c = WmGet(c->next))
    if (c->id == id && !c->destroying) {
      // A frame can have several children with the menu id; once it has a current menu bar, only
      // that one is returned.
      if (id == FID_MENU) {
        WmWindow *p = WmGet(hwndParent);
        if (p && p->frame && p->frame->menu && p->frame->menu != c->hwnd) continue;
      }
      return c->hwnd;
    }
  WM_ERROR(PMERR_ITEM_NOT_FOUND, "no child with id %#x", id);
  return 0;
}

// A new owner of 0 removes the ownership. The loop check starts at the new owner itself, so a
// window cannot be made its own owner either.
extern "C" BOOL WinSetOwner(HWND hwnd, HWND hwndNewOwner) {
  WmWindow *w = WmCheck(hwnd, "WinSetOwner");
  if (!w) return FALSE;
  if (hwndNewOwner && !WmGet(hwndNewOwner)) {
    WM_ERROR(PMERR_INVALID_HWND, "no owner window %#x", (unsigned)hwndNewOwner);
    return FALSE;
  }
  // An owner chain must not come back to the window.
  for (WmWindow *o = WmGet(hwndNewOwner); o; o = WmGet(o->owner))
    if (o == w) {
      WM_ERROR(PMERR_INVALID_PARAMETER, "the owner chain would be a loop");
      return FALSE;
    }
  w->owner = hwndNewOwner;
  QtOwnerChanged(w);
  return TRUE;
}

// Takes a snapshot of the direct children, so windows created or reordered later do not disturb
// the enumeration. The handle is the slot plus one, which leaves 0 for failure.
extern "C" HENUM WinBeginEnumWindows(HWND hwndParent) {
  HWND *first = WmFirstChildRef(hwndParent);
  if (!first) {
    WM_ERROR(PMERR_INVALID_HWND, "no window %#x", (unsigned)hwndParent);
    return 0;
  }
  std::vector<HWND> list;
  for (WmWindow *c = WmGet(*first); c; c = WmGet(c->next))
    if (!c->destroying) list.push_back(c->hwnd);
  size_t slot = 0;
  while (slot < wm.enumUsed.size() && wm.enumUsed[slot]) slot++;
  if (slot == wm.enumUsed.size()) {
    wm.enumUsed.push_back(false);
    wm.enums.emplace_back();
  }
  wm.enumUsed[slot] = true;
  list.insert(list.begin(), 0);  // element 0 holds the read position
  wm.enums[slot] = std::move(list);
  return HENUM(slot + 1);
}

extern "C" HWND WinGetNextWindow(HENUM henum) {
  size_t slot = size_t(henum) - 1;
  if (henum == 0 || slot >= wm.enumUsed.size() || !wm.enumUsed[slot]) {
    WM_ERROR(PMERR_INVALID_PARAMETER, "no enumeration %u", (unsigned)henum);
    return 0;
  }
  std::vector<HWND> &l = wm.enums[slot];
  // With two windows the list has three elements: the calls read elements 1 and 2, then 2 + 1 is
  // no longer below 3 and the result is 0.
  while (size_t(l[0]) + 1 < l.size()) {
    HWND h = l[size_t(l[0]) + 1];
    l[0]++;
    if (WmGet(h)) return h;  // windows destroyed meanwhile are skipped
  }
  return 0;
}

// Frees the slot for the next WinBeginEnumWindows, which may hand out the same number again, so
// henum must not be used afterwards.
extern "C" BOOL WinEndEnumWindows(HENUM henum) {
  size_t slot = size_t(henum) - 1;
  if (henum == 0 || slot >= wm.enumUsed.size() || !wm.enumUsed[slot]) {
    WM_ERROR(PMERR_INVALID_PARAMETER, "no enumeration %u", (unsigned)henum);
    return FALSE;
  }
  wm.enumUsed[slot] = false;
  wm.enums[slot].clear();
  return TRUE;
}
