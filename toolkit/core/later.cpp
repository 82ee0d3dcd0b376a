// Hooks into parts of the toolkit that are built later: printing.  Each
// does nothing yet (see docs/toolkit.md).
#include "toolkit/core/internal.h"

bool qar_print_running(void) { return false; }
void qar_print_check_thread(void) {}
void qar_print_end(void) {}
