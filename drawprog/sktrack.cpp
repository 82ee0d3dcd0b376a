// Interactive tracking and text entry: named routes that do nothing yet.
#include "drawprog/sktrack.h"

void do_mouse(EVENT *ev) {}

void end_text_entry(void) {}

void more_text(int16_t ch) {}

void new_line(void) {}
