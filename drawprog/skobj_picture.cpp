// A list of objects, or the selection, recorded into a one-bit picture.
#include <string.h>

#include "drawprog/skassert.h"
#include "drawprog/skobj.h"
#include "drawprog/skwin.h"

#define SK_MODULE "skobj"

// Overwritten by each call; the caller copies it where it needs it.
static OBJ picture_template;

// The objects make_picture takes: every record of head, or, with head
// NULL, the selected objects of the drawing.
static int16_t chosen(const OBJ *obj, int16_t selection) { return !selection || obj->sel; }

OBJ *make_picture(OBJ *head) {
  SK_ASSERT(cur_doc != NULL && cur_doc->win != NULL, "make_picture 1");
  int16_t selection = head == NULL;
  OBJ *first = selection ? cur_doc->objs : head;
  OBJ *t = &picture_template;
  memset(t, 0, sizeof *t);
  t->type = OBJ_PICTURE;
  t->pen = _BLACK_PEN;
  set_rect_empty(&t->bounds);
  for (OBJ *obj = first; obj != NULL; obj = obj->next)
    if (chosen(obj, selection)) rect_union(&t->bounds, &obj->bounds);

  POINT p[2] = {{t->bounds.top, t->bounds.left}, {t->bounds.bottom, t->bounds.right}};
  world_to_device(p, 2);
  RECT area = {p[0].v, p[0].h, p[1].v, p[1].h};
  set_cur_window(cur_doc->win);
  // A picture of nothing cannot be opened: said without asking the toolkit.
  if (is_rect_empty(&area) || !picture_open(&area)) {
    error("Can't create picture [1].");
    return NULL;
  }
  // Each alone: draw_list would go on down the list.
  for (OBJ *obj = first; obj != NULL; obj = obj->next)
    if (chosen(obj, selection)) draw_obj(obj, 1);
  PICTURE pic = picture_close();
  if (pic == 0) {
    error("Can't create picture. [2]");
    return NULL;
  }
  t->u.pic.pic = pic;
  return t;
}
