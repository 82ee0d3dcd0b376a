// Printing a drawing and its page setup.
#ifndef SKPRINT_H
#define SKPRINT_H

#include <stdint.h>

// File > Print of the current drawing: its page on one page of the
// default printer (or of the PDF file it asks for when the printer has no
// port).  Returns when the job is over, the view back at the page's
// top-left corner at its zoom.
void print(void);
// The print function, run on the toolkit's print thread: the current
// document's whole drawing list into one page.  1 when the page was
// ejected, 0 otherwise.  Its two values (the application value 0) are not
// read.
int16_t print2(int16_t lo, int16_t hi);
// The page-setup command: the toolkit's page setup, then the page from the
// printer again, keeping the units and the grid.
void page_setup(void);

#endif
