// The Edit menu's object commands: Cut, Copy, Paste, Clear and Convert to
// Bitmap.
#include <string.h>

#include "drawprog/skassert.h"
#include "drawprog/skclip.h"
#include "drawprog/skmenu.h"
#include "drawprog/skobj.h"
#include "drawprog/skscale.h"
#include "drawprog/skundo.h"
#include "drawprog/skwin.h"

#define SK_MODULE "skobj"

// The carrier of objects on their way to and from the clipboard: a group
// record in no list, empty between commands.
static OBJ clip_group;

// Disposes of what the clipboard group holds and makes it an empty group.
static void clip_group_empty(void) {
  chain_dispose(&clip_group.u.group.children);
  memset(&clip_group, 0, sizeof clip_group);
  clip_group.type = OBJ_GROUP;
  clip_group.pen = _BLACK_PEN;
  set_rect_empty(&clip_group.bounds);
}

// Moves the clipboard group by a pure translation that takes the world
// point from to the point to, nothing repainted.
static void clip_group_move(POINT from, POINT to) {
  const POINT one = {1, 1};
  transform(&clip_group, from, to, one, one, 0);
}

static POINT top_left(const RECT *r) { return POINT{r->top, r->left}; }

void cut_or_copy(int16_t cut) {
  SK_ASSERT(cur_doc != NULL, "cut_or_copy 0");
  SK_ASSERT(cur_doc->objs != NULL, "cut_or_copy 1");
  edit_begin();
  // Ending text entry may have taken the only object (an empty text).
  if (cur_doc->objs == NULL || cur_doc->nsel == 0) return;
  // Copying gathers, bounds and moves copies, none of which changes the
  // drawing.
  const int16_t changed = cur_doc->changed;
  clip_group_empty();
  // Groups give their children: what goes out is never a nested group.
  group_build(&clip_group, 1, cut);
  if (cut) {
    edit_changed(&clip_group.inval);
    file_menus();
  }
  if (clip_group.u.group.children != NULL) {
    // The picture shows the objects where they are on the screen, pixel
    // for pixel; the private format keeps them from (0, 0).
    OBJ *tmpl = make_picture(clip_group.u.group.children);
    const PICTURE pic = tmpl != NULL ? tmpl->u.pic.pic : 0;
    clip_group_move(top_left(&clip_group.bounds), POINT{0, 0});
    put_clipboard(clip_group.u.group.children, pic);
  }
  paste_menu();
  clip_group_empty();
  if (!cut) cur_doc->changed = changed;
}

// The centre of the visible part of the page, on the grid when snapping
// is on.
static POINT visible_centre(void) {
  RECT tablet;
  get_tablet_rect(&tablet, NULL);
  POINT p[2] = {{tablet.top, tablet.left}, {tablet.bottom, tablet.right}};
  device_to_world(p, 2);
  POINT c = {(int16_t)(((int32_t)p[0].v + p[1].v) / 2), (int16_t)(((int32_t)p[0].h + p[1].h) / 2)};
  snap_point(&c);
  return c;
}

int16_t paste_objects(OBJ *chain) {
  SK_ASSERT(cur_doc != NULL && cur_doc->win != NULL, "paste_objects 1");
  clip_group_empty();
  clip_group.u.group.children = chain;
  if (chain == NULL) return 0;
  group_bound(&clip_group);
  // The pasted objects' top-left corner goes to the centre of the view.
  clip_group_move(top_left(&clip_group.bounds), visible_centre());
  deselect_all();
  OBJ *group = obj_new(&clip_group, 1, 0);
  if (group == NULL) {
    clip_group_empty();
    error("Out of memory [a4].");
    return 0;
  }
  clip_group.u.group.children = NULL;  // the new group owns them now
  clip_group_empty();
  obj_select(group, 1);
  return 1;
}

void obj_paste(void) {
  SK_ASSERT(cur_doc != NULL && cur_doc->win != NULL, "obj_paste 0");
  // The text being typed ends first: the pasted group goes on top, where
  // typing would go on.
  edit_begin();
  clip_group_empty();
  SK_ASSERT(clip_group.u.group.children == NULL, "obj_paste 1");
  OBJ *chain = NULL;
  if (!get_clipboard(&chain)) {
    chain_dispose(&chain);
    return;
  }
  paste_objects(chain);
}

void clear_sel(void) {
  SK_ASSERT(cur_doc != NULL, "clear_sel 0");
  edit_begin();
  if (cur_doc->nsel == 0) return;
  sel_menus_on = 0;
  // Every handle belongs to a selected object, and all of them go: erased
  // and released at once instead of eight at a time.
  if (cur_doc->handles != NULL) {
    draw_list(cur_doc->win, cur_doc->handles, 0, 0, 0);
    chain_release(&cur_doc->handles);
  }
  // One walk unlinks each selected object through the one before it (what
  // unchain does, without searching the list again) and disposes of it,
  // its area repainted.
  OBJ *prev = NULL;
  OBJ *obj = cur_doc->objs;
  while (obj != NULL) {
    OBJ *next = obj->next;
    if (!obj->sel) {
      prev = obj;
    } else {
      deselect(obj, 0, 0);
      undo_save(prev);
      undo_save(obj);
      if (prev != NULL)
        prev->next = next;
      else
        cur_doc->objs = next;
      obj->next = NULL;
      edit_changed(&obj->inval);
      obj_dispose(obj, 0);
    }
    obj = next;
  }
  file_menus();
  sel_menus_on = 1;
  sel_menus();
}

void to_bitmap(void) {
  SK_ASSERT(cur_doc != NULL, "to_bitmap 0");
  edit_begin();
  OBJ *tmpl = make_picture(NULL);
  if (tmpl == NULL) return;
  // On top of the drawing; the repaint after Clear draws it.
  OBJ *pic = obj_new(tmpl, 0, 0);
  if (pic == NULL) {
    error("Out of memory [a5].");
    picture_free(tmpl->u.pic.pic);
    return;
  }
  clear_sel();
  obj_select(pic, 1);
}
