// The tablet, the part of a document window that shows the page beside the
// ruler bands, and the size of those bands.
#include "drawprog/skassert.h"
#include "drawprog/skdoc.h"
#include "drawprog/skwin.h"

#define SK_MODULE "skwin"

// The client rectangle less the ruler bands when they are shown.
static RECT inside_rulers(void) {
  RECT r;
  get_client_rect(cur_doc->win, &r);
  if (cur_doc->rulers_on) {
    r.left = (int16_t)(r.left + ruler_w);
    r.top = (int16_t)(r.top + ruler_h);
  }
  return r;
}

RECT *get_tablet_rect(RECT *tablet, RECT *client) {
  SK_ASSERT(cur_doc != NULL && cur_doc->win != NULL && tablet != NULL, "get_tablet_rect");
  RECT whole;
  get_client_rect(cur_doc->win, &whole);
  if (client != NULL) *client = whole;
  *tablet = inside_rulers();
  // Never past the page's far corner.
  POINT corner = {page_world_height(), page_world_width()};
  world_to_device(&corner, 1);
  if (tablet->right > corner.h) tablet->right = corner.h;
  if (tablet->bottom > corner.v) tablet->bottom = corner.v;
  return tablet;
}

void get_tablet_size(int16_t *width, int16_t *height) {
  SK_ASSERT(cur_doc != NULL && cur_doc->win != NULL, "get_tablet_size");
  RECT r = inside_rulers();
  POINT c[2] = {{r.top, r.left}, {r.bottom, r.right}};
  device_to_world(c, 2);
  if (width != NULL) *width = (int16_t)(c[1].h - c[0].h);
  if (height != NULL) *height = (int16_t)(c[1].v - c[0].v);
}

static int16_t up_to_8(int32_t x) { return (int16_t)((x + 7) / 8 * 8); }

void size_rulers(void) {
  set_font(&_SMALL_FONT, 0);
  int16_t ascent = 0;
  get_font_metrics(NULL, &ascent, NULL);
  int32_t w = text_width("9999");
  int32_t h = _SYS_METRICS.dpi_h > 0 ? w * _SYS_METRICS.dpi_v / _SYS_METRICS.dpi_h : w;
  if (h < ascent) h = ascent;
  ruler_w = up_to_8(w);
  ruler_h = up_to_8(h);
  if (cur_doc != NULL) set_font(&cur_doc->tools.font, 0);
}
