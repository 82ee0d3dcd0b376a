// Setters and getters of the current window's drawing state.  Each checks
// the current window first (internal error 41007); none draws.
#include "toolkit/draw/internal.h"

void set_pen(const PEN *pen) {
  DRAW_CTOOLS *t = cur_tools();
  if (pen) pen_to_cpen(pen, &t->pen);
}

void set_cpen(const CPEN *pen) {
  DRAW_CTOOLS *t = cur_tools();
  if (pen) t->pen = *pen;
}

void set_brush(int16_t brush) { brush_to_cbrush(brush, &cur_tools()->brush); }

// The pattern is checked when the brush is realised (internal error 35043).
void set_cbrush(const CBRUSH *brush) {
  DRAW_CTOOLS *t = cur_tools();
  if (brush) t->brush = *brush;
}

void set_fore_color(COLOR color) { cur_tools()->fore_color = color; }

void set_back_color(COLOR color) { cur_tools()->back_color = color; }

void set_draw_mode(int16_t mode) { cur_tools()->mode = mode; }

void set_draw_tools(const DRAW_TOOLS *tools) {
  DRAW_CTOOLS *t = cur_tools();
  if (!tools) return;
  pen_to_cpen(&tools->pen, &t->pen);
  brush_to_cbrush(tools->brush, &t->brush);
  t->mode = tools->mode;
  set_font(&tools->font, 0);
}

void set_draw_ctools(const DRAW_CTOOLS *tools) {
  DRAW_CTOOLS *t = cur_tools();
  if (tools) *t = *tools;
}

DRAW_TOOLS *get_draw_tools(DRAW_TOOLS *tools) {
  const DRAW_CTOOLS *t = cur_tools();
  if (!tools) return tools;
  cpen_to_pen(&t->pen, &tools->pen);
  tools->brush = cbrush_to_brush(&t->brush);
  tools->mode = t->mode;
  tools->font = t->font;
  return tools;
}

DRAW_CTOOLS *get_draw_ctools(DRAW_CTOOLS *tools) {
  const DRAW_CTOOLS *t = cur_tools();
  if (tools) *tools = *t;
  return tools;
}
