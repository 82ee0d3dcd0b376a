// The dialog engine: new_dialog, the dialog records, the dialog's window
// record with the windows a modal dialog disables, and closing a dialog.
#include <string.h>

#include "toolkit/dialogs/errors.h"
#include "toolkit/dialogs/internal.h"

DlgEngine qar_dlg;
uintptr_t _NPW_LPARAM = 0;
void *_NPW_DLG_TEMPLATE = nullptr;

static bool dlg_in_list(const DLG_RCD *d) {
  for (DLG_RCD *p = qar_dlg.list; p; p = p->next)
    if (p == d) return true;
  return false;
}

DLG_RCD *dlg_find(HWND hwnd) {
  if (!hwnd) return nullptr;
  for (DLG_RCD *p = qar_dlg.list; p; p = p->next)
    if (p->hwnd == hwnd) return p;
  return nullptr;
}

DLG_RCD *dlg_of_window(WINDOW w) {
  if (!w) return nullptr;
  for (DLG_RCD *p = qar_dlg.list; p; p = p->next)
    if (p->ev.dlg_win == w) return p;
  return nullptr;
}

// The current record after a call that may have closed it: kept only while
// it is still open.
static DLG_RCD *still_open(DLG_RCD *d) { return d && dlg_in_list(d) ? d : nullptr; }

int16_t dlg_call_handler(DLG_RCD *d, int16_t id) {
  if (++d->call_depth > DLG_MAX_DEPTH) qar_interr(ERR_DIALOG_CALL_DEPTH);
  qar_dlg.current = d;
  int16_t r = 1;
  if (d->handler)
    r = qar_cb.local_callback ? qar_cb.local_callback(d->handler, id, &d->ev)
                              : d->handler(id, &d->ev);
  if (!dlg_in_list(d)) {  // the handler closed its own dialog
    qar_dlg.current = nullptr;
    return r;
  }
  if (--d->call_depth < 0) qar_interr(ERR_DIALOG_CALL_NEGATIVE);
  qar_dlg.current = d;
  if (r == 0 && id != DLG_ID_ACTIVATE && id != DLG_ID_CLOSE && d->alive) dlg_close(d->hwnd);
  return r;
}

// ---- The dialog's window record ----------------------------------------------

// The windows a modal dialog takes input away from: live windows other than
// the owner (and the task window while it is no document), that are enabled.
static bool to_disable(WINDOW p, WINDOW dlg, WINDOW owner) {
  if (p == dlg || p == owner || !p->frame || win_is_control(p)) return false;
  if (p != qar_task_win && (!win_in_list(p) || (p->tag != TAG_LIVE && p->tag != TAG_BUILDING)))
    return false;
  return WinIsWindowEnabled(p->frame) != 0;
}

static void disable_others(WINDOW w) {
  WINDOW owner = qar_dlg.owner;
  bool task_extra = qar_task_win && !win_in_list(qar_task_win);
  int n = 0;
  for (WINDOW p = qar_win_list; p; p = p->next)
    if (to_disable(p, w, owner)) n++;
  if (task_extra && to_disable(qar_task_win, w, owner)) n++;
  if (n == 0) return;
  WINDOW *list = (WINDOW *)qmem_alloc(sizeof(WINDOW) * (size_t)(n + 1));
  if (!list) {
    _QARERRNO = QERR_MEMORY;
    return;
  }
  int k = 0;
  for (WINDOW p = qar_win_list; p && k < n; p = p->next)
    if (to_disable(p, w, owner)) list[k++] = p;
  if (task_extra && k < n && to_disable(qar_task_win, w, owner)) list[k++] = qar_task_win;
  list[k] = nullptr;
  for (int i = 0; i < k; i++) WinEnableWindow(list[i]->frame, FALSE);
  w->disabled_list = list;
}

bool dlg_make_window(DLG_RCD *d) {
  WINDOW w = (WINDOW)qmem_alloc(sizeof(WINDOW_RCD));
  if (!w) {
    _QARERRNO = QERR_MEMORY;
    return false;
  }
  memset(w, 0, sizeof *w);
  w->hwnd = w->frame = d->hwnd;
  w->height = -1;
  w->tag = TAG_DIALOG;
  w->type = d->ev.dlg_type;
  w->app_data = d->app_value;
  w->clip = RECT{0, 0, QAR_CLIP_ALL, QAR_CLIP_ALL};
  win_list_push(w);
  d->ev.dlg_win = w;
  if (d->ev.dlg_type == WT_MODAL) {
    qar_dlg.top_modal = w;
    disable_others(w);
  }
  return true;
}

// The windows the dialog disabled come back, if they still exist.
static void enable_listed(WINDOW w) {
  WINDOW *list = (WINDOW *)w->disabled_list;
  if (!list) return;
  for (WINDOW *p = list; *p; p++) {
    WINDOW x = *p;
    if (x == qar_task_win || (win_in_list(x) && (x->tag == TAG_LIVE || x->tag == TAG_BUILDING)))
      if (x->frame) WinEnableWindow(x->frame, TRUE);
  }
  qmem_free(list);
  w->disabled_list = nullptr;
}

