// The page as a PDF document or an SVG picture: mapped as the window shows
// it at zoom 1, drawn as vectors and text by the printer's renderer into a
// vector window of the page's size, written beside its name and renamed
// onto it.
#include <stdio.h>

#include "drawprog/skdoc.h"
#include "drawprog/skexport.h"
#include "drawprog/skexport_page.h"
#include "drawprog/skobj.h"

int16_t write_vector(const PAGE_OUTPUT *page, const char *out, char *why, size_t size) {
  (void)why;  // every failure here is told by the error information
  (void)size;
  int16_t w, h;
  export_mapping(1, &w, &h);
  const int16_t format = page->format == EXPORT_SVG ? VECTOR_SVG : VECTOR_PDF;
  WINDOW win = new_vector_window(w, h, format, out, page->title);
  if (win == NULL) return 0;  // the error information tells why
  if (format == VECTOR_SVG) {
    // A PDF's page is paper; an SVG picture's is nothing until painted.
    set_cur_window(win);
    set_brush(BRUSH_WHITE);
    set_pen(&_HOLLOW_PEN);
    RECT all;
    set_rect(&all, 0, 0, w, h);
    draw_rect(&all);
  }
  // The drawing as the printer draws it, without the handles.
  draw_list(win, cur_doc->objs, 1, 0, 1);
  int16_t ok = end_vector_window(win);
  close_window(win);
  return ok;
}
