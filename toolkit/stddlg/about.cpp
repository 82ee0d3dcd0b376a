// The about box: the program's template with a Help and a Cancel button.
// Menu command 271 opens it without passing through the program.
#include <string.h>

#include "toolkit/stddlg/alert_state.h"

enum { ABOUT_HELP = 1, ABOUT_CANCEL = 2 };

// "Help", possibly after one mnemonic character ("~Help").
static bool is_help(const char *text) {
  return !strcmp(text, "Help") || (text[0] && !strcmp(text + 1, "Help"));
}

int16_t _CB_QAR_ABOUT(int16_t item_id, DLG_EVENT *dlg_ev) {
  switch (item_id) {
  case ABOUT_HELP: {
    char text[200] = "";
    HWND button = dialog_item(ABOUT_HELP);
    if (button && WinQueryWindowText(button, (SHORT)sizeof text, text) <= 0) text[0] = 0;
    if (is_help(text) && qar_cb.help) qar_cb.help();
    return 0;
  }
  case ABOUT_CANCEL: return 0;
  default: return 1;
  }
}

int16_t about_box(void) {
  DlgBusy busy;
  const APPL_RECORD *appl = qar_appl();
  int16_t rid = appl && appl->about_box_rid ? (int16_t)appl->about_box_rid : (int16_t)QAR_ABOUT_RID;
  if (new_dialog(WT_MODAL, rid, _CB_QAR_ABOUT, 0)) return 1;
  msg("Can't show about box.");
  return 0;
}

void qar_about_command(void) { about_box(); }
