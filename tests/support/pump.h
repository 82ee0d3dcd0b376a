// Lets Qt and the toolkit's message queue run until both are idle (at most
// eight rounds), for tests that run the toolkit in-process without its
// endless main loop.
#ifndef QAR_TESTS_SUPPORT_PUMP_H
#define QAR_TESTS_SUPPORT_PUMP_H

#include "platform/internal/wm_auto.h"
#include "platform/pmwin.h"
#include "toolkit/api.h"
#include "toolkit/core/internal.h"

inline void qar_test_pump(void) {
  for (int round = 0; round < 8; round++) {
    PmProcessQtEvents();
    QMSG q;
    if (!WinPeekMsg(qar_ev.hab, &q, NULLHANDLE, 0, 0, PM_NOREMOVE)) break;
    process_events();
  }
}

#endif
