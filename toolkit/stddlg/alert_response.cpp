// get_str_response: a one-line text prompt with OK and Cancel.
#include <string.h>

#include "toolkit/stddlg/alert_state.h"
#include "toolkit/stddlg/errors.h"

enum { RESPONSE_OK = 1, RESPONSE_CANCEL = 2, RESPONSE_PROMPT = 4, RESPONSE_FIELD = 5 };
// The answer is read through a block of this size.
enum { RESPONSE_READ = 300 };

static struct {
  const char *prompt;
  char *buf;
  int16_t size;
  char *result;
} response;

// The field's text, at most size - 1 characters, into the caller's buffer.
static void take_answer(void) {
  char *tmp = (char *)qmem_alloc(RESPONSE_READ);
  if (!tmp) {
    _QARERRNO = QERR_MEMORY;
    return;
  }
  tmp[0] = 0;
  HWND field = dialog_item(RESPONSE_FIELD);
  if (field && WinQueryWindowText(field, RESPONSE_READ, tmp) <= 0) tmp[0] = 0;
  size_t n = strlen(tmp);
  if (n > (size_t)(response.size - 1)) n = (size_t)(response.size - 1);
  memcpy(response.buf, tmp, n);
  response.buf[n] = 0;
  qmem_free(tmp);
  response.result = response.buf;
}

int16_t _CB_QAR_RESPONSE(int16_t item_id, DLG_EVENT *dlg_ev) {
  switch (item_id) {
  case DLG_ID_INIT:
    response.result = nullptr;
    set_item_text(RESPONSE_PROMPT, response.prompt ? response.prompt : "");
    set_item_text(RESPONSE_FIELD, response.buf);
    select_item_text(RESPONSE_FIELD, (int32_t)0x7FFF0000);
    return 1;
  case RESPONSE_OK: take_answer(); return 0;
  case RESPONSE_CANCEL: response.result = nullptr; return 0;
  case DLG_ID_CLOSE: response.result = nullptr; return 1;
  default: return 1;
  }
}

char *get_str_response(const char *prompt, char *buf, int16_t size) {
  if (!buf || size <= 0) {
    _QARERRNO = QERR_ARGUMENT;
    return nullptr;
  }
  DlgBusy busy;
  response.prompt = prompt;
  response.buf = buf;
  response.size = size;
  response.result = nullptr;
  buf[size - 1] = 0;  // the default answer is read within the buffer
  if (!new_dialog(WT_MODAL, RID_RESPONSE, _CB_QAR_RESPONSE, 0))
    qar_interr(ERR_STDDLG_RESPONSE_DIALOG);
  return response.result;
}
