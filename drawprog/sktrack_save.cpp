// What a finished drag makes or changes: a new object of the current tool,
// or an object moved or resized.
#include <string.h>

#include "drawprog/skassert.h"
#include "drawprog/skmain.h"
#include "drawprog/skmenu.h"
#include "drawprog/skobj.h"
#include "drawprog/sktrack.h"

#define SK_MODULE "sktrack"

enum { TEXT_FIRST_BLOCK = 16 };

// The point list of a line: its two end points.
static int16_t line_points(POINT a, POINT b) {
  SK_ASSERT(track_state.pts == NULL, "save_obj 1");
  POINT *p = (POINT *)obj_heap_alloc(2 * sizeof(POINT));
  if (p == NULL) return 0;
  p[0] = a;
  p[1] = b;
  track_state.pts = p;
  track_state.capacity = track_state.count = 2;
  return 1;
}

// Fills the type-specific part of the template for the current tool; 0
// when nothing is to be made.
static int16_t fill_template(OBJ *t, RECT *r, POINT a, POINT b) {
  const DOC_TOOLS *tools = &cur_doc->tools;
  switch (tools->shape) {
  case TOOL_LINE:
    if (!line_points(a, b)) {
      msg("Out of memory");
      return 0;
    }
    [[fallthrough]];
  case TOOL_SCRIBBLE:
  case TOOL_POLYGON:
  case TOOL_BENT_LINE:
    SK_ASSERT(track_state.pts != NULL && track_state.count >= 1, "save_obj 2");
    t->u.pts.points = track_state.pts;
    t->u.pts.count = track_state.count;
    t->u.pts.arrow_start = tools->arrow_start;
    t->u.pts.arrow_end = tools->arrow_end;
    t->u.pts.brush = tools->brush;
    // The list is the object's now.
    track_state.pts = NULL;
    track_state.capacity = track_state.count = 0;
    return 1;
  case TOOL_RECT:
  case TOOL_OVAL: t->u.fill.brush = tools->brush; return 1;
  case TOOL_ROUND_RECT:
    t->u.round.brush = tools->brush;
    t->u.round.corner_w = t->u.round.corner_h = corner_size(a, b);
    return 1;
  case TOOL_ARC:
  case TOOL_WEDGE:
    arc_rect(&t->u.arc.oval, a, b);
    t->u.arc.start = a;
    t->u.arc.end = b;
    if (tools->shape == TOOL_WEDGE) t->u.arc.brush = tools->brush;
    return 1;
  case TOOL_TEXT:
    t->u.text.font = tools->font;
    set_font(&tools->font, 0);
    *r = RECT{a.v, a.h, a.v, a.h};
    t->u.text.anchor = a;
    // Without its string the object is still made; it takes no
    // characters and goes when text entry ends.
    t->u.text.text = (char *)obj_heap_alloc(TEXT_FIRST_BLOCK);
    if (t->u.text.text == NULL)
      msg("Out of memory");
    else
      t->u.text.text[0] = '\0';
    return 1;
  case TOOL_POINTER: return 0;
  default: SK_ASSERT(0, "save_obj 3"); return 0;
  }
}

// What a template that never became an object owned.
static void free_template(OBJ *t) {
  if (obj_has_points(t->type) && t->u.pts.points != NULL) qar_ffree(t->u.pts.points);
  if (t->type == OBJ_TEXT && t->u.text.text != NULL) qar_ffree(t->u.text.text);
}

void save_obj(RECT *r, POINT a, POINT b) {
  SK_ASSERT(cur_doc != NULL && cur_doc->win != NULL, "save_obj 4");
  OBJ t;
  memset(&t, 0, sizeof t);
  t.type = cur_doc->tools.shape;
  t.pen = cur_doc->tools.pen;
  if (!fill_template(&t, r, a, b)) return;
  t.bounds = *r;
  deselect_all();
  OBJ *obj = obj_new(&t, 1, 1);
  cur_doc->cur_obj = obj;
  if (obj == NULL) {
    free_template(&t);
    msg("Memory is exhausted - no new shapes can be drawn.");
  } else if (obj->type != OBJ_TEXT) {
    obj_select(obj, 1);
  }
  if (!cur_doc->keep_tool) set_shape(cur_doc->win, M_SHAPE_POINTER);
}

void reshape(OBJ *obj, int16_t code, POINT p, POINT q) {
  SK_ASSERT(cur_doc != NULL, "reshape 1");
  edit_begin();
  cur_doc->changed = 1;
  RECT box = obj->bounds;
  if (code == TRACK_MOVE) {
    const int32_t dv = (int32_t)q.v - p.v, dh = (int32_t)q.h - p.h;
    box = RECT{fit16(box.top + dv), fit16(box.left + dh), fit16(box.bottom + dv),
               fit16(box.right + dh)};
  } else {
    if (obj->type == OBJ_TEXT) return;  // text keeps its size
    box = RECT{p.v, p.h, q.v, q.h};
  }
  norm_rect(&box);
  const RECT old = obj->bounds;
  // The object is selected again at once: the menus' state does not
  // change, so it is not recomputed twice on the way.
  const int16_t was_selected = obj->sel, menus_on = sel_menus_on;
  sel_menus_on = 0;
  deselect(obj, 1, 1);
  transform(obj, POINT{old.top, old.left}, POINT{box.top, box.left},
            POINT{fit16(old.bottom - old.top), fit16(old.right - old.left)},
            POINT{fit16(box.bottom - box.top), fit16(box.right - box.left)}, 1);
  obj_select(obj, 0);
  sel_menus_on = menus_on;
  if (!was_selected) sel_menus();
}
