// Positions, sizes, z-order, visibility and enabling of windows, and the
// mapping of points between windows.  Positions are bottom-up in the
// parent's area: when a parent's height changes, its children keep their
// bottom-up positions (and so move on the screen).
#include "platform/win/wm.h"

namespace {
// Does nothing when the window's own visible bit already matches, so WM_SHOW is sent only on a
// change. The bit is set before QtShow so that code reached from there sees the new state, and the
// window is looked up again in case it is gone afterwards.
void SendShow(WmWindow *w, bool show) {
  HWND h = w->hwnd;
  if (show == ((w->style & WS_VISIBLE) != 0)) return;
  if (show)
    w->style |= WS_VISIBLE;
  else
    w->style &= ~WS_VISIBLE;
  QtShow(w, show);
  if (WmWindow *again = WmGet(h)) WmSend(again, WM_SHOW, MPFROMSHORT(show), 0);
}

// With several state flags set only one acts: minimize before maximize before restore. Windows
// that aren't frames ignore them.
void FrameState(WmWindow *w, USHORT fl) {
  if (!w->frame) return;
  if (fl & SWP_MINIMIZE)
    QtFrameState(w, SC_MINIMIZE);
  else if (fl & SWP_MAXIMIZE)
    QtFrameState(w, SC_MAXIMIZE);
  else if (fl & SWP_RESTORE)
    QtFrameState(w, SC_RESTORE);
}

// What After needs once the move is done. It holds a handle, not a pointer, because notifications
// to other windows may destroy this one first.
struct Moved {
  HWND hwnd;
  LONG oldCx, oldCy;
  bool moved, sized;
};

// Applies one SWP without notifications; the notification to send later is
// returned in *out.
bool Apply(const SWP &s, Moved *out) {
  WmWindow *w = WmCheck(s.hwnd, "WinSetWindowPos");
  if (!w) return false;
  *out = Moved{w->hwnd, w->cx, w->cy, false, false};
  // Tested before anything is changed, so a rejected entry leaves the window as it was.
  if (s.fl & SWP_SIZE && (s.cx < 0 || s.cy < 0)) {
    WmError(PMERR_INVALID_PARAMETER, "WinSetWindowPos: negative size %dx%d", s.cx, s.cy);
    return false;
  }
  if (s.fl & (SWP_MINIMIZE | SWP_MAXIMIZE | SWP_RESTORE)) FrameState(w, s.fl);
  // Without SWP_MOVE or SWP_SIZE the present values are passed on. They are read after FrameState,
  // so they include whatever it changed.
  LONG x = (s.fl & SWP_MOVE) ? s.x : w->x, y = (s.fl & SWP_MOVE) ? s.y : w->y;
  LONG cx = (s.fl & SWP_SIZE) ? s.cx : w->cx, cy = (s.fl & SWP_SIZE) ? s.cy : w->cy;
  bool sized = false;
  LONG oldX = w->x, oldY = w->y;
  WmMove(w, x, y, cx, cy, &sized);
  out->sized = sized;
  // Compared with the stored position, not the requested one, because WmMove may have limited the
  // request.
  out->moved = w->x != oldX || w->y != oldY;
  if (s.fl & SWP_ZORDER) {
    HWND behind = s.hwndInsertBehind;
    if (behind != HWND_TOP && behind != HWND_BOTTOM) {
      WmWindow *b = WmGet(behind);
      // Only a sibling can serve as the place in the z-order; an unknown window or one with
      // another parent is replaced by HWND_TOP.
      if (!b || b->parent != w->parent) behind = HWND_TOP;
    }
    // A window can't be placed behind itself: once unlinked it would no longer be in the list to
    // be found.
    if (behind != w->hwnd) {
      HWND parent = w->parent;
      WmUnlinkChild(w);
      WmLinkChild(w, parent, behind);
      WmRestack(parent);
    }
  }
  return true;
}

// Sends size and move first, then show, hide, activate and deactivate. Each step can run window
// procedures that destroy the window, so the handle is looked up again before the next. With both
// SWP_SHOW and SWP_HIDE the window is shown, then hidden.
void After(const SWP &s, const Moved &m) {
  WmNotifyMoved(m.hwnd, m.oldCx, m.oldCy, m.moved, m.sized);
  WmWindow *w = WmGet(s.hwnd);
  if (!w) return;
  if (s.fl & SWP_SHOW) SendShow(w, true);
  if ((w = WmGet(s.hwnd)) && (s.fl & SWP_HIDE)) SendShow(w, false);
  if ((w = WmGet(s.hwnd)) && (s.fl & SWP_ACTIVATE)) {
    // Activation applies to the frame the window belongs to; without one the flag has no effect.
    HWND frame = WmFrameOf(w->hwnd);
    if (frame) WmActivateFrame(frame);
  }
  if ((w = WmGet(s.hwnd)) && (s.fl & SWP_DEACTIVATE) && wm.focus && WmIsAncestor(w->hwnd, wm.focus))
    WmSetFocusInternal(0, false);
}
}  // namespace

