// The clipping rectangle of a window and the clip region made from it in
// the window's presentation space.
#include "toolkit/windows/errors.h"
#include "toolkit/windows/internal.h"

static int16_t limit(int16_t v) { return v > QAR_CLIP_ALL ? (int16_t)QAR_CLIP_ALL : v; }

void clip_remove(WINDOW w) {
  if (w->ps) wps_remove_clip(w->ps, &w->clip_rgn);
}

void clip_apply(WINDOW w) {
  if (!w->ps) return;  // controls and print windows only store the rectangle
  int16_t h = win_height(w);
  RECTL r{w->clip.left, (LONG)h - w->clip.bottom, w->clip.right, (LONG)h - w->clip.top};
  w->clip_rgn = wps_set_clip(w->ps, w->clip_rgn, &r);
}

void set_clip(WINDOW win, const RECT *rect) {
  win_require_live(win, ERR_WINDOW_CLIP_NOT_LIVE);
  if (rect)
    win->clip = RECT{limit(rect->top), limit(rect->left), limit(rect->bottom), limit(rect->right)};
  else
    win->clip = RECT{0, 0, QAR_CLIP_ALL, QAR_CLIP_ALL};
  clip_apply(win);
}

RECT *get_clip(WINDOW win, RECT *rect) {
  win_require_valid(win, ERR_WINDOW_CLIP_NOT_LIVE);
  if (rect) *rect = win->clip;
  return rect;
}
