// The view of a drawing.  The mapping block and the conversions are here;
// the page model, scrolling and rulers are named routes that do nothing yet.
#include "drawprog/skwin.h"

#include "drawprog/skassert.h"
#include "drawprog/skdoc.h"

#define SK_MODULE "skwin"

void default_world(int16_t units, int16_t snap_index) {}

void clear_mapping(void) {
  SK_ASSERT(cur_doc != NULL, "clear_mapping");
  MAPPING *m = &cur_doc->mapping;
  m->origin = POINT{0, 0};
  m->old_origin = POINT{0, 0};
  m->extent_h = m->extent_v = 1;
  m->offset_v = m->offset_h = 0;
  m->device_h = m->device_w = 1;
}

void set_screen_map(void) {}

void size_rulers(void) {}

void scroll_bars(void) {}

void scroll(EVENT *ev) {}

void jump(int16_t centre, POINT point, int16_t scroll) {}

// d = (w * device + extent / 2) / extent - offset, 32-bit, truncating.
void world_to_device(POINT *pts, int16_t count) {
  SK_ASSERT(cur_doc != NULL, "world_to_device");
  const MAPPING *m = &cur_doc->mapping;
  if (m->extent_h == 0 || m->extent_v == 0) return;
  for (int16_t i = 0; i < count; i++) {
    int64_t v = ((int64_t)pts[i].v * m->device_h + m->extent_v / 2) / m->extent_v - m->offset_v;
    int64_t h = ((int64_t)pts[i].h * m->device_w + m->extent_h / 2) / m->extent_h - m->offset_h;
    pts[i].v = (int16_t)v;
    pts[i].h = (int16_t)h;
  }
}

// w = ((d + offset) * extent + device / 2) / device, 32-bit, truncating.
void device_to_world(POINT *pts, int16_t count) {
  SK_ASSERT(cur_doc != NULL, "device_to_world");
  const MAPPING *m = &cur_doc->mapping;
  if (m->device_h == 0 || m->device_w == 0) return;
  for (int16_t i = 0; i < count; i++) {
    int64_t v = ((int64_t)(pts[i].v + m->offset_v) * m->extent_v + m->device_h / 2) / m->device_h;
    int64_t h = ((int64_t)(pts[i].h + m->offset_h) * m->extent_h + m->device_w / 2) / m->device_w;
    pts[i].v = (int16_t)v;
    pts[i].h = (int16_t)h;
  }
}

void draw_window(void) {}
