// Scroll bars: the WC_SCROLLBAR class procedure (range and thumb kept here,
// SBM_ messages) and the WM_VSCROLL/WM_HSCROLL notifications to the owner.
// Mouse input reaching the class procedure goes back to the Qt scroll bar,
// whose actions become the notifications; the thumb stays where the owner
// puts it, except while it is being dragged.
#include "platform/win/wm.h"

namespace {
void Clamp(WmScroll *s) {
  if (s->first > s->last) std::swap(s->first, s->last);
  if (s->pos < s->first) s->pos = s->first;
  if (s->pos > s->last) s->pos = s->last;
}
}  // namespace

void WmScrollNotify(WmWindow *sb, USHORT code, SHORT pos) {
  HWND target = sb->owner ? sb->owner : sb->parent;
  if (!WmGet(target)) return;
  USHORT msg = (sb->style & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
  WinPostMsg(target, msg, MPFROMSHORT(sb->id), MPFROM2SHORT(pos, code));
}

MRESULT WmScrollBarProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  WmWindow *w = WmGet(hwnd);
  if (!w || !w->sb) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  WmScroll *s = w->sb;
  switch (msg) {
  case SBM_SETSCROLLBAR:
    s->pos = SHORT(SHORT1FROMMP(mp1));
    s->first = SHORT(SHORT1FROMMP(mp2));
    s->last = SHORT(SHORT2FROMMP(mp2));
    Clamp(s);
    QtScrollSync(w);
    return TRUE;
  case SBM_SETPOS:
    s->pos = SHORT(SHORT1FROMMP(mp1));
    Clamp(s);
    QtScrollSync(w);
    return TRUE;
  case SBM_QUERYPOS: return MRESULT(USHORT(s->pos));
  case SBM_QUERYRANGE: return MPFROM2SHORT(s->first, s->last);
  case WM_BUTTON1DOWN:
  case WM_BUTTON1DBLCLK:
    s->acted = false;
    QtDeliverOriginal(w);
    return TRUE;
  case WM_BUTTON1UP:
    QtDeliverOriginal(w);
    if ((w = WmGet(hwnd)) && w->sb->acted) {
      w->sb->acted = false;
      WmScrollNotify(w, SB_ENDSCROLL, w->sb->pos);
    }
    return TRUE;
  case WM_MOUSEMOVE: QtDeliverOriginal(w); return TRUE;
  default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}
