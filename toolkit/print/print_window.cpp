// Print windows: new_print_window opens the printer and starts the
// document, close_print_window ends it and closes the printer.  The print
// window's record is the print thread's own: it is not on the window list
// (which the main thread walks meanwhile); the validity checks find it
// through the print state.
#include <string.h>

#include "toolkit/dialogs/internal.h"
#include "toolkit/draw/font_internal.h"
#include "toolkit/print/errors.h"
#include "toolkit/print/internal.h"
#include "toolkit/windows/internal.h"

enum { MAX_PAGE_PIXELS = 32766 };

WINDOW qar_print_window(void) { return qar_print.win.load(); }

// Sends an escape; a failing one shows "Printing Error" and cancels the
// job.
static bool escape(LONG code, const char *data) {
  LONG out = 0;
  LONG n = data ? (LONG)strlen(data) : 0;
  if (DevEscape(qar_print_dc, code, n, (const BYTE *)data, &out, nullptr) == DEV_OK) return true;
  qar_print_error();
  return false;
}

// The record of a print window on the printer's presentation space: no
// window-system window, the page's height for the flip.
static WINDOW make_window(HPS ps, HDC dc) {
  LONG caps[2] = {0, 0};
  if (!DevQueryCaps(dc, CAPS_WIDTH, 2, caps)) return nullptr;
  WINDOW w = (WINDOW)qmem_alloc(sizeof(WINDOW_RCD));
  if (!w) return nullptr;
  memset(w, 0, sizeof *w);
  w->ps = ps;
  w->type = WT_PRINT;
  w->tag = TAG_LIVE;
  w->height = (int16_t)(caps[1] > MAX_PAGE_PIXELS ? MAX_PAGE_PIXELS : caps[1]);
  w->clip = RECT{0, 0, QAR_CLIP_ALL, QAR_CLIP_ALL};
  get_normal_ctools(&w->tools);
  return w;
}

static void free_window(WINDOW w) {
  if (get_cur_window_raw() == w) set_cur_window(nullptr);
  clip_remove(w);
  w->tag = 0;
  qmem_free(w);
}

// Opens the printer for printing and starts the document; false (job
// cancelled) when it cannot.
static bool open_document(const char *name) {
  PrintState *ps = &qar_print;
  ps->cancel = false;
  ps->error_shown = false;
  ps->doc_started = false;
  ps->dialogs_at_start = qar_dlg.open;
  qar_print_status("(Opening Printer)");
  HDC dc = 0;
  int16_t opened = qar_printer_open(OD_QUEUED, &dc);
  if (opened != 1) {
    if (opened == 0) qar_print_cannot_print();  // a cancelled prompt says nothing
    ps->cancel = true;
    return false;
  }
  qar_print_dc = dc;
  SIZEL size{0, 0};
  qar_print_ps = GpiCreatePS(qar_ev.hab, dc, &size, PU_PELS | GPIA_ASSOC);
  if (!qar_print_ps) {
    qar_pmerror();
    // The context is closed again, so the next job does not find it open.
    if (!DevCloseDC(dc)) qar_pmerror();
    qar_print_dc = 0;
    ps->cancel = true;
    return false;
  }
  // The printer is driven without banding: there is no banding mode to
  // clear.
  qar_print_status("(Starting Document)");
  ps->doc_started = escape(DEVESC_STARTDOC, name);
  qar_print_status("(Started Document)");
  return true;
}

WINDOW new_print_window(PRINT_RCD *rcd, const char *name) {
  (void)rcd;  // one shared record: it names no printer of its own
  PrintState *ps = &qar_print;
  ps->page = 0;
  if (qar_on_main_thread()) qar_interr(ERR_PRINT_WINDOW_ON_MAIN);
  if (!qar_task_win) qar_interr(ERR_PRINT_NO_TASK_WINDOW);
  ps->owner = qar_task_win;
  snprintf(ps->doc_name, sizeof ps->doc_name, "%s", name ? name : "");
  if (!open_document(ps->doc_name)) return nullptr;
  if (HWND dlg = ps->dialog.load()) WinPostMsg(dlg, PRINT_WM_NAME, 0, 0);
  // Fonts are matched against the printer's faces at its resolution.
  font_table_discard();
  WINDOW w = make_window(qar_print_ps, qar_print_dc);
  if (!w) {
    close_print_window(nullptr, rcd);
    return nullptr;
  }
  ps->win = w;
  return w;
}

int16_t close_print_window(WINDOW win, PRINT_RCD *rcd) {
  (void)rcd;
  (void)win;  // the print window is the job's, whichever was given
  PrintState *ps = &qar_print;
  if (!qar_print_cancelled() && ps->doc_started) {
    qar_print_status("(Ending Document)");
    escape(DEVESC_ENDDOC, nullptr);
  }
  ps->doc_started = false;
  ps->cancel = true;  // the job is over
  if (qar_dlg.open != ps->dialogs_at_start) qar_interr(ERR_PRINT_DIALOGS_LEFT_OPEN);
  if (WINDOW w = ps->win.load()) {
    ps->win = nullptr;
    free_window(w);
  }
  if (qar_print_ps) {
    if (!GpiDestroyPS(qar_print_ps)) qar_pmerror();
    qar_print_ps = 0;
  }
  if (qar_print_dc) {
    if (!DevCloseDC(qar_print_dc)) qar_pmerror();
    qar_print_dc = 0;
  }
  font_table_discard();
  return 1;
}
