// The rubber outline of a drag: the tools and cursor it runs with, the
// outline of each shape, and the geometry arcs and rounded corners share
// with the finished shapes.
#include <stdlib.h>

#include "drawprog/skassert.h"
#include "drawprog/skobj.h"
#include "drawprog/sktrack.h"
#include "drawprog/skwin.h"

// Draws the provisional outline that follows the mouse during a drag. start_tracking brackets the
// drag: it puts the window into XOR drawing with a hollow brush, and afterwards restores the tools
// and cursor held in track_state. In between, rubber_shape turns two world points into device
// coordinates and draws one outline. arc_rect and corner_size work in world units, so save_obj
// gets the same geometry from them.
#define SK_MODULE "sktrack"

// Pointer resources shown while tracking.
enum { CURSOR_HANDLE = 11, CURSOR_MOVE = 12, CURSOR_DRAW = 13, CURSOR_AREA = 14 };

static int16_t tracking_cursor(int16_t code) {
  if (code >= 0 && code < TRACK_MOVE) return CURSOR_HANDLE;
  if (code == TRACK_MOVE) return CURSOR_MOVE;
  return track_state.tool == TOOL_POINTER ? CURSOR_AREA : CURSOR_DRAW;
}

// Calls must pair up, on then off, for the same window: a second on would overwrite the saved
// tools with the XOR ones.
void start_tracking(int16_t on, int16_t code) {
  SK_ASSERT(cur_doc != NULL && cur_doc->win != NULL, "start_tracking 1");
  WINDOW win = cur_doc->win;
  set_cur_window(win);
  if (on) {
    track_state.saved_cursor = get_cursor(win);
    get_draw_tools(&track_state.saved_tools);
    // Under XOR, drawing the same outline twice restores the pixels beneath it.
    set_draw_mode(DRAW_XOR);
    set_pen(&_RUBBER_PEN);
    set_brush(BRUSH_HOLLOW);
    set_cursor(win, tracking_cursor(code));
    trap_mouse(win);
  } else {
    set_draw_tools(&track_state.saved_tools);
    set_cursor(win, track_state.saved_cursor);
    release_mouse();
  }
}

// The arc is a quarter of an ellipse whose centre takes v from one point and h from the other.
// From a = (v 0, h 0) to b = (v 10, h 20) the centre is (0, 20) and the box runs from -10 to 10
// down and 0 to 40 across. The sums are 32-bit because doubling can overflow 16.
void arc_rect(RECT *r, POINT a, POINT b) {
  const int32_t sv = a.v, sh = a.h, ev = b.v, eh = b.h;
  int32_t left, top, right, bottom;
  if (sh < eh) {
    if (sv < ev) {  // centre (sv, eh)
      left = sh, top = 2 * sv - ev, right = 2 * eh - sh, bottom = ev;
    } else {  // centre (ev, sh)
      left = 2 * sh - eh, top = 2 * ev - sv, right = eh, bottom = sv;
    }
  } else {
    if (sv < ev) {  // centre (ev, sh)
      left = eh, top = sv, right = 2 * sh - eh, bottom = 2 * ev - sv;
    } else {  // centre (sv, eh)
      left = 2 * eh - sh, top = ev, right = sh, bottom = 2 * sv - ev;
    }
  }
  *r = RECT{fit16(top), fit16(left), fit16(bottom), fit16(right)};
}

// A quarter of the shorter side: 100 by 60 gives 15, and a side under 4 gives 0.
int16_t corner_size(POINT p, POINT q) {
  int32_t dv = abs((int32_t)p.v - q.v), dh = abs((int32_t)p.h - q.h);
  return (int16_t)((dv < dh ? dv : dh) / 4);
}

static RECT device_rect(RECT r) {
  norm_rect(&r);
  POINT c[2] = {{r.top, r.left}, {r.bottom, r.right}};
  world_to_device(c, 2);
  return RECT{c[0].v, c[0].h, c[1].v, c[1].h};
}

static POINT device_point(POINT p) {
  world_to_device(&p, 1);
  return p;
}

void rubber_shape(int16_t shape, POINT a, POINT b) {
  SK_ASSERT(cur_doc != NULL && cur_doc->win != NULL, "rubber_shape 3");
  // Another window's repaint may have made its window current meanwhile.
  set_cur_window(cur_doc->win);
  const RECT box = device_rect(RECT{a.v, a.h, b.v, b.h});
  switch (shape) {
  case TOOL_ARC:
  case TOOL_WEDGE: {
    RECT oval;
    arc_rect(&oval, a, b);
    oval = device_rect(oval);
    POINT s = device_point(a), e = device_point(b);
    if (shape == TOOL_ARC)
      draw_arc(&oval, s.h, s.v, e.h, e.v);
    else
      draw_pie(&oval, s.h, s.v, e.h, e.v);
    break;
  }
  case TOOL_OVAL: draw_oval(&box); break;
  case TOOL_RECT: draw_rect(&box); break;
  case TOOL_ROUND_RECT: {
    int16_t c = corner_size(a, b);
    POINT d[2] = {{0, 0}, {c, c}};
    // Mapping two points and subtracting cancels the mapping's offset, leaving only the scaled
    // size.
    world_to_device(d, 2);
    draw_roundrect(&box, (int16_t)(d[1].h - d[0].h), (int16_t)(d[1].v - d[0].v));
    break;
  }
  case TOOL_LINE:
  case TOOL_BENT_LINE:
  case TOOL_POLYGON:
    // Just the current segment; add_point draws the earlier ones.
    move_to(device_point(a));
    draw_line(device_point(b));
    break;
  case TOOL_POINTER:
  case TOOL_SCRIBBLE:
  case TOOL_TEXT: SK_ASSERT(0, "rubber_shape 1"); break;
  default: SK_ASSERT(0, "rubber_shape 2");
  }
}
