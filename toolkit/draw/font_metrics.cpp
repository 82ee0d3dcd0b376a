// Font metrics and text widths in the current window's font.
#include <string.h>

#include "toolkit/draw/errors.h"
#include "toolkit/draw/font_internal.h"
#include "toolkit/windows/internal.h"

// Stops with the caller's own error code, so each query names itself when there is no valid
// current window.
static void require_window(uint16_t err) {
  WINDOW w = get_cur_window_raw();
  if (!w || !win_is_valid(w)) qar_interr(err);
}

// Limits instead of cutting off high bits: 40000 becomes 32767, where a plain cast would give
// -25536.
static int16_t clamp16(LONG v) { return (int16_t)(v < -32768 ? -32768 : v > 32767 ? 32767 : v); }

void get_font_metrics(int16_t *leading, int16_t *ascent, int16_t *descent) {
  require_window(ERR_DRAW_METRICS_WINDOW);
  DrawCtx ctx;
  draw_begin(&ctx);
  // The window's own presentation space, also while a picture records.
  ctx.ps = win_ps(ctx.win);
  // This must follow the change of ctx.ps, since the query below measures the font selected in
  // that same space.
  realize_text(&ctx);
  FONTMETRICS fm;
  if (!GpiQueryFontMetrics(ctx.ps, sizeof fm, &fm)) {
    draw_report();
    // After a failed query the caller's values are set to 0.
    memset(&fm, 0, sizeof fm);
  }
  if (leading) *leading = clamp16(fm.lExternalLeading);
  if (ascent) *ascent = clamp16(fm.lMaxAscender);
  if (descent) *descent = clamp16(fm.lMaxDescender);
}

int16_t get_text_width(const char *s, int16_t count) {
  require_window(ERR_DRAW_WIDTH_WINDOW);
  DrawCtx ctx;
  draw_begin(&ctx);
  if (!s) return 0;
  // A negative count measures up to the NUL; any other count is used as given, so it must not
  // exceed the string.
  LONG n = count < 0 ? (LONG)strlen(s) : count;
  realize_text(&ctx);
  POINTL box[TXTBOX_COUNT];
  if (!GpiQueryTextBox(ctx.ps, n, s, TXTBOX_COUNT, box)) {
    draw_report();
    return 0;
  }
  return clamp16(box[TXTBOX_TOPRIGHT].x - box[TXTBOX_TOPLEFT].x);
}

int16_t text_width(const char *s) { return get_text_width(s, -1); }
