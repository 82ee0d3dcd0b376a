/* Part of toolkit/api.h: dialogs -- the dialog engine, dialog items,
 * controls placed in windows, and list boxes. */
#ifndef QAR_API_DIALOGS_H
#define QAR_API_DIALOGS_H

#include "toolkit/api/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- The dialog engine ----------------------------------------------------
 * new_dialog runs the dialog template rid of the program's resources.  type
 * WT_MODELESS (7) shows a modeless dialog and answers 1 while it stays
 * open; any other type (the program uses WT_MODAL, 6) runs a modal dialog
 * to its end and answers 1.  0 on failure with _QARERRNO: QERR_MEMORY, or
 * QERR_RESOURCE when the template cannot be made into a dialog.
 *
 * The handler is called through the program's local_callback as
 * handler(item_id, dlg_ev):
 *   0     once before the dialog is first shown;
 *   9002  each time the dialog becomes active after that;
 *   9003  the dialog is being closed (system menu, Esc, close_window);
 *   id    a control notified (button clicked, entry field focus or text
 *         changed, list box selection or Enter, scroll bar moved).
 * A zero answer closes the dialog, except for 9002 and 9003.  The handler's
 * DLG_EVENT carries the dialog type, the dialog's WINDOW (whose app data is
 * `value`) and, for a control call, the control's two values as E_CONTROL
 * gives them. */
enum { DLG_ID_INIT = 0, DLG_ID_ACTIVATE = 9002, DLG_ID_CLOSE = 9003 };

int16_t new_dialog(int16_t type, int16_t rid, DLG_HANDLER handler, int32_t value);
/* Calls the handler of the open dialog dlg with id, as if item id had
 * notified (a zero answer closes the dialog).  Internal error 34501 when
 * dlg is no open dialog. */
int16_t dlg_callback(WINDOW dlg, int16_t id);

/* ---- Items of the current dialog (the one whose handler runs) --------------
 * Each needs a current dialog (internal errors 34508..34513). */
void check_box(int16_t id, int16_t on);
/* Checks every item first..last exactly when its id is sel. */
void check_radio_button(int16_t sel, int16_t first, int16_t last);
/* At most 254 characters and the NUL into buf (empty when the item has no
 * text); returns buf.  buf must hold 255 bytes. */
char *get_item_text(int16_t id, char *buf);
/* The item's text; the resulting change notification is not reported to
 * the handler. */
void set_item_text(int16_t id, const char *text);
/* Focus to the item and select characters LOWORD(range)..HIWORD(range),
 * the end limited to the text length; not reported to the handler. */
void select_item_text(int16_t id, int32_t range);
/* Disabling the item that has the focus first moves the focus to item 1. */
void enable_item(int16_t id, int16_t on);
/* The system's warning sound. */
void beep(void);
/* While a dialog is current, show_window((WINDOW)(intptr_t)id, v) with a
 * positive id shows or hides that item of it. */

/* ---- Controls placed in windows (new_control) ------------------------------ */
void win_check_box(WINDOW ctl, int16_t on);
/* Each of the count controls is checked exactly when it is sel (each must
 * be live: internal error 41101); answers count. */
int16_t win_check_radio_button(WINDOW sel, const WINDOW *ctls, int16_t count);
/* Focus to the entry field and select LOWORD(range)..HIWORD(range), the end
 * limited to the text length. */
void win_select_item_text(WINDOW ctl, int32_t range);

/* ---- List boxes: items of the current dialog ---------------------------------
 * _QARERRNO: QERR_MEMORY, QERR_ARGUMENT (the list box refused to clear),
 * QERR_RANGE (no such list box, or it refused the item), QERR_NOT_FOUND (no
 * such element, or no selection).  A string whose first byte is below 32
 * carries a marker that lbox_add leaves out of the list box. */
int16_t lbox_count_all(int16_t id); /* -1 on failure */
int16_t lbox_count_sel(int16_t id); /* -1 on failure */
int16_t lbox_is_sel(int16_t id, int16_t index);
int16_t lbox_get_sel_index(int16_t id); /* first selected index, -1 if none */
/* 1 and at most len - 1 characters of the first selected item. */
int16_t lbox_get_first_sel(int16_t id, char *buf, int16_t len);
/* 1 and the item's text; 0 (QERR_NOT_FOUND) past the end or for an empty text. */
int16_t lbox_get_elt(int16_t id, int16_t index, char *buf, int16_t len);
/* New lists of all items / the selected items (value = index), read until
 * the first empty item; NULL on failure. */
SLIST lbox_get_all(int16_t id);
SLIST lbox_get_sel(int16_t id);
/* Selects or deselects item index, or every item for a negative index. */
int16_t lbox_set_sel(int16_t id, int16_t index, int16_t on);
/* Inserts the string x, or every string of the SLIST x, at index (-1: at
 * the end). */
int16_t lbox_add(int16_t id, int16_t index, const void *x);
int16_t lbox_delete(int16_t id, int16_t index);
int16_t lbox_clear(int16_t id);
void lbox_suspend(int16_t id);
void lbox_resume(int16_t id);

/* ---- Procedures and data ------------------------------------------------------ */
uintptr_t QAR_DIALOG(uint32_t hwnd, uint16_t msg, uintptr_t mp1, uintptr_t mp2);
uintptr_t DLGDISABLEDPROC(uint32_t hwnd, uint16_t msg, uintptr_t mp1, uintptr_t mp2);
/* The second parameter of the last message a dialog processed. */
extern uintptr_t _NPW_LPARAM;
/* Must be NULL when a negative template id is used. */
extern void *_NPW_DLG_TEMPLATE;

#ifdef __cplusplus
}
#endif

#endif
