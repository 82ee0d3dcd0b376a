// Printing a drawing: File > Print switches the current drawing to the
// printer's mapping and runs print2 on the toolkit's print thread, which
// draws the drawing's page as one page; page setup takes the page from
// the printer again.
#include "drawprog/skprint.h"

#include "drawprog/skassert.h"
#include "drawprog/skdoc.h"
#include "drawprog/skobj.h"
#include "drawprog/skundo.h"
#include "drawprog/skwin.h"

#define SK_MODULE "skprint"

void print(void) {
  SK_ASSERT(cur_doc != NULL && cur_doc->print_rcd != NULL && cur_doc->win != NULL, "print");
  DOCUMENT *doc = cur_doc;
  print_mapping();
  start_print_thread(print2, 0);
  // The job is over: the window shows the page from its top-left corner
  // at the zoom it had.
  cur_doc = doc;
  screen_mapping();
}

// Makes the remembered document current again: the main thread may have
// changed the current document while the job ran.
static void back_to(DOCUMENT *doc) {
  cur_doc = doc;
  SK_ASSERT(cur_doc != NULL, "print2");
}

int16_t print2(int16_t lo, int16_t hi) {
  (void)lo;  // the application value (always 0) is not read
  (void)hi;
  DOCUMENT *doc = cur_doc;
  if (doc == NULL || doc->print_rcd == NULL) return 0;
  WINDOW win = new_print_window(doc->print_rcd, doc->spec.name);
  if (win == NULL) return 0;
  int16_t printed = 0;
  if (start_page(doc->print_rcd)) {
    back_to(doc);
    for (RECT *band = next_band(); band != NULL; band = next_band()) {
      back_to(doc);
      // The bands are the update regions: no erasing, no handles.
      draw_list(win, doc->objs, 1, 0, 0);
    }
    printed = finish_page(doc->print_rcd);
  }
  back_to(doc);
  close_print_window(win, doc->print_rcd);
  return printed;
}

void page_setup(void) {
  SK_ASSERT(cur_doc != NULL, "page_setup");
  if (cur_doc->print_rcd == NULL) return;
  if (page_setup_dlg(cur_doc->print_rcd)) {
    cur_doc->changed = 1;
    // The page changes under every step: none of them can be undone.
    undo_unrecorded();
  }
  // The printer may have changed: the page follows it, units and grid stay.
  default_world(cur_doc->world.units, cur_doc->world.snap_index);
  set_screen_map();
}
