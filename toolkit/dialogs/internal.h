// The dialog engine's records and state, shared by the engine, its dialog
// procedure, the item calls, the list-box calls and the standard alerts.
#ifndef QAR_DIALOGS_INTERNAL_H
#define QAR_DIALOGS_INTERNAL_H

#include "platform/pmdlg.h"
#include "toolkit/windows/internal.h"

// Nesting a dialog allows for handler calls and for its messages.
enum { DLG_MAX_DEPTH = 10 };

// One open dialog.  The part from dlg_type on is what the handler sees as
// its DLG_EVENT.
struct DLG_RCD {
  int16_t rid;
  DLG_HANDLER handler;
  int16_t call_depth;
  int16_t msg_depth;
  int32_t app_value;
  DLG_EVENT ev;  // dlg_type, dlg_win, value1, value2
  int16_t initialised;
  HWND owner;
  HWND hwnd;  // the dialog window, once loaded
  int16_t alive;
  DLG_RCD *next;
};

struct DlgEngine {
  DLG_RCD *list;     // open dialogs, newest first
  DLG_RCD *current;  // the dialog whose handler or message runs
  int16_t busy;      // engine operations (and alerts) running
  int16_t open;      // open dialogs
  HWND echo_item;    // item last changed by the toolkit itself
  WINDOW owner;      // owner chosen at the last new_dialog
  WINDOW top_modal;  // the topmost modal dialog's window
  PFNWP kept_proc;   // dialog procedure of a disabled modeless dialog
};
extern DlgEngine qar_dlg;

// The open dialog of a dialog window, or NULL.
DLG_RCD *dlg_find(HWND hwnd);
// The open dialog whose window record is w, or NULL.
DLG_RCD *dlg_of_window(WINDOW w);
// Calls the handler with id; closes the dialog on a zero answer unless id
// is 9002 or the close call 9003.  Answers the handler's answer.
int16_t dlg_call_handler(DLG_RCD *d, int16_t id);
// Makes the dialog window record of d (tag 96) and, for a modal dialog,
// disables the other windows.  false when out of memory.
bool dlg_make_window(DLG_RCD *d);
// Closes the dialog of hwnd: dismissed or destroyed, its records freed.
void dlg_close(HWND hwnd);
// The item of the current dialog, or 0; internal error err without a
// current dialog.
HWND dlg_item(int16_t id, uint16_t err);
// Gives the entry field h the focus and selects from the low word of range
// to the smaller of its high word and the text's length (an empty selection
// there when the low word lies beyond).
void dlg_select_text(HWND h, int32_t range);
// The window type of a dialog item from its class and style.
int16_t dlg_item_type(HWND item);

// Alerts and prompts: the message buffer and the busy counter of the engine.
struct DlgBusy {
  DlgBusy() { qar_dlg.busy++; }
  ~DlgBusy() { qar_dlg.busy--; }
};

#endif
