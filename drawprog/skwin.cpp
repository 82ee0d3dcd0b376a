// The view of a drawing: the program-wide view state, and the routes of
// scrolling that do nothing yet.
#include "drawprog/skwin.h"

int16_t ruler_h, ruler_w;
int16_t print_mapped;

void scroll(EVENT *ev) {}

void jump(int16_t centre, POINT point, int16_t scroll) {}
