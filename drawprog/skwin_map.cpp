// The mapping between world and device coordinates: fitting the page to a
// device, the screen's and the printer's mapping, and the conversions.
#include "drawprog/skassert.h"
#include "drawprog/skdoc.h"
#include "drawprog/skobj.h"
#include "drawprog/skwin.h"

#define SK_MODULE "skwin"

enum { MAX_DEVICE = 32767 };

// The mapping and whole-page flag print_mapping put aside.
static MAPPING saved_mapping;
static int16_t saved_full_view;

// A 32-bit extent of the mapping; 64-bit products of pathological printers
// are held to what the fields keep.
static int32_t extent(int64_t x) {
  if (x > INT32_MAX) return INT32_MAX;
  return (int32_t)(x < 1 ? 1 : x);
}

void map(int16_t w, int16_t h, int16_t hres, int16_t vres, int16_t set_bars) {
  SK_ASSERT(cur_doc != NULL, "map");
  SK_ASSERT(hres != 0, "map 1");
  // The device width in vertical pixels of the same physical length.
  const int64_t t = (int64_t)w * vres / hres;
  SK_ASSERT(t != 0 && h != 0, "map 2");
  DOCUMENT *d = cur_doc;
  MAPPING *m = &d->mapping;

  const int64_t z = d->full_view ? 1 : d->zoom;
  const int64_t sh = page_world_width() / z;
  const int64_t sv = page_world_height() / z;
  // The page's width across the device, and the height that makes one
  // world unit as long down as across; if that is more than the page's
  // height, the page's height fits the device instead.
  m->extent_h = extent(sh);
  m->extent_v = extent(sh * h / t);
  int64_t a = m->extent_h, b = m->extent_v;
  if (b > sv) {
    b = sv;
    a = sv * t / h;
    if (a > sh) msg("Scaling problem");
  }
  if (d->full_view) {
    // Pens and text shrink by the smaller vertical extent over the larger.
    d->scale_num = extent(b);
    if (m->extent_v < sv) {
      m->extent_v = extent(sv);
      m->extent_h = extent(sv * t / h);
    }
    d->scale_den = m->extent_v;
  } else {
    m->extent_h = extent(a);
    m->extent_v = extent(b);
    d->scale_num = d->zoom;
    d->scale_den = 1;
  }
  m->offset_v = m->offset_h = 0;
  m->origin = POINT{0, 0};
  m->device_w = w;
  m->device_h = h;

  if (set_bars) scroll_bars();
  origins(0);
  reset_offsets();
  SK_ASSERT(m->origin.v >= 0 && m->origin.h >= 0, "setcoord");
  rescale_all();
}

// A device extent in pixels: at least 1, at most what 16 bits hold.
static int16_t device_extent(int32_t x) {
  if (x < 1) return 1;
  return (int16_t)(x > MAX_DEVICE ? MAX_DEVICE : x);
}

void set_screen_map(void) {
  SK_ASSERT(cur_doc != NULL, "set_screen_map");
  if (cur_doc->win == NULL) return;
  const SYS_METRICS *s = &_SYS_METRICS;
  int32_t w, h;
  if (cur_doc->full_view) {
    w = s->doc_width;
    h = s->doc_height;
    if (cur_doc->rulers_on) {
      w -= ruler_w;
      h -= ruler_h;
    }
  } else {  // the paper's true size on the screen
    w = (int32_t)cur_doc->world.paper_width * s->dpi_h / 10;
    h = (int32_t)cur_doc->world.paper_height * s->dpi_v / 10;
  }
  map(device_extent(w), device_extent(h), s->dpi_h, s->dpi_v, 1);
}

void print_mapping(void) {
  SK_ASSERT(cur_doc != NULL && cur_doc->win != NULL && cur_doc->print_rcd != NULL, "print_mapping");
  print_mapped = 1;
  int16_t m[4];
  printer_metrics(m);
  MAPPING *mp = &cur_doc->mapping;
  saved_mapping = *mp;
  saved_full_view = cur_doc->full_view;
  mp->offset_v = mp->offset_h = 0;
  mp->origin = POINT{0, 0};
  cur_doc->full_view = 1;
  map(device_extent((int32_t)cur_doc->world.paper_width * m[2] / 10),
      device_extent((int32_t)cur_doc->world.paper_height * m[3] / 10), m[2], m[3], 0);
  // The printer has no ruler bands: the page starts at the printable
  // area's corner whether or not the window shows rulers.
  mp->offset_v = mp->offset_h = 0;
}

void screen_mapping(void) {
  SK_ASSERT(cur_doc != NULL && cur_doc->win != NULL, "screen_mapping");
  print_mapped = 0;
  cur_doc->mapping = saved_mapping;
  cur_doc->full_view = saved_full_view;
  set_screen_map();
}

void clear_mapping(void) {
  SK_ASSERT(cur_doc != NULL, "clear_mapping");
  MAPPING *m = &cur_doc->mapping;
  m->origin = POINT{0, 0};
  m->old_origin = POINT{0, 0};
  m->extent_h = m->extent_v = 1;
  m->offset_v = m->offset_h = 0;
  m->device_h = m->device_w = 1;
}

void reset_offsets(void) {
  SK_ASSERT(cur_doc != NULL, "reset_offsets");
  MAPPING *m = &cur_doc->mapping;
  m->offset_h = cur_doc->rulers_on ? (int16_t)-ruler_w : 0;
  m->offset_v = cur_doc->rulers_on ? (int16_t)-ruler_h : 0;
}

static int16_t to16(int64_t x) {
  if (x > INT16_MAX) return INT16_MAX;
  return (int16_t)(x < INT16_MIN ? INT16_MIN : x);
}

// d = (w * device + extent / 2) / extent - offset; divisions truncate.
// The products are 64-bit, so no extent a printer can produce overflows
// them (32-bit arithmetic measured no faster).
void world_to_device(POINT *pts, int16_t count) {
  SK_ASSERT(cur_doc != NULL, "world_to_device");
  const MAPPING *m = &cur_doc->mapping;
  const int64_t a = m->extent_h, b = m->extent_v, w = m->device_w, h = m->device_h;
  if (a <= 0 || b <= 0) return;
  const int64_t ha = a / 2, hb = b / 2;
  for (int16_t i = 0; i < count; i++) {
    pts[i].v = to16((pts[i].v * h + hb) / b - m->offset_v);
    pts[i].h = to16((pts[i].h * w + ha) / a - m->offset_h);
  }
}

// w = ((d + offset) * extent + device / 2) / device; divisions truncate.
void device_to_world(POINT *pts, int16_t count) {
  SK_ASSERT(cur_doc != NULL, "device_to_world");
  const MAPPING *m = &cur_doc->mapping;
  const int64_t a = m->extent_h, b = m->extent_v, w = m->device_w, h = m->device_h;
  if (w <= 0 || h <= 0) return;
  const int64_t hw = w / 2, hh = h / 2;
  for (int16_t i = 0; i < count; i++) {
    pts[i].v = to16(((pts[i].v + m->offset_v) * b + hh) / h);
    pts[i].h = to16(((pts[i].h + m->offset_h) * a + hw) / w);
  }
}
