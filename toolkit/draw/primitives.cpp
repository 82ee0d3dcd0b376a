// The outline-and-fill primitives: the current position, lines,
// rectangles (with the one-call paths of rubber bands and selection
// feedback), rounded rectangles, ovals, arcs, pies, poly-lines and polygons.
#include "toolkit/draw/internal.h"

void move_to(POINT p) {
  DrawCtx ctx;
  draw_begin(&ctx);
  POINTL to = draw_pt(&ctx, p.h, p.v);
  if (!GpiMove(ctx.ps, &to)) draw_report();
}

void draw_line(POINT p) {
  ShapeArgs a{};
  a.kind = SHAPE_LINE;
  a.to = p;
  shape_draw(&a);
}

static void rect_shape(int16_t kind, const RECT *r, int16_t e0, int16_t e1, int16_t e2,
                       int16_t e3) {
  ShapeArgs a{};
  a.kind = kind;
  a.rect = r;
  a.extra[0] = e0;
  a.extra[1] = e1;
  a.extra[2] = e2;
  a.extra[3] = e3;
  shape_draw(&a);
}

// A hollow pen with a solid brush: a black brush in exclusive-or mode
// inverts the pixels, any brush in copy mode fills them, both in one call.
static bool rect_one_call(const RECT *r) {
  DRAW_CTOOLS *t = cur_tools();
  if (!r || t->pen.pattern != PATTERN_HOLLOW || t->brush.pattern != PATTERN_SOLID) return false;
  bool invert = t->mode == DRAW_XOR && (t->brush.color & 0xFFFFFFu) == 0;
  if (!invert && t->mode != DRAW_COPY) return false;
  DrawCtx ctx;
  draw_begin_with(&ctx, t);  // the tools just checked: nothing ran since
  if (is_rect_empty(r)) return true;
  RECTL rcl = draw_rectl(&ctx, r);
  bool ok;
  if (invert) {
    ok = WinInvertRect(ctx.ps, &rcl);
  } else {
    ok = draw_rgb_mode(ctx.ps) && WinFillRect(ctx.ps, &rcl, (LONG)(t->brush.color & 0xFFFFFFu));
  }
  if (!ok) draw_report();
  return true;
}

void draw_rect(const RECT *r) {
  if (rect_one_call(r)) return;
  rect_shape(SHAPE_BOX, r, 0, 0, 0, 0);
}

void draw_roundrect(const RECT *r, int16_t oval_h, int16_t oval_v) {
  rect_shape(SHAPE_BOX, r, oval_h, oval_v, 0, 0);
}

void draw_oval(const RECT *r) { rect_shape(SHAPE_ELLIPSE, r, 0, 0, 0, 0); }

void draw_arc(const RECT *r, int16_t start_h, int16_t start_v, int16_t end_h, int16_t end_v) {
  rect_shape(SHAPE_ARC, r, start_h, start_v, end_h, end_v);
}

void draw_pie(const RECT *r, int16_t start_h, int16_t start_v, int16_t end_h, int16_t end_v) {
  rect_shape(SHAPE_PIE, r, start_h, start_v, end_h, end_v);
}

static void vertex_shape(int16_t kind, const POINT *pts, int16_t count) {
  ShapeArgs a{};
  a.kind = kind;
  a.pts = pts;
  a.count = count;
  shape_draw(&a);
}

void draw_polyline(const POINT *pts, int16_t count) { vertex_shape(SHAPE_POLYLINE, pts, count); }

void draw_polygon(const POINT *pts, int16_t count) { vertex_shape(SHAPE_POLYGON, pts, count); }
