// Replaying the history: Edit > Undo and Edit > Redo, and the two items'
// texts and states.
#include <stdio.h>

#include "drawprog/skassert.h"
#include "drawprog/skmenu.h"
#include "drawprog/sktrack.h"
#include "drawprog/skundo_step.h"
#include "drawprog/skwin.h"

#define SK_MODULE "skundo"

int16_t undo_take_selection(UNDO_ARRAY *a) {
  a->count = 0;
  // Each selected object has its eight handles side by side: the handle
  // list names the selection without a walk of the drawing.
  const OBJ *last = NULL;
  for (const OBJ *h = cur_doc->handles; h != NULL; h = h->next) {
    OBJ *owner = h->u.handle.owner;
    if (owner == last || owner == NULL || !owner->sel) continue;
    last = owner;
    if (!undo_push(a, &owner, sizeof owner)) return 0;
  }
  if (a->count == cur_doc->nsel) return 1;
  // A handle was missing (no memory for it): the drawing tells.
  a->count = 0;
  for (OBJ *obj = cur_doc->objs; obj != NULL; obj = obj->next)
    if (obj->sel && !undo_push(a, &obj, sizeof obj)) return 0;
  return 1;
}

// Deselects everything through the handle list, erasing the handles.
static void drop_selection(void) {
  if (cur_doc->nsel == 0) return;
  for (OBJ *h = cur_doc->handles; h != NULL; h = h->next)
    if (h->u.handle.owner != NULL && h->u.handle.owner->sel) deselect(h->u.handle.owner, 0, 0);
  if (cur_doc->nsel != 0)
    for (OBJ *obj = cur_doc->objs; obj != NULL; obj = obj->next)
      if (obj->sel) deselect(obj, 0, 0);
  if (cur_doc->handles != NULL) {
    if (cur_doc->win != NULL) draw_list(cur_doc->win, cur_doc->handles, 0, 0, 0);  // erased
    chain_release(&cur_doc->handles);
  }
}

// Exchanges a live record's state with its saved one.  What belongs to the
// view stays with the live record: its selection flag, its extents at the
// current mapping, its mark, and a picture's handle (which never changes).
static void swap_record(OBJ *live, OBJ *other) {
  const OBJ keep = *live;
  *live = *other;
  *other = keep;
  live->sel = keep.sel;
  live->inval = keep.inval;
  live->undo_mark = keep.undo_mark;
  if (keep.type == OBJ_PICTURE) live->u.pic.pic = keep.u.pic.pic;
}

// Extents at the current mapping (a step undone at another zoom draws
// right); deep for records coming back into the drawing.
static void refresh(OBJ *obj, int16_t deep) {
  if (deep && obj->type == OBJ_GROUP)
    for (OBJ *c = obj->u.group.children; c != NULL; c = c->next) refresh(c, 1);
  if (obj->type == OBJ_TEXT)
    text_bounds(obj);
  else
    set_inval(obj);
}

static void repaint(const UNDO_ARRAY *a, int16_t saves) {
  if (cur_doc->win == NULL) return;
  for (int32_t i = 0; i < a->count; i++) {
    const OBJ *obj = saves ? ((UNDO_SAVE *)a->items)[i].obj : ((OBJ **)a->items)[i];
    inval_obj(&obj->inval);
  }
}

static void repaint_touched(const UNDO_STEP *s) {
  repaint(&s->saves, 1);
  repaint(&s->made, 0);
  repaint(&s->gone, 0);
}

static void swap_world(UNDO_STEP *s, int16_t *remap) {
  UNDO_WORLD now = {cur_doc->world, cur_doc->page_unit_size, cur_doc->grid_step};
  const int16_t snap_on = cur_doc->world.snap_on;
  cur_doc->world = s->world.world;
  cur_doc->world.snap_on = snap_on;
  cur_doc->page_unit_size = s->world.page_unit_size;
  cur_doc->grid_step = s->world.grid_step;
  *remap = now.world.units != cur_doc->world.units;
  s->world = now;
}

void undo_replay(UNDO_STEP *s, int16_t redo) {
  const int16_t menus_on = sel_menus_on;
  sel_menus_on = 0;
  if (cur_doc->win != NULL) set_cur_window(cur_doc->win);  // text is measured in it
  repaint_touched(s);
  drop_selection();
  UNDO_SAVE *saves = (UNDO_SAVE *)s->saves.items;
  for (int32_t i = 0; i < s->saves.count; i++) swap_record(saves[i].obj, &saves[i].copy);
  OBJ *head = cur_doc->objs;
  cur_doc->objs = s->head;
  s->head = head;
  int16_t remap = 0;
  if (s->has_world) swap_world(s, &remap);
  if (remap) set_screen_map();
  for (int32_t i = 0; i < s->saves.count; i++) refresh(saves[i].obj, 0);
  const UNDO_ARRAY *back = redo ? &s->made : &s->gone;
  for (int32_t i = 0; i < back->count; i++) refresh(((OBJ **)back->items)[i], 1);
  repaint_touched(s);
  const UNDO_ARRAY *sel = redo ? &s->sel_after : &s->sel_before;
  for (int32_t i = 0; i < sel->count; i++) {
    OBJ *obj = ((OBJ **)sel->items)[i];
    obj_select(obj, 0);
    if (cur_doc->win != NULL) inval_obj(&obj->inval);  // the repaint draws its handles
  }
  cur_doc->cur_obj = NULL;
  sel_menus_on = menus_on;
}

void undo_cmd(int16_t redo) {
  if (cur_doc == NULL) return;
  track_cancel();
  end_text_entry();  // the line typed becomes a step, the one undone
  UNDO_LOG *log = &cur_doc->undo;
  if (log->open != NULL) return;
  UNDO_STEP *s = redo ? (log->done != NULL ? log->done->next : log->first) : log->done;
  if (s == NULL) return;
  undo_replay(s, redo);
  log->done = redo ? s : s->prev;
  log->state = redo ? s->after : s->before;
  cur_doc->changed = log->state != log->saved;
  file_menus();
  sel_menus();
  undo_menus();
}

// "~Undo Move\tAlt+Backspace", "~Redo\tShift+Alt+Backspace".
static void item_text(MENU_TAG tag, const char *verb, const char *name, const char *keys) {
  char text[80];
  snprintf(text, sizeof text, "~%s%s%s\t%s", verb, name != NULL ? " " : "",
           name != NULL ? name : "", keys);
  set_menu_text(tag, text);
  menu_enable(tag, name != NULL);
}

void undo_menus(void) {
  item_text(M_EDIT_UNDO, "Undo", undo_name(0), "Alt+Backspace");
  item_text(M_EDIT_REDO, "Redo", undo_name(1), "Shift+Alt+Backspace");
}
