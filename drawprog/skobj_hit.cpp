// Hit testing: what a press with the Pointer tool means, and the objects an
// area selection takes.
#include "drawprog/skassert.h"
#include "drawprog/skmenu.h"
#include "drawprog/skobj.h"
#include "drawprog/sktrack.h"

#define SK_MODULE "skobj"

// A handle is hit up to one world unit outside its square.
static OBJ *hit_handle(POINT where, int16_t *code) {
  for (OBJ *h = cur_doc->handles; h != NULL; h = h->next) {
    RECT r = h->bounds;
    r = RECT{(int16_t)(r.top - 1), (int16_t)(r.left - 1), (int16_t)(r.bottom + 1),
             (int16_t)(r.right + 1)};
    if (pt_in_rect(&r, where)) {
      *code = h->u.handle.index;
      return h->u.handle.owner;
    }
  }
  return NULL;
}

OBJ *obj_psel(POINT where, int16_t shift, int16_t control, int16_t *code, int16_t *newly) {
  SK_ASSERT(cur_doc != NULL, "obj_psel");
  *newly = 0;
  end_text_entry();
  OBJ *owner = hit_handle(where, code);
  if (owner != NULL) return owner;

  // Back to front over the objects under the point: the topmost, the
  // topmost selected one, and the one just under the lowest selected one
  // (the topmost when none of them is selected).
  OBJ *top_hit = NULL, *sel_hit = NULL, *below = NULL;
  for (OBJ *obj = cur_doc->objs; obj != NULL; obj = obj->next) {
    if (!pt_in_rect(&obj->bounds, where)) continue;
    top_hit = obj;
    if (obj->sel)
      sel_hit = obj;
    else if (sel_hit == NULL)
      below = obj;
  }

  if (sel_hit != NULL) {
    if (shift) {
      deselect(sel_hit, 1, 1);
      *code = PSEL_AREA;
      return sel_hit;
    }
    if (!control) {
      *code = PSEL_MOVE;
      return sel_hit;
    }
  }
  if (!shift) {
    deselect_all();
    SK_ASSERT(cur_doc->nsel == 0, "obj_psel 1");
    SK_ASSERT(cur_doc->ngroups_sel == 0, "obj_psel 2");
  }
  OBJ *hit = below != NULL ? below : top_hit;
  if (hit != NULL) {
    obj_select(hit, 1);
    *newly = 1;
  }
  *code = hit != NULL ? PSEL_MOVE : PSEL_AREA;
  return hit;
}

void obj_rsel(const RECT *r) {
  SK_ASSERT(cur_doc != NULL, "obj_rsel");
  end_text_entry();
  deselect_all();
  sel_menus_on = 0;
  SK_ASSERT(cur_doc->nsel == 0, "obj_rsel 1");
  SK_ASSERT(cur_doc->ngroups_sel == 0, "obj_rsel 2");
  for (OBJ *obj = cur_doc->objs; obj != NULL; obj = obj->next) {
    const RECT *b = &obj->bounds;
    if (b->left >= r->left && b->top >= r->top && b->right <= r->right && b->bottom <= r->bottom)
      obj_select(obj, 1);
  }
  sel_menus_on = 1;
  sel_menus();
}
