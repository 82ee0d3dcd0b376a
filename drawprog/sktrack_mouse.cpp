// The mouse in a document: presses, moves and releases turned into new
// shapes, moves and resizes of objects, area selections and zooming, with
// a rubber outline while the mouse is dragged.
#include "drawprog/skassert.h"
#include "drawprog/skmenu.h"
#include "drawprog/skobj.h"
#include "drawprog/skscale.h"
#include "drawprog/sktrack.h"
#include "drawprog/skundo.h"
#include "drawprog/skwin.h"

#define SK_MODULE "sktrack"

TRACK_STATE track_state;

static int16_t is_poly_tool(int16_t tool) { return tool == TOOL_BENT_LINE || tool == TOOL_POLYGON; }

static int16_t has_point_list(int16_t tool) {
  return tool == TOOL_BENT_LINE || tool == TOOL_POLYGON || tool == TOOL_SCRIBBLE;
}

// The outline of a drag: the tool's shape for a new one, else the box.
static int16_t outline_shape(int16_t code) {
  const int16_t tool = track_state.tool;
  return code == TRACK_NEW && tool != TOOL_POINTER ? tool : (int16_t)TOOL_RECT;
}

static int16_t same_point(POINT a, POINT b) { return a.v == b.v && a.h == b.h; }

void do_mouse(EVENT *ev) {
  SK_ASSERT(cur_doc != NULL && cur_doc->win != NULL, "do_mouse 1");
  const int16_t type = ev->type;
  if (type != E_MOUSE_DOWN && type != E_MOUSE_DOUBLE && type != E_MOUSE_UP && type != E_MOUSE_MOVE)
    fatal("do_mouse - invalid event");
  // The other buttons neither draw nor end a drag of the first.
  if (type != E_MOUSE_MOVE && ev->u.mouse.button != 0) return;
  POINT where = ev->u.mouse.where;
  const int16_t tool = cur_doc->tools.shape;
  TRACK_STATE *t = &track_state;

  if (tool == TOOL_ZOOMER && !t->tracking) {
    if (type == E_MOUSE_DOWN) zoom_in(1, where);
    return;
  }
  int16_t newly = 0;
  if ((type == E_MOUSE_DOWN || type == E_MOUSE_DOUBLE) && !t->tracking) {
    // The step a drag makes starts from the selection before its press.
    end_text_entry();
    undo_note_press();
    if (tool != TOOL_POINTER) {
      // Text entry ends before the new shape becomes cur_obj, so an empty
      // text object being typed does not stay behind.
      end_text_entry();
      deselect_all();
      t->hit = NULL;
      t->code = TRACK_NEW;
    } else {
      t->hit = obj_psel(where, ev->u.mouse.shift, ev->u.mouse.control, &t->code, &newly);
      // A Shift-click took the object out of the selection.
      if (t->hit != NULL && t->code == TRACK_NEW) return;
      // Text is not resized by its handles.
      if (t->hit != NULL && t->code < TRACK_MOVE && t->hit->type == OBJ_TEXT) return;
    }
  }
  if (where.v < 0) where.v = 0;
  if (where.h < 0) where.h = 0;
  const int16_t drag_tool = t->tracking ? t->tool : tool;
  if (t->hit != NULL || (drag_tool != TOOL_POINTER && drag_tool != TOOL_SCRIBBLE))
    snap_point(&where);
  track(type, where, t->hit, t->code, newly);
}

// The fixed corner of the outline for a press with this code on hit, and
// its moving corner: the mouse (a middle handle keeps it on the object's
// edge already), or for a move the object's far corner.
static void set_up(int16_t code, const OBJ *hit, POINT *where, int16_t newly) {
  TRACK_STATE *t = &track_state;
  const RECT *b = hit != NULL ? &hit->bounds : NULL;
  switch (code) {
  case 0: t->fixed_pt = POINT{b->bottom, b->right}; break;
  case 1:
  case 2:
  case 3: t->fixed_pt = POINT{b->bottom, b->left}; break;
  case 4: t->fixed_pt = POINT{b->top, b->left}; break;
  case 5:
  case 6:
  case 7: t->fixed_pt = POINT{b->top, b->right}; break;
  case TRACK_MOVE:
    t->fixed_pt = POINT{b->top, b->left};
    t->start_pt = *where;
    t->drag_pending = newly;
    *where = POINT{b->bottom, b->right};
    break;
  case TRACK_NEW:
    t->fixed_pt = *where;
    t->start_pt = *where;
    if (t->tool == TOOL_POINTER) t->drag_pending = 1;
    break;
  default: SK_ASSERT(0, "track 1");
  }
}

// The name of the step that makes a shape of the tool.
static const char *new_shape_name(int16_t tool) {
  switch (tool) {
  case TOOL_ARC: return "New Arc";
  case TOOL_OVAL: return "New Oval";
  case TOOL_SCRIBBLE: return "New Scribble";
  case TOOL_POLYGON: return "New Polygon";
  case TOOL_BENT_LINE: return "New Bent Line";
  case TOOL_LINE: return "New Line";
  case TOOL_WEDGE: return "New Wedge";
  case TOOL_ROUND_RECT: return "New Rounded Rectangle";
  case TOOL_RECT: return "New Rectangle";
  default: return "New Shape";
  }
}

