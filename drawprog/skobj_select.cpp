// The selection of the current document: the eight handles around each
// selected object, selecting and deselecting, all at once or one by one.
#include <string.h>

#include "drawprog/skassert.h"
#include "drawprog/skmenu.h"
#include "drawprog/skobj.h"
#include "drawprog/sktrack.h"
#include "drawprog/skwin.h"

#define SK_MODULE "skobj"

// The template every handle is made from, filled on first use.
static const OBJ *handle_template(void) {
  static OBJ tmpl;
  static int16_t ready = 0;
  if (!ready) {
    memset(&tmpl, 0, sizeof tmpl);
    tmpl.type = OBJ_HANDLE;
    tmpl.pen = _BLACK_PEN;
    tmpl.pen.width = 1;
    tmpl.u.handle.brush = BRUSH_HOLLOW;
    ready = 1;
  }
  return &tmpl;
}

// Half the height and width of a handle in world units: c pixels high and
// 2 wide, c chosen so that the square looks square on the screen.
static void handle_half(int16_t *dv, int16_t *dh) {
  int16_t dpi_h = _SYS_METRICS.dpi_h, dpi_v = _SYS_METRICS.dpi_v;
  int16_t c = dpi_h > 0 ? (int16_t)((dpi_v * 4 / dpi_h) / 2) : 2;
  if (c < 2) c = 2;
  POINT p[2] = {{0, 0}, {c, 2}};
  device_to_world(p, 2);
  *dv = (int16_t)(p[1].v - p[0].v);
  *dh = (int16_t)(p[1].h - p[0].h);
}

// Where handle index lies on the owner's bounds: 0 low edge, 1 middle, 2
// high edge, horizontally and vertically.
static const struct {
  int8_t h, v;
} handle_spot[8] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};

static int16_t spot(int8_t kind, int16_t lo, int16_t hi) {
  return kind == 0 ? lo : kind == 2 ? hi : (int16_t)((lo + hi) / 2);
}

static void place_handle(OBJ *h, const RECT *b, int16_t dv, int16_t dh) {
  int16_t i = h->u.handle.index & 7;
  int16_t ph = spot(handle_spot[i].h, b->left, b->right);
  int16_t pv = spot(handle_spot[i].v, b->top, b->bottom);
  h->bounds = RECT{(int16_t)(pv - dv), (int16_t)(ph - dh), (int16_t)(pv + dv), (int16_t)(ph + dh)};
}

// Set while a command changes many selected objects one by one: their
// handles are gone meanwhile, so deselecting an object need not walk the
// handle list for its eight (which made such a command quadratic in the
// size of the selection), and selecting it makes none.
static int16_t handles_held = 0;

static void make_handles(OBJ *obj, int16_t draw, int16_t dv, int16_t dh) {
  OBJ h = *handle_template();
  h.u.handle.owner = obj;
  for (int16_t i = 0; i < 8; i++) {
    h.u.handle.index = i;
    place_handle(&h, &obj->bounds, dv, dh);
    handle_new(&h, draw);  // a handle that cannot be had is simply missing
  }
}

void obj_select(OBJ *obj, int16_t draw) {
  end_text_entry();
  if (obj->sel) return;
  obj->sel = 1;
  cur_doc->nsel++;
  if (obj->type == OBJ_GROUP) cur_doc->ngroups_sel++;
  sel_menus();
  if (handles_held) return;
  int16_t dv, dh;
  handle_half(&dv, &dh);
  make_handles(obj, draw, dv, dh);
}

void handles_hold(void) {
  SK_ASSERT(cur_doc != NULL, "handles_hold 1");
  if (cur_doc->handles != NULL) {
    draw_list(cur_doc->win, cur_doc->handles, 0, 0, 0);  // drawn again: erased
    chain_release(&cur_doc->handles);
  }
  handles_held = 1;
}

void handles_restore(void) {
  SK_ASSERT(cur_doc != NULL, "handles_restore 1");
  handles_held = 0;
  int16_t dv, dh;
  handle_half(&dv, &dh);
  for (OBJ *obj = cur_doc->objs; obj != NULL; obj = obj->next)
    if (obj->sel) make_handles(obj, 1, dv, dh);
}

void deselect(OBJ *obj, int16_t draw, int16_t handles) {
  if (!obj->sel) return;
  obj->sel = 0;
  cur_doc->nsel--;
  if (obj->type == OBJ_GROUP) cur_doc->ngroups_sel--;
  sel_menus();
  SK_ASSERT(cur_doc->nsel >= 0 && cur_doc->ngroups_sel >= 0, "deselect 1");
  if (!handles || handles_held) return;
  // An object's eight handles were made together, so they lie side by side:
  // the walk ends once all eight are found.
  int16_t found = 0;
  OBJ *prev = NULL;
  OBJ *h = cur_doc->handles;
  while (h != NULL && found < 8) {
    OBJ *next = h->next;
    if (h->u.handle.owner != obj) {
      prev = h;
    } else {
      if (prev == NULL) {
        SK_ASSERT(cur_doc->handles == h, "deselect 2");
        cur_doc->handles = next;
      } else {
        prev->next = next;
      }
      h->next = NULL;
      if (draw) draw_list(cur_doc->win, h, 0, 0, 0);  // drawn again: erased
      obj_release(h);
      found++;
    }
    h = next;
  }
}

void deselect_all(void) {
  SK_ASSERT(cur_doc != NULL, "deselect_all 1");
  sel_menus_on = 0;
  for (OBJ *obj = cur_doc->objs; obj != NULL; obj = obj->next)
    if (obj->sel) deselect(obj, 0, 0);
  if (cur_doc->handles != NULL) {
    draw_list(cur_doc->win, cur_doc->handles, 0, 0, 0);
    chain_release(&cur_doc->handles);
  }
  sel_menus_on = 1;
  sel_menus();
}

void select_all(void) {
  SK_ASSERT(cur_doc != NULL, "select_all 1");
  // Ended first: it may delete an empty text object from the list walked.
  end_text_entry();
  sel_menus_on = 0;
  for (OBJ *obj = cur_doc->objs; obj != NULL; obj = obj->next) obj_select(obj, 1);
  sel_menus_on = 1;
  sel_menus();
}

void handles_refit(void) {
  SK_ASSERT(cur_doc != NULL, "handles_refit 1");
  if (cur_doc->handles == NULL) return;
  int16_t dv, dh;
  handle_half(&dv, &dh);
  for (OBJ *h = cur_doc->handles; h != NULL; h = h->next) {
    place_handle(h, &h->u.handle.owner->bounds, dv, dh);
    set_inval(h);
  }
}
