// The drawing target of a primitive: the current window's presentation
// space (or the picture being recorded), its flip height, and the end of a
// primitive (bitmap pattern released, failures reported once).
#include "toolkit/draw/internal.h"
#include "toolkit/windows/internal.h"

HPS qar_draw_record_ps;

void draw_begin(DrawCtx *ctx) {
  draw_begin_with(ctx, cur_tools());  // 41007 without a valid current window
}

void draw_begin_with(DrawCtx *ctx, DRAW_CTOOLS *tools) {
  ctx->tools = tools;
  ctx->win = get_cur_window_raw();
  // The tools came from cur_tools, which found the window on the list: a
  // live window with its presentation space needs no second look-up.
  if (qar_draw_record_ps)
    ctx->ps = qar_draw_record_ps;
  else if (ctx->win && ctx->win->tag == TAG_LIVE && ctx->win->ps)
    ctx->ps = ctx->win->ps;
  else
    ctx->ps = win_ps(ctx->win);
  ctx->height = win_height(ctx->win);
  ctx->pattern_bitmap = NULLHANDLE;
  ctx->pattern_lcid = 0;
  ctx->failed = false;
}

void draw_report(void) { qar_pmerror(); }

void draw_release_pattern(DrawCtx *ctx) {
  if (!ctx->pattern_bitmap) return;
  if (!GpiSetPatternSet(ctx->ps, LCID_DEFAULT)) ctx->failed = true;
  if (!GpiDeleteSetId(ctx->ps, ctx->pattern_lcid)) ctx->failed = true;
  if (!GpiDeleteBitmap(ctx->pattern_bitmap)) ctx->failed = true;
  ctx->pattern_bitmap = NULLHANDLE;
  ctx->pattern_lcid = 0;
}

void draw_end(DrawCtx *ctx) {
  draw_release_pattern(ctx);
  if (ctx->failed) draw_report();
  ctx->failed = false;
}
