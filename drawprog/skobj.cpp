// Edit commands and attributes of the selection that come with later work:
// named routes that do nothing yet.
#include "drawprog/skobj.h"

int16_t obj_retool(const DOC_TOOLS *tools, int16_t kind) { return 0; }

void cut_or_copy(int16_t cut) {}

void obj_paste(void) {}

void clear_sel(void) {}

void to_bitmap(void) {}
