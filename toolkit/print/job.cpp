// The print job: start_print_thread, the print thread and its handshake
// with the abort dialog, and the printing flag other parts of the toolkit
// ask.
#include "platform/pmdlg.h"
#include "toolkit/core/internal.h"
#include "toolkit/draw/internal.h"
#include "toolkit/print/errors.h"
#include "toolkit/print/internal.h"
#include "toolkit/windows/internal.h"

PrintState qar_print;

enum {
  PRINT_STACK_BYTES = 10000,
  PRINT_SYSCALL_STACK = 4096,
  PRINT_PRIORITY_RAISE = 5,  // of the main thread, so the dialog stays responsive
  PRINT_MAIN_THREAD = 1,
  ABORT_DIALOG_RID = 9055
};

bool qar_print_running(void) { return qar_print.printing.load(); }

bool qar_on_main_thread(void) {
  TID me = 0;
  DosQueryThreadId(&me);
  return me == PRINT_MAIN_THREAD;
}

void qar_print_check_thread(void) {
  if (qar_print.printing.load() && !qar_on_main_thread()) qar_interr(ERR_PRINT_WRONG_THREAD);
}

bool qar_print_cancelled(void) { return qar_print.cancel.load() || qar_print.user_cancel.load(); }

void qar_print_end(void) {
  // The process is ending: the print function winds down at its next step.
  if (qar_print.printing.load()) qar_print.user_cancel = true;
}

// The print thread: waits for the dialog, runs the print function through
// the program's gateway, then cleans up before it lets the dialog go.
static void print_thread(void) {
  PrintState *ps = &qar_print;
  DosSemRequest(ps->sem, SEM_INDEFINITE_WAIT);
  DosR2StackRealloc(PRINT_SYSCALL_STACK);
  HAB hab = WinInitialize(0);
  HMQ hmq = hab ? WinCreateMsgQueue(hab, 0) : 0;
  // Where the host refuses a higher priority this changes nothing, and
  // nothing is undone at the end.
  ps->raised = DosSetPrty(PRTYS_THREAD, PRTYC_NOCHANGE, PRINT_PRIORITY_RAISE, PRINT_MAIN_THREAD) ==
               DOSERR_NONE;
  qar_print_status("(Started Document)");
  qar_cb.print_fcn_gateway(ps->fn, (int16_t)(ps->value & 0xFFFF),
                           (int16_t)((uint32_t)ps->value >> 16));
  point_buffer_release();  // the thread's own drawing state
  if (HWND dlg = ps->dialog.load()) WinPostMsg(dlg, PRINT_WM_DONE, 0, 0);
  if (hmq) WinDestroyMsgQueue(hmq);
  if (hab) WinTerminate(hab);
  if (ps->raised)
    DosSetPrty(PRTYS_THREAD, PRTYC_NOCHANGE, -PRINT_PRIORITY_RAISE, PRINT_MAIN_THREAD);
  _QARERRNO = 0;
  // Last: from here the main thread may take the dialog down and start
  // the next job.
  ps->printing = false;
  DosSemClear(ps->sem);
}

int16_t start_print_thread(PRINT_FCN fn, int32_t value) {
  PrintState *ps = &qar_print;
  if (ps->printing.load()) qar_interr(ERR_PRINT_SECOND_JOB);
  _QARERRNO = 0;
  ps->printing = true;
  ps->user_cancel = false;
  ps->cancel = false;
  ps->done = false;
  ps->saved_window = get_cur_window_raw();
  if (qar_print_dc) qar_interr(ERR_PRINT_CONTEXT_LEFT_OPEN);
  ps->fn = fn;
  ps->value = value;
  if (!ps->stack) ps->stack = qmem_alloc(PRINT_STACK_BYTES);
  bool made = ps->stack && (ps->sem || DosCreateSem(&ps->sem, nullptr) == DOSERR_NONE);
  if (made) {
    DosSemSet(ps->sem);
    made = DosCreateThread(print_thread, &ps->thread, (char *)ps->stack + PRINT_STACK_BYTES) ==
           DOSERR_NONE;
  }
  if (!made) {
    if (ps->sem) DosSemClear(ps->sem);
    ps->printing = false;
    error("Could not create print thread");
    return 0;
  }
  HWND owner = qar_task_win ? qar_task_win->frame : HWND_DESKTOP;
  WinDlgBox(HWND_DESKTOP, owner, (PFNWP)QAR_ABORTDLGPROC, 0, ABORT_DIALOG_RID, nullptr);
  if (!ps->done.load()) {
    // The dialog ended otherwise (it could not be made, or a quit message
    // ended its loop): the job is cancelled, and the print thread, which
    // may not have begun, is let run to its end.
    ps->done = true;
    ps->dialog = 0;
    ps->user_cancel = true;
    DosSemClear(ps->sem);
  }
  DosWaitThread(ps->thread);
  ps->dialog = 0;
  set_cur_window(win_is_valid(ps->saved_window) ? ps->saved_window : nullptr);
  return 1;
}
