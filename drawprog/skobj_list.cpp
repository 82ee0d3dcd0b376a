// Object records in their lists: cached extents, insertion, unchaining,
// disposal, and clearing a whole drawing.
#include <string.h>

#include "drawprog/skassert.h"
#include "drawprog/skmain.h"
#include "drawprog/skmenu.h"
#include "drawprog/skobj.h"
#include "drawprog/sktrack.h"
#include "drawprog/skundo.h"
#include "drawprog/skwin.h"

// Keeps drawing objects and selection handles as singly linked chains of records, with a repaint
// extent cached in each. A new record is copied from a template, gets its extent from set_inval
// and is linked in. A deleted one is unlinked by unchain and then taken apart by obj_dispose,
// which handles a group's children through chain_dispose. cur_doc holds both chains and the
// changed flag. A record already in a chain goes to undo_save before its link is altered.
#define SK_MODULE "skobj"

// The pen margin of inval, in pixels at scale 1.
enum { INVAL_MARGIN = 8, MIN_SIZE_PIXELS = 12 };

int16_t obj_has_points(int16_t type) {
  return type == OBJ_SCRIBBLE || type == OBJ_POLYGON || type == OBJ_BENT_LINE || type == OBJ_LINE;
}

// The result points into the record itself, so writing through it changes the object; NULL means
// the type has no brush.
int16_t *obj_brush(OBJ *obj) {
  switch (obj->type) {
  case OBJ_OVAL:
  case OBJ_RECT: return &obj->u.fill.brush;
  case OBJ_WEDGE: return &obj->u.arc.brush;
  case OBJ_ROUND_RECT: return &obj->u.round.brush;
  case OBJ_POLYGON: return &obj->u.pts.brush;
  default: return NULL;
  }
}

static void map_rect(RECT *r, void (*convert)(POINT *, int16_t)) {
  POINT p[2] = {{r->top, r->left}, {r->bottom, r->right}};
  convert(p, 2);
  *r = RECT{p[0].v, p[0].h, p[1].v, p[1].h};
}

static int16_t has_arrow(const OBJ *obj) {
  return (obj->type == OBJ_BENT_LINE || obj->type == OBJ_LINE) &&
         (obj->u.pts.arrow_start == ARROW_HEAD || obj->u.pts.arrow_end == ARROW_HEAD);
}

// Must run again whenever bounds or the mapping change, since draw_obj tests inval to decide
// whether to skip the object.
void set_inval(OBJ *obj) {
  SK_ASSERT(cur_doc != NULL, "set_inval 1");
  obj->inval = obj->bounds;
  // A handle is part of the view, not of the drawing.
  if (obj->type == OBJ_HANDLE) return;
  cur_doc->changed = 1;
  RECT r = obj->bounds;
  map_rect(&r, world_to_device);
  // The margin is added in device units and mapped back, so it follows the zoom: at scale 2/1 it
  // is 16 pixels, or 32 with an arrow head.
  int16_t m = (int16_t)scale_value(INVAL_MARGIN);
  if (has_arrow(obj)) m = (int16_t)(2 * m);
  r = RECT{(int16_t)(r.top - m), (int16_t)(r.left - m), (int16_t)(r.bottom + m),
           (int16_t)(r.right + m)};
  map_rect(&r, device_to_world);
  obj->inval = r;
  // Half an average character more to the right, where the next one goes.
  if (obj->type == OBJ_TEXT && obj->u.text.text != NULL && obj->u.text.text[0] != '\0') {
    size_t n = strlen(obj->u.text.text);
    int32_t width = obj->bounds.right - obj->bounds.left;
    // Width over twice the length is half an average character: 60 units for 5 characters adds 60
    // / 10 = 6.
    obj->inval.right = (int16_t)(obj->inval.right + width / (int32_t)(2 * n));
  }
}

// Grows [*lo, *hi] symmetrically to at least w.
static void widen(int16_t *lo, int16_t *hi, int16_t w) {
  // Taken in 32 bits because the distance between two 16-bit edges can exceed 16 bits.
  int32_t size = *hi - *lo;
  if (size < 0) size = -size;
  int32_t d = w - size;
  if (d <= 0) return;
  *hi = (int16_t)(*hi + d / 2);
  *lo = (int16_t)(*lo - d / 2);
}

// The minimum is fixed in pixels, so its size in world units depends on the current mapping.
void min_size(OBJ *obj) {
  RECT px = {0, 0, MIN_SIZE_PIXELS, MIN_SIZE_PIXELS};
  map_rect(&px, device_to_world);
  int16_t w = (int16_t)(px.right - px.left);
  widen(&obj->bounds.left, &obj->bounds.right, w);
  widen(&obj->bounds.top, &obj->bounds.bottom, w);
}

// Returns NULL for a type out of range or when no record is available, leaving the list as it was.
// The template's owned pointers are copied as they are, so the new record shares them with the
// template.
OBJ *obj_insert(const OBJ *tmpl, int16_t draw, OBJ **head, int16_t min) {
  SK_ASSERT(cur_doc != NULL, "obj_insert 1");
  if (tmpl->type < 0 || tmpl->type > OBJ_TYPE_LAST) return NULL;
  if (tmpl->type != OBJ_HANDLE) cur_doc->changed = 1;
  OBJ *obj = obj_alloc();
  if (obj == NULL) return NULL;
  *obj = *tmpl;
  obj->undo_mark = 0;  // the drawing's only once obj_new adds it
  if (min && obj->type != OBJ_TEXT && obj->type != OBJ_HANDLE) min_size(obj);
  obj->next = NULL;
  obj->sel = 0;
  set_inval(obj);
  // Drawn while still unlinked, so that it is drawn alone.
  if (draw) draw_list(cur_doc->win, obj, 0, 1, 0);
  if (obj->type == OBJ_HANDLE) {
    // Handles go in at the front, without a walk; other objects are appended, because later in the
    // list means drawn on top.
    obj->next = *head;
    *head = obj;
  } else if (*head == NULL) {
    *head = obj;
  } else {
    OBJ *last = *head;
    while (last->next != NULL) last = last->next;
    undo_save(last);
    last->next = obj;
  }
  return obj;
}

