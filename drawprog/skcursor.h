// The mouse pointer of the program's windows.  The toolkit's pointer calls
// (set_cursor, obscure_cursor) are reached through these two functions,
// which do nothing until the toolkit has its pointer shapes.
#ifndef SKCURSOR_H
#define SKCURSOR_H

#include "toolkit/api.h"

// The pointer shape of a window: 0 arrow, 2 drawing cross, 15 zoomer,
// 16 text.  Does nothing yet.
void window_cursor(WINDOW win, int16_t id);
// Hides the pointer until the mouse moves again (while typing).  Does
// nothing yet.
void hide_cursor(void);

#endif
