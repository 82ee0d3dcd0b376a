// Deep copies of records, and the recomputation of cached extents after
// the mapping changed.
#include <string.h>

#include "drawprog/skassert.h"
#include "drawprog/skmenu.h"
#include "drawprog/skobj.h"
#include "drawprog/sktrack.h"

#define SK_MODULE "skobj"

// A block of the program's heap holding size bytes of src; NULL when it
// cannot be had (also when size does not fit one heap request).
static void *copy_block(const void *src, size_t size) {
  if (size == 0 || size > 0xFFFF) return NULL;
  void *p = obj_heap_alloc((uint16_t)size);
  if (p != NULL) memcpy(p, src, size);
  return p;
}

static PICTURE copy_picture(PICTURE src) {
  uint32_t size = 0;
  void *data = picture_lock(src, &size);
  if (data == NULL) return 0;
  PICTURE pic = picture_make(data, size, NULL);
  picture_unlock(src);
  return pic;
}

// Copies what the record owns into copy (a byte copy of obj); 0 when
// something could not be copied.  Each pointer field is set before the
// allocation it waits for, so copy never points at obj's data.
static int16_t copy_owned(OBJ *copy, const OBJ *obj) {
  switch (obj->type) {
  case OBJ_SCRIBBLE:
  case OBJ_POLYGON:
  case OBJ_BENT_LINE:
  case OBJ_LINE: {
    copy->u.pts.points = NULL;
    if (obj->u.pts.points == NULL || obj->u.pts.count <= 0) return 1;
    copy->u.pts.points =
        (POINT *)copy_block(obj->u.pts.points, (size_t)obj->u.pts.count * sizeof(POINT));
    return copy->u.pts.points != NULL;
  }
  case OBJ_TEXT:
    copy->u.text.text = NULL;
    if (obj->u.text.text == NULL) return 1;
    copy->u.text.text = (char *)copy_block(obj->u.text.text, strlen(obj->u.text.text) + 1);
    return copy->u.text.text != NULL;
  case OBJ_PICTURE:
    copy->u.pic.pic = 0;
    if (obj->u.pic.pic == 0) return 1;
    copy->u.pic.pic = copy_picture(obj->u.pic.pic);
    return copy->u.pic.pic != 0;
  case OBJ_GROUP: {
    copy->u.group.children = NULL;
    OBJ **tail = &copy->u.group.children;
    for (const OBJ *child = obj->u.group.children; child != NULL; child = child->next) {
      OBJ *c = obj_copy(child);
      if (c == NULL) return 0;
      *tail = c;
      tail = &c->next;
    }
    return 1;
  }
  default: return 1;
  }
}

OBJ *obj_copy(const OBJ *obj) {
  OBJ *copy = obj_alloc();
  if (copy == NULL) return NULL;
  *copy = *obj;
  copy->next = NULL;
  copy->undo_mark = 0;  // a copy belongs to no drawing
  copy->sel = 0;
  if (!copy_owned(copy, obj)) {
    obj_dispose(copy, 0);
    return NULL;
  }
  return copy;
}

// The extents of each object, and of group children, at the new mapping.
static int16_t rescale_list(OBJ *head) {
  int16_t any_selected = 0;
  for (OBJ *obj = head; obj != NULL; obj = obj->next) {
    set_inval(obj);
    if (obj->type == OBJ_GROUP) rescale_list(obj->u.group.children);
    if (obj->type == OBJ_TEXT) text_bounds(obj);
    if (obj->sel) any_selected = 1;
  }
  return any_selected;
}

void rescale(OBJ *head) {
  SK_ASSERT(cur_doc != NULL, "rescale");
  SK_ASSERT(cur_doc->win != NULL, "rescale 2");
  // Selected objects keep their handles, which take the new size in one
  // walk of the handle list: deselecting and selecting each object again
  // would walk the handle list once per object.
  if (rescale_list(head)) handles_refit();
}

void rescale_all(void) {
  SK_ASSERT(cur_doc != NULL, "rescale_all 1");
  int16_t changed = cur_doc->changed;
  end_text_entry();
  rescale(cur_doc->objs);
  cur_doc->changed = changed;
}
