// The predefined tools, the monochrome/colour conversions and the normal
// tool sets.
#include "toolkit/draw/internal.h"

// Turns pens and brushes from a short form, where one code stands for pattern and colour together,
// into a colour form that keeps the two apart, and back again. The way there is a table look-up;
// the way back tests the pattern before the colour, so colours without a code of their own are
// lost. Ready-made tools and two default tool sets build on the same codes. No state is kept, and
// only the tool-set getters accept null.
const PEN _BLACK_PEN = {1, PEN_BLACK, 0};
const PEN _WHITE_PEN = {1, PEN_WHITE, 0};
const PEN _HOLLOW_PEN = {1, PEN_HOLLOW, 0};
const PEN _RUBBER_PEN = {1, PEN_RUBBER, 0};
// Width 1 keeps outlines cosmetic: shape_draw strokes a wide path only above 1.
const CPEN _BLACK_CPEN = {1, PATTERN_SOLID, 0, QAR_COLOR_BLACK};
const CPEN _WHITE_CPEN = {1, PATTERN_SOLID, 0, QAR_COLOR_WHITE};
const CPEN _HOLLOW_CPEN = {1, PATTERN_HOLLOW, 0, QAR_COLOR_BLACK};
const CPEN _RUBBER_CPEN = {1, PATTERN_RUBBER, 0, QAR_COLOR_BLACK};
const CBRUSH _WHITE_CBRUSH = {PATTERN_SOLID, QAR_COLOR_WHITE};
const FONT _NORMAL_FONT = {0, FONT_PREDEFINED, 0, FAMILY_SYSTEM, 12};
const FONT _SMALL_FONT = {0, FONT_PREDEFINED, 0, FAMILY_HELVETICA, 10};
const FONT _BIG_FONT = {0, FONT_PREDEFINED, 0, FAMILY_HELVETICA, 24};
const FONT _FIXED_FONT = {0, FONT_PREDEFINED | FONT_FIXED_PITCH, 0, FAMILY_COURIER, 12};

// Monochrome pen pattern -> colour pen pattern and colour.
static const struct {
  // Rows are indexed directly by the monochrome pen code, so their order must follow those codes.
  int16_t pattern;
  COLOR color;
} pen_colour[4] = {
    {PATTERN_HOLLOW, QAR_COLOR_BLACK},  // PEN_HOLLOW
    {PATTERN_SOLID, QAR_COLOR_WHITE},   // PEN_WHITE
    {PATTERN_SOLID, QAR_COLOR_BLACK},   // PEN_BLACK
    {PATTERN_RUBBER, QAR_COLOR_BLACK},  // PEN_RUBBER
};

void pen_to_cpen(const PEN *pen, CPEN *cpen) {
  cpen->width = pen->width;
  cpen->style = pen->style;
  // An unknown code leaves the target's pattern and colour as they were, though width and style
  // have already changed.
  if (pen->pattern >= 0 && pen->pattern < 4) {
    cpen->pattern = pen_colour[pen->pattern].pattern;
    cpen->color = pen_colour[pen->pattern].color;
  }
}

// Lossy: a solid grey pen comes back as PEN_BLACK, and a hollow or rubber pen drops its colour.
void cpen_to_pen(const CPEN *cpen, PEN *pen) {
  pen->width = cpen->width;
  pen->style = cpen->style;
  if (cpen->pattern == PATTERN_HOLLOW)
    pen->pattern = PEN_HOLLOW;
  else if (cpen->pattern == PATTERN_RUBBER)
    pen->pattern = PEN_RUBBER;
  else
    pen->pattern = cpen->color == QAR_COLOR_WHITE ? PEN_WHITE : PEN_BLACK;
}

