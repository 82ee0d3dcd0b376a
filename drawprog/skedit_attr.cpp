// Attributes of the selection: the Pen, Fill, Line Ends and Font commands
// applied to every selected object, and the attributes of one selected
// object for the menus' check marks.
#include "drawprog/skassert.h"
#include "drawprog/skmenu.h"
#include "drawprog/skobj.h"
#include "drawprog/sktrack.h"
#include "drawprog/skundo.h"

#define SK_MODULE "skobj"

// The part of a font each font kind takes: face and pitch are the flags,
// the reserved byte and the family (bytes 2..6), style and size one field
// each.
static void take_font_part(FONT *to, const FONT *from, int16_t kind) {
  switch (kind) {
  case RETOOL_FONT_FACE:
    to->flags = from->flags;
    to->reserved = from->reserved;
    to->family = from->family;
    break;
  case RETOOL_FONT_STYLE: to->style = from->style; break;
  case RETOOL_FONT_SIZE: to->size = from->size; break;
  default: break;
  }
}

void retool_one(OBJ *obj, const DOC_TOOLS *tools, int16_t kind) {
  undo_save(obj);
  edit_changed(&obj->inval);
  if (kind == RETOOL_PEN_WIDTH) obj->pen.width = tools->pen.width;
  if (kind == RETOOL_PEN_PATTERN) obj->pen.pattern = tools->pen.pattern;
  switch (obj->type) {
  case OBJ_OVAL:
  case OBJ_RECT:
  case OBJ_POLYGON:
  case OBJ_WEDGE:
  case OBJ_ROUND_RECT:
    if (kind == RETOOL_BRUSH) *obj_brush(obj) = tools->brush;
    break;
  case OBJ_BENT_LINE:
  case OBJ_LINE:
    if (kind == RETOOL_ARROWS) {
      obj->u.pts.arrow_start = tools->arrow_start;
      obj->u.pts.arrow_end = tools->arrow_end;
    }
    break;
  case OBJ_TEXT:
    take_font_part(&obj->u.text.font, &tools->font, kind);
    text_bounds(obj);  // which recomputes inval as well
    break;
  case OBJ_GROUP:
    for (OBJ *child = obj->u.group.children; child != NULL; child = child->next)
      retool_one(child, tools, kind);
    group_bound(obj);
    break;
  case OBJ_ARC:
  case OBJ_SCRIBBLE:
  case OBJ_PICTURE: break;
  default: SK_ASSERT(0, "retool_one 1");
  }
  if (obj->type != OBJ_TEXT) set_inval(obj);
  edit_changed(&obj->inval);
}

int16_t obj_retool(const DOC_TOOLS *tools, int16_t kind) {
  SK_ASSERT(cur_doc != NULL, "obj_retool 0");
  sel_menus_on = 0;
  edit_begin();
  const int16_t any = cur_doc->nsel > 0;
  // Every handle belongs to a selected object, and every selected object
  // gets new ones: the old go at once, not erased (the repaint of the
  // restyled objects covers them), instead of being looked for object by
  // object.
  if (any) chain_release(&cur_doc->handles);
  for (OBJ *obj = cur_doc->objs; obj != NULL; obj = obj->next) {
    if (!obj->sel) continue;
    deselect(obj, 0, 0);
    retool_one(obj, tools, kind);
    obj_select(obj, 0);
  }
  sel_menus_on = 1;
  sel_menus();
  return any;
}

// The types a drawing list holds; any other (0, 1, 6, a handle, beyond) is
// a fault of the program.
static int16_t known_type(int16_t type) {
  return type >= OBJ_ARC && type <= OBJ_GROUP && type != OBJ_UNUSED;
}

static int16_t has_pen(int16_t type) {
  return type != OBJ_TEXT && type != OBJ_PICTURE && type != OBJ_GROUP;
}

void obj_attributes(PEN *pen, int16_t *brush, FONT *font, int16_t *arrow_start_flag,
                    int16_t *arrow_end_flag) {
  SK_ASSERT(cur_doc != NULL, "obj_attributes 0");
  *pen = PEN{-1, -1, -1};
  *brush = -1;
  font->size = -1;
  *arrow_start_flag = *arrow_end_flag = 0;
  // One selected object is the owner of the handles: no walk of the
  // drawing to find it (the menus follow every change of the selection).
  OBJ *obj = cur_doc->handles != NULL ? cur_doc->handles->u.handle.owner : NULL;
  if (cur_doc->nsel != 1 || obj == NULL || !obj->sel) {
    obj = cur_doc->objs;
    while (obj != NULL && !obj->sel) obj = obj->next;
  }
  if (obj == NULL) return;
  SK_ASSERT(known_type(obj->type), "obj_attributes 1");
  if (has_pen(obj->type)) *pen = obj->pen;
  const int16_t *b = obj_brush(obj);
  if (b != NULL) *brush = *b;
  if (obj->type == OBJ_TEXT) *font = obj->u.text.font;
  if (obj->type == OBJ_BENT_LINE || obj->type == OBJ_LINE) {
    *arrow_start_flag = obj->u.pts.arrow_start == ARROW_HEAD;
    *arrow_end_flag = obj->u.pts.arrow_end == ARROW_HEAD;
  }
}
