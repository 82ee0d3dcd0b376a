// The item calls on the current dialog (check boxes, radio groups, texts,
// selection, enabling), the warning sound, and what the window code asks
// of the engine (closing a dialog window, items by id, modeless disabling).
#include "toolkit/dialogs/errors.h"
#include "toolkit/dialogs/internal.h"

HWND dlg_item(int16_t id, uint16_t err) {
  DLG_RCD *d = qar_dlg.current;
  if (!d || !d->alive) qar_interr(err);
  return d->hwnd ? WinWindowFromID(d->hwnd, (USHORT)id) : NULLHANDLE;
}

void check_box(int16_t id, int16_t on) {
  HWND item = dlg_item(id, ERR_DIALOG_CHECK_BOX);
  if (item) WinSendMsg(item, BM_SETCHECK, MPFROMSHORT(on ? 1 : 0), 0);
}

void check_radio_button(int16_t sel, int16_t first, int16_t last) {
  dlg_item(first, ERR_DIALOG_CHECK_RADIO);
  for (int32_t id = first; id <= last; id++) {
    HWND item = dlg_item((int16_t)id, ERR_DIALOG_CHECK_RADIO);
    if (item) WinSendMsg(item, BM_SETCHECK, MPFROMSHORT(id == sel ? 1 : 0), 0);
  }
}

char *get_item_text(int16_t id, char *buf) {
  HWND item = dlg_item(id, ERR_DIALOG_GET_TEXT);
  if (!buf) return buf;
  buf[0] = 0;
  if (item && WinQueryWindowText(item, 255, buf) <= 0) buf[0] = 0;
  return buf;
}

void set_item_text(int16_t id, const char *text) {
  HWND item = dlg_item(id, ERR_DIALOG_SET_TEXT);
  if (!item) return;
  // The notification the change raises is its echo.  It is raised during
  // the call, so the item is forgotten afterwards: a change that raised
  // none (the same text again) must not swallow the user's next one.
  qar_dlg.echo_item = item;
  WinSetWindowText(item, text ? text : "");
  qar_dlg.echo_item = 0;
}

void select_item_text(int16_t id, int32_t range) {
  HWND item = dlg_item(id, ERR_DIALOG_SELECT_TEXT);
  if (!item) return;
  qar_dlg.echo_item = item;
  dlg_select_text(item, range);
  qar_dlg.echo_item = 0;
}

void dlg_select_text(HWND h, int32_t range) {
  WinSetFocus(HWND_DESKTOP, h);
  SHORT len = WinQueryWindowTextLength(h);
  USHORT first = (USHORT)(range & 0xFFFF), last = (USHORT)((uint32_t)range >> 16);
  if (len < 0) len = 0;
  if (last > (USHORT)len) last = (USHORT)len;
  if (first > last) first = last;
  WinSendMsg(h, EM_SETSEL, MPFROM2SHORT(first, last), 0);
}

void enable_item(int16_t id, int16_t on) {
  HWND item = dlg_item(id, ERR_DIALOG_ENABLE_ITEM);
  if (!item) return;
  if (!on && WinQueryFocus(HWND_DESKTOP, FALSE) == item) {
    HWND first = WinWindowFromID(qar_dlg.current->hwnd, 1);
    if (first && first != item) WinSetFocus(HWND_DESKTOP, first);
  }
  WinEnableWindow(item, on ? TRUE : FALSE);
}

void beep(void) { WinAlarm(HWND_DESKTOP, WA_WARNING); }

// ---- What the window code needs of the engine ---------------------------------

void dialog_close(WINDOW dlg) {
  DLG_RCD *d = dlg_of_window(dlg);
  if (!d || !d->alive) return;
  DlgBusy busy;
  DLG_RCD *saved = qar_dlg.current;
  HWND hwnd = d->hwnd;
  dlg_call_handler(d, DLG_ID_CLOSE);
  if (dlg_find(hwnd) == d && d->alive) dlg_close(hwnd);
  DLG_RCD *p = qar_dlg.list;
  while (p && p != saved) p = p->next;
  qar_dlg.current = p;
}

HWND dialog_item(int16_t id) {
  DLG_RCD *d = qar_dlg.current;
  if (!d || !d->alive || !d->hwnd || id <= 0) return NULLHANDLE;
  return WinWindowFromID(d->hwnd, (USHORT)id);
}

void dialog_enable_modeless(WINDOW dlg, int16_t on) {
  if (!dlg || !dlg->hwnd) return;
  if (!on) {
    PFNWP prev = WinSubclassWindow(dlg->hwnd, (PFNWP)DLGDISABLEDPROC);
    if (prev && prev != (PFNWP)DLGDISABLEDPROC && !qar_dlg.kept_proc) qar_dlg.kept_proc = prev;
  } else if (qar_dlg.kept_proc) {
    WinSubclassWindow(dlg->hwnd, qar_dlg.kept_proc);
  }
}
