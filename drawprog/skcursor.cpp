// The mouse pointer of the program's windows.
#include "drawprog/skcursor.h"

void window_cursor(WINDOW win, int16_t id) { set_cursor(win, id); }

void hide_cursor(void) { obscure_cursor(); }
