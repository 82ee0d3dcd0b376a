// Rendering of object records through the toolkit's primitives: world
// coordinates mapped to the device just before each call, pens and fonts
// scaled with the document, the update region tested through the cached
// inval so that objects outside it cost almost nothing.
#include <string.h>

#include "drawprog/skassert.h"
#include "drawprog/skmain.h"
#include "drawprog/skobj.h"
#include "drawprog/skwin.h"

#define SK_MODULE "skobj"

// Polygons up to this many points are converted without heap traffic.
enum { POLY_LOCAL_POINTS = 20 };

int32_t scale_value(int32_t value) {
  SK_ASSERT(cur_doc != NULL, "scale_value 1");
  int64_t den = cur_doc->scale_den;
  if (den == 0) return value;
  return (int32_t)((int64_t)cur_doc->scale_num * value / den);
}

void scaled_pen(const PEN *pen) {
  PEN p = *pen;
  p.width = (int16_t)scale_value(pen->width);
  if (p.width < 1) p.width = 1;
  set_pen(&p);
}

void scaled_font(const FONT *font) {
  FONT f = *font;
  f.size = (int16_t)scale_value(font->size);
  set_font(&f, cur_doc->scale_num != cur_doc->scale_den);
}

static RECT device_rect(const RECT *world) {
  RECT r = *world;
  norm_rect(&r);
  POINT p[2] = {{r.top, r.left}, {r.bottom, r.right}};
  world_to_device(p, 2);
  return RECT{p[0].v, p[0].h, p[1].v, p[1].h};
}

static POINT device_point(POINT p) {
  world_to_device(&p, 1);
  return p;
}

void draw_text_obj(OBJ *obj, int16_t whole) {
  const char *s = obj->u.text.text;
  if (s == NULL || s[0] == '\0') return;
  size_t n = strlen(s);
  if (n > 0x7FFF) n = 0x7FFF;
  int16_t h = obj->bounds.left;
  const char *part = s;
  int16_t len = (int16_t)n;
  if (!whole && n > 1) {
    // Only the character just added, at the box's right edge as it was
    // before it came.
    h = obj->bounds.right;
    part = s + n - 1;
    len = 1;
  }
  scaled_font(&obj->u.text.font);
  POINT p = device_point(POINT{obj->u.text.anchor.v, h});
  draw_text(p.h, p.v, part, len);
  set_font(&cur_doc->tools.font, 0);
}

static void draw_points(const OBJ *obj) {
  const OBJ_POINTS_PART *pt = &obj->u.pts;
  if (pt->points == NULL || pt->count <= 0) return;
  int16_t n = pt->count;
  move_to(device_point(pt->points[0]));
  for (int16_t i = 1; i < n; i++) {
    POINT p = device_point(pt->points[i]);
    if (obj->type == OBJ_SCRIBBLE)
      draw_line(p);
    else  // arrow heads only on the first and the last segment
      draw_aline(p, i == 1 && pt->arrow_start == ARROW_HEAD,
                 i == n - 1 && pt->arrow_end == ARROW_HEAD);
  }
}

static void draw_poly(const OBJ *obj) {
  const OBJ_POINTS_PART *pt = &obj->u.pts;
  if (pt->points == NULL || pt->count <= 0) return;
  POINT local[POLY_LOCAL_POINTS];
  POINT *buf = local;
  size_t size = (size_t)pt->count * sizeof(POINT);
  if (pt->count > POLY_LOCAL_POINTS) {
    buf = size <= 0xFFFF ? (POINT *)obj_heap_alloc((uint16_t)size) : NULL;
    if (buf == NULL) return;  // skipped: no scratch buffer
  }
  memcpy(buf, pt->points, size);
  world_to_device(buf, pt->count);
  set_brush(pt->brush);
  draw_polygon(buf, pt->count);
  if (buf != local) qar_ffree(buf);
}

static void draw_arc_obj(const OBJ *obj, int16_t pie) {
  RECT r = device_rect(&obj->u.arc.oval);
  POINT s = device_point(obj->u.arc.start), e = device_point(obj->u.arc.end);
  if (pie) {
    set_brush(obj->u.arc.brush);
    draw_pie(&r, s.h, s.v, e.h, e.v);
  } else {
    draw_arc(&r, s.h, s.v, e.h, e.v);
  }
}

static void draw_round(const OBJ *obj) {
  RECT r = device_rect(&obj->bounds);
  POINT c[2] = {{0, 0}, {obj->u.round.corner_h, obj->u.round.corner_w}};
  world_to_device(c, 2);
  set_brush(obj->u.round.brush);
  draw_roundrect(&r, (int16_t)(c[1].h - c[0].h), (int16_t)(c[1].v - c[0].v));
}

void draw_obj(OBJ *obj, int16_t all) {
  if (obj->type != OBJ_HANDLE && !all) {
    RECT area = device_rect(&obj->inval);
    if (!needs_update(get_cur_window(), &area)) return;
  }
  DRAW_TOOLS saved;
  get_draw_tools(&saved);
  if (obj->type == OBJ_HANDLE)
    set_pen(&obj->pen);
  else
    scaled_pen(&obj->pen);
  switch (obj->type) {
  case OBJ_ARC: draw_arc_obj(obj, 0); break;
  case OBJ_WEDGE: draw_arc_obj(obj, 1); break;
  case OBJ_OVAL: {
    RECT r = device_rect(&obj->bounds);
    set_brush(obj->u.fill.brush);
    draw_oval(&r);
    break;
  }
  case OBJ_RECT: {
    RECT r = device_rect(&obj->bounds);
    set_brush(obj->u.fill.brush);
    draw_rect(&r);
    break;
  }
  case OBJ_ROUND_RECT: draw_round(obj); break;
  case OBJ_SCRIBBLE:
  case OBJ_BENT_LINE:
  case OBJ_LINE: draw_points(obj); break;
  case OBJ_POLYGON: draw_poly(obj); break;
  case OBJ_TEXT: draw_text_obj(obj, 1); break;
  case OBJ_PICTURE:
    if (obj->u.pic.pic != 0) {
      RECT r = device_rect(&obj->bounds);
      picture_draw(obj->u.pic.pic, &r);
    }
    break;
  case OBJ_GROUP:
    for (OBJ *child = obj->u.group.children; child != NULL; child = child->next)
      draw_obj(child, all);
    break;
  case OBJ_HANDLE: {
    RECT r = device_rect(&obj->bounds);
    set_brush(BRUSH_HOLLOW);
    set_draw_mode(DRAW_XOR);  // drawn twice it is gone
    draw_rect(&r);
    break;
  }
  default: SK_ASSERT(0, "draw_obj 1");  // type 6 or a type no record has
  }
  set_draw_tools(&saved);
}

// The document's handles, each drawn once (inverting: on or off).
static void draw_handles(int16_t all) {
  for (OBJ *h = cur_doc->handles; h != NULL; h = h->next) draw_obj(h, all);
}

void draw_list(WINDOW win, OBJ *head, int16_t no_erase, int16_t handles, int16_t all) {
  set_cur_window(win);
  if (head == NULL) return;
  SK_ASSERT(cur_doc != NULL, "draw_list 1");
  int16_t around = handles && head->type != OBJ_HANDLE;
  if (around && !no_erase) draw_handles(all);
  for (OBJ *obj = head; obj != NULL; obj = obj->next) draw_obj(obj, all);
  if (around) draw_handles(all);
}
