// Delivery of events to main_event, and the pending notifications of
// windows that were under construction.
#include "toolkit/windows/errors.h"
#include "toolkit/windows/internal.h"

int16_t qar_shift_down(void) { return (WinGetKeyState(HWND_DESKTOP, VK_SHIFT) & 0x8000) ? 1 : 0; }
int16_t qar_control_down(void) { return (WinGetKeyState(HWND_DESKTOP, VK_CTRL) & 0x8000) ? 1 : 0; }

static bool null_window_event(int16_t type) {
  return type == E_CHAR || type == E_COMMAND || type == E_FONT || type == E_QUIT;
}

void qar_dispatch(WINDOW win, const EVENT *ev) {
  if (!qar_ev.init_done) return;
  EVENT copy = *ev;  // main_event may pump and so rebuild the static record
  if (null_window_event(copy.type)) {
    win = nullptr;
  } else if (!win || !win_is_live(win) || win->tag == TAG_BUILDING) {
    return;
  }
  if (qar_cb.main_event) qar_cb.main_event(win, &copy);
  qar_deliver_pending();
  if (qar_ev.wait_cursor) {
    qar_pointer_reset();
    qar_ev.wait_cursor = false;
  }
}

// Whether list_windows reports w and it is neither a dialog nor under
// construction, and it has something pending.
static bool has_pending(WINDOW w) {
  return (w->flags & WF_PENDING_MASK) && !(w->flags & WF_DESTROYED) && w->frame &&
         !win_is_control(w) && w->type != WT_PRINT && w->tag == TAG_LIVE;
}

void qar_deliver_pending(void) {
  if (!qar_ev.pending || qar_ev.pending_busy || !qar_ev.init_done) return;
  qar_ev.pending_busy = true;
  qar_ev.pending = false;
  // Collected first: delivering events may open and close windows.
  int n = 0;
  for (WINDOW w = qar_win_list; w; w = w->next)
    if (has_pending(w)) n++;
  WINDOW local[8];
  WINDOW *todo = n <= 8 ? local : (WINDOW *)qmem_alloc(sizeof(WINDOW) * (size_t)n);
  if (!todo) qar_interr(ERR_WINDOW_NO_MEMORY);
  int k = 0;
  for (WINDOW w = qar_win_list; w && k < n; w = w->next)
    if (has_pending(w)) todo[k++] = w;
  for (int i = 0; i < k; i++) {
    WINDOW w = todo[i];
    if (!win_is_live(w) || !has_pending(w)) continue;
    uint16_t bits = w->flags & WF_PENDING_MASK;
    w->flags &= (uint16_t)~WF_PENDING_MASK;
    if (bits & WF_SIZE_PENDING) win_resize(w, 0, 0);
    if ((bits & WF_ACTIVATE_PENDING) && win_is_live(w)) {
      EVENT e{};
      e.type = E_ACTIVATE;
      e.u.activate.active = 1;
      qar_dispatch(w, &e);
    }
    if ((bits & WF_PAINT_PENDING) && win_is_live(w)) WinInvalidateRect(w->hwnd, nullptr, FALSE);
  }
  if (todo != local) qmem_free(todo);
  qar_ev.pending_busy = false;
}
