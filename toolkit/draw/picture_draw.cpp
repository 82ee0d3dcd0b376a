// Drawing a picture stretched into a rectangle of the current window (or of
// the picture being recorded): paper in the back colour, ink in the fore
// colour, in the draw mode.
#include "toolkit/draw/errors.h"
#include "toolkit/draw/internal.h"
#include "toolkit/windows/internal.h"

void picture_draw(PICTURE pic, const RECT *r) {
  WINDOW w = get_cur_window_raw();
  if (!w || !win_is_valid(w)) qar_interr(ERR_DRAW_PICTURE_DRAW_WINDOW);
  DrawCtx ctx;
  draw_begin(&ctx);
  if (!r) return;
  realize_mode(&ctx);
  const RECTL dst = draw_rectl(&ctx, r);
  const DRAW_CTOOLS *t = ctx.tools;
  if (!draw_rgb_mode(ctx.ps) ||
      !WinDrawBitmap(ctx.ps, pic, nullptr, &dst, (LONG)(t->fore_color & 0xFFFFFFu),
                     (LONG)(t->back_color & 0xFFFFFFu), DBM_STRETCH))
    draw_report();
}
