// Realising a FONT in the drawing target.  Text is drawn in the platform's
// default font until the font matching and its attribute cache take over
// this step; the text colours and mixes are realised by the caller.
#include "toolkit/draw/internal.h"

void realize_font(DrawCtx *ctx, const FONT *font) {
  (void)ctx;
  (void)font;
}
