// Text and bitmap resources: draw_text with the text attributes, and
// draw_icon, which says "Icon Error" or "Bitmap Error" where the bitmap
// cannot be loaded or drawn.
#include <string.h>

#include "toolkit/draw/internal.h"

void draw_string(DrawCtx *ctx, int16_t h, int16_t v, const char *text, int32_t count) {
  if (!text || count <= 0) return;
  realize_text(ctx);
  POINTL at = draw_pt(ctx, h, v);
  if (GpiCharStringAt(ctx->ps, &at, count, text) == GPI_ERROR) draw_report();
}

void draw_text(int16_t h, int16_t v, const char *text, int16_t count) {
  DrawCtx ctx;
  draw_begin(&ctx);
  if (!text) return;
  int32_t n = count < 0 ? (int32_t)strlen(text) : count;
  draw_string(&ctx, h, v, text, n);
}

static void draw_error_text(DrawCtx *ctx, int16_t h, int16_t v, const char *text) {
  draw_string(ctx, h, v, text, (int32_t)strlen(text));
}

void draw_icon(int16_t h, int16_t v, int16_t resource_id) {
  DrawCtx ctx;
  draw_begin(&ctx);
  realize_mode(&ctx);
  HBITMAP hbm = GpiLoadBitmap(ctx.ps, 0, (USHORT)resource_id, 0, 0);
  BITMAPINFOHEADER hdr{};
  hdr.cbFix = sizeof hdr;
  if (!hbm || !GpiQueryBitmapParameters(hbm, &hdr)) {
    if (hbm) GpiDeleteBitmap(hbm);
    draw_error_text(&ctx, h, v, "Icon Error");
    return;
  }
  // Its top-left pixel at (h, v): the lower-left corner one height below.
  LONG y = ctx.height - v - (LONG)hdr.cy;
  RECTL dst{h, y, (LONG)h + hdr.cx, y + hdr.cy};
  const DRAW_CTOOLS *t = ctx.tools;
  bool drawn = draw_rgb_mode(ctx.ps) &&
               WinDrawBitmap(ctx.ps, hbm, nullptr, &dst, (LONG)(t->fore_color & 0xFFFFFFu),
                             (LONG)(t->back_color & 0xFFFFFFu), DBM_NORMAL);
  if (!GpiDeleteBitmap(hbm)) draw_report();
  if (!drawn) draw_error_text(&ctx, h, v, "Bitmap Error");
}