// The height against which bottom-up positions are turned into top-down ones; 0 when the parent is
// not found.
LONG WmParentHeight(const WmWindow *w) {
  if (w->parent == HWND_DESKTOP) return WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  WmWindow *p = WmGet(w->parent);
  return p ? p->cy : 0;
}

// Returns whether anything changed, and through sized whether the size did. Both are judged after
// limiting, so asking twice for a width of 40000 sets 32767 once and then changes nothing. No
// messages are sent; callers follow up with WmNotifyMoved.
bool WmMove(WmWindow *w, LONG x, LONG y, LONG cx, LONG cy, bool *sized) {
  // Window positions fit the 16-bit fields of SWP.
  x = qBound<LONG>(-32768, x, 32767);
  y = qBound<LONG>(-32768, y, 32767);
  cx = qBound<LONG>(0, cx, 32767);
  cy = qBound<LONG>(0, cy, 32767);
  bool moved = x != w->x || y != w->y, sz = cx != w->cx || cy != w->cy;
  *sized = sz;
  if (!moved && !sz) return false;
  LONG oldCx = w->cx, oldCy = w->cy;
  w->x = x;
  w->y = y;
  w->cx = cx;
  w->cy = cy;
  // Runs after the new size is stored, because it builds the new image from w->cx and w->cy and
  // gets only the old size as arguments.
  if (sz) WmSurfaceResized(w, oldCx, oldCy);
  QtPlace(w);
  // Only the height matters, as children are placed from the bottom. When a parent grows from 100
  // to 120, a child 20 high at y 10 goes from 70 to 90 below the top, though its stored position
  // is unchanged.
  if (cy != oldCy) QtPlaceChildren(w);
  return true;
}

void WmNotifyMoved(HWND hwnd, LONG oldCx, LONG oldCy, bool moved, bool sized) {
  WmWindow *w = WmGet(hwnd);
  if (!w) return;
  if (sized) {
    // The first parameter packs the old size, the second the new one.
    WmSend(w, WM_SIZE, MPFROM2SHORT(oldCx, oldCy), MPFROM2SHORT(w->cx, w->cy));
    w = WmGet(hwnd);
  }
  // WM_MOVE goes only to classes that ask for it with CS_MOVENOTIFY, and only if the window
  // survived WM_SIZE.
  if (w && moved && (WmClassOf(w).style & CS_MOVENOTIFY)) WmSend(w, WM_MOVE, 0, 0);
}

// The window and every ancestor must have WS_VISIBLE, and the chain must reach the desktop.
// Windows under HWND_OBJECT, or with a parent that is gone, are never visible.
bool WmVisibleChain(const WmWindow *w) {
  for (; w; w = WmGet(w->parent)) {
    if (!(w->style & WS_VISIBLE)) return false;
    if (w->parent == HWND_DESKTOP) return true;
    if (w->parent == HWND_OBJECT) return false;
  }
  return false;
}

// One disabled ancestor is enough to fail, whereas WinIsWindowEnabled looks at the window's own
// bit alone.
bool WmEnabledChain(const WmWindow *w) {
  for (; w; w = WmGet(w->parent))
    if (w->style & WS_DISABLED) return false;
  return true;
}

// Adds up the positions along the parent chain: a child at (5, 7) in a top-level window at (100,
// 200) has its bottom-left corner at (105, 207), counted from the bottom of the screen.
void WmScreenOrigin(const WmWindow *w, LONG *x, LONG *y) {
  LONG sx = 0, sy = 0;
  for (; w; w = WmGet(w->parent)) {
    sx += w->x;
    sy += w->y;
  }
  *x = sx;
  *y = sy;
}

void WmRestack(HWND parent) {
  if (WmWindow *p = WmGet(parent))
    QtRestack(p);
  else
    QtRestack(nullptr);
}

extern "C" BOOL WinQueryWindowPos(HWND hwnd, SWP *pswp) {
  WmWindow *w = WmCheck(hwnd, "WinQueryWindowPos");
  if (!w) return FALSE;
  if (!pswp) {
    WM_ERROR(PMERR_INVALID_PARAMETER, "no SWP");
    return FALSE;
  }
  // Only the minimized and maximized states are reported. To restore a position from this record
  // the caller must add SWP_MOVE, SWP_SIZE or SWP_ZORDER itself.
  pswp->fl = 0;
  if (w->frame && w->frame->minimized) pswp->fl |= SWP_MINIMIZE;
  if (w->frame && w->frame->maximized) pswp->fl |= SWP_MAXIMIZE;
  pswp->x = SHORT(w->x);
  pswp->y = SHORT(w->y);
  pswp->cx = SHORT(w->cx);
  pswp->cy = SHORT(w->cy);
  pswp->hwnd = hwnd;
  // The sibling in front, or HWND_TOP for the frontmost, which is the form WinSetWindowPos takes
  // back.
  pswp->hwndInsertBehind = w->prev ? w->prev : HWND_TOP;
  return TRUE;
}

