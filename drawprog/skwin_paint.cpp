// The repaint of a document window: the white tablet, the page's far edges,
// the grey desk beyond the page, the rulers, then the drawing with its
// handles on top.
#include "drawprog/skassert.h"
#include "drawprog/skdoc.h"
#include "drawprog/skobj.h"
#include "drawprog/skwin.h"

#define SK_MODULE "skwin"

void draw_window(void) {
  SK_ASSERT(cur_doc != NULL && cur_doc->win != NULL, "draw_window");
  WINDOW win = cur_doc->win;
  set_cur_window(win);
  DRAW_TOOLS saved;
  get_draw_tools(&saved);
  set_clip(win, NULL);
  set_brush(BRUSH_WHITE);
  set_pen(&_HOLLOW_PEN);
  RECT tablet;
  get_tablet_rect(&tablet, NULL);
  draw_rect(&tablet);
  // While printing the mapping is the printer's: nothing more is drawn.
  if (!print_mapped) {
    draw_rulers();
    draw_list(win, cur_doc->objs, 1, 1, 0);
  }
  set_draw_tools(&saved);
}

void page_edge(RECT *tablet) {
  WINDOW win = cur_doc->win;
  set_clip(win, NULL);
  set_brush(BRUSH_HOLLOW);
  set_pen(&_BLACK_PEN);
  RECT client;
  get_tablet_rect(tablet, &client);
  // Only its right and bottom edges fall inside the window, each on the
  // first pixel outside the tablet: an outline's right edge lies on its
  // right coordinate, its bottom edge on the row above its bottom one.
  int16_t right = tablet->right, bottom = tablet->bottom;
  RECT edge;
  set_rect(&edge, -1, -1, right, (int16_t)(bottom + 1));
  draw_rect(&edge);
  // The desk: right of the page edge, then below it.
  set_brush(BRUSH_GRAY);
  set_pen(&_HOLLOW_PEN);
  RECT desk;
  set_rect(&desk, (int16_t)(right + 1), client.top, client.right, client.bottom);
  draw_rect(&desk);
  set_rect(&desk, 0, (int16_t)(bottom + 1), (int16_t)(right + 1), client.bottom);
  draw_rect(&desk);
}
