// The mouse pointer of the program's windows: named routes to the toolkit's
// pointer calls, which do nothing yet.
#include "drawprog/skcursor.h"

void window_cursor(WINDOW win, int16_t id) {}

void hide_cursor(void) {}
