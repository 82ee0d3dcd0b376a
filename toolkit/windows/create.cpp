// Window creation: the common routine behind the task window,
// new_window, new_child_window and new_control, and the reuse of the task
// frame once the standard window was closed.
#include <string.h>

#include "toolkit/windows/errors.h"
#include "toolkit/windows/internal.h"

// Frame-creation flags of a window type; 0 for types that are never framed
// here.  The task window is a document with the application's decorations.
static ULONG frame_flags(int16_t type, bool task, int16_t size, int16_t vscroll, int16_t hscroll,
                         int16_t close) {
  ULONG fl = 0;
  switch (type) {
  case WT_DOCUMENT:
    fl = FCF_TITLEBAR;
    if (task)
      fl |= FCF_SYSMENU | FCF_MENU | FCF_MINMAX | FCF_SIZEBORDER | FCF_ICON | FCF_ACCELTABLE |
            FCF_TASKLIST | FCF_SHELLPOSITION;
    else
      fl |= (size ? FCF_SIZEBORDER | FCF_MAXBUTTON : FCF_BORDER) | (close ? FCF_SYSMENU : 0);
    break;
  case WT_BORDERED: fl = FCF_BORDER; break;
  // Returns before the scroll bar flags are added, so a dialog frame has no scroll bars even when
  // the caller asks for them.
  case WT_DIALOG_FRAME: return FCF_DLGBORDER;
  case WT_BORDERLESS: fl = FCF_NOBORDER; break;
  default: return 0;
  }
  if (vscroll) fl |= FCF_VERTSCROLL;
  if (hscroll) fl |= FCF_HORZSCROLL;
  return fl;
}

// A new record on the list, remembered as the one under construction.
static WINDOW record_new(int16_t type, int16_t size, int16_t vscroll, int16_t hscroll,
                         int32_t app_data) {
  WINDOW w = (WINDOW)qmem_alloc(sizeof(WINDOW_RCD));
  if (!w) qar_interr(ERR_WINDOW_NO_MEMORY);
  // The zeroed hwnd is what later tells win_attach_building that this record still waits for its
  // client window.
  memset(w, 0, sizeof *w);
  w->height = -1;
  // win_is_live accepts this tag, so messages that arrive while the window is being created
  // already find a usable record.
  w->tag = TAG_BUILDING;
  w->size_flag = size;
  w->vscroll_flag = vscroll;
  w->hscroll_flag = hscroll;
  w->type = type;
  w->app_data = app_data;
  w->clip = RECT{0, 0, QAR_CLIP_ALL, QAR_CLIP_ALL};
  get_normal_ctools(&w->tools);
  win_list_push(w);
  qar_win_building = w;
  return w;
}

// Pending bits collected while under construction are delivered by the
// next round of pending notifications.
static void finish_building(WINDOW w) {
  // Cleared only if it still names this record, so that another record under construction is not
  // forgotten.
  if (qar_win_building == w) qar_win_building = nullptr;
  if (w->flags & WF_PENDING_MASK) qar_ev.pending = true;
}

// Runs from the client's creation message, before WinCreateStdWindow has returned any handle, so
// the record already has its presentation space when further messages come. create_window calls it
// itself if that message did not attach the record; once hwnd is set, a further call does nothing.
void win_attach_building(HWND hwnd) {
  WINDOW w = qar_win_building;
  if (!w || w->hwnd) return;
  w->hwnd = hwnd;
  w->frame = WinQueryWindow(hwnd, QW_PARENT, FALSE);
  w->ps = wps_create(hwnd);
  if (w->frame) {
    HWND sb = WinWindowFromID(w->frame, FID_VERTSCROLL);
    if (sb) WinSendMsg(sb, SBM_SETPOS, 0, 0);
    sb = WinWindowFromID(w->frame, FID_HORZSCROLL);
    if (sb) WinSendMsg(sb, SBM_SETPOS, 0, 0);
  }
}

// The control's platform window: class and style by type.
static HWND create_control(WINDOW w, WINDOW parent, const RECT *rc, const char *title,
                           int16_t visible, int16_t id);

