// The stacking order: Layout > To Front and Layout > To Back.
#include <string.h>

#include "drawprog/skassert.h"
#include "drawprog/skmenu.h"
#include "drawprog/skobj.h"
#include "drawprog/skundo.h"

#define SK_MODULE "skobj"

void to_front_back(int16_t front) {
  SK_ASSERT(cur_doc != NULL, "to_front_back 1");
  edit_begin();
  if (cur_doc->nsel == 0 || cur_doc->objs == NULL) return;
  // The selected objects leave the list in their order, groups whole,
  // their handles erased; a group record of our own holds the chain.
  OBJ temp;
  memset(&temp, 0, sizeof temp);
  group_build(&temp, 0, 1);
  OBJ *chain = temp.u.group.children;
  if (chain == NULL) return;
  sel_menus_on = 0;
  OBJ *last = chain;
  for (OBJ *obj = chain; obj != NULL; obj = obj->next) {
    obj_select(obj, 0);
    last = obj;
  }
  if (cur_doc->objs == NULL) {
    cur_doc->objs = chain;
  } else if (front) {
    OBJ *tail = cur_doc->objs;
    while (tail->next != NULL) tail = tail->next;
    undo_save(tail);
    tail->next = chain;
  } else {
    undo_save(last);
    last->next = cur_doc->objs;
    cur_doc->objs = chain;
  }
  edit_changed(&temp.inval);
  sel_menus_on = 1;
  file_menus();
  sel_menus();
}
