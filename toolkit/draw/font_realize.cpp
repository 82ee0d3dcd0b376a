// Realising a FONT in the drawing target: its attributes (matched, or the
// native font's cached ones), their local identifier from the attribute
// cache, and the logical font created and selected under it.
#include <string.h>

#include "toolkit/core/internal.h"
#include "toolkit/draw/font_internal.h"

// The attributes a FONT stands for; false when the device has no face.  A
// native font whose index the cache does not hold (a FONT read from
// elsewhere) is drawn as the system family in its size and styles.
static bool font_attributes(HPS ps, const FONT *font, FATTRS *fa) {
  if (font->size == FONT_NATIVE_SIZE) {
    if (font_cache(FONT_CACHE_GET, font->family, fa) >= 0) return true;
    FONT system = *font;
    system.family = FAMILY_SYSTEM;
    system.size = 12;
    return font_resolve(ps, &system, fa);
  }
  return font_resolve(ps, font, fa);
}

void realize_font(DrawCtx *ctx, const FONT *font) {
  FATTRS fa;
  if (!font_attributes(ctx->ps, font, &fa)) return;  // no faces: the default font
  int16_t index = font_cache(FONT_CACHE_FIND_OR_ADD, 0, &fa);
  if (index < 0) return;
  const LONG lcid = index + 1;
  LONG current = GpiQueryCharSet(ctx->ps);
  if (current == lcid) {
    FATTRS have;
    if (GpiQueryLogicalFont(ctx->ps, lcid, &have) && memcmp(&have, &fa, sizeof fa) == 0) return;
    // The identifier was given to other attributes since it was selected.
    GpiSetCharSet(ctx->ps, LCID_DEFAULT);
    GpiDeleteSetId(ctx->ps, lcid);
    current = LCID_DEFAULT;
  }
  SIZEF old_box{0, 0};
  GpiQueryCharBox(ctx->ps, &old_box);
  const SIZEF box{fa.lAveCharWidth, fa.lMaxBaselineExt};
  if (!GpiSetCharMode(ctx->ps, CM_MODE1)) draw_report();
  if (!GpiSetCharBox(ctx->ps, &box)) draw_report();
  if (GpiCreateLogFont(ctx->ps, nullptr, lcid, &fa) == GPI_ERROR) draw_report();
  if (!GpiSetCharSet(ctx->ps, lcid)) {
    // Drawing goes on in the previous font, at its own size.
    error("Can't access font %d", (int)lcid);
    GpiDeleteSetId(ctx->ps, lcid);
    GpiSetCharBox(ctx->ps, &old_box);
    return;
  }
  if (current != LCID_DEFAULT && current != GPI_ALTERROR) GpiDeleteSetId(ctx->ps, current);
}
