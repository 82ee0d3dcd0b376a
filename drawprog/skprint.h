// Printing a drawing and its page setup.
#ifndef SKPRINT_H
#define SKPRINT_H

// File > Print of the current drawing.  Does nothing yet.
void print(void);
// The page-setup command.  Does nothing yet.
void page_setup(void);

#endif
