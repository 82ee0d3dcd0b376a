// The alert dialog behind ask, error and note: its handler fills the
// buttons and the message and records which button ended it.
#include <stdio.h>
#include <string.h>

#include "toolkit/stddlg/alert_state.h"
#include "toolkit/stddlg/errors.h"

AlertState qar_alert;

void alert_format(const char *fmt, va_list ap) {
  vsnprintf(qar_msg_text, sizeof qar_msg_text, fmt ? fmt : "", ap);
}

void alert_button_text(int16_t id, const char *text, char *out, size_t size) {
  bool plain = text[0] == '~' || text[0] == '&' || (id == ALERT_BTN_TOP && !strcmp(text, "OK")) ||
               (id == ALERT_BTN_MIDDLE && !strcmp(text, "Cancel"));
  snprintf(out, size, plain ? "%s" : "~%s", text);
}

// Button ids in the order of the three texts.
static const int16_t alert_buttons[3] = {ALERT_BTN_TOP, ALERT_BTN_BOTTOM, ALERT_BTN_MIDDLE};

int16_t _CB_QAR_ALERT(int16_t item_id, DLG_EVENT *dlg_ev) {
  switch (item_id) {
  case DLG_ID_INIT:
    qar_alert.result = -1;
    for (int i = 0; i < 3; i++) {
      int16_t id = alert_buttons[i];
      const char *text = qar_alert.button[i];
      if (!text) {
        HWND item = dialog_item(id);
        if (item) WinShowWindow(item, FALSE);
        continue;
      }
      char shown[256];
      alert_button_text(id, text, shown, sizeof shown);
      set_item_text(id, shown);
    }
    set_item_text(ALERT_TEXT, qar_msg_text);
    return 1;
  case ALERT_BTN_TOP:
  case ALERT_BTN_MIDDLE:
  case ALERT_BTN_BOTTOM: qar_alert.result = item_id; return 0;
  case DLG_ID_CLOSE: qar_alert.result = ALERT_BTN_MIDDLE; return 1;
  default: return 1;
  }
}

int16_t alert_run(int16_t rid, const char *b1, const char *b2, const char *b3) {
  DlgBusy busy;
  qar_alert.button[0] = b1;
  qar_alert.button[1] = b2;
  qar_alert.button[2] = b3;
  qar_alert.result = -1;
  // Headless: the first answer, as Enter on the default button gives.
  if (qar_headless_alert(qar_msg_text, false)) return ALERT_BTN_TOP;
  if (!new_dialog(WT_MODAL, rid, _CB_QAR_ALERT, 0)) qar_interr(ERR_STDDLG_ALERT_DIALOG);
  return qar_alert.result;
}
