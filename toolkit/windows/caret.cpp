// Carets and mouse pointers as the event code needs them.  The caret and
// pointer work fills these in; until then each does nothing.
#include "toolkit/windows/internal.h"

void caret_activate(WINDOW w) {}
void caret_deactivate(WINDOW w) {}
void caret_refresh(bool force) {}
void caret_pump_hide(void) {}
void caret_pump_show(bool hidden) {}
void qar_pointer_for(WINDOW w) {}
void qar_pointer_unhide(void) { qar_ev.pointer_hidden = false; }
void qar_pointer_reset(void) {}
