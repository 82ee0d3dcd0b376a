// The View menu's commands: whole-page view, zoom, rulers, snap, redraw.
#include "drawprog/skdoc.h"
#include "drawprog/skmenu.h"
#include "drawprog/skwin.h"

// Recomputes the mapping (which resets the origin) and returns to the
// origin the view had.
static void redisplay(POINT origin) {
  set_screen_map();
  jump(0, origin, 0);
  view_menus();
}

void view_full(void) {
  if (cur_doc->full_view)
    cur_doc->mapping.origin = cur_doc->saved_origin;
  else
    cur_doc->saved_origin = cur_doc->mapping.origin;
  cur_doc->full_view = !cur_doc->full_view;
  redisplay(cur_doc->mapping.origin);
}

void zoom_in(int16_t centre, POINT point) {
  if (cur_doc->full_view) {
    cur_doc->full_view = 0;  // back to the zoom the view had
  } else {
    if (cur_doc->zoom > MAX_ZOOM_TO_DOUBLE) return;
    cur_doc->zoom *= 2;
  }
  set_screen_map();
  jump(centre, point, 0);
  view_menus();
}

void zoom_out(void) {
  cur_doc->full_view = 0;
  if (cur_doc->zoom >= 2) cur_doc->zoom /= 2;
  redisplay(cur_doc->mapping.origin);
}

void zoom_normal(void) {
  cur_doc->full_view = 0;
  cur_doc->zoom = 1;
  redisplay(cur_doc->mapping.origin);
}

void toggle_rulers(void) {
  POINT origin = cur_doc->mapping.origin;
  cur_doc->rulers_on = !cur_doc->rulers_on;
  tool_menus();
  set_screen_map();
  jump(0, origin, 0);
}

void toggle_snap(void) {
  cur_doc->world.snap_on = !cur_doc->world.snap_on;
  view_menus();
}

void redraw(void) {
  set_clip(cur_doc->win, NULL);
  invalidate_rect(cur_doc->win, NULL);
}
