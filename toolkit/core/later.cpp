// Hooks into parts of the toolkit that are built later: printing, the
// clipboard and the font cache.  Each
// does nothing yet (see docs/toolkit.md).
#include "toolkit/core/internal.h"

bool qar_print_running(void) { return false; }
void qar_print_check_thread(void) {}
void qar_print_end(void) {}
void qar_clipboard_close(void) {}
void qar_font_cache_release(void) {}
