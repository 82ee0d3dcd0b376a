// The rulers along the top and the left edge of a document window: ticks
// at quarters of a major step that stays readable at every zoom, labels in
// whole and decimal units, the unit's name in the corner.
#include <stdio.h>
#include <string.h>

#include "drawprog/skassert.h"
#include "drawprog/skdoc.h"
#include "drawprog/skwin.h"

#define SK_MODULE "skwin"

// Major steps tried: one unit, then doubled at most this often.
enum { INCR_TRIES = 9 };

static const char *const unit_names[2] = {"in.", "cm."};

// The device length of a world distance, as the mapping converts it (in
// 64 bits: the steps tried outgrow a 16-bit world coordinate).
static int64_t device_length(int64_t world, int32_t extent, int16_t device) {
  if (extent == 0) return 0;
  return (world * device + extent / 2) / extent;
}

void reasonable_incr(int32_t *inc_h, int32_t *inc_v, int16_t min) {
  SK_ASSERT(cur_doc != NULL, "reasonable_incr");
  const MAPPING *m = &cur_doc->mapping;
  int32_t spacing = 2 * min;
  int32_t h = cur_doc->world.unit_size_h, v = cur_doc->world.unit_size_v;
  for (int tries = 0; tries < INCR_TRIES; tries++) {
    if (device_length(h, m->extent_h, m->device_w) > spacing &&
        device_length(v, m->extent_v, m->device_h) > spacing) {
      *inc_h = h;
      *inc_v = v;
      return;
    }
    h *= 2;
    v *= 2;
  }
  SK_ASSERT(0, "reasonable_incr");
}

const char *ruler_label(int16_t x) {
  static char label[24];
  int decimals = cur_doc != NULL ? cur_doc->unit_decimals : 3;
  if (decimals < 0 || decimals > 9) decimals = 3;
  char digits[16];
  snprintf(digits, sizeof digits, "%.10d", x < 0 ? -(int32_t)x : (int32_t)x);
  // The point goes before the last `decimals` digits; trailing zeros of
  // the fraction, the point when nothing follows it and leading zeros go.
  int n = (int)strlen(digits);
  char text[24];
  int k = 0;
  for (int i = 0; i < n; i++) {
    if (i == n - decimals) text[k++] = '.';
    text[k++] = digits[i];
  }
  text[k] = '\0';
  if (decimals > 0) {
    while (k > 0 && text[k - 1] == '0') text[--k] = '\0';
    if (k > 0 && text[k - 1] == '.') text[--k] = '\0';
  }
  const char *p = text;
  while (*p == '0') p++;
  snprintf(label, sizeof label, "%s%s", x < 0 && *p ? "-" : "", *p ? p : "0");
  return label;
}

static POINT to_device(int32_t v, int32_t h) {
  POINT p = {(int16_t)v, (int16_t)h};
  world_to_device(&p, 1);
  return p;
}

static void line(int16_t v0, int16_t h0, int16_t v1, int16_t h1) {
  move_to(POINT{v0, h0});
  draw_line(POINT{v1, h1});
}

// The tick length for the remainder k of a position among the quarter
// steps: a major tick, a half tick or a quarter tick.
static int16_t tick_length(int32_t k, int16_t band, const char *tag) {
  switch (k) {
  case 0: return (int16_t)(band * 3 / 4);
  case 2: return (int16_t)(band / 2);
  case 1:
  case 3: return (int16_t)(band / 4);
  default: sk_assert_failed(SK_MODULE, __LINE__, tag);
  }
}

