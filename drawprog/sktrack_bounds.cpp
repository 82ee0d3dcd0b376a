// The box of a text object: its string's width, and the font's ascent and
// descent around the base line, at the document's scale.
#include "drawprog/skassert.h"
#include "drawprog/skobj.h"
#include "drawprog/sktrack.h"
#include "drawprog/skwin.h"

#define SK_MODULE "sktrack"

void text_bounds(OBJ *obj) {
  SK_ASSERT(cur_doc != NULL, "text_bounds 1");
  scaled_font(&obj->u.text.font);
  int16_t ascent = 0, descent = 0;
  get_font_metrics(NULL, &ascent, &descent);
  int16_t width = obj->u.text.text != NULL ? text_width(obj->u.text.text) : 0;
  POINT p[3] = {{0, 0}, {ascent, width}, {descent, 0}};
  device_to_world(p, 3);
  POINT a = obj->u.text.anchor;
  obj->bounds.left = a.h;
  obj->bounds.right = (int16_t)(a.h + (p[1].h - p[0].h));
  obj->bounds.top = (int16_t)(a.v - (p[1].v - p[0].v));
  obj->bounds.bottom = (int16_t)(a.v + (p[2].v - p[0].v));
  set_inval(obj);
  set_font(&cur_doc->tools.font, 0);
}
