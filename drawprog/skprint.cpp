// Printing a drawing (a named route that does nothing yet) and its page
// setup, which takes the page from the printer again.
#include "drawprog/skprint.h"

#include "drawprog/skassert.h"
#include "drawprog/skdoc.h"
#include "drawprog/skwin.h"

#define SK_MODULE "skprint"

void print(void) {}

void page_setup(void) {
  SK_ASSERT(cur_doc != NULL, "page_setup");
  if (cur_doc->print_rcd == NULL) return;
  if (page_setup_dlg(cur_doc->print_rcd)) cur_doc->changed = 1;
  // The printer may have changed: the page follows it, units and grid stay.
  default_world(cur_doc->world.units, cur_doc->world.snap_index);
  set_screen_map();
}
