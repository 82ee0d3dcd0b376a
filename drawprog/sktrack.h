// Interactive tracking: shapes made and edited with the mouse, and text
// typed into a text object.
#ifndef SKTRACK_H
#define SKTRACK_H

#include "toolkit/api.h"

// A mouse event in the current document's window, its position already in
// world coordinates.  Does nothing yet.
void do_mouse(EVENT *ev);
// Ends text entry in the current document.  Does nothing yet.
void end_text_entry(void);
// One character for the text being typed.  Does nothing yet.
void more_text(int16_t ch);
// Enter while typing: a new text line.  Does nothing yet.
void new_line(void);

#endif
