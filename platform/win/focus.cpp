// Input focus and frame activation, mouse capture and the key state.
// WM_SETFOCUS goes to the window losing the focus (mp2 0) and then to the
// one gaining it (mp2 1), each naming the other in mp1; between the two,
// frames that stop or start containing the focus get WM_ACTIVATE.
#include "platform/win/wm.h"

namespace {
const int kMaxFrames = 16;

// The frames containing hwnd, innermost first.
int FramesOf(HWND hwnd, HWND *out) {
  int n = 0;
  for (WmWindow *w = WmGet(hwnd); w && n < kMaxFrames; w = WmGet(w->parent))
    if (w->frame) out[n++] = w->hwnd;
  return n;
}

bool Contains(const HWND *list, int n, HWND h) {
  for (int i = 0; i < n; i++)
    if (list[i] == h) return true;
  return false;
}

bool Usable(HWND h) {
  WmWindow *w = WmGet(h);
  return w && !w->destroying;
}

void Raise(WmWindow *w) {
  if (w->prev == 0) return;
  HWND parent = w->parent;
  WmUnlinkChild(w);
  WmLinkChild(w, parent, HWND_TOP);
  WmRestack(parent);
}

// The frontmost visible, enabled frame among w's siblings other than w:
// the frame the window system activates when the active one goes.
WmWindow *NextFrame(const WmWindow *w) {
  HWND *first = WmFirstChildRef(w->parent);
  for (WmWindow *s = first ? WmGet(*first) : nullptr; s; s = WmGet(s->next))
    if (s != w && s->frame && !s->destroying && (s->style & WS_VISIBLE) && WmEnabledChain(s))
      return s;
  return nullptr;
}

// Where the focus goes in a frame that becomes active: the window that had
// it last, else the client, else the frame.
HWND FocusInFrame(const WmWindow *f) {
  if (f->frame && Usable(f->frame->focusSave) && WmIsAncestor(f->hwnd, f->frame->focusSave))
    return f->frame->focusSave;
  for (WmWindow *c = WmGet(f->firstChild); c; c = WmGet(c->next))
    if (c->id == FID_CLIENT && !c->destroying) return c->hwnd;
  return f->hwnd;
}

// The enabled window a disabled top-level frame waits for: the frontmost
// visible enabled frame it owns (directly or through its windows), or one
// that such an owned, disabled frame waits for in turn (nested dialogs).
WmWindow *OwnedModal(const WmWindow *top, int depth) {
  if (depth > kMaxFrames) return nullptr;
  for (WmWindow *t = WmGet(wm.desktopFirst); t; t = WmGet(t->next)) {
    if (t == top || !t->frame || t->destroying || !(t->style & WS_VISIBLE)) continue;
    if (!t->owner || WmTopLevelOf(t->owner) != top->hwnd) continue;
    if (WmEnabledChain(t)) return t;
    if (WmWindow *inner = OwnedModal(t, depth + 1)) return inner;
  }
  return nullptr;
}
}  // namespace

void WmSetFocusInternal(HWND hwnd, bool fromQt) {
  HWND old = wm.focus;
  if (old == hwnd) {
    if (!fromQt) QtFocus(WmGet(hwnd));
    return;
  }
  HWND oldFrames[kMaxFrames], newFrames[kMaxFrames];
  int no = FramesOf(old, oldFrames), nn = FramesOf(hwnd, newFrames);
  wm.focus = hwnd;
  HWND top = WmTopLevelOf(hwnd);
  wm.active = (top && WmGet(top)->frame) ? top : 0;
  for (int i = 0; i < nn; i++) WmGet(newFrames[i])->frame->focusSave = hwnd;
  if (!fromQt) QtFocus(WmGet(hwnd));
  if (Usable(old)) WmSend(WmGet(old), WM_SETFOCUS, MPFROMLONG(hwnd), MPFROMSHORT(FALSE));
  for (int i = 0; i < no; i++)
    if (!Contains(newFrames, nn, oldFrames[i]) && Usable(oldFrames[i])) {
      QtFrameActive(WmGet(oldFrames[i]), false);
      WmSend(WmGet(oldFrames[i]), WM_ACTIVATE, MPFROMSHORT(FALSE), MPFROMLONG(hwnd));
    }
  for (int i = nn - 1; i >= 0; i--)
    if (!Contains(oldFrames, no, newFrames[i]) && Usable(newFrames[i])) {
      QtFrameActive(WmGet(newFrames[i]), true);
      WmSend(WmGet(newFrames[i]), WM_ACTIVATE, MPFROMSHORT(TRUE), MPFROMLONG(old));
    }
  if (wm.focus == hwnd && Usable(hwnd))
    WmSend(WmGet(hwnd), WM_SETFOCUS, MPFROMLONG(old), MPFROMSHORT(TRUE));
}

