// QAR_DIALOG, the one dialog procedure of every toolkit dialog, and
// DLGDISABLEDPROC, which stands in for it while a modeless dialog is
// disabled.
#include <string.h>

#include "toolkit/core/control_notify.h"
#include "toolkit/dialogs/errors.h"
#include "toolkit/dialogs/internal.h"

int16_t dlg_item_type(HWND item) {
  char cls[32];
  if (WinQueryClassName(item, (SHORT)sizeof cls, cls) <= 0) return -1;
  ULONG style = WinQueryWindowULong(item, QWL_STYLE);
  if (!strcmp(cls, WC_BUTTON)) {
    switch (style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX: return CT_CHECK_BOX;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return CT_RADIO_BUTTON;
    default: return CT_PUSH_BUTTON;
    }
  }
  if (!strcmp(cls, WC_ENTRYFIELD)) return CT_EDIT;
  if (!strcmp(cls, WC_LISTBOX)) return CT_LIST_BOX;
  if (!strcmp(cls, WC_STATIC)) return CT_TEXT;
  if (!strcmp(cls, WC_SCROLLBAR)) return (style & SBS_VERT) ? CT_VSCROLL : CT_HSCROLL;
  return -1;
}

// Default dialog processing.
static MRESULT def_dlg(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

static bool is_button(int16_t type) {
  return type == CT_PUSH_BUTTON || type == CT_RADIO_BUTTON || type == CT_CHECK_BOX;
}

// Entry fields of a dialog take at most 256 characters.
static void limit_entry_fields(HWND dlg) {
  HENUM e = WinBeginEnumWindows(dlg);
  for (HWND h; (h = WinGetNextWindow(e)) != NULLHANDLE;)
    if (dlg_item_type(h) == CT_EDIT) WinSendMsg(h, EM_SETTEXTLIMIT, MPFROMSHORT(256), 0);
  WinEndEnumWindows(e);
}

static MRESULT on_init(DLG_RCD *d, HWND hwnd) {
  d->hwnd = hwnd;
  if (!d->ev.dlg_win && !dlg_make_window(d)) {
    dlg_close(hwnd);
    return FALSE;
  }
  limit_entry_fields(hwnd);
  d->ev.dlg_win->app_data = d->app_value;
  d->initialised = 1;
  HWND focus = WinQueryFocus(HWND_DESKTOP, FALSE);
  dlg_call_handler(d, DLG_ID_INIT);
  return WinQueryFocus(HWND_DESKTOP, FALSE) != focus ? TRUE : FALSE;
}

static MRESULT on_activate(DLG_RCD *d, HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (!d->initialised) {
    d->initialised = 1;
    if (!dlg_call_handler(d, DLG_ID_INIT)) return 0;
  }
  dlg_call_handler(d, DLG_ID_ACTIVATE);
  return def_dlg(hwnd, msg, mp1, mp2);
}

// A button click or a control notification: the handler hears of it unless
// it is the echo of the toolkit's own change to that item.
static MRESULT on_control(DLG_RCD *d, HWND hwnd, USHORT id, USHORT notify, USHORT msg, MPARAM mp1,
                          MPARAM mp2) {
  HWND item = WinWindowFromID(hwnd, id);
  if (!item) return def_dlg(hwnd, msg, mp1, mp2);
  int16_t type = dlg_item_type(item);
  int16_t v1, v2;
  if (!control_notify_fields(type, notify, &v1, &v2)) return def_dlg(hwnd, msg, mp1, mp2);
  if (item == qar_dlg.echo_item && !is_button(type)) {
    qar_dlg.echo_item = 0;
    return def_dlg(hwnd, msg, mp1, mp2);
  }
  qar_dlg.echo_item = 0;
  d->ev.value1 = v1;
  d->ev.value2 = v2;
  dlg_call_handler(d, (int16_t)id);
  return TRUE;
}

static MRESULT on_scroll(DLG_RCD *d, MPARAM mp1, MPARAM mp2) {
  USHORT id = SHORT1FROMMP(mp1);
  int16_t what = qar_scroll_code(SHORT2FROMMP(mp2));
  d->ev.value1 = what;
  d->ev.value2 = (what == SC_THUMB || what == SC_THUMBTRACK) ? (int16_t)SHORT1FROMMP(mp2) : 0;
  if (what > 0) dlg_call_handler(d, (int16_t)id);
  return 0;
}

// The user (system menu, Esc) or the program asked to close the dialog.
static MRESULT on_close(DLG_RCD *d, HWND hwnd) {
  dlg_call_handler(d, DLG_ID_CLOSE);
  if (dlg_find(hwnd) == d && d->alive) dlg_close(hwnd);
  return TRUE;
}

static MRESULT dialog_message(DLG_RCD *d, HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
  case WM_INITDLG: return on_init(d, hwnd);
  case WM_ACTIVATE:
    if (mp1) return on_activate(d, hwnd, msg, mp1, mp2);
    break;
  case WM_COMMAND:
    // Push buttons report here; any other command (Esc, the system menu's
    // Close) is a close request.
    if (SHORT1FROMMP(mp2) == CMDSRC_PUSHBUTTON)
      return on_control(d, hwnd, SHORT1FROMMP(mp1), BN_CLICKED, msg, mp1, mp2);
    return on_close(d, hwnd);
  case WM_CONTROL: return on_control(d, hwnd, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1), msg, mp1, mp2);
  case WM_VSCROLL:
  case WM_HSCROLL: return on_scroll(d, mp1, mp2);
  case WM_CLOSE: return on_close(d, hwnd);
  case WM_CHAR:
    if (!WinIsWindowEnabled(hwnd)) return TRUE;
    break;
  default: break;
  }
  return def_dlg(hwnd, msg, mp1, mp2);
}

