// draw_aline: a line from the current position with filled arrow heads at
// its start and/or its end, the heads in the pen colour even for a hollow
// pen.
#include "toolkit/draw/errors.h"
#include "toolkit/draw/internal.h"
#include "toolkit/windows/internal.h"

// Dots per inch of the device the head is drawn for: the printer's on a
// print window, else the screen's.
static int32_t device_dpi(const DrawCtx *ctx) {
  if (ctx->win->type == WT_PRINT && !qar_draw_record_ps) {
    LONG dpi = 0;
    HDC dc = GpiQueryDevice(ctx->ps);
    if (dc && DevQueryCaps(dc, CAPS_HORIZONTAL_FONT_RES, 1, &dpi) && dpi > 0) return dpi;
  }
  return _SYS_METRICS.dpi_h;
}

// A filled triangle with its tip at tip, pointing away from far_pt.
static void arrow_head(DrawCtx *ctx, POINTL far_pt, POINTL tip) {
  DRAW_CTOOLS *t = ctx->tools;
  CPEN saved_pen = t->pen;
  CBRUSH saved_brush = t->brush;
  POINTL c1, c2;
  arrow_corners(far_pt, tip, arrow_width(t->pen.width, device_dpi(ctx)), &c1, &c2);
  t->brush = CBRUSH{PATTERN_SOLID, t->pen.color};
  realize_pen(ctx);
  realize_brush(ctx);
  int64_t area2 =
      (int64_t)(c1.x - tip.x) * (c2.y - tip.y) - (int64_t)(c1.y - tip.y) * (c2.x - tip.x);
  if (area2 != 0) {
    if (!GpiBeginPath(ctx->ps, 1)) qar_interr(ERR_DRAW_FILL_BEGIN);
    if (!GpiMove(ctx->ps, &tip)) ctx->failed = true;
    if (GpiLine(ctx->ps, &c1) == GPI_ERROR) ctx->failed = true;
    if (GpiLine(ctx->ps, &c2) == GPI_ERROR) ctx->failed = true;
    if (!GpiCloseFigure(ctx->ps)) qar_interr(ERR_DRAW_FILL_CLOSE);
    if (!GpiEndPath(ctx->ps)) qar_interr(ERR_DRAW_FILL_END);
    if (GpiFillPath(ctx->ps, 1, FPATH_ALTERNATE) == GPI_ERROR) qar_interr(ERR_DRAW_FILL_PATH);
  } else {
    // A head without area (a zero-length line) would fill no pixel: it is
    // drawn as the one-pixel sliver between its corners, whatever the pen.
    LONG type = GpiQueryLineType(ctx->ps);
    if (!GpiSetLineType(ctx->ps, LINETYPE_SOLID)) ctx->failed = true;
    if (!GpiMove(ctx->ps, &c1)) ctx->failed = true;
    if (GpiLine(ctx->ps, &c2) == GPI_ERROR) ctx->failed = true;
    if (type != GPI_ERROR && !GpiSetLineType(ctx->ps, type)) ctx->failed = true;
  }
  t->pen = saved_pen;
  t->brush = saved_brush;
  draw_release_pattern(ctx);
}

// The line itself: cosmetic for width 1, else a stroked path of that
// width (nothing for a hollow pen, whose line type is invisible).
static void aline_line(DrawCtx *ctx, POINTL end, int16_t width) {
  if (width == 1) {
    if (GpiLine(ctx->ps, &end) == GPI_ERROR) ctx->failed = true;
    return;
  }
  if (!GpiSetLineWidthGeom(ctx->ps, width)) ctx->failed = true;
  if (!GpiSetPatternSet(ctx->ps, LCID_DEFAULT)) ctx->failed = true;
  if (!GpiSetPattern(ctx->ps, PATSYM_SOLID)) qar_interr(ERR_DRAW_STROKE_PATTERN);
  if (!GpiBeginPath(ctx->ps, 1)) qar_interr(ERR_DRAW_STROKE_BEGIN);
  if (GpiLine(ctx->ps, &end) == GPI_ERROR) ctx->failed = true;
  if (!GpiEndPath(ctx->ps)) qar_interr(ERR_DRAW_STROKE_END);
  if (GpiStrokePath(ctx->ps, 1, 0) == GPI_ERROR) qar_interr(ERR_DRAW_STROKE_PATH);
}

void draw_aline(POINT p, int16_t arrow_at_start, int16_t arrow_at_end) {
  DrawCtx ctx;
  draw_begin(&ctx);
  int16_t width = realize_pen(&ctx);
  POINTL start{0, 0};
  if ((arrow_at_start || arrow_at_end) && !GpiQueryCurrentPosition(ctx.ps, &start))
    ctx.failed = true;
  POINTL end = draw_pt(&ctx, p.h, p.v);
  aline_line(&ctx, end, width);
  if (arrow_at_start) arrow_head(&ctx, end, start);
  if (arrow_at_end) arrow_head(&ctx, start, end);
  if (!GpiMove(ctx.ps, &end)) ctx.failed = true;
  draw_end(&ctx);
}