OBJ *obj_new(const OBJ *tmpl, int16_t draw, int16_t min) {
  SK_ASSERT(cur_doc != NULL, "obj_new 1");
  OBJ *obj = obj_insert(tmpl, draw, &cur_doc->objs, min);
  undo_created(obj);
  file_menus();
  return obj;
}

OBJ *handle_new(const OBJ *tmpl, int16_t draw) {
  SK_ASSERT(cur_doc != NULL, "handle_new 1");
  return obj_insert(tmpl, draw, &cur_doc->handles, 0);
}

// Each axis is put in order on its own: top 30, bottom 10 becomes top 10, bottom 30, with left and
// right untouched.
void norm_rect(RECT *r) {
  if (r->top > r->bottom) {
    int16_t t = r->top;
    r->top = r->bottom;
    r->bottom = t;
  }
  if (r->left > r->right) {
    int16_t t = r->left;
    r->left = r->right;
    r->right = t;
  }
}

void rect_union(RECT *a, const RECT *b) {
  // An empty a holds nothing yet, so its coordinates must not stretch the result.
  if (is_rect_empty(a)) {
    *a = *b;
    return;
  }
  if (b->top < a->top) a->top = b->top;
  if (b->left < a->left) a->left = b->left;
  if (b->bottom > a->bottom) a->bottom = b->bottom;
  if (b->right > a->right) a->right = b->right;
}

void inval_obj(const RECT *r) {
  SK_ASSERT(cur_doc != NULL && cur_doc->win != NULL, "inval_obj 1");
  RECT d = *r;
  map_rect(&d, world_to_device);
  invalidate_rect(cur_doc->win, &d);
}

// Only takes the record out of the list; it still owns its data and stays allocated until
// obj_dispose.
void unchain(OBJ *obj) {
  SK_ASSERT(cur_doc != NULL, "unchain");
  SK_ASSERT(cur_doc->objs != NULL, "unchain 1");
  cur_doc->changed = 1;
  if (cur_doc->objs == obj) {
    cur_doc->objs = obj->next;
    file_menus();
  } else {
    OBJ *prev = cur_doc->objs;
    while (prev->next != NULL && prev->next != obj) prev = prev->next;
    if (prev->next == obj) {
      undo_save(prev);
      prev->next = obj->next;
    }
  }
  undo_save(obj);
  obj->next = NULL;
}

// The record must already be out of its list: releasing it reuses next as the free list's link.
void obj_dispose(OBJ *obj, int16_t draw) {
  SK_ASSERT(cur_doc != NULL, "obj_dispose 1");
  cur_doc->changed = 1;
  deselect(obj, draw, 1);
  if (cur_doc->cur_obj == obj) cur_doc->cur_obj = NULL;
  // A retained record keeps its points, text, picture or children, so none of them may be freed
  // here.
  if (undo_retain(obj)) {
    // The step keeps it whole, for an Undo to link back in.
    track_forget(obj);
    return;
  }
  switch (obj->type) {
  case OBJ_SCRIBBLE:
  case OBJ_POLYGON:
  case OBJ_BENT_LINE:
  case OBJ_LINE:
    if (obj->u.pts.points != NULL) qar_ffree(obj->u.pts.points);
    obj->u.pts.points = NULL;
    break;
  case OBJ_TEXT:
    if (obj->u.text.text != NULL) qar_ffree(obj->u.text.text);
    obj->u.text.text = NULL;
    break;
  case OBJ_PICTURE:
    if (obj->u.pic.pic != 0) picture_free(obj->u.pic.pic);
    obj->u.pic.pic = 0;
    break;
  // Nested groups are taken apart by recursion, one level per group.
  case OBJ_GROUP: chain_dispose(&obj->u.group.children); break;
  default: break;
  }
  // The record goes back to the free list; nothing may keep pointing at it.
  track_forget(obj);
  obj_release(obj);
}

void chain_dispose(OBJ **head) {
  OBJ *obj = *head;
  while (obj != NULL) {
    // Read ahead, because next is cleared below and the record may be on the free list afterwards.
    OBJ *next = obj->next;
    undo_save(obj);
    obj->next = NULL;
    obj_dispose(obj, 0);
    obj = next;
  }
  *head = NULL;
}

void obj_del(OBJ *obj, int16_t inval) {
  end_text_entry();
  SK_ASSERT(cur_doc != NULL, "obj_del");
  SK_ASSERT(cur_doc->objs != NULL, "obj_del 1");
  unchain(obj);
  // Has to come before the disposal, while the record's inval can still be read.
  if (inval) inval_obj(&obj->inval);
  obj_dispose(obj, 1);
}

void doc_clear(int16_t menus) {
  end_text_entry();
  SK_ASSERT(cur_doc != NULL, "doc_clear 1");
  undo_clear();
  // The handles go first, in one piece: deselecting the objects one by one
  // would walk the handle list for each of them.
  chain_release(&cur_doc->handles);
  // The earlier value is put back rather than 1, so a caller that had menu updates off keeps them
  // off.
  int16_t menus_on = sel_menus_on;
  sel_menus_on = 0;
  chain_dispose(&cur_doc->objs);
  sel_menus_on = menus_on;
  cur_doc->cur_obj = NULL;
  if (menus) {
    sel_menus();
    file_menus();
  }
  set_screen_map();
}
