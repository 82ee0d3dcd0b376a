// The glyph masks of a presentation space's text fonts, and the lookup of
// one glyph at its place in a laid-out string.
#ifndef PM_GPI_GLYPHS_H
#define PM_GPI_GLYPHS_H

#include <QRawFont>

#include "platform/gpi/gpi_internal.h"

// The cached masks of ps's current text font (made on first use; a few
// fonts are kept, the least recently used one given up for a new one).
// Glyphs found stay valid until the next call.
GpiGlyphFont *gpiGlyphFont(GpiPS *ps, const QFont &font);

// Glyph `index` of raw (the face a layout of font's text chose) at
// position (x, y) from the string's origin, in pixels: its mask, and where
// its whole-pixel origin lies (*ix, *iy).  Null when the glyph cannot be
// cached (a position off Qt's 1/64 pixel grid, a glyph larger than its
// canvas): the string is then drawn the plain way.
const GpiGlyph *gpiGlyphAt(GpiPS *ps, GpiGlyphFont *gf, const QRawFont &raw, quint32 index,
                           double x, double y, long long *ix, long long *iy);

// The layout of the n bytes of text in gf composed before, or null.  Valid
// until the next call of gpiGlyphFont or gpiRememberLayout.
const GpiStringLayout *gpiKnownLayout(GpiPS *ps, GpiGlyphFont *gf, const char *text, int n);
// Remembers the layout of text just composed: its advance and its placed
// glyphs (ps->glyphs.placed), whose origin was page column x0 with the
// baseline below image row baseRow.
void gpiRememberLayout(GpiPS *ps, GpiGlyphFont *gf, const char *text, int n, long long advance,
                       long long x0, long long baseRow);

#endif
