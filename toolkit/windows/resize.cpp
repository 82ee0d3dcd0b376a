// The resize algorithm: a window's children keep their distance from its
// top edge (coordinates are bottom-up), then E_SIZE.
#include "toolkit/windows/errors.h"
#include "toolkit/windows/internal.h"

static bool is_child_of(WINDOW p, WINDOW w) {
  return p != w && p->frame && WinQueryWindow(p->frame, QW_PARENT, FALSE) == w->hwnd;
}

// Moves every child of w by dy in one multiple-window move.
static void shift_children(WINDOW w, int dy) {
  int n = 0;
  for (WINDOW p = qar_win_list; p; p = p->next)
    if (is_child_of(p, w)) n++;
  if (n == 0) return;
  SWP local[16];
  SWP *swp = n <= 16 ? local : (SWP *)qmem_alloc(sizeof(SWP) * (size_t)n);
  if (!swp) qar_interr(ERR_WINDOW_NO_MEMORY);
  int k = 0;
  for (WINDOW p = qar_win_list; p && k < n; p = p->next) {
    if (!is_child_of(p, w) || !WinQueryWindowPos(p->frame, &swp[k])) continue;
    swp[k].y = (SHORT)(swp[k].y + dy);
    swp[k].fl = SWP_MOVE;
    swp[k].hwnd = p->frame;
    swp[k].hwndInsertBehind = NULLHANDLE;
    k++;
  }
  if (k > 0) WinSetMultWindowPos(qar_ev.hab, swp, (USHORT)k);
  if (swp != local) qmem_free(swp);
}

void win_resize(WINDOW w, MPARAM mp1, MPARAM mp2) {
  // The old height: the cache, or the size message's when it was dropped.
  int old = w->height != -1 ? w->height : (int16_t)SHORT2FROMMP(mp1);
  w->height = -1;
  int now = win_height(w);
  if (now != old) shift_children(w, now - old);
  caret_refresh(true);
  qar_event.type = E_SIZE;
  qar_event.u.size.v = (int16_t)now;
  qar_event.u.size.h = win_width(w);
  qar_dispatch(w, &qar_event);
}
