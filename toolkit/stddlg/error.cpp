// The error alert.  While another toolkit dialog or alert runs, a second
// modal dialog cannot be put up: the message then goes into a system-modal
// message box with the error icon and OK, captioned with the application's
// name.  The start-up's errors (before the program's initialisation has
// completed, as when no printer is installed) take the same box, the form
// every start-up failure of the toolkit has.
#include <stdio.h>

#include "toolkit/stddlg/alert_state.h"

int16_t error(const char *fmt, ...) {
  bool nested = qar_dlg.busy > 0 || !qar_ev.init_done;
  DlgBusy busy;
  va_list ap;
  va_start(ap, fmt);
  alert_format(fmt, ap);
  va_end(ap);
  if (qar_headless_alert(qar_msg_text, false)) return 1;
  if (!nested) {
    alert_run(RID_ALERT_ERROR, "OK", nullptr, nullptr);
    return 1;
  }
  const APPL_RECORD *appl = qar_appl();
  const char *caption = appl && appl->appl_name ? appl->appl_name : qar_ev.class_name;
  return (int16_t)WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, qar_msg_text, caption, 0,
                                MB_OK | MB_ICONHAND | MB_SYSTEMMODAL);
}