void draw_rulers(void) {
  SK_ASSERT(cur_doc != NULL && cur_doc->win != NULL, "draw_rulers");
  WINDOW win = cur_doc->win;
  RECT tablet;
  page_edge(&tablet);
  if (!cur_doc->rulers_on) {
    set_clip(win, &tablet);
    return;
  }
  // The extents shown: at least the world extent of the mapping, and as far
  // as the tablet reaches when the window is wider or taller than that,
  // but never past the page.
  const MAPPING *m = &cur_doc->mapping;
  int32_t page_w = (int32_t)cur_doc->world.page_width * cur_doc->page_unit_size;
  int32_t page_h = (int32_t)cur_doc->world.page_height * cur_doc->page_unit_size;
  POINT far = {tablet.bottom, tablet.right};
  device_to_world(&far, 1);
  int32_t hmax = m->origin.h + m->extent_h, vmax = m->origin.v + m->extent_v;
  if (far.h > hmax) hmax = far.h;
  if (far.v > vmax) vmax = far.v;
  if (hmax > page_w) hmax = page_w;
  if (vmax > page_h) vmax = page_h;
  SK_ASSERT(hmax >= 1 && hmax <= 32767, "draw_rulers 3");
  SK_ASSERT(vmax >= 1 && vmax <= 32767, "draw_rulers 4");

  // A line at v lands on the row above v, a filled rectangle covers
  // [top, bottom): the horizontal band is erased over all its ruler_h rows,
  // its bottom edge is drawn at v = ruler_h (its last row) and the ticks
  // hang from the row above.
  set_pen(&_HOLLOW_PEN);
  set_brush(BRUSH_WHITE);
  RECT hband, vband;
  set_rect(&hband, 0, 0, tablet.right, ruler_h);
  set_rect(&vband, 0, 0, (int16_t)(ruler_w - 1), tablet.bottom);
  int16_t do_h = needs_update(win, &hband), do_v = needs_update(win, &vband);
  if (do_h) draw_rect(&hband);
  if (do_v) draw_rect(&vband);
  if (!do_h && !do_v) {
    set_clip(win, &tablet);
    return;
  }

  set_pen(&_BLACK_PEN);
  set_font(&_SMALL_FONT, 0);
  int16_t ascent = 0;
  get_font_metrics(NULL, &ascent, NULL);
  int16_t half_digit = (int16_t)(text_width("9") / 2);
  int32_t inc_h = 0, inc_v = 0;
  reasonable_incr(&inc_h, &inc_v, ascent);

  if (do_h) line(ruler_h, 0, ruler_h, tablet.right);
  if (do_v) line(0, (int16_t)(ruler_w - 1), tablet.bottom, (int16_t)(ruler_w - 1));

  // The unit's name in the corner: an eighth of the band in from the left,
  // its base line half-way down.
  POINT c[2] = {{0, 0}, {(int16_t)(ruler_h - 1), (int16_t)(ruler_w - 1)}};
  device_to_world(c, 2);
  int32_t q = (c[1].v - c[0].v) / 8;
  int16_t units = cur_doc->world.units == 1 ? 1 : 0;
  POINT at = to_device(c[0].v + 4 * q, c[0].h + q);
  draw_text(at.h, at.v, unit_names[units], -1);

  if (do_h) {
    int32_t minor = inc_h / 4;
    SK_ASSERT(minor >= 1, "draw_rulers 0");
    RECT clip;
    set_rect(&clip, ruler_w, 0, 32767, ruler_h);
    set_clip(win, &clip);
    for (int32_t x = (c[1].h / inc_h) * inc_h; x <= hmax; x += minor) {
      int16_t h = to_device(0, x).h;
      int32_t k = (x / minor) % 4;
      int16_t len = tick_length(k, ruler_h, "draw_rulers 1");
      line((int16_t)(ruler_h - len), h, (int16_t)(ruler_h - 1), h);
      if (k == 0 && x <= hmax - minor)
        draw_text((int16_t)(h + 3), ascent, ruler_label((int16_t)x), -1);
    }
  }
  if (do_v) {
    int32_t minor = inc_v / 4;
    SK_ASSERT(minor >= 1, "draw_rulers 0");
    RECT clip;
    set_rect(&clip, 0, ruler_h, ruler_w, 32767);
    set_clip(win, &clip);
    for (int32_t y = (c[1].v / inc_v) * inc_v; y <= vmax; y += minor) {
      int16_t v = to_device(y, 0).v;
      int32_t k = (y / minor) % 4;
      int16_t len = tick_length(k, ruler_w, "draw_rulers 2");
      line(v, (int16_t)(ruler_w - 1 - len), v, (int16_t)(ruler_w - 2));
      if (k == 0 && y <= vmax - minor)
        draw_text(half_digit, (int16_t)(v + ascent), ruler_label((int16_t)y), -1);
    }
  }
  set_clip(win, &tablet);
  set_font(&cur_doc->tools.font, 0);
}
