// The error alert.  It shows the formatted message in a system-modal
// message box with the error icon and OK, captioned with the application's
// name -- the form the alert takes whenever its dialog cannot be put up.
#include <stdarg.h>
#include <stdio.h>

#include "platform/pmwin.h"
#include "toolkit/core/internal.h"

int16_t error(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(qar_msg_text, sizeof qar_msg_text, fmt ? fmt : "", ap);
  va_end(ap);
  const APPL_RECORD *appl = qar_appl();
  const char *caption = appl && appl->appl_name ? appl->appl_name : qar_ev.class_name;
  WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, qar_msg_text, caption, 0,
                MB_OK | MB_ICONHAND | MB_SYSTEMMODAL);
  return 1;
}
