// The line-ends dialog (resource 889): two check boxes for the arrow heads
// at the start and the end of lines, OK and Cancel.
#include "drawprog/skdoc.h"
#include "drawprog/skmenu.h"

enum { ID_OK = 1, ID_CANCEL = 2, ID_ARROW_START = 4, ID_ARROW_END = 5, RID_LINE_ENDS = 889 };

// The flags while the dialog runs, and whether OK ended it.
static int16_t dlg_start, dlg_end, dlg_ok;

static int16_t line_ends_handler(int16_t item_id, DLG_EVENT *dlg_ev) {
  (void)dlg_ev;
  switch (item_id) {
  case DLG_ID_INIT:
    check_box(ID_ARROW_START, dlg_start);
    check_box(ID_ARROW_END, dlg_end);
    return 1;
  case ID_ARROW_START:
    dlg_start = !dlg_start;
    check_box(ID_ARROW_START, dlg_start);
    return 1;
  case ID_ARROW_END:
    dlg_end = !dlg_end;
    check_box(ID_ARROW_END, dlg_end);
    return 1;
  case ID_OK: dlg_ok = 1; return 0;
  case ID_CANCEL: return 0;
  default: return 1;  // activation and closing need nothing
  }
}

int16_t line_ends_dialog(int16_t *arrow_start, int16_t *arrow_end) {
  dlg_start = *arrow_start != 0;
  dlg_end = *arrow_end != 0;
  dlg_ok = 0;
  // The drawing stays current while the dialog's window is in front.
  DOCUMENT *keep = cur_doc;
  int16_t shown = new_dialog(WT_MODAL, RID_LINE_ENDS, line_ends_handler, 0);
  cur_doc = keep;
  if (!shown || !dlg_ok) return 0;
  *arrow_start = dlg_start;
  *arrow_end = dlg_end;
  return 1;
}
