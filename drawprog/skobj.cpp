// Edit commands and attributes of the selection that come with later work:
// named routes that do nothing yet.
#include "drawprog/skobj.h"

int16_t obj_retool(const DOC_TOOLS *tools, int16_t kind) { return 0; }

void cut_or_copy(int16_t cut) {}

void obj_paste(void) {}

void clear_sel(void) {}

void hflip(void) {}

void vflip(void) {}

void to_bitmap(void) {}

void to_front_back(int16_t front) {}

void obj_align(int16_t kind) {}
