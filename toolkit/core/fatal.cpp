// Internal errors, fatal messages and the last-resort alert: each shows a
// window-system message box and ends the process with status 1.
#include <stdarg.h>
#include <stdio.h>

#include "platform/pmdos.h"
#include "toolkit/print/internal.h"
#include "toolkit/windows/internal.h"

char qar_msg_text[512];
static char first_format[256];  // the first fatal's format, for the recursion report

void qar_exit(USHORT status) { DosExit(EXIT_PROCESS, status); }

void qar_interr(uint16_t number) {
  fatal("Internal QAR Error: %u-%lu", (unsigned)number, (unsigned long)QAR_BUILD_ID);
}

void fatal(const char *fmt, ...) {
  if (!fmt) fmt = "";
  if (qar_ev.in_fatal) {
    // A fatal error while the first one's box is up: no second box.
    dbg("Recursive call to fatal: %s", fmt);
    dbg("Original message: %s", first_format);
    for (int i = 0; i < 6; i++) WinAlarm(HWND_DESKTOP, WA_WARNING);
    qar_exit(1);
  }
  qar_ev.in_fatal = 1;
  snprintf(first_format, sizeof first_format, "%s", fmt);
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(qar_msg_text, sizeof qar_msg_text, fmt, ap);
  va_end(ap);
  dbg("fatal called -- %s", qar_msg_text);
  dbg(nullptr);
  // The windows, the pointer and the fonts belong to the main thread: an
  // error raised on the print thread leaves them to it (the layer writes
  // the box's text to the debug output there) and only ends the process.
  // A headless run hands the text to its sink instead of a box.
  const bool main_thread = qar_on_main_thread();
  if (!qar_headless_alert(qar_msg_text, true)) {
    HWND owner = main_thread ? WinQueryFocus(HWND_DESKTOP, FALSE) : 0;
    WinMessageBox(HWND_DESKTOP, owner ? owner : HWND_DESKTOP, qar_msg_text, "System Error", 0,
                  MB_OK | MB_ICONHAND | MB_SYSTEMMODAL);
  }
  if (main_thread) qar_pointer_unhide();
  qar_ev.in_fatal = 0;
  if (main_thread) qar_font_cache_release();
  qar_exit(1);
}

int16_t msg(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  if (fmt) {
    vsnprintf(qar_msg_text, sizeof qar_msg_text, fmt, ap);
  } else {
    qar_msg_text[0] = '\0';
  }
  va_end(ap);
  if (qar_headless_alert(qar_msg_text, false)) return MBID_OK;
  USHORT answer =
      WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, qar_msg_text, "Alert (Cancel exits program)", 0,
                    MB_OKCANCEL | MB_ICONEXCLAMATION);
  if (answer == MBID_CANCEL) {
    qar_pointer_unhide();
    qar_font_cache_release();
    qar_exit(1);
  }
  return (int16_t)answer;
}
