// Realising the drawing state on the target just before a primitive: the
// draw mode's mixes, the pen, the brush (with its bitmap pattern sets) and
// the text attributes.
#include "toolkit/draw/errors.h"
#include "toolkit/draw/internal.h"

// Draw modes in ink terms (black ink on white paper, white is all ones), as
// foreground and background mixes on RGB values.
static const struct {
  LONG fore, back;
} mode_mixes[8] = {
    {FM_OVERPAINT, BM_OVERPAINT},     // DRAW_COPY: source replaces destination
    {FM_AND, BM_LEAVEALONE},          // DRAW_OR: ink where either has ink
    {FM_NOTXORSRC, BM_LEAVEALONE},    // DRAW_XOR: ink where exactly one has ink
    {FM_MERGENOTSRC, BM_LEAVEALONE},  // DRAW_CLEAR: source ink erases ink
    {FM_NOTCOPYSRC, BM_LEAVEALONE},   // DRAW_NOT_COPY: inverted source
    {FM_SUBTRACT, BM_LEAVEALONE},     // DRAW_NOT_OR: destination ink or no source ink
    {FM_XOR, BM_XOR},                 // DRAW_NOT_XOR: ink where both or neither
    {FM_OR, BM_OR},                   // DRAW_NOT_CLEAR: ink where both have ink
};

bool draw_mode_mixes(int16_t mode, LONG *fore, LONG *back) {
  if (mode < 0 || mode > 7) return false;
  *fore = mode_mixes[mode].fore;
  *back = mode_mixes[mode].back;
  return true;
}

void realize_mode(DrawCtx *ctx) {
  LONG fore, back;
  // The mode is not checked; an unknown one leaves the target's mixes.
  if (!draw_mode_mixes(ctx->tools->mode, &fore, &back)) return;
  if (!GpiSetMix(ctx->ps, fore)) draw_report();
  if (!GpiSetBackMix(ctx->ps, back)) draw_report();
}

bool draw_rgb_mode(HPS ps) {
  return GpiCreateLogColorTable(ps, LCOL_RESET, LCOLF_RGB, 0, 0, nullptr);
}

static LONG rgb_of(COLOR c) { return (LONG)(c & 0xFFFFFFu); }

int16_t realize_pen(DrawCtx *ctx) {
  const CPEN *pen = &ctx->tools->pen;
  if (!draw_rgb_mode(ctx->ps)) draw_report();
  if (!GpiSetColor(ctx->ps, rgb_of(pen->color))) draw_report();
  LONG type = LINETYPE_SOLID;
  if (pen->pattern == PATTERN_HOLLOW)
    type = LINETYPE_INVISIBLE;
  else if (pen->pattern == PATTERN_RUBBER)
    type = LINETYPE_ALTERNATE;
  if (!GpiSetLineType(ctx->ps, type)) draw_report();
  realize_mode(ctx);
  if (pen->pattern == PATTERN_HOLLOW || pen->width < 0) return 0;
  return pen->width;
}

// Built-in pattern symbols of the brush patterns 1..6.
static const LONG brush_symbols[7] = {
    0,                // (no pattern: rejected before)
    PATSYM_NOSHADE,   // PATTERN_HOLLOW
    PATSYM_SOLID,     // PATTERN_SOLID
    PATSYM_HORIZ,     // PATTERN_HORIZONTAL
    PATSYM_VERT,      // PATTERN_VERTICAL
    PATSYM_DIAGRISE,  // PATTERN_RISING
    PATSYM_DIAGFALL,  // PATTERN_FALLING
};

// Bitmap resources and local identifiers of the two bitmap patterns.
enum { GRID_BITMAP = 9071, GRID_LCID = 254, DIAG_GRID_BITMAP = 9072, DIAG_GRID_LCID = 253 };

// Loads a pattern bitmap as the pattern set; on failure the target keeps
// the pattern it had.
static void load_pattern(DrawCtx *ctx, USHORT resource, LONG lcid) {
  draw_release_pattern(ctx);  // one bitmap pattern at a time
  HBITMAP hbm = GpiLoadBitmap(ctx->ps, 0, resource, 0, 0);
  if (!hbm) {
    draw_report();
    return;
  }
  if (!GpiSetBitmapId(ctx->ps, hbm, lcid)) {
    draw_report();
    GpiDeleteBitmap(hbm);
    return;
  }
  ctx->pattern_bitmap = hbm;
  ctx->pattern_lcid = lcid;
  if (!GpiSetPatternSet(ctx->ps, lcid)) draw_report();
}

bool realize_brush(DrawCtx *ctx) {
  const CBRUSH *brush = &ctx->tools->brush;
  if (!draw_rgb_mode(ctx->ps)) qar_interr(ERR_DRAW_RGB_MODE);
  int16_t pattern = brush->pattern;
  if (pattern >= PATTERN_HOLLOW && pattern <= PATTERN_FALLING) {
    if (!GpiSetPattern(ctx->ps, brush_symbols[pattern])) draw_report();
  } else if (pattern == PATTERN_GRID) {
    load_pattern(ctx, GRID_BITMAP, GRID_LCID);
  } else if (pattern == PATTERN_DIAGONAL_GRID) {
    load_pattern(ctx, DIAG_GRID_BITMAP, DIAG_GRID_LCID);
  } else {
    qar_interr(ERR_DRAW_PATTERN);  // no pattern, the rubber pen's, reserved or unknown
  }
  if (!GpiSetColor(ctx->ps, rgb_of(brush->color))) draw_report();
  if (!GpiSetBackColor(ctx->ps, rgb_of(ctx->tools->back_color))) draw_report();
  realize_mode(ctx);
  return pattern != PATTERN_HOLLOW;
}

void realize_text(DrawCtx *ctx) {
  const DRAW_CTOOLS *t = ctx->tools;
  realize_font(ctx, &t->font);
  if (!draw_rgb_mode(ctx->ps)) draw_report();
  if (!GpiSetBackColor(ctx->ps, rgb_of(t->back_color))) draw_report();
  if (!GpiSetColor(ctx->ps, rgb_of(t->fore_color))) draw_report();
  realize_mode(ctx);
  if (!t->opaque_text && !GpiSetBackMix(ctx->ps, BM_LEAVEALONE)) draw_report();
}