// Common path of all creation: settle type and parent, allocate the record, then branch. A print
// window ends as a bare record, a control gets one platform window, and the rest get a frame with
// a client. The record stays tagged as building until its handles are stored.
static WINDOW create_window(const RECT *rect, const char *title, int16_t type, int16_t size,
                            int16_t vscroll, int16_t hscroll, int16_t close, WINDOW parent,
                            int32_t app_data, int16_t visible, int16_t enabled, int16_t id) {
  bool task = false;
  // Whatever type is asked for, the first window that is not a print window becomes the task
  // window, a document.
  if (!qar_task_win) {
    if (type != WT_PRINT) {
      type = WT_DOCUMENT;
      task = true;
    }
  } else if (type == WT_TASK) {
    type = WT_DOCUMENT;
  }
  // Only bordered, dialog-frame and borderless windows and controls may name a parent; a document
  // with one raises an internal error. Child windows lose their title, while controls keep theirs
  // as their text.
  if (parent) {
    bool allowed = type == WT_BORDERED || type == WT_DIALOG_FRAME || type == WT_BORDERLESS ||
                   type >= CT_PUSH_BUTTON;
    if (!allowed) qar_interr(ERR_WINDOW_PARENT_TYPE);
    win_require_valid(parent, ERR_WINDOW_PARENT_TYPE);
    size = close = 0;
    if (type < CT_PUSH_BUTTON) title = "";
  } else {
    // Still null while the task window itself is being made, which is why the parent handle below
    // tests qar_task_win first.
    parent = qar_task_win;
  }
  bool control = type >= CT_PUSH_BUTTON && type <= CT_EDIT;
  ULONG fcf = 0;
  if (!control && type != WT_PRINT) {
    fcf = frame_flags(type, task, size, vscroll, hscroll, close);
    if (!fcf || type > CT_EDIT) qar_interr(ERR_WINDOW_BAD_TYPE);
  }
  WINDOW w = record_new(type, size, vscroll, hscroll, app_data);

  // No handle, presentation space or change of current window here; new_image_window adds its own
  // drawing state to such a record afterwards.
  if (type == WT_PRINT) {
    w->tag = TAG_LIVE;
    finish_building(w);
    return w;
  }
  if (control) {
    HWND h = create_control(w, parent, rect, title, visible, id);
    // A control has no separate frame, so both fields hold the same handle.
    w->hwnd = w->frame = h;
    w->tag = TAG_LIVE;
    finish_building(w);
    return w;
  }

  HWND parent_hwnd = (!qar_task_win || _NPW_POPUP) ? HWND_DESKTOP : parent->hwnd;
  const char *text = task ? "" : decorate_title(title);
  ULONG style = 0;
  // A document is created hidden because it is moved to its rectangle first and shown afterwards;
  // the task window and the other types may be visible from the start.
  if (visible && (task || type != WT_DOCUMENT)) style |= WS_VISIBLE;
  if (!enabled) style |= WS_DISABLED;
  HWND client = NULLHANDLE;
  HWND frame = WinCreateStdWindow(parent_hwnd, style, &fcf, qar_ev.class_name, text, 0, 0,
                                  QAR_FRAME_RID, &client);
  if (!frame || !client) {
    qar_pmerror();
    qar_interr(task ? ERR_WINDOW_TASK_CREATE : ERR_WINDOW_CREATE);
  }
  if (!w->hwnd) win_attach_building(client);
  w->hwnd = client;
  w->frame = frame;
  if (_NPW_POPUP && qar_task_win) WinSetOwner(frame, parent->hwnd);
  if (task) {
    if (!WinWindowFromID(frame, FID_MENU)) qar_interr(ERR_WINDOW_TASK_MENU);
    // Set only after the frame and its menu exist, because the tests above take a null
    // qar_task_win to mean that this is the first window.
    qar_task_win = w;
  } else {
    PFNWP old = WinSubclassWindow(frame, (PFNWP)DOCFRAMEWNDPROC);
    if (!qar_frame_proc) qar_frame_proc = old;
  }
  // The task window keeps the position the shell gave it; its rectangle is null.
  if (!task) {
    move_window(w, rect);
    if (visible) WinShowWindow(frame, TRUE);
  }
  // The focus goes to the client once its frame is shown: a hidden window
  // cannot hold it.
  if (visible && enabled) WinSetFocus(HWND_DESKTOP, client);
  // Checked before the tag changes: messages handled during creation may have closed the window,
  // and its record would then be off the list.
  if (!win_is_live(w)) qar_interr(ERR_WINDOW_CREATED_NOT_LIVE);
  w->tag = TAG_LIVE;
  finish_building(w);
  set_cur_window(w);
  clip_apply(w);
  return w;
}

// The first window is the task window: a frame with the menu bar that
// hosts the documents.
WINDOW win_create_task(int16_t type, int16_t size, int16_t vscroll, int16_t hscroll,
                       int16_t close) {
  return create_window(nullptr, "", type, size, vscroll, hscroll, close, nullptr, 0, 1, 1, 0);
}

// Closing _STD_WIN left the task frame free: the next top-level document
// takes it over instead of getting a frame of its own.
static WINDOW reuse_task_frame(const char *title, int16_t vscroll, int16_t hscroll,
                               int32_t app_data) {
  // The record was retired and unlinked by win_free_record, but its handles and presentation space
  // were kept, so it only has to be reset and listed again.
  WINDOW t = qar_task_win;
  if (!t) qar_interr(ERR_WINDOW_REUSE_NO_TASK);
  if (_STD_WIN) qar_interr(ERR_WINDOW_REUSE_STD_WIN);
  // The frame's scroll bars were fixed when it was created, so the request must match them. Only
  // zero against nonzero counts: 1 and 5 agree.
  if ((vscroll != 0) != (t->vscroll_flag != 0) || (hscroll != 0) != (t->hscroll_flag != 0))
    qar_interr(ERR_WINDOW_REUSE_SCROLL_FLAGS);
  qar_task_frame_free = false;
  t->tag = TAG_LIVE;
  t->type = WT_DOCUMENT;
  // Also drops WF_DESTROYED, which close_window set on this record.
  t->flags = 0;
  t->height = -1;
  if (!win_in_list(t)) win_list_push(t);
  _STD_WIN = t;
  t->app_data = app_data;
  WinSetWindowText(t->frame, decorate_title(title));
  HWND sb = WinWindowFromID(t->frame, FID_VERTSCROLL);
  if (sb) WinSendMsg(sb, SBM_SETPOS, 0, 0);
  sb = WinWindowFromID(t->frame, FID_HORZSCROLL);
  if (sb) WinSendMsg(sb, SBM_SETPOS, 0, 0);
  WinInvalidateRect(t->hwnd, nullptr, FALSE);
  return t;
}

