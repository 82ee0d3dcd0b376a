// The view of a drawing: the program-wide view state.
#include "drawprog/skwin.h"

int16_t ruler_h, ruler_w;
int16_t print_mapped;
