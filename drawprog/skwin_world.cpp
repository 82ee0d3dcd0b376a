// The world model of a drawing: its units, its page and paper from the
// printer's metrics, and its snap grid.
#include "drawprog/skassert.h"
#include "drawprog/skdoc.h"
#include "drawprog/skwin.h"

#define SK_MODULE "skwin"

enum {
  UNITS_INCHES = 0,
  UNITS_CENTIMETRES = 1,
  WORLD_PER_UNIT = 1000,   // world units per inch or centimetre
  UNIT_DECIMALS = 3,       // decimal digits of a world count within one unit
  PAGE_UNIT_INCHES = 100,  // a page unit is a tenth of an inch ...
  PAGE_UNIT_CM = 1000,     // ... or a whole centimetre
  MAX_PRINTER_PIXELS = 32766,
  MAX_WORLD = 32767,  // world coordinates are 16-bit
  MAX_SNAP_INDEX = 14
};

void printer_metrics(int16_t m[4]) {
  SK_ASSERT(cur_doc != NULL, "printer_metrics");
  get_printer_metrics(cur_doc->print_rcd, m);
  for (int i = 0; i < 2; i++)
    if ((uint16_t)m[i] > MAX_PRINTER_PIXELS) m[i] = MAX_PRINTER_PIXELS;
}

// A length of the page model, at least 1 and at most max.
static int16_t held(int32_t value, int32_t max) {
  if (value < 1) return 1;
  return (int16_t)(value > max ? max : value);
}

// (f / 2 + 1000) / f for f = 2 ** index: 1000, 500, 250, 125, 63 for 0..4;
// 0 (refused by the caller) for an index far outside.
static int16_t grid_step_of(int16_t index) {
  if (index < 0 || index > MAX_SNAP_INDEX) return 0;
  int32_t f = (int32_t)1 << index;
  return (int16_t)((f / 2 + WORLD_PER_UNIT) / f);
}

void default_world(int16_t units, int16_t snap_index) {
  SK_ASSERT(cur_doc != NULL, "default_world 1");
  SK_ASSERT(cur_doc->print_rcd != NULL, "default_world 4");
  int16_t m[4];
  printer_metrics(m);
  SK_ASSERT(m[2] >= 1 && m[3] >= 1, "default_world 3");

  WORLD_BLOCK *w = &cur_doc->world;
  // Tenths of an inch; the products are 32-bit.
  w->paper_width = held((int32_t)m[0] * 10 / m[2], MAX_WORLD);
  w->paper_height = held((int32_t)m[1] * 10 / m[3], MAX_WORLD);

  if (units != UNITS_INCHES && units != UNITS_CENTIMETRES) {
    msg("Bad units - inches assumed.");
    units = UNITS_INCHES;
  }
  w->units = units;
  int32_t page_w = w->paper_width, page_h = w->paper_height;
  if (units == UNITS_CENTIMETRES) {  // whole centimetres, truncated
    page_w = page_w * 254 / 1000;
    page_h = page_h * 254 / 1000;
    cur_doc->page_unit_size = PAGE_UNIT_CM;
  } else {
    cur_doc->page_unit_size = PAGE_UNIT_INCHES;
  }
  // A page whose world extent would pass 16 bits keeps the whole page
  // units that fit.
  const int32_t max_units = MAX_WORLD / cur_doc->page_unit_size;
  w->page_width = held(page_w, max_units);
  w->page_height = held(page_h, max_units);

  cur_doc->unit_decimals = UNIT_DECIMALS;
  w->unit_size_v = w->unit_size_h = WORLD_PER_UNIT;
  w->snap_index = snap_index;
  cur_doc->grid_step = grid_step_of(snap_index);
  SK_ASSERT(cur_doc->grid_step >= 1 && cur_doc->grid_step <= w->unit_size_h, "default_world 2");
}

static int16_t world_extent(int16_t page_units) {
  int32_t x = (int32_t)page_units * cur_doc->page_unit_size;
  if (x > MAX_WORLD) return MAX_WORLD;
  return (int16_t)(x < 0 ? 0 : x);
}

int16_t page_world_width(void) {
  SK_ASSERT(cur_doc != NULL, "page_world_width");
  return world_extent(cur_doc->world.page_width);
}

int16_t page_world_height(void) {
  SK_ASSERT(cur_doc != NULL, "page_world_height");
  return world_extent(cur_doc->world.page_height);
}
