// Groups: a group record owns the list of its children.  Gathering the
// selection into a group, Layout > Group and Layout > Break Group.
#include <string.h>

#include "drawprog/skassert.h"
#include "drawprog/skmenu.h"
#include "drawprog/skobj.h"
#include "drawprog/sktrack.h"
#include "drawprog/skundo.h"

#define SK_MODULE "skobj"

void group_bound(OBJ *g) {
  SK_ASSERT(g->type == OBJ_GROUP, "group_bound 1");
  undo_save(g);
  set_rect_empty(&g->bounds);
  for (OBJ *child = g->u.group.children; child != NULL; child = child->next)
    rect_union(&g->bounds, &child->bounds);
  cur_doc->changed = 1;
}

static OBJ *last_of(OBJ *chain) {
  while (chain->next != NULL) chain = chain->next;
  return chain;
}

void group_build(OBJ *g, int16_t flatten, int16_t move) {
  sel_menus_on = 0;
  SK_ASSERT(cur_doc->objs != NULL, "group_build 1");
  undo_save(g);
  g->type = OBJ_GROUP;
  g->pen = _BLACK_PEN;
  g->u.group.children = NULL;

  if (move) handles_hold();
  OBJ *prev = NULL;  // the last object passed that stays in the drawing
  OBJ *tail = NULL;  // the last child appended
  OBJ *obj = cur_doc->objs;
  while (obj != NULL) {
    OBJ *next = obj->next;
    if (!obj->sel) {
      prev = obj;
      obj = next;
      continue;
    }
    OBJ *taken = obj;
    if (move) {
      deselect(obj, 1, 1);
      undo_save(prev);
      if (prev != NULL)
        prev->next = next;
      else
        cur_doc->objs = next;
      cur_doc->changed = 1;
    } else {
      taken = obj_copy(obj);
      if (taken == NULL) {
        error("Out of memory [a2].");
        break;
      }
    }
    undo_save(taken);
    taken->next = NULL;
    OBJ *chain = taken;
    if (flatten && taken->type == OBJ_GROUP) {
      // The group gives its children and goes: it is in no list by now
      // (unlinked above, or a copy), and owns nothing once they are taken.
      chain = taken->u.group.children;
      SK_ASSERT(chain != NULL, "group_build 2");
      taken->u.group.children = NULL;
      obj_dispose(taken, 0);
    }
    if (tail == NULL) {
      SK_ASSERT(g->u.group.children == NULL, "group_build 3");
      g->u.group.children = chain;
    } else {
      SK_ASSERT(tail->next == NULL, "group_build 4");
      undo_save(tail);
      tail->next = chain;
    }
    tail = last_of(chain);
    obj = next;
  }
  if (move) handles_restore();
  if (move && cur_doc->objs == NULL) file_menus();
  group_bound(g);
  set_inval(g);
  sel_menus_on = 1;
  sel_menus();
}

void obj_group(void) {
  end_text_entry();
  SK_ASSERT(cur_doc != NULL, "obj_group");
  SK_ASSERT(cur_doc->objs != NULL, "obj_group 1");
  OBJ tmpl;
  memset(&tmpl, 0, sizeof tmpl);
  tmpl.type = OBJ_GROUP;
  tmpl.pen = _BLACK_PEN;
  set_rect_empty(&tmpl.bounds);
  OBJ *g = obj_new(&tmpl, 0, 0);  // on top of the drawing, not drawn
  if (g == NULL) {
    error("Out of memory [a3].");
    return;
  }
  group_build(g, 1, 1);
  if (g->u.group.children == NULL) {
    // Nothing was selected: an empty group would be an invisible record
    // that Break Group could not dissolve.
    obj_del(g, 0);
    return;
  }
  obj_select(g, 0);
  inval_obj(&g->inval);  // the repaint draws it with its handles
  SK_ASSERT(cur_doc->objs != NULL, "obj_group 2");
}

void obj_ungroup(void) {
  end_text_entry();
  SK_ASSERT(cur_doc != NULL, "obj_ungroup");
  sel_menus_on = 0;
  SK_ASSERT(cur_doc->objs != NULL, "obj_ungroup 1");
  cur_doc->changed = 1;
  int16_t passed = 0;
  OBJ *prev = NULL;
  OBJ *obj = cur_doc->objs;
  while (obj != NULL) {
    passed = 1;
    if (!obj->sel || obj->type != OBJ_GROUP) {
      prev = obj;
      obj = obj->next;
      continue;
    }
    OBJ *first = obj->u.group.children;
    SK_ASSERT(first != NULL, "obj_ungroup 2");
    undo_save(obj);
    undo_save(prev);
    obj->u.group.children = NULL;
    // Unlinked through prev (the walk knows where it is) and disposed, its
    // handles erased; nothing is repainted.
    OBJ *after = obj->next;
    if (prev != NULL)
      prev->next = after;
    else
      cur_doc->objs = after;
    obj->next = NULL;
    obj_dispose(obj, 1);
    OBJ *last = first;
    for (OBJ *child = first; child != NULL; child = child->next) {
      obj_select(child, 1);
      last = child;
    }
    SK_ASSERT(last->next == NULL, "obj_ungroup 3");
    undo_save(last);
    last->next = after;
    if (prev != NULL)
      prev->next = first;
    else
      cur_doc->objs = first;
    prev = last;
    obj = after;
  }
  SK_ASSERT(passed, "obj_ungroup 4");
  file_menus();
  sel_menus_on = 1;
  sel_menus();
}
