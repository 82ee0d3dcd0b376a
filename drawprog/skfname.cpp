// The Save As prompt: the save dialog on the program's Save As
// file spec, asked again after a name the toolkit refused.
#include <stdio.h>

#include "drawprog/skassert.h"
#include "drawprog/skdoc.h"
#include "drawprog/skfile.h"

#define SK_MODULE "skfname"

// All zero at start: an empty directory is the current one.  It keeps the
// directory of the last Save As.
static FILE_SPEC save_as_spec;

FILE_SPEC *fname(void) {
  SK_ASSERT(cur_doc != NULL, "fname 1");
  snprintf(save_as_spec.name, sizeof save_as_spec.name, "%s", cur_doc->spec.name);
  snprintf(save_as_spec.type, sizeof save_as_spec.type, "ARD");
  for (;;) {
    switch (save_file_dlg(&save_as_spec, "Save drawing as:")) {
    case FDLG_CANCELLED: return NULL;
    case FDLG_CHOSEN: return &save_as_spec;
    case FDLG_REFUSED: break;  // the toolkit said why; ask again
    default: sk_assert_failed(SK_MODULE, __LINE__, "fname");
    }
  }
}
