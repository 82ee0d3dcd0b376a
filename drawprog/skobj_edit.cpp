// The two steps every change of the drawing takes: text entry and any drag
// end before it, and the drawing is marked changed where it changed.  A
// command that goes through these is one a later Undo can follow.
#include "drawprog/skassert.h"
#include "drawprog/skobj.h"
#include "drawprog/sktrack.h"

#define SK_MODULE "skobj"

void edit_begin(void) {
  SK_ASSERT(cur_doc != NULL, "edit_begin 1");
  track_cancel();
  end_text_entry();
}

void edit_changed(const RECT *r) {
  SK_ASSERT(cur_doc != NULL, "edit_changed 1");
  cur_doc->changed = 1;
  if (r != NULL && cur_doc->win != NULL) inval_obj(r);
}