// Brush codes 0..12 in colour form; any other code is hollow black.
static const CBRUSH brush_table[13] = {
    {PATTERN_HOLLOW, QAR_COLOR_BLACK},         // BRUSH_HOLLOW
    {PATTERN_SOLID, QAR_COLOR_WHITE},          // BRUSH_WHITE
    {PATTERN_SOLID, QAR_COLOR_LIGHT_GRAY},     // BRUSH_LIGHT_GRAY
    {PATTERN_SOLID, QAR_COLOR_GRAY},           // BRUSH_GRAY
    {PATTERN_SOLID, QAR_COLOR_DARK_GRAY},      // BRUSH_DARK_GRAY
    {PATTERN_SOLID, QAR_COLOR_BLACK},          // BRUSH_BLACK
    {PATTERN_HORIZONTAL, QAR_COLOR_BLACK},     // BRUSH_HORIZONTAL
    {PATTERN_VERTICAL, QAR_COLOR_BLACK},       // BRUSH_VERTICAL
    {PATTERN_RISING, QAR_COLOR_BLACK},         // BRUSH_RISING
    {PATTERN_FALLING, QAR_COLOR_BLACK},        // BRUSH_FALLING
    {PATTERN_GRID, QAR_COLOR_BLACK},           // BRUSH_GRID
    {PATTERN_DIAGONAL_GRID, QAR_COLOR_BLACK},  // BRUSH_DIAGONAL_GRID
    {PATTERN_HOLLOW, QAR_COLOR_BLACK},         // 12: hollow
};

// Both fields are overwritten for every code: -1 or 13 gives the hollow entry.
void brush_to_cbrush(int16_t code, CBRUSH *cbrush) {
  *cbrush = code >= 0 && code < 13 ? brush_table[code] : brush_table[BRUSH_HOLLOW];
}

int16_t cbrush_to_brush(const CBRUSH *cbrush) {
  switch (cbrush->pattern) {
  case PATTERN_HOLLOW: return BRUSH_HOLLOW;
  case PATTERN_HORIZONTAL: return BRUSH_HORIZONTAL;
  case PATTERN_VERTICAL: return BRUSH_VERTICAL;
  case PATTERN_RISING: return BRUSH_RISING;
  case PATTERN_FALLING: return BRUSH_FALLING;
  case PATTERN_GRID: return BRUSH_GRID;
  case PATTERN_DIAGONAL_GRID: return BRUSH_DIAGONAL_GRID;
  default: break;
  }
  // Solid (or any other pattern): by the colour code.
  switch (cbrush->color >> 24) {
  // Only the top byte counts: 0x0A123456 >> 24 is 10, light gray, while a plain 0xFFFFFF has top
  // byte 0 and gives BRUSH_BLACK.
  case 11: return BRUSH_WHITE;
  case 10: return BRUSH_LIGHT_GRAY;
  case 9: return BRUSH_GRAY;
  case 8: return BRUSH_DARK_GRAY;
  default: return BRUSH_BLACK;
  }
}

// Hands back its argument, so the call can be nested in set_draw_tools, which ignores a null.
DRAW_TOOLS *get_normal_tools(DRAW_TOOLS *tools) {
  if (!tools) return tools;
  tools->pen = _BLACK_PEN;
  tools->brush = BRUSH_WHITE;
  tools->mode = DRAW_COPY;
  tools->font = _NORMAL_FONT;
  return tools;
}

DRAW_CTOOLS *get_normal_ctools(DRAW_CTOOLS *tools) {
  if (!tools) return tools;
  tools->pen = _HOLLOW_CPEN;  // every field then set from _BLACK_PEN
  pen_to_cpen(&_BLACK_PEN, &tools->pen);
  brush_to_cbrush(BRUSH_WHITE, &tools->brush);
  tools->mode = DRAW_COPY;
  tools->font = _NORMAL_FONT;
  tools->fore_color = QAR_COLOR_BLACK;
  tools->back_color = QAR_COLOR_WHITE;
  // With 0, realize_text leaves the background alone even in DRAW_COPY, so back_color does not
  // show behind text.
  tools->opaque_text = 0;
  return tools;
}
