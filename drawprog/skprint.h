// Printing a drawing and its page setup.
#ifndef SKPRINT_H
#define SKPRINT_H

// File > Print of the current drawing.  Does nothing yet.
void print(void);
// The page-setup command: the toolkit's page setup, then the page from the
// printer again, keeping the units and the grid.
void page_setup(void);

#endif
