// The abort dialog 9055 (QAR_ABORTDLGPROC), the status texts the print
// thread posts to it, and what it shows on the main thread for the print
// thread: the print-to-file prompt, "Cannot print." and "Printing Error".
// No dialog is ever made on the print thread.
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "platform/pmdlg.h"
#include "toolkit/core/internal.h"
#include "toolkit/print/internal.h"

#define PRINT_TO_FILE_PROMPT "Print driver is not assigned to a port.\nPrint to file:"

enum : USHORT { ITEM_NAME = 4, ITEM_STATUS = 5 };
enum { REQUEST_POLL_MS = 100 };

void (*qar_print_band_hook)(void);
void (*qar_print_status_hook)(const char *text);

// The one status buffer, and the lock that keeps its writer (the print
// thread) and its reader (the dialog) apart.
static char status_buf[64];
static std::mutex status_lock;

// What the print thread asks the dialog to show.
enum : int16_t { REQUEST_FILE = 1, REQUEST_CANNOT_PRINT = 2 };
struct PrintRequest {
  int16_t kind;
  char *file;  // REQUEST_FILE: the default in, the answer out
  int16_t size;
  int16_t answer;  // REQUEST_FILE: 1 answered, 0 cancelled
  HSYSSEM answered;
};

void qar_print_status(const char *fmt, ...) {
  char text[sizeof status_buf];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(text, sizeof text, fmt, ap);
  va_end(ap);
  if (qar_print_status_hook) qar_print_status_hook(text);
  {
    std::lock_guard<std::mutex> guard(status_lock);
    memcpy(status_buf, text, sizeof status_buf);
  }
  if (HWND dlg = qar_print.dialog.load()) WinPostMsg(dlg, PRINT_WM_STATUS, MPFROMP(status_buf), 0);
}

// The last component of the document's name, after the last "\" or ":".
static const char *shown_name(const char *name) {
  const char *last = name;
  for (const char *p = name; *p; p++)
    if (*p == '\\' || *p == ':') last = p + 1;
  return *last ? last : "(untitled)";
}

// Runs a request on the print thread's behalf: the dialog waits until it
// is answered, or gives up when the dialog is closing (it cannot answer
// then), which counts as cancelled.
static void ask_dialog(PrintRequest *r) {
  r->answer = 0;
  HWND dlg = qar_print.dialog.load();
  if (!dlg || qar_print.done.load() || DosCreateSem(&r->answered, nullptr) != DOSERR_NONE) return;
  DosSemSet(r->answered);
  if (WinPostMsg(dlg, PRINT_WM_REQUEST, MPFROMP(r), 0)) {
    while (DosSemWait(r->answered, REQUEST_POLL_MS) == DOSERR_SEM_TIMEOUT)
      if (qar_print.done.load()) break;
  }
  DosCloseSem(r->answered);
}

static void answer_request(PrintRequest *r) {
  if (r->kind == REQUEST_FILE)
    r->answer = get_str_response(PRINT_TO_FILE_PROMPT, r->file, r->size) != nullptr;
  else
    error("Cannot print.");
  DosSemClear(r->answered);
}

int16_t qar_print_ask_file(char *file, int16_t size) {
  if (qar_on_main_thread()) return get_str_response(PRINT_TO_FILE_PROMPT, file, size) != nullptr;
  PrintRequest r{REQUEST_FILE, file, size, 0, 0};
  ask_dialog(&r);
  return r.answer;
}

void qar_print_cannot_print(void) {
  if (qar_print.error_shown) return;
  qar_print.error_shown = true;
  PrintRequest r{REQUEST_CANNOT_PRINT, nullptr, 0, 0, 0};
  ask_dialog(&r);
}

void qar_print_error(void) {
  qar_print.cancel = true;
  if (HWND dlg = qar_print.dialog.load()) WinPostMsg(dlg, PRINT_WM_ERROR, 0, 0);
}

// The print function has ended (or an error ends the job): once the print
// thread has cleaned up, the dialog goes.
static void end_dialog(HWND hwnd) {
  if (qar_print.done.load()) return;
  qar_print.done = true;
  DosSemWait(qar_print.sem, SEM_INDEFINITE_WAIT);
  WinDismissDlg(hwnd, DID_OK);
  qar_print.dialog = 0;
}

uintptr_t QAR_ABORTDLGPROC(uint32_t hwnd, uint16_t msg, uintptr_t mp1, uintptr_t mp2) {
  switch (msg) {
  case WM_INITDLG:
    WinSetDlgItemText(hwnd, ITEM_STATUS, "(Initializing)");
    qar_print.done = false;
    qar_print.dialog = hwnd;
    DosSemClear(qar_print.sem);  // the print thread starts its work
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, DID_CANCEL));
    return TRUE;
  case WM_COMMAND:
    // Cancel (and Esc, and the close request): the dialog stays until the
    // print function returns.
    WinSetDlgItemText(hwnd, ITEM_STATUS, "(Cancelling...)");
    qar_print.user_cancel = true;
    return 0;
  case PRINT_WM_ERROR:
    WinMessageBox(HWND_DESKTOP, hwnd, "Printing Error", "Error", 0, MB_OK | MB_ICONEXCLAMATION);
    end_dialog(hwnd);
    return 0;
  case PRINT_WM_DONE: end_dialog(hwnd); return 0;
  case PRINT_WM_STATUS: {
    // After Cancel the dialog says so until it closes.
    if (qar_print.user_cancel.load()) return 0;
    char text[sizeof status_buf];
    {
      std::lock_guard<std::mutex> guard(status_lock);
      memcpy(text, status_buf, sizeof text);
    }
    WinSetDlgItemText(hwnd, ITEM_STATUS, text);
    return 0;
  }
  case PRINT_WM_NAME: WinSetDlgItemText(hwnd, ITEM_NAME, shown_name(qar_print.doc_name)); return 0;
  case PRINT_WM_REQUEST:
    // Once the dialog closes the print thread no longer waits for answers.
    if (!qar_print.done.load()) answer_request((PrintRequest *)PVOIDFROMMP(mp1));
    return 0;
  default: return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}