WINDOW new_child_window(const RECT *rect, const char *title, int16_t type, int16_t size,
                        int16_t vscroll, int16_t hscroll, int16_t close, WINDOW parent,
                        int32_t app_data, int16_t reserved1, int16_t reserved2, int16_t reserved3,
                        int16_t visible, int16_t enabled) {
  // Equal edges pass, so an empty rectangle is allowed, and a null one skips the test.
  if (rect && (rect->bottom < rect->top || rect->right < rect->left))
    qar_interr(ERR_WINDOW_RECT_ORDER);
  if (type == WT_DOCUMENT && !parent && qar_task_frame_free)
    return reuse_task_frame(title, vscroll, hscroll, app_data);
  WINDOW w = create_window(rect, title, type, size, vscroll, hscroll, close, parent, app_data,
                           visible, enabled, 0);
  // If the new window is in front but the focus went elsewhere, activation is posted rather than
  // sent, so it is handled after the caller has received the window.
  if (w && w->hwnd && visible && enabled && get_front_window() == w &&
      WinQueryFocus(HWND_DESKTOP, FALSE) != w->hwnd)
    WinPostMsg(w->hwnd, QAR_WM_ACTIVATE, 0, 0);
  return w;
}

// A top-level window, visible and enabled, with an application value of 0.
WINDOW new_window(const RECT *rect, const char *title, int16_t type, int16_t size, int16_t vscroll,
                  int16_t hscroll, int16_t close) {
  return new_child_window(rect, title, type, size, vscroll, hscroll, close, nullptr, 0, 0, 0, 0, 1,
                          1);
}

WINDOW new_control(const RECT *rect, const char *title, int16_t type, WINDOW parent,
                   int16_t visible, int16_t id, int32_t app_data) {
  if (!parent) qar_interr(ERR_WINDOW_CONTROL_NO_PARENT);
  if (type < CT_PUSH_BUTTON || type > CT_EDIT)
    qar_interr(type > CT_EDIT ? ERR_WINDOW_CONTROL_TYPE_HIGH : ERR_WINDOW_CONTROL_TYPE_LOW);
  if (rect && (rect->bottom < rect->top || rect->right < rect->left))
    qar_interr(ERR_WINDOW_RECT_ORDER);
  return create_window(rect, title, type, 0, 0, 0, 0, parent, app_data, visible, 1, id);
}

#include "toolkit/windows/control_class.h"

static HWND create_control(WINDOW w, WINDOW parent, const RECT *rc, const char *title,
                           int16_t visible, int16_t id) {
  RECT r = rc ? *rc : RECT{0, 0, 0, 0};
  int16_t type = w->type;
  // A scroll bar given no thickness takes the system's: with left and right both 200 and a system
  // width of 16, right becomes 216.
  if (type == CT_VSCROLL && r.right == r.left)
    r.right = (int16_t)(r.left + WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL));
  if (type == CT_HSCROLL && r.bottom == r.top)
    r.bottom = (int16_t)(r.top + WinQuerySysValue(HWND_DESKTOP, SV_CYHSCROLL));
  const ControlClass *cc = control_class(type);
  ULONG style = cc->style | WS_TABSTOP | (visible ? WS_VISIBLE : 0);
  int16_t ph = win_height(parent);
  // The platform wants the lower left corner measured from the parent's bottom. In a parent 300
  // high, top 100 and bottom 120 give y 180 and height 20.
  HWND h =
      WinCreateWindow(parent->hwnd, cc->cls, title ? title : "", style, r.left,
                      (SHORT)(ph - r.bottom), (SHORT)(r.right - r.left), (SHORT)(r.bottom - r.top),
                      parent->hwnd, HWND_TOP, (USHORT)id, nullptr, nullptr);
  if (!h) {
    qar_pmerror();
    qar_interr(ERR_WINDOW_CONTROL_CREATE);
  }
  control_after_create(type, h);
  // The replaced procedure is kept per control type, not per control, so CONTROLWNDPROC can look
  // it up through qar_control_class_proc.
  qar_set_control_class_proc(type, WinSubclassWindow(h, (PFNWP)CONTROLWNDPROC));
  return h;
}
