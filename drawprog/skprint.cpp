// Printing a drawing: named routes that do nothing yet.
#include "drawprog/skprint.h"

void print(void) {}

void page_setup(void) {}
