// The mouse pointer of the program's windows, through the toolkit's pointer
// calls.
#ifndef SKCURSOR_H
#define SKCURSOR_H

#include "toolkit/api.h"

// The pointer shape of a window: 0 arrow, 2 drawing cross, 15 zoomer,
// 16 text (ids other than 0 are the program's pointer resources).
void window_cursor(WINDOW win, int16_t id);
// Hides the pointer until the mouse moves again (while typing).
void hide_cursor(void);

#endif
