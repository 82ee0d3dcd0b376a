// Interactive tracking: shapes made and edited with the mouse, and text
// typed into a text object.
#ifndef SKTRACK_H
#define SKTRACK_H

#include "drawprog/skdoc.h"

// A mouse event in the current document's window, its position already in
// world coordinates.  Does nothing yet.
void do_mouse(EVENT *ev);
// Ends text entry in the current document.  Does nothing yet.
void end_text_entry(void);
// One character for the text being typed.  Does nothing yet.
void more_text(int16_t ch);
// Enter while typing: a new text line.  Does nothing yet.
void new_line(void);
// Recomputes a text object's box from its font at the document's scale and
// its string (the anchor on the base line, at the left end), and its inval.
void text_bounds(OBJ *obj);

#endif
