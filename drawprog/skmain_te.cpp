// The text editor's scroll gateway.  The drawing program makes no text
// editors, so no editor of its own ever scrolls through here.
#include "drawprog/skmain.h"

// Forwards an editor's scroll notification to the editor's scroll
// routine.  Does nothing yet: it needs the text editor's record.
int16_t te_do_scroll_callback(void *te, int16_t a, int16_t b, int16_t c) { return 0; }
