// process_events, the quit query and quit_ok.
#include "toolkit/windows/internal.h"

// The program confirms a quit by calling quit_ok while it handles E_QUIT.
static void quit_query(void) {
  qar_ev.quit_confirmed = false;
  EVENT e{};
  e.type = E_QUIT;
  e.u.quit.query = 1;
  qar_dispatch(nullptr, &e);
  if (qar_ev.quit_confirmed) terminate();
}

void quit_ok(void) { qar_ev.quit_confirmed = true; }

void process_events(void) {
  qar_print_check_thread();
  bool caret_hidden = false;
  QMSG q;
  while (!qar_ev.in_fatal && WinPeekMsg(qar_ev.hab, &q, NULLHANDLE, 0, 0, PM_REMOVE)) {
    if (q.msg == WM_QUIT) {
      if (!qar_print_running()) quit_query();
      WinCancelShutdown(qar_ev.hmq, FALSE);
      continue;
    }
    if (!caret_hidden && q.msg != WM_MOUSEMOVE) {
      caret_pump_hide();
      caret_hidden = true;
    }
    WinDispatchMsg(qar_ev.hab, &q);
  }
  caret_pump_show(caret_hidden);
}
