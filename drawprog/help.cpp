// The help viewer (the help callback of the toolkit).
#include "drawprog/skmain.h"

// Shows the help index.  Does nothing yet.
int16_t help(void) { return 0; }
