// The view's origin: kept inside the page and on the device's 8-pixel
// grid, the window brought up to date with it, and the scroll-bar ranges.
#include <stdlib.h>

#include "drawprog/skassert.h"
#include "drawprog/skdoc.h"
#include "drawprog/skwin.h"

#define SK_MODULE "skwin"

enum { MAX_GRID_TRIES = 16 };

int16_t round8(int16_t x) {
  int32_t r = (abs((int32_t)x) + 4) / 8 * 8;
  if (r > INT16_MAX) r -= 8;  // 32767 rounds to the multiple below
  return (int16_t)(x < 0 ? -r : r);
}

// min(x, most) then max(that, 0).
static int16_t within(int32_t x, int32_t most) {
  if (x > most) x = most;
  return (int16_t)(x < 0 ? 0 : x);
}

void align_origins(int16_t *dh, int16_t *dv) {
  SK_ASSERT(cur_doc != NULL && cur_doc->win != NULL && dh != NULL && dv != NULL, "align_origins");
  MAPPING *m = &cur_doc->mapping;
  int16_t tablet_w, tablet_h;
  get_tablet_size(&tablet_w, &tablet_h);
  m->origin.h = within(m->origin.h, page_world_width() - tablet_w);
  m->origin.v = within(m->origin.v, page_world_height() - tablet_h);

  POINT p = m->origin;
  world_to_device(&p, 1);
  p.h = round8(p.h);
  p.v = round8(p.v);
  // How far the contents move for the origin to land on the tablet's corner.
  *dh = (int16_t)((cur_doc->rulers_on ? ruler_w : 0) - p.h);
  *dv = (int16_t)((cur_doc->rulers_on ? ruler_h : 0) - p.v);
  device_to_world(&p, 1);
  m->origin = p;
  m->offset_h = (int16_t)(m->offset_h - *dh);
  m->offset_v = (int16_t)(m->offset_v - *dv);
}

// Extends a scrolled area of the window to the screen's size, so that
// the whole of it moves whatever the window's size.
static void scroll_contents(RECT r, int16_t dh, int16_t dv) {
  r.right = _SYS_METRICS.screen_width;
  r.bottom = _SYS_METRICS.screen_height;
  set_clip(cur_doc->win, NULL);
  SK_ASSERT(dh % 8 == 0 && dv % 8 == 0, "scroll_rect");
  scroll_rect(&r, dh, dv);
}

void origins(int16_t scroll) {
  SK_ASSERT(cur_doc != NULL && cur_doc->win != NULL, "origins");
  MAPPING *m = &cur_doc->mapping;
  // What is still to be painted is painted with the mapping it was
  // damaged under, before the pixels move: painted afterwards, under the
  // new origin, it would be moved a second time (a resized window's new
  // area would show the drawing twice).
  if (scroll) update_window(cur_doc->win);
  int16_t dh, dv;
  align_origins(&dh, &dv);
  if (!scroll) {
    invalidate_rect(cur_doc->win, NULL);
  } else {
    RECT r, client;
    get_tablet_rect(&r, &client);
    int16_t moved_h = m->origin.h != m->old_origin.h;
    int16_t moved_v = m->origin.v != m->old_origin.v;
    if (moved_h && moved_v) {
      // Both rulers are redrawn; the tablet alone moves.
      if (cur_doc->rulers_on) {
        RECT band = client;
        band.bottom = ruler_h;
        invalidate_rect(cur_doc->win, &band);
        band = client;
        band.right = ruler_w;
        invalidate_rect(cur_doc->win, &band);
      }
    } else if (moved_h) {
      r.top = 0;  // the horizontal ruler moves with the contents
    } else if (moved_v) {
      r.left = 0;
    }
    if (dh != 0 || dv != 0) scroll_contents(r, dh, dv);
  }
  set_scroll_pos(cur_doc->win, SB_SEL_VERT, m->origin.v);
  set_scroll_pos(cur_doc->win, SB_SEL_HORZ, m->origin.h);
  m->old_origin = m->origin;
}

void scroll_bars(void) {
  SK_ASSERT(cur_doc != NULL && cur_doc->win != NULL, "scroll_bars");
  const int32_t page_w = page_world_width(), page_h = page_world_height();
  int16_t tablet_w, tablet_h;
  get_tablet_size(&tablet_w, &tablet_h);
  // The largest origins, moved onto the 8-pixel grid of the device and
  // back inside the page.
  POINT far = {within(page_h - tablet_h, page_h), within(page_w - tablet_w, page_w)};
  POINT d = far;
  world_to_device(&d, 1);
  d.h = round8(d.h);
  d.v = round8(d.v);
  // Rounding moves a point by at most 4 pixels, so a step or two of 8
  // brings it back; the bound only guards against a degenerate mapping.
  POINT w = far;
  for (int tries = 0; tries < MAX_GRID_TRIES; tries++) {
    w = d;
    device_to_world(&w, 1);
    if (w.h > page_w)
      d.h = (int16_t)(d.h - 8);
    else if (w.v > page_h)
      d.v = (int16_t)(d.v - 8);
    else
      break;
  }
  if (w.h > page_w || w.v > page_h) w = far;
  set_scroll_range(cur_doc->win, SB_SEL_HORZ, 0, w.h > 0 ? w.h : 0);
  set_scroll_range(cur_doc->win, SB_SEL_VERT, 0, w.v > 0 ? w.v : 0);
}