// The release: the shape is made, the area selected or the object
// changed.
static void finish(int16_t shape, POINT where, OBJ *hit, int16_t code) {
  TRACK_STATE *t = &track_state;
  t->tracking = 0;
  start_tracking(0, TRACK_NEW);
  RECT r;
  if (code == TRACK_NEW && has_point_list(shape)) {
    if (t->count < 2) {
      drop_points();  // fewer than two distinct points make nothing
      return;
    }
    finish_poly(&r);
  } else {
    r = RECT{t->fixed_pt.v, t->fixed_pt.h, where.v, where.h};
    norm_rect(&r);
  }
  if (code == TRACK_NEW) {
    if (t->tool == TOOL_POINTER) {
      if (hit == NULL) obj_rsel(&r);
    } else {
      undo_begin_press(new_shape_name(t->tool));
      save_obj(&r, t->fixed_pt, where);
      undo_end();
    }
    return;
  }
  POINT p = code == TRACK_MOVE ? t->start_pt : t->fixed_pt;
  int32_t dv = (int32_t)p.v - where.v, dh = (int32_t)p.h - where.h;
  // A move that went nowhere, or a resize down to a point.
  if (dv >= -1 && dv <= 1 && dh >= -1 && dh <= 1) return;
  undo_begin_press(code == TRACK_MOVE ? "Move" : "Resize");
  reshape(hit, code, p, where);
  undo_end();
}

void track(int16_t type, POINT where, OBJ *hit, int16_t code, int16_t newly) {
  SK_ASSERT(cur_doc != NULL && cur_doc->win != NULL, "track 2");
  SK_ASSERT(code >= 0 && code <= TRACK_NEW, "track 1");
  TRACK_STATE *t = &track_state;
  if (type != E_MOUSE_MOVE) t->drag_pending = 0;
  if (type == E_MOUSE_DOUBLE && !t->poly_open) type = E_MOUSE_DOWN;
  // A press fixes the tool of the whole drag.
  if (type == E_MOUSE_DOWN && !t->tracking) t->tool = cur_doc->tools.shape;

  if (hit != NULL) {
    const RECT *b = &hit->bounds;
    if (code == 1) where.h = b->right;
    if (code == 3) where.v = b->top;
    if (code == 5) where.h = b->left;
    if (code == 7) where.v = b->bottom;
  }
  const int16_t shape = outline_shape(code);
  const int16_t outline = shape != TOOL_SCRIBBLE;
  if (t->tracking && outline) rubber_shape(shape, t->fixed_pt, t->last_pt);

  switch (type) {
  case E_MOUSE_MOVE:
    if (t->drag_pending && !same_point(where, t->start_pt)) {
      t->tracking = 1;
      start_tracking(1, t->start_code);
      t->drag_pending = 0;
    }
    if (!t->tracking) return;
    if (shape == TOOL_SCRIBBLE) add_point(where);
    if (code == TRACK_MOVE) {
      // The object's box displaced by the mouse's way from the press.
      const RECT *b = &hit->bounds;
      int32_t dv = (int32_t)where.v - t->start_pt.v, dh = (int32_t)where.h - t->start_pt.h;
      t->fixed_pt = POINT{fit16(b->top + dv), fit16(b->left + dh)};
      where = POINT{fit16(b->bottom + dv), fit16(b->right + dh)};
    }
    break;
  case E_MOUSE_DOWN:
    if (t->tool == TOOL_TEXT) {
      start_text(where);
      return;
    }
    if (is_poly_tool(t->tool)) {
      add_point(where);
      if (t->poly_open) {
        t->fixed_pt = where;  // the next segment starts here
        break;
      }
      t->poly_open = 1;
    } else if (t->tracking) {
      return;
    }
    t->start_code = code;
    set_up(code, hit, &where, newly);
    // A scribble starts where the pen went down.
    if (code == TRACK_NEW && t->tool == TOOL_SCRIBBLE) add_point(where);
    if (!t->drag_pending) {
      t->tracking = 1;
      start_tracking(1, code);
    }
    break;
  default:  // E_MOUSE_UP, or the double click that closes a bent line or polygon
    if (type == E_MOUSE_DOUBLE) t->poly_open = 0;
    if (!t->tracking) return;
    if (t->poly_open) break;  // a release between the clicks
    finish(shape, where, hit, code);
    return;
  }
  if (outline && !t->drag_pending) {
    rubber_shape(shape, t->fixed_pt, where);
    t->last_pt = where;
  }
}

void track_cancel(void) {
  TRACK_STATE *t = &track_state;
  if (cur_doc == NULL || cur_doc->win == NULL) return;
  if (t->tracking) {
    const int16_t shape = outline_shape(t->start_code);
    if (shape != TOOL_SCRIBBLE) rubber_shape(shape, t->fixed_pt, t->last_pt);
    t->tracking = 0;
    start_tracking(0, TRACK_NEW);
  }
  if (t->pts != NULL && t->count > 0) {
    // The segments drawn so far are repainted away: their box, a pen's
    // width and a little more around it.
    RECT r;
    finish_poly(&r);
    POINT c[2] = {{r.top, r.left}, {r.bottom, r.right}};
    world_to_device(c, 2);
    int16_t m = fit16(scale_value(cur_doc->tools.pen.width) + 8);
    RECT d = {fit16(c[0].v - m), fit16(c[0].h - m), fit16(c[1].v + m), fit16(c[1].h + m)};
    invalidate_rect(cur_doc->win, &d);
  }
  drop_points();
  t->poly_open = 0;
  t->drag_pending = 0;
  t->hit = NULL;
  t->code = TRACK_NEW;
}

void track_forget(const OBJ *obj) {
  if (obj != NULL && track_state.hit == obj) track_cancel();
}
