// The records handed to the toolkit at start, appl_init and the callbacks
// that only forward or do nothing.
#include "drawprog/skmain.h"

#include <string.h>

#include "drawprog/skdoc.h"
#include "drawprog/skfile.h"
#include "drawprog/skmenu.h"
#include "platform/pmwin.h"

static const char banner[] = "QAR-Draw -- an object-based drawing program";
static const char short_title[] = "QAR-Draw";

// The task window is only a frame hosting the document windows (type 4);
// both font-menu switches keep their check marks.
APPL_RECORD appl_record = {0, 0, banner, 4, 1, 1, 1, 1, 1, 1};

const VERSION_RECORD version_record = {2, 2, 99, 2, 2, 99};

const CALLBACK_TABLE callback_table = {
    &appl_record,
    appl_init,
    appl_setup_init,
    appl_cleanup,
    event_hook,
    key_hook,
    main_event,
    local_callback,
    help,
    te_do_scroll_callback,
    qar_ffree,
    qar_fmalloc,
    qar_frealloc,
    qar_free,
    qar_malloc,
    qar_realloc,
    qar_msize,
    pmerror,
    print_fcn_gateway,
};

int16_t appl_init(void) {
  if (!print_begin()) {
    error("You must have a printer installed to use QAR-Draw.");
    return 0;
  }
  appl_record.appl_name = short_title;

  int16_t nprint = 0, nopen = 0;
  count_files(&nprint, &nopen);
  if (nprint)
    error("Direct printing of documents isn't implemented.  They will be opened instead.");

  // Files of other types are skipped but still count towards the five.
  int16_t opened = 0, i = 0;
  for (;;) {
    FILE_SPEC *f = next_file();
    if (f == NULL || i >= MAX_DOCS) break;
    finished_file();
    if (memcmp(f->type, "ARD", 4) == 0) opened = file_open_at_start(f, i == 0 && cur_doc != NULL);
    i++;
  }
  if (i >= MAX_DOCS) error("At most %d windows can be open.", MAX_DOCS);
  // Also when a drawing could not be read and its window is closing (its
  // slot stays taken until the window's end is delivered, after this
  // start-up), the program starts with a drawing to work on.
  if (!opened) file_new(0, NULL);
  return 1;
}

int16_t appl_setup_init(void) { return 0; }

int16_t appl_cleanup(void) { return 0; }

// Nothing is filtered.
int16_t event_hook(int16_t dialog_rid, int16_t modal, QAR_MSG *msg) { return 1; }

int16_t local_callback(DLG_HANDLER fn, int16_t item_id, DLG_EVENT *dlg_ev) {
  return fn(item_id, dlg_ev);
}

int16_t print_fcn_gateway(PRINT_FCN fn, int16_t a, int16_t b) { return fn(a, b); }

// The text editor's scroll gateway: the toolkit calls the editor's scroll
// callback through the program, as it does every callback.  The drawing
// program makes no editors itself, but the gateway must still work.
int16_t te_do_scroll_callback(void *te, int16_t a, int16_t b, int16_t c) {
  return tx_do_scroll_callback(te, a, b, c);
}

// Shows the window system's last error, if it kept one.
int16_t pmerror(void) {
  ERRINFO *info = WinGetErrorInfo(_NPW_HINSTANCE);
  if (info == NULL) {
    msg("No error info available.");
    return 0;
  }
  msg("%.*s (0x%x)", (int)sizeof info->text, info->text, (unsigned)info->code);
  WinFreeErrorInfo(info);
  return 0;
}
