// Mouse trapping: capture for one window and a 50 ms timer that repeats
// the last mouse move while the button is held.
#include "toolkit/core/errors.h"
#include "toolkit/windows/internal.h"

void trap_mouse(WINDOW win) {
  if (!win_is_live(win) || !win->hwnd) qar_interr(ERR_CORE_TRAP_NOT_LIVE);
  if (qar_ev.trap_timer && qar_ev.trap_hwnd != win->hwnd) release_mouse();
  qar_ev.trap_timer = WinStartTimer(qar_ev.hab, win->hwnd, QAR_TRAP_TIMER, QAR_TRAP_MS) != 0;
  WinSetCapture(HWND_DESKTOP, win->hwnd);
  qar_ev.trap_hwnd = win->hwnd;
  qar_pointer_for(win);
}

void release_mouse(void) {
  WinSetCapture(HWND_DESKTOP, NULLHANDLE);
  if (qar_ev.trap_timer) WinStopTimer(qar_ev.hab, qar_ev.trap_hwnd, QAR_TRAP_TIMER);
  qar_ev.trap_timer = false;
  qar_ev.trap_hwnd = NULLHANDLE;
}
