// Scrolling: the scroll bars' line, page and thumb moves of the origin,
// and jumping to (or around) a world point.
#include <algorithm>

#include "drawprog/skassert.h"
#include "drawprog/skdoc.h"
#include "drawprog/skobj.h"
#include "drawprog/sktrack.h"
#include "drawprog/skwin.h"

#define SK_MODULE "skwin"

// The window brought up to date with a new origin; the caret of text
// being typed is taken off while the contents move and put back after.
static void move_origin(int16_t scroll) {
  caret_off(cur_doc->win);
  origins(scroll);
  show_caret();
}

void scroll(EVENT *ev) {
  SK_ASSERT(cur_doc != NULL && cur_doc->win != NULL, "scroll");
  SK_ASSERT(ev->type == E_VSCROLL || ev->type == E_HSCROLL, "scroll");
  MAPPING *m = &cur_doc->mapping;
  const int16_t vertical = ev->type == E_VSCROLL;
  int16_t tablet_w, tablet_h;
  get_tablet_size(&tablet_w, &tablet_h);
  const int32_t t = vertical ? tablet_h : tablet_w;
  const int32_t page = vertical ? page_world_height() : page_world_width();
  int16_t *origin = vertical ? &m->origin.v : &m->origin.h;
  const int32_t o = *origin, previous = vertical ? m->old_origin.v : m->old_origin.h;
  int32_t n;
  switch (ev->u.scroll.what) {
  case SC_LINE_UP: n = std::max<int32_t>(o - t / 10, 0); break;
  case SC_LINE_DOWN:
    n = std::min<int32_t>(o + t / 10, page - t);
    // At the far end a step down must not move the view back up.
    if (n < previous) return;
    break;
  case SC_PAGE_UP: n = std::max<int32_t>(o - t, 0); break;
  case SC_PAGE_DOWN: n = std::min<int32_t>(o + t, page - t); break;
  case SC_THUMB: n = std::min<int32_t>(ev->u.scroll.pos, page - t); break;
  default: return;
  }
  *origin = fit16(n);
  move_origin(1);
}

void jump(int16_t centre, POINT point, int16_t scroll) {
  SK_ASSERT(cur_doc != NULL && cur_doc->win != NULL, "jump");
  MAPPING *m = &cur_doc->mapping;
  if (centre) {
    int16_t tablet_w, tablet_h;
    get_tablet_size(&tablet_w, &tablet_h);
    m->origin =
        POINT{fit16((int32_t)point.v - tablet_h / 2), fit16((int32_t)point.h - tablet_w / 2)};
  } else {
    m->origin = point;
  }
  move_origin(scroll);
}
