// The Scale dialog (resource 888): inches or centimetres, and the snap grid
// of 1 to 1/16 unit; and snapping points to that grid.
#include "drawprog/skscale.h"

#include "drawprog/skassert.h"
#include "drawprog/skdoc.h"
#include "drawprog/skmenu.h"
#include "drawprog/skundo.h"
#include "drawprog/skwin.h"

#define SK_MODULE "skscale"

enum {
  RID_SCALE = 888,
  ID_OK = 1,
  ID_CANCEL = 2,
  ID_INCHES = 4,  // units 0; centimetres 5 is units 1
  ID_CENTIMETRES = 5,
  ID_GRID_FIRST = 6,  // 1 unit; grid index = id - 6
  ID_GRID_LAST = 10   // 1/16 unit
};

// The choices while the dialog runs.
static int16_t chosen_units, chosen_grid;

// The document whose slot the dialog carries, or NULL.
static DOCUMENT *dialog_doc(const DLG_EVENT *ev) {
  if (ev == NULL) return NULL;
  int32_t slot = get_app_data(ev->dlg_win);
  if (slot < 0 || slot >= MAX_DOCS || docs[slot].win == NULL) return NULL;
  return &docs[slot];
}

int16_t cb_scale(int16_t item_id, DLG_EVENT *dlg_ev) {
  cur_doc = dialog_doc(dlg_ev);
  switch (item_id) {
  case DLG_ID_INIT:
    if (cur_doc == NULL) return 1;
    chosen_units = cur_doc->world.units;
    check_radio_button((int16_t)(ID_INCHES + chosen_units), ID_INCHES, ID_CENTIMETRES);
    chosen_grid = cur_doc->world.snap_index;
    check_radio_button((int16_t)(ID_GRID_FIRST + chosen_grid), ID_GRID_FIRST, ID_GRID_LAST);
    return 1;
  case ID_INCHES:
  case ID_CENTIMETRES:
    chosen_units = (int16_t)(item_id - ID_INCHES);
    check_radio_button(item_id, ID_INCHES, ID_CENTIMETRES);
    return 1;
  case ID_OK: {
    SK_ASSERT(cur_doc != NULL, "cb_scale");
    int16_t previous_units = cur_doc->world.units;
    undo_world();
    default_world(chosen_units, chosen_grid);
    if (cur_doc->world.units != previous_units) {
      // The remap measures text in the drawing's window, not the dialog's.
      set_cur_window(cur_doc->win);
      set_screen_map();
    }
    cur_doc->changed = 1;  // also when nothing was altered
    return 0;
  }
  case ID_CANCEL: return 0;
  default:
    if (item_id >= ID_GRID_FIRST && item_id <= ID_GRID_LAST) {
      chosen_grid = (int16_t)(item_id - ID_GRID_FIRST);
      check_radio_button(item_id, ID_GRID_FIRST, ID_GRID_LAST);
    }
    return 1;  // activation and closing need nothing
  }
}

void scale_dialog(void) {
  DOCUMENT *doc = cur_doc;
  if (doc == NULL) return;
  new_dialog(WT_MODAL, RID_SCALE, cb_scale, (int32_t)(doc - docs));
  // The drawing stays current whatever window came in front meanwhile.
  cur_doc = doc;
  file_menus();  // Save follows the changed flag
}

// (x + half) / g * g, truncating toward zero, then at most limit.
static int16_t snapped(int16_t x, int16_t g, int32_t limit) {
  int32_t s = ((int32_t)x + g / 2) / g * g;
  return (int16_t)(s > limit ? limit : s);
}

void snap_point(POINT *p) {
  SK_ASSERT(cur_doc != NULL, "snap_point");
  if (!cur_doc->world.snap_on) return;
  const int16_t g = cur_doc->grid_step;
  SK_ASSERT(g >= 1, "snap_point");
  p->h = snapped(p->h, g, page_world_width());
  p->v = snapped(p->v, g, page_world_height());
}
