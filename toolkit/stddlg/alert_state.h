// The state the alert dialogs share: the three button texts and the answer.
// The message itself is formatted into the toolkit's message buffer.
#ifndef QAR_STDDLG_ALERT_STATE_H
#define QAR_STDDLG_ALERT_STATE_H

#include <stdarg.h>

#include "toolkit/dialogs/internal.h"

// Templates of the alerts and the prompt; button and text ids.
enum {
  RID_ALERT_ASK = 9051,
  RID_ALERT_ERROR = 9052,
  RID_ALERT_NOTE = 9053,
  RID_RESPONSE = 9059,
  ALERT_BTN_TOP = 1,     // first answer, default
  ALERT_BTN_MIDDLE = 2,  // third answer (also Esc)
  ALERT_BTN_BOTTOM = 4,  // second answer
  ALERT_TEXT = 5
};

struct AlertState {
  const char *button[3];  // texts of buttons 1, 4 and 2; NULL hides one
  int16_t result;         // the control id pressed, -1 while none
};
extern AlertState qar_alert;

// Formats into the toolkit's message buffer.
void alert_format(const char *fmt, va_list ap);
// Runs alert template rid with the three button texts on the formatted
// message; answers the control id pressed (internal error 34536 when the
// dialog cannot be made).
int16_t alert_run(int16_t rid, const char *b1, const char *b2, const char *b3);
// The text a button shows: "~" before it unless it has a mnemonic already
// or is OK on the top button or Cancel on the middle one.
void alert_button_text(int16_t id, const char *text, char *out, size_t size);

#endif
