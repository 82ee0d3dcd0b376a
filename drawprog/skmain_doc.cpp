// The table of open drawings, the current document, and the set-up of a
// new document.
#include <stdio.h>
#include <string.h>

#include "drawprog/skassert.h"
#include "drawprog/skdoc.h"
#include "drawprog/skmenu.h"
#include "drawprog/skundo.h"
#include "drawprog/skwin.h"

// Keeps the fixed table of MAX_DOCS drawings and fills a slot with the state of a fresh one. A
// slot counts as taken while its win is non-null, and both lookups rest on that one field.
// doc_init works on the slot cur_doc points at, so cur_doc and its window must be set before the
// call.
#define SK_MODULE "skmain"

DOCUMENT docs[MAX_DOCS];
DOCUMENT *cur_doc = NULL;

// The slot is only found, not reserved: until a window is stored in it, the next call answers the
// same one. NULL means every slot holds a window.
DOCUMENT *free_doc_slot(void) {
  for (int i = 0; i < MAX_DOCS; i++)
    if (docs[i].win == NULL) return &docs[i];
  return NULL;
}

DOCUMENT *find_doc(WINDOW win) {
  // Free slots hold a null win, so without this test a null window would match the first of them.
  if (win == NULL) return NULL;
  for (int i = 0; i < MAX_DOCS; i++)
    if (docs[i].win == win) return &docs[i];
  return NULL;
}

// The view fields of a new drawing; its page comes from the printer
// (default_world) and its mapping from its window (set_screen_map).
static void reset_fields(DOCUMENT *d) {
  static const DOC_TOOLS no_tools = {TOOL_POINTER, {0, 0, 0},  BRUSH_WHITE,
                                     {},           ARROW_NONE, ARROW_NONE};
  d->tools = no_tools;
  d->tools.pen = _BLACK_PEN;
  d->tools.font = _NORMAL_FONT;
  d->sel_font = _NORMAL_FONT;
  d->keep_tool = 0;

  memset(&d->world, 0, sizeof d->world);
  d->world.units = 0;
  d->world.unit_size_h = 1000;
  d->world.unit_size_v = 1000;
  d->world.snap_index = 3;
  d->world.snap_on = 0;

  d->page_unit_size = 100;
  d->unit_decimals = 3;
  d->mapping.origin = POINT{0, 0};
  d->mapping.old_origin = POINT{0, 0};
  d->mapping.extent_h = d->mapping.extent_v = 1;
  d->mapping.offset_v = d->mapping.offset_h = 0;
  d->mapping.device_h = d->mapping.device_w = 1;
  d->grid_step = 125;
  d->zoom = 1;
  d->full_view = 0;
  d->saved_origin = POINT{0, 0};
  d->scale_num = d->scale_den = 1;
  d->rulers_on = 0;

  d->named = d->changed = d->typing = d->on_disk = 0;
}

void doc_init(const char *name) {
  SK_ASSERT(cur_doc != NULL, "doc_init");
  SK_ASSERT(cur_doc->win != NULL, "doc_init 2");
  cur_doc->cur_obj = cur_doc->handles = cur_doc->objs = NULL;
  cur_doc->ngroups_sel = cur_doc->nsel = 0;
  undo_reset();

  if (name != NULL) {
    snprintf(cur_doc->spec.name, sizeof cur_doc->spec.name, "%s", name);
  } else {
    cur_doc->spec.dir = _DEFAULT_DIR;
    cur_doc->spec.name[0] = '\0';
  }
  snprintf(cur_doc->spec.type, sizeof cur_doc->spec.type, "ARD");

  reset_fields(cur_doc);
  cur_doc->print_rcd_size = 1;
  cur_doc->print_rcd = get_print_rcd(&cur_doc->print_rcd_size);

  default_world(0, 3);  // inches, grid 1/8 unit
  clear_mapping();
  // Pen and fill are offered to the selection first, so nsel and ngroups_sel must already be zero,
  // as set above, for the defaults to land in the document.
  default_tools();

  set_cur_window(cur_doc->win);
  set_font(&cur_doc->tools.font, 0);
  size_rulers();
  set_screen_map();
  doc_menus(1);
}