// Focus must not move into a window the modal dialog disabled.
static bool focus_to_disabled(USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (msg != WM_SETFOCUS || SHORT1FROMMP(mp2) != 0 || !mp1) return false;
  WINDOW w = win_find((HWND)mp1);
  if (!w) w = win_find_frame((HWND)mp1);
  return w && w->frame && !WinIsWindowEnabled(w->frame);
}

uintptr_t QAR_DIALOG(uint32_t hwnd, uint16_t msg, uintptr_t mp1, uintptr_t mp2) {
  if (qar_ev.in_fatal || focus_to_disabled(msg, mp1, mp2)) return 0;
  DLG_RCD *saved = qar_dlg.current;
  DLG_RCD *d;
  if (msg == WM_INITDLG) {
    // new_dialog hands its record over; any other creator's dialog is the
    // current one's.
    DLG_RCD *p = qar_dlg.list;
    while (p && p != (DLG_RCD *)mp2) p = p->next;
    d = p ? p : qar_dlg.current;
    if (!hwnd) qar_interr(ERR_DIALOG_INIT_NO_HWND);
  } else {
    d = dlg_find(hwnd);
    if (!d || !d->alive) return def_dlg(hwnd, msg, mp1, mp2);
  }
  qar_dlg.current = d;
  if (!d) qar_interr(ERR_DIALOG_NO_RECORD);
  if (++d->msg_depth > DLG_MAX_DEPTH) qar_interr(ERR_DIALOG_MSG_DEPTH);
  DlgBusy busy;

  MRESULT r;
  QAR_MSG m{hwnd, msg, mp1, mp2};
  if (qar_cb.event_hook && !qar_cb.event_hook(d->rid, d->ev.dlg_type == WT_MODAL ? 1 : 0, &m)) {
    r = def_dlg(hwnd, msg, mp1, mp2);
  } else {
    _NPW_LPARAM = m.mp2;
    r = dialog_message(d, (HWND)m.hwnd, m.msg, m.mp1, m.mp2);
  }

  bool open = false;
  for (DLG_RCD *p = qar_dlg.list; p; p = p->next) open |= p == d;
  if (open && qar_dlg.current == d) d->msg_depth--;
  open = false;
  for (DLG_RCD *p = qar_dlg.list; p; p = p->next) open |= p == saved;
  qar_dlg.current = open ? saved : nullptr;
  return r;
}

uintptr_t DLGDISABLEDPROC(uint32_t hwnd, uint16_t msg, uintptr_t mp1, uintptr_t mp2) {
  if (msg == WM_SETFOCUS) return 0;
  if (!qar_dlg.kept_proc) qar_interr(ERR_DIALOG_NO_KEPT_PROC);
  return qar_dlg.kept_proc(hwnd, msg, mp1, mp2);
}