extern "C" BOOL WinSetWindowPos(HWND hwnd, HWND hwndInsertBehind, SHORT x, SHORT y, SHORT cx,
                                SHORT cy, USHORT fl) {
  SWP s;
  s.fl = fl;
  s.x = x;
  s.y = y;
  s.cx = cx;
  s.cy = cy;
  s.hwnd = hwnd;
  s.hwndInsertBehind = hwndInsertBehind;
  Moved m;
  if (!Apply(s, &m)) return FALSE;
  After(s, m);
  return TRUE;
}

// Every window is moved first; the WM_SIZE/WM_MOVE notifications follow in
// the order of the array.  A bad entry fails the call but the others move.
extern "C" BOOL WinSetMultWindowPos(HAB hab, SWP *pswp, USHORT count) {
  // A null array is accepted when count is 0, and the call then succeeds without doing anything.
  if (!pswp && count) {
    WM_ERROR(PMERR_INVALID_PARAMETER, "no SWP array");
    return FALSE;
  }
  std::vector<Moved> done(count);
  std::vector<bool> ok(count, false);
  bool all = true;
  for (USHORT i = 0; i < count; i++) {
    ok[i] = Apply(pswp[i], &done[i]);
    all &= ok[i];
  }
  // A separate pass, so that a procedure handling WM_SIZE or WM_MOVE already finds all the windows
  // of the array in their new places.
  for (USHORT i = 0; i < count; i++)
    if (ok[i]) After(pswp[i], done[i]);
  return all ? TRUE : FALSE;
}

// The rectangle is in the window's own coordinates, so its lower left is always (0, 0) and only
// the size carries information.
extern "C" BOOL WinQueryWindowRect(HWND hwnd, RECTL *prcl) {
  if (!prcl) {
    WM_ERROR(PMERR_INVALID_PARAMETER, "no rectangle");
    return FALSE;
  }
  if (hwnd == HWND_DESKTOP) {
    *prcl = RECTL{0, 0, WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN),
                  WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN)};
    return TRUE;
  }
  WmWindow *w = WmCheck(hwnd, "WinQueryWindowRect");
  if (!w) return FALSE;
  *prcl = RECTL{0, 0, w->cx, w->cy};
  return TRUE;
}

// Changes the window's own bit, so a child shown inside a hidden parent still can't be seen.
extern "C" BOOL WinShowWindow(HWND hwnd, BOOL show) {
  WmWindow *w = WmCheck(hwnd, "WinShowWindow");
  if (!w) return FALSE;
  SendShow(w, show != FALSE);
  return TRUE;
}

extern "C" BOOL WinIsWindowVisible(HWND hwnd) {
  WmWindow *w = WmGet(hwnd);
  return w && WmVisibleChain(w);
}

extern "C" BOOL WinEnableWindow(HWND hwnd, BOOL enable) {
  WmWindow *w = WmCheck(hwnd, "WinEnableWindow");
  if (!w) return FALSE;
  bool was = !(w->style & WS_DISABLED);
  // An unchanged state succeeds without WM_ENABLE.
  if (was == (enable != FALSE)) return TRUE;
  if (enable)
    w->style &= ~WS_DISABLED;
  else
    w->style |= WS_DISABLED;
  QtEnable(w, enable != FALSE);
  WmSend(w, WM_ENABLE, MPFROMSHORT(enable != FALSE), 0);
  return TRUE;
}

extern "C" BOOL WinIsWindowEnabled(HWND hwnd) {
  WmWindow *w = WmGet(hwnd);
  return w && !(w->style & WS_DISABLED);
}

// Goes by way of the screen: with origins (100, 200) and (30, 50), the point (5, 5) becomes (75,
// 155). The desktop counts as origin (0, 0). Both windows are checked before the first point is
// changed, so a failed call leaves the array untouched.
extern "C" BOOL WinMapWindowPoints(HWND hwndFrom, HWND hwndTo, POINTL *pptl, LONG count) {
  if (count < 0 || (count && !pptl)) {
    WM_ERROR(PMERR_INVALID_PARAMETER, "no points");
    return FALSE;
  }
  LONG fx = 0, fy = 0, tx = 0, ty = 0;
  if (hwndFrom != HWND_DESKTOP) {
    WmWindow *f = WmCheck(hwndFrom, "WinMapWindowPoints");
    if (!f) return FALSE;
    WmScreenOrigin(f, &fx, &fy);
  }
  if (hwndTo != HWND_DESKTOP) {
    WmWindow *t = WmCheck(hwndTo, "WinMapWindowPoints");
    if (!t) return FALSE;
    WmScreenOrigin(t, &tx, &ty);
  }
  for (LONG i = 0; i < count; i++) {
    pptl[i].x += fx - tx;
    pptl[i].y += fy - ty;
  }
  return TRUE;
}

void WmMovedByUser(WmWindow *w, LONG x, LONG y, LONG cx, LONG cy) {
  // Saved first because WmMove overwrites them, and the notification needs the old size and the
  // comparison of positions.
  LONG oldX = w->x, oldY = w->y, oldCx = w->cx, oldCy = w->cy;
  bool sized = false;
  WmMove(w, x, y, cx, cy, &sized);
  WmNotifyMoved(w->hwnd, oldCx, oldCy, w->x != oldX || w->y != oldY, sized);
}
