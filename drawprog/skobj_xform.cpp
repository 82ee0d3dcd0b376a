// The box-to-box transform behind moving, resizing and flipping, and the
// two flips of the Edit menu.
#include "drawprog/skassert.h"
#include "drawprog/skmenu.h"
#include "drawprog/skobj.h"
#include "drawprog/sktrack.h"
#include "drawprog/skundo.h"

#define SK_MODULE "skobj"

// c + (x - a) * g / e, the quotient truncated toward zero.  The product is
// 64-bit: a 16-bit distance times a 16-bit extent does not fit 32 bits.
static int16_t scaled(int16_t x, int16_t a, int16_t c, int16_t e, int16_t g) {
  return fit16(c + ((int64_t)x - a) * g / e);
}

void scale_point(POINT *p, POINT a, POINT c, POINT e, POINT g) {
  if (e.h == 0 || e.v == 0) return;
  cur_doc->changed = 1;
  p->h = scaled(p->h, a.h, c.h, e.h, g.h);
  p->v = scaled(p->v, a.v, c.v, e.v, g.v);
}

static void swap_points(POINT *x, POINT *y) {
  POINT t = *x;
  *x = *y;
  *y = t;
}

// A rectangle's two corners mapped, then put back in order.
static void scale_rect(RECT *r, POINT a, POINT c, POINT e, POINT g) {
  POINT tl = {r->top, r->left}, br = {r->bottom, r->right};
  scale_point(&tl, a, c, e, g);
  scale_point(&br, a, c, e, g);
  *r = RECT{tl.v, tl.h, br.v, br.h};
  norm_rect(r);
}

// Text keeps its size and its letters: the centre of its box follows the
// mapping and the anchor keeps its place relative to that centre.
static void move_text(OBJ *obj, POINT a, POINT c, POINT e, POINT g) {
  const RECT *b = &obj->bounds;
  POINT centre = {(int16_t)(((int32_t)b->top + b->bottom) / 2),
                  (int16_t)(((int32_t)b->left + b->right) / 2)};
  int32_t dv = (int32_t)centre.v - obj->u.text.anchor.v;
  int32_t dh = (int32_t)centre.h - obj->u.text.anchor.h;
  scale_point(&centre, a, c, e, g);
  obj->u.text.anchor = POINT{fit16(centre.v - dv), fit16(centre.h - dh)};
  text_bounds(obj);
}

void transform(OBJ *obj, POINT a, POINT c, POINT e, POINT g, int16_t inval) {
  SK_ASSERT(cur_doc != NULL, "transform 3");
  undo_save(obj);
  if (inval) edit_changed(&obj->inval);
  // The flips pass extents of -1 and 1: the arc's ends trade places so
  // that the same part of the ellipse is drawn, mirrored.
  const int16_t mirrored = (int16_t)(e.h * e.v) == -1;
  switch (obj->type) {
  case OBJ_ARC:
  case OBJ_WEDGE:
    scale_point(&obj->u.arc.start, a, c, e, g);
    scale_point(&obj->u.arc.end, a, c, e, g);
    if (mirrored) swap_points(&obj->u.arc.start, &obj->u.arc.end);
    if (obj->type == OBJ_ARC)
      arc_rect(&obj->u.arc.oval, obj->u.arc.start, obj->u.arc.end);
    else
      scale_rect(&obj->u.arc.oval, a, c, e, g);
    break;
  case OBJ_SCRIBBLE:
  case OBJ_POLYGON:
  case OBJ_BENT_LINE:
  case OBJ_LINE:
    if (obj->u.pts.points != NULL)
      for (int16_t i = 0; i < obj->u.pts.count; i++) scale_point(&obj->u.pts.points[i], a, c, e, g);
    break;
  case OBJ_TEXT: move_text(obj, a, c, e, g); break;
  case OBJ_GROUP:
    for (OBJ *child = obj->u.group.children; child != NULL; child = child->next)
      transform(child, a, c, e, g, inval);
    group_bound(obj);
    break;
  case OBJ_OVAL:
  case OBJ_ROUND_RECT:
  case OBJ_RECT:
  case OBJ_PICTURE: break;
  case OBJ_HANDLE: SK_ASSERT(0, "transform 1"); break;
  default: SK_ASSERT(0, "transform 2");
  }
  if (obj->type != OBJ_TEXT && obj->type != OBJ_GROUP) scale_rect(&obj->bounds, a, c, e, g);
  set_inval(obj);
  if (inval) edit_changed(&obj->inval);
}

// Each selected object, in list order, mirrored in its own box: a and c
// are its far and near edge along the axis, the old extent -1.
static void flip(int16_t horizontal) {
  SK_ASSERT(cur_doc != NULL, "flip 1");
  edit_begin();
  const POINT one = {1, 1};
  sel_menus_on = 0;
  handles_hold();
  for (OBJ *obj = cur_doc->objs; obj != NULL; obj = obj->next) {
    if (!obj->sel) continue;
    const RECT b = obj->bounds;
    deselect(obj, 1, 1);
    if (horizontal)
      transform(obj, POINT{0, b.right}, POINT{0, b.left}, POINT{1, -1}, one, 1);
    else
      transform(obj, POINT{b.bottom, 0}, POINT{b.top, 0}, POINT{-1, 1}, one, 1);
    obj_select(obj, 0);
  }
  handles_restore();
  sel_menus_on = 1;
  sel_menus();
}

void hflip(void) { flip(1); }

void vflip(void) { flip(0); }