// The window record's end: E_KILL_WINDOW, windows enabled again, the next
// modal dialog becomes the topmost, the record unlinked and freed.
static void free_dialog_window(WINDOW w) {
  if (qar_ev.init_done && qar_cb.main_event && !qar_ev.in_fatal) {
    EVENT e{};
    e.type = E_KILL_WINDOW;
    qar_cb.main_event(w, &e);
  }
  enable_listed(w);
  win_list_unlink(w);
  if (qar_dlg.top_modal == w) {
    qar_dlg.top_modal = nullptr;
    for (WINDOW p = qar_win_list; p; p = p->next)
      if (p->tag == TAG_DIALOG && p->type == WT_MODAL && !(p->flags & WF_DESTROYED)) {
        qar_dlg.top_modal = p;
        break;
      }
  }
  qmem_free(w);
}

static void drop_record(DLG_RCD *d) {
  DLG_RCD **link = &qar_dlg.list;
  while (*link && *link != d) link = &(*link)->next;
  if (!*link) qar_interr(ERR_DIALOG_UNLINK);
  *link = d->next;
  qmem_free(d);
  qar_dlg.open--;
}

void dlg_close(HWND hwnd) {
  DLG_RCD *d = dlg_find(hwnd);
  if (!d || !d->alive) return;
  d->alive = 0;
  WINDOW w = d->ev.dlg_win;
  if (w) w->flags |= WF_DESTROYED;
  if (d->ev.dlg_type == WT_MODAL) {
    WinDismissDlg(hwnd, 1);
  } else {
    WinDestroyWindow(hwnd);
  }
  if (w) {
    free_dialog_window(w);
    d->ev.dlg_win = nullptr;
  }
  qar_dlg.current = d;  // closing always concerns the dialog being closed
  drop_record(d);
  qar_dlg.current = nullptr;
  if (qar_dlg.echo_item && !WinIsWindow(qar_ev.hab, qar_dlg.echo_item)) qar_dlg.echo_item = 0;
}

// ---- new_dialog ------------------------------------------------------------------

// The owner: the active window when it is a toolkit window (modal dialogs
// only), else the task window's client.
static HWND choose_owner(bool modal) {
  qar_dlg.owner = qar_task_win;
  HWND owner = task_client();
  if (modal) {
    HWND act = WinQueryActiveWindow(HWND_DESKTOP, FALSE);
    WINDOW w = act ? win_find_frame(act) : nullptr;
    if (!w && act) w = win_find(act);
    if (!w && act && qar_task_win && qar_task_win->frame == act) w = qar_task_win;
    if (w && !(w->flags & WF_DESTROYED)) {
      qar_dlg.owner = w;
      owner = act;
    }
  }
  if (!owner || !WinIsWindow(qar_ev.hab, owner)) qar_interr(ERR_DIALOG_OWNER);
  return owner;
}

int16_t new_dialog(int16_t type, int16_t rid, DLG_HANDLER handler, int32_t value) {
  DlgBusy busy;
  DLG_RCD *d = (DLG_RCD *)qmem_alloc(sizeof(DLG_RCD));
  if (!d) {
    _QARERRNO = QERR_MEMORY;
    return 0;
  }
  memset(d, 0, sizeof *d);
  d->rid = rid;
  d->handler = handler;
  d->app_value = value;
  d->ev.dlg_type = type == WT_MODELESS ? WT_MODELESS : WT_MODAL;
  d->alive = 1;
  d->next = qar_dlg.list;
  qar_dlg.list = d;
  DLG_RCD *saved = qar_dlg.current;
  qar_dlg.current = d;
  qar_dlg.open++;
  bool modal = d->ev.dlg_type == WT_MODAL;
  d->owner = choose_owner(modal);

  int16_t result = 1;
  if (!modal) {
    if (rid < 0 && _NPW_DLG_TEMPLATE) qar_interr(ERR_DIALOG_MODELESS_TEMPLATE);
    HWND h = WinLoadDlg(HWND_DESKTOP, d->owner, (PFNWP)QAR_DIALOG, 0, (USHORT)rid, d);
    if (!h) {
      _QARERRNO = QERR_RESOURCE;
      if (still_open(d)) drop_record(d);
      result = 0;
    } else if (still_open(d) && d->alive) {
      d->hwnd = h;
      WinShowWindow(h, TRUE);
      if (still_open(d) && d->alive && !d->ev.dlg_win && !dlg_make_window(d)) {
        dlg_close(h);
        result = 0;
      }
    } else {
      result = 0;  // closed while it was being initialised
    }
  } else {
    if (rid < 0 && _NPW_DLG_TEMPLATE) qar_interr(ERR_DIALOG_MODAL_TEMPLATE);
    USHORT r = WinDlgBox(HWND_DESKTOP, d->owner, (PFNWP)QAR_DIALOG, 0, (USHORT)rid, d);
    if (still_open(d)) {
      // The loop ended without the engine closing the dialog (the window
      // system dismissed it, or it could not be made): the records go.
      if (d->ev.dlg_win) {
        d->alive = 0;
        free_dialog_window(d->ev.dlg_win);
        d->ev.dlg_win = nullptr;
      }
      drop_record(d);
    }
    if (r == MBID_ERROR) {
      _QARERRNO = QERR_RESOURCE;
      result = 0;
    }
  }
  qar_dlg.current = still_open(saved);
  return result;
}

int16_t dlg_callback(WINDOW dlg, int16_t id) {
  DLG_RCD *d = dlg_of_window(dlg);
  if (!d || !d->alive) qar_interr(ERR_DIALOG_CALLBACK_NOT_OPEN);
  DlgBusy busy;
  DLG_RCD *saved = qar_dlg.current;
  int16_t r = dlg_call_handler(d, id);
  qar_dlg.current = still_open(saved);
  return r;
}
