// ask and note: a question with up to three answers, and a note with OK.
#include "toolkit/stddlg/alert_state.h"
#include "toolkit/stddlg/errors.h"

int16_t ask(const char *b1, const char *b2, const char *b3, const char *fmt, ...) {
  DlgBusy busy;
  va_list ap;
  va_start(ap, fmt);
  alert_format(fmt, ap);
  va_end(ap);
  switch (alert_run(RID_ALERT_ASK, b1, b2, b3)) {
  case ALERT_BTN_TOP: return 0;
  case ALERT_BTN_BOTTOM: return 1;
  case ALERT_BTN_MIDDLE: return 2;
  default: qar_interr(ERR_STDDLG_ASK_ANSWER);
  }
}

int16_t note(const char *fmt, ...) {
  DlgBusy busy;
  va_list ap;
  va_start(ap, fmt);
  alert_format(fmt, ap);
  va_end(ap);
  alert_run(RID_ALERT_NOTE, "OK", nullptr, nullptr);
  return 1;
}
