// The page as a PNG picture: mapped as the window shows it, drawn by the
// window's renderer into an image window of the page's size, written beside
// its name and renamed onto it.
#include <stdio.h>

#include "drawprog/skdoc.h"
#include "drawprog/skexport.h"
#include "drawprog/skexport_page.h"
#include "drawprog/skobj.h"
#include "drawprog/skwin.h"

void export_mapping(int16_t zoom, int16_t *w, int16_t *h) {
  cur_doc->rulers_on = 0;
  cur_doc->full_view = 0;
  cur_doc->zoom = zoom;
  cur_doc->mapping.origin = POINT{0, 0};
  set_screen_map();
  POINT corner = {page_world_height(), page_world_width()};
  world_to_device(&corner, 1);
  *w = corner.h;
  *h = corner.v;
}

int16_t write_png(const PAGE_OUTPUT *page, const char *out, char *why, size_t size) {
  int16_t w, h;
  export_mapping(page->zoom, &w, &h);
  WINDOW img = new_image_window(w, h);
  if (img == NULL) {
    if (_QARERRNO == QERR_RANGE)
      snprintf(why, size, "the page would be %d x %d pixels; at most %d a side can be drawn", w, h,
               EXPORT_MAX_SIDE);
    else
      snprintf(why, size, "no memory for a page of %d x %d pixels", w, h);
    return 0;
  }
  // The drawing as the window's repaint draws it, without the handles.
  draw_list(img, cur_doc->objs, 1, 0, 1);
  int16_t ok = save_image_window(img, out, page->thumbnail);
  close_window(img);
  return ok;
}

int16_t export_page(const PAGE_OUTPUT *page, const char *out, char *why, size_t size) {
  why[0] = '\0';
  switch (page->format) {
  case EXPORT_PNG: return write_png(page, out, why, size);
  default: return write_vector(page, out, why, size);
  }
}