// The focus leaves a window that is being destroyed.  A frame passes it to
// the next frame in the stacking order, as the window system activates the
// next frame: for a top-level window the frontmost other visible top-level
// window, for a frame inside a client the frontmost other visible frame
// there.  Any other window, or a frame that leaves none, passes it to its
// parent.
void WmFocusWindowGone(WmWindow *w) {
  if (!wm.focus || !WmIsAncestor(w->hwnd, wm.focus)) return;
  HWND next = 0;
  if (w->parent == HWND_DESKTOP) {
    for (WmWindow *t = WmGet(wm.desktopFirst); t; t = WmGet(t->next))
      if (t != w && !t->destroying && (t->style & WS_VISIBLE)) {
        next = t->frame ? FocusInFrame(t) : t->hwnd;
        break;
      }
  } else if (WmWindow *sibling = w->frame ? NextFrame(w) : nullptr) {
    Raise(sibling);
    next = FocusInFrame(sibling);
  } else if (Usable(w->parent)) {
    next = w->parent;
  }
  WmSetFocusInternal(next, false);
}

// Activating a frame raises it and gives the focus into it.  A frame that
// is disabled (a modal dialog waits) is not raised over its dialog: the
// dialog it waits for is activated instead, so it stays in sight.
void WmActivateFrame(HWND frame) {
  WmWindow *f = WmGet(frame);
  if (!f || f->destroying) return;
  if (!WmEnabledChain(f)) {
    WmWindow *top = WmGet(WmTopLevelOf(frame));
    WmWindow *modal = top ? OwnedModal(top, 0) : nullptr;
    if (modal && modal != f) WmActivateFrame(modal->hwnd);
    return;
  }
  Raise(f);
  if (wm.focus && WmIsAncestor(frame, wm.focus)) {
    QtFocus(WmGet(wm.focus));
    return;
  }
  WmSetFocusInternal(FocusInFrame(f), false);
}

// A button press in a window of an inactive frame inside a client
// activates that frame and brings it to the front, as a press in any
// inactive frame does (the desktop does so for top-level frames).
void WmActivateOnPress(HWND hwnd) {
  WmWindow *w = WmGet(hwnd);
  if (!w || w->destroying || wm.capture || !WmEnabledChain(w)) return;
  for (WmWindow *p = w; p && p->parent != HWND_DESKTOP; p = WmGet(p->parent))
    if (p->frame) {
      if (!wm.focus || !WmIsAncestor(p->hwnd, wm.focus)) WmActivateFrame(p->hwnd);
      return;
    }
}

// The desktop activated or deactivated a top-level frame (another program
// took the keyboard, or the user came back).
void WmTopLevelActivated(HWND frame, bool active) {
  if (active) {
    if (!wm.focus || !WmIsAncestor(frame, wm.focus)) WmActivateFrame(frame);
  } else if (wm.focus && WmIsAncestor(frame, wm.focus)) {
    WmSetFocusInternal(0, true);
  }
}

extern "C" HWND WinQueryFocus(HWND hwndDesktop, BOOL lock) {
  return Usable(wm.focus) ? wm.focus : 0;
}

extern "C" BOOL WinSetFocus(HWND hwndDesktop, HWND hwnd) {
  if (!wm.up) {
    WM_ERROR(PMERR_NOT_INITIALIZED, "the window system is not initialised");
    return FALSE;
  }
  if (hwnd == HWND_DESKTOP || hwnd == 0) {
    WmSetFocusInternal(0, false);
    return TRUE;
  }
  WmWindow *w = WmCheck(hwnd, "WinSetFocus");
  if (!w || w->destroying) return FALSE;
  HWND top = WmTopLevelOf(hwnd);
  if (WmWindow *t = WmGet(top); t && top != WmTopLevelOf(wm.focus)) Raise(t);
  WmSetFocusInternal(hwnd, false);
  return TRUE;
}

extern "C" HWND WinQueryActiveWindow(HWND hwndDesktop, BOOL lock) {
  return Usable(wm.active) ? wm.active : 0;
}

extern "C" BOOL WinSetCapture(HWND hwndDesktop, HWND hwnd) {
  if (hwnd == 0 || hwnd == HWND_DESKTOP) {
    if (wm.capture) {
      wm.capture = 0;
      QtCapture(nullptr);
    }
    return TRUE;
  }
  WmWindow *w = WmCheck(hwnd, "WinSetCapture");
  if (!w) return FALSE;
  wm.capture = hwnd;
  QtCapture(w);
  return TRUE;
}

extern "C" HWND WinQueryCapture(HWND hwndDesktop, BOOL lock) {
  return Usable(wm.capture) ? wm.capture : 0;
}

extern "C" SHORT WinGetKeyState(HWND hwndDesktop, SHORT vkey) {
  if (vkey <= 0 || vkey >= 256) {
    WM_ERROR(PMERR_INVALID_PARAMETER, "no virtual key %d", vkey);
    return 0;
  }
  return SHORT(wm.keyState[vkey]);
}

void WmKeyEvent(USHORT vk, bool down, bool toggle) {
  if (!vk || vk >= 256) return;
  USHORT &k = wm.keyState[vk];
  if (down) {
    if (toggle && !(k & 0x8000u)) k ^= 1u;
    k |= 0x8000u;
  } else {
    k &= ~0x8000u;
  }
}

void WmModifiers(bool shift, bool ctrl, bool alt) {
  WmKeyEvent(VK_SHIFT, shift, false);
  WmKeyEvent(VK_CTRL, ctrl, false);
  WmKeyEvent(VK_ALT, alt, false);
}
