// Closing windows: children first, the frame destroyed (its destroy
// message frees the record), and the standard window's special path that
// keeps the task frame for reuse.
#include "toolkit/windows/errors.h"
#include "toolkit/windows/internal.h"

void win_free_record(WINDOW w) {
  if (w->tag == TAG_RETIRED) return;
  if (!win_is_live(w)) qar_interr(ERR_WINDOW_FREE_NOT_LIVE);
  if (get_cur_window_raw() == w) set_cur_window(nullptr);
  if (w->image) {
    image_window_free(w);
  } else if (w->vector) {
    vector_window_free(w);
  } else if (!win_is_control(w) && w != qar_task_win && w->ps) {
    wps_remove_clip(w->ps, &w->clip_rgn);
    wps_destroy(w->ps);
    w->ps = 0;
  }
  if (qar_ev.trap_hwnd && qar_ev.trap_hwnd == w->hwnd) release_mouse();
  if (!win_list_unlink(w)) qar_interr(ERR_WINDOW_UNLINK);
  if (qar_win_building == w) qar_win_building = nullptr;
  if (w == qar_task_win) {
    w->tag = TAG_RETIRED;
    return;
  }
  w->tag = 0;
  qmem_free(w);
}

void win_free_on_destroy(WINDOW w) {
  bool std = w == _STD_WIN;
  if (std) {
    qar_event.type = E_ACTIVATE;
    qar_event.u.activate.active = 0;
    qar_dispatch(w, &qar_event);
  }
  if (!win_is_control(w) && win_is_live(w)) {
    qar_event.type = E_KILL_WINDOW;
    qar_dispatch(w, &qar_event);
  }
  if (win_is_live(w)) win_free_record(w);
  if (std) _STD_WIN = nullptr;
}

// Empty range on the frame scroll bars the application record asks for.
static void empty_task_scroll_bars(void) {
  APPL_RECORD *a = qar_appl();
  HWND frame = qar_task_win->frame;
  if (a->std_win_vscroll) {
    HWND sb = WinWindowFromID(frame, FID_VERTSCROLL);
    if (sb) WinSendMsg(sb, SBM_SETSCROLLBAR, 0, MPFROM2SHORT(0, 0));
  }
  if (a->std_win_hscroll) {
    HWND sb = WinWindowFromID(frame, FID_HORZSCROLL);
    if (sb) WinSendMsg(sb, SBM_SETSCROLLBAR, 0, MPFROM2SHORT(0, 0));
  }
}

void close_window(WINDOW win) {
  if (!win) qar_interr(ERR_WINDOW_CLOSE_NULL);
  if (!win_is_live(win) && !win_is_valid(win)) qar_interr(ERR_WINDOW_CLOSE_NOT_LIVE);
  win->flags |= WF_DESTROYED;
  if (win->tag == TAG_DIALOG) {
    dialog_close(win);
    return;
  }
  set_cur_window(nullptr);
  // Children first (each closes its own children first), collected before
  // any is closed because closing changes the list.
  int n = 0;
  for (WINDOW p = qar_win_list; p; p = p->next)
    if (p != win && win_parent(p) == win) n++;
  if (n > 0) {
    WINDOW *kids = (WINDOW *)qmem_alloc(sizeof(WINDOW) * (size_t)n);
    if (!kids) qar_interr(ERR_WINDOW_NO_MEMORY);
    int k = 0;
    for (WINDOW p = qar_win_list; p && k < n; p = p->next)
      if (p != win && win_parent(p) == win) kids[k++] = p;
    for (int i = 0; i < k; i++)
      if (win_is_live(kids[i]) || win_is_valid(kids[i])) close_window(kids[i]);
    qmem_free(kids);
  }
  if (!win_is_live(win)) return;
  if (win != _STD_WIN) {
    if (!win->frame) {  // print window: the record alone
      win_free_record(win);
      return;
    }
    if (!WinDestroyWindow(win->frame)) qar_interr(ERR_WINDOW_CLOSE_DESTROY);
    if (win_is_live(win)) win_free_on_destroy(win);  // no destroy message came
    return;
  }
  qar_task_frame_free = true;
  win_free_on_destroy(win);
  empty_task_scroll_bars();
  WinSetWindowText(qar_task_win->frame, qar_appl()->appl_name);
  WinInvalidateRect(qar_task_win->hwnd, nullptr, FALSE);
}
