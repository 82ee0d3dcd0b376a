// Queries and setters on windows: client rectangle, types, parent, the
// sorted window list, the front window, showing and enabling.
#include "toolkit/windows/errors.h"
#include "toolkit/windows/internal.h"

// Answers questions about windows from their records and the window system, and changes focus,
// order, visibility and enabling. Calls that need a valid window stop with an internal error on a
// bad one, while the dialog type and front window queries fall back to a neutral answer. Focus
// goes to the client window, but titles, order and visibility belong to the frame.
RECT *get_client_rect(WINDOW win, RECT *rect) {
  win_require_valid(win, ERR_WINDOW_NO_HWND);
  if (!rect) return rect;
  // A print window has no screen window; its size comes from the record's height and the device's
  // width.
  if (!win->hwnd && win->type != WT_PRINT) qar_interr(ERR_WINDOW_NO_HWND);
  *rect = RECT{0, 0, win_height(win), win_width(win)};
  return rect;
}

int16_t get_window_type(WINDOW win) {
  if (!win) return WT_TASK;
  win_require_valid(win, ERR_WINDOW_NO_HWND);
  return win->type;
}

int16_t get_dlg_type(WINDOW win) {
  // Membership is tested first because the tag of a record that is no longer listed must not be
  // read.
  if (win && win_in_list(win) && win->tag == TAG_DIALOG &&
      (win->type == WT_MODAL || win->type == WT_MODELESS))
    return win->type;
  return WT_TASK;
}

WINDOW get_parent(WINDOW win) {
  if (!win) return nullptr;
  win_require_valid(win, ERR_WINDOW_NO_HWND);
  return win_parent(win);
}

SLIST list_windows(void) {
  SLIST list = slist_new();
  if (!list) return nullptr;
  char title[200];
  for (WINDOW w = qar_win_list; w; w = w->next) {
    // A record marked WF_DESTROYED can still be linked, so it is passed over here.
    if (win_is_control(w) || w->type == WT_PRINT || (w->flags & WF_DESTROYED) || !w->frame)
      continue;
    title[0] = 0;
    // A window whose title is empty or can't be read is still listed, under an empty string.
    if (WinQueryWindowText(w->frame, (SHORT)sizeof title, title) <= 0) title[0] = 0;
    if (!slist_add_sorted(list, title, (SLIST_VALUE)w, 0, 0)) {
      slist_dispose(list);
      _QARERRNO = QERR_MEMORY;
      return nullptr;
    }
  }
  return list;
}

WINDOW get_front_window(void) {
  HWND focus = WinQueryFocus(HWND_DESKTOP, FALSE);
  if (!focus) return nullptr;
  WINDOW w = win_find(focus);
  // The focus may sit on the client window or on the frame, so both handles are tried.
  if (!w) w = win_find_frame(focus);
  if (!w || w->tag == TAG_DIALOG) return nullptr;
  if (win_is_control(w)) {
    WINDOW p = win_parent(w);
    // A focused control answers for its parent, but a control inside a dialog gives null, as the
    // dialog itself does.
    return p && p->tag != TAG_DIALOG ? p : nullptr;
  }
  return w;
}

void set_front_window(WINDOW win) {
  win_require_valid(win, ERR_WINDOW_NO_HWND);
  if (!win->hwnd) qar_interr(ERR_WINDOW_NO_HWND);
  WinSetFocus(HWND_DESKTOP, win->hwnd);
  WinSetWindowPos(win->frame, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);
}

void show_window(WINDOW win, int16_t visible) {
  // The list search only compares pointers, so a small integer passed as win can be tested without
  // being dereferenced.
  if (!win_in_list(win)) {
    // Not a window: a dialog item id of the current dialog.
    HWND item = dialog_item((int16_t)(intptr_t)win);
    if (!item) qar_interr(ERR_WINDOW_NO_HWND);
    WinShowWindow(item, visible ? TRUE : FALSE);
    return;
  }
  win_require_valid(win, ERR_WINDOW_NO_HWND);
  if (!win->frame) qar_interr(ERR_WINDOW_NO_HWND);
  WinShowWindow(win->frame, visible ? TRUE : FALSE);
}

void enable_window(WINDOW win, int16_t enabled) {
  win_require_valid(win, ERR_WINDOW_NO_HWND);
  if (!win->frame) qar_interr(ERR_WINDOW_NO_HWND);
  if (win->tag == TAG_DIALOG && win->type == WT_MODELESS) dialog_enable_modeless(win, enabled);
  WinEnableWindow(win->frame, enabled ? TRUE : FALSE);
}
