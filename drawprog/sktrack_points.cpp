// The point list of a scribble, bent line or polygon while it is drawn:
// grown in steps of 50 points, each new segment drawn at once in the
// document's pen.
#include <string.h>

#include "drawprog/skassert.h"
#include "drawprog/skmain.h"
#include "drawprog/skobj.h"
#include "drawprog/sktrack.h"
#include "drawprog/skwin.h"

#define SK_MODULE "sktrack"

// A new block of capacity points holding the list's points, or NULL.
static POINT *points_block(int16_t capacity) {
  POINT *p = (POINT *)obj_heap_alloc((uint16_t)(capacity * sizeof(POINT)));
  if (p != NULL && track_state.pts != NULL)
    memcpy(p, track_state.pts, (size_t)track_state.count * sizeof(POINT));
  return p;
}

// The segment from the last point to p in the final appearance.
static void draw_segment(POINT from, POINT to) {
  set_cur_window(cur_doc->win);
  DRAW_TOOLS saved;
  get_draw_tools(&saved);
  set_draw_mode(DRAW_COPY);
  scaled_pen(&cur_doc->tools.pen);
  POINT seg[2] = {from, to};
  world_to_device(seg, 2);
  draw_polyline(seg, 2);
  set_draw_tools(&saved);
}

void add_point(POINT p) {
  SK_ASSERT(cur_doc != NULL && cur_doc->win != NULL, "add_point 1");
  TRACK_STATE *t = &track_state;
  if (t->pts == NULL) {
    t->pts = points_block(POLY_POINTS_STEP);
    if (t->pts == NULL) {
      msg("initial Out of memory - %d pts", POLY_POINTS_STEP);
      return;
    }
    t->capacity = POLY_POINTS_STEP;
    t->count = 0;
  } else if (t->count >= t->capacity) {
    // A shape the program's reader would refuse is never made.
    if (t->capacity >= MAX_POLY_POINTS) return;
    int16_t more = (int16_t)(t->capacity + POLY_POINTS_STEP);
    POINT *grown = points_block(more);
    if (grown == NULL) {
      msg("grow Out of memory - %d pts", more);
      return;
    }
    qar_ffree(t->pts);
    t->pts = grown;
    t->capacity = more;
  }
  if (t->count > 0) {
    POINT last = t->pts[t->count - 1];
    if (last.v == p.v && last.h == p.h) return;
  }
  t->pts[t->count++] = p;
  if (t->count >= 2) draw_segment(t->pts[t->count - 2], p);
}

void finish_poly(RECT *r) {
  const TRACK_STATE *t = &track_state;
  SK_ASSERT(t->pts != NULL && t->count > 0, "finish_poly 1");
  *r = RECT{t->pts[0].v, t->pts[0].h, t->pts[0].v, t->pts[0].h};
  for (int16_t i = 1; i < t->count; i++) {
    POINT p = t->pts[i];
    if (p.v < r->top) r->top = p.v;
    if (p.v > r->bottom) r->bottom = p.v;
    if (p.h < r->left) r->left = p.h;
    if (p.h > r->right) r->right = p.h;
  }
}

void drop_points(void) {
  if (track_state.pts != NULL) qar_ffree(track_state.pts);
  track_state.pts = NULL;
  track_state.capacity = track_state.count = 0;
}
