// Drawing objects: named routes that do nothing yet.  No drawing holds
// objects yet, so there is never a selection to act on.
#include "drawprog/skobj.h"

int16_t obj_retool(const DOC_TOOLS *tools, int16_t kind) { return 0; }

void doc_clear(int16_t menus) {}

void cut_or_copy(int16_t cut) {}

void obj_paste(void) {}

void clear_sel(void) {}

void select_all(void) {}

void deselect_all(void) {}

void hflip(void) {}

void vflip(void) {}

void to_bitmap(void) {}

void to_front_back(int16_t front) {}

void obj_group(void) {}

void obj_ungroup(void) {}

void obj_align(int16_t kind) {}
