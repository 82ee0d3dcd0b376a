// Metrics of the current font and the text box of a string, both measured
// with the font text is drawn in.
#include <QFontInfo>
#include <QFontMetrics>

#include "platform/gpi/gpi_internal.h"
#include "platform/internal/cp850.h"

// Both calls check their arguments and gpiFontsReady before they take the font from
// gpiCurrentFont, which rebuilds it after a change of character set or box. A failing call leaves
// the caller's buffer untouched.
extern "C" BOOL GpiQueryFontMetrics(HPS hps, LONG cbMetrics, FONTMETRICS *pfm) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return FALSE;
  if (!pfm || cbMetrics <= 0) return gpiFail(GPIERR_INVALID_PARAMETER);
  if (!gpiFontsReady()) return FALSE;
  const QFont &font = gpiCurrentFont(ps);
  const int face = gpiFontIdUsed(ps, ps->charSet) ? ps->lcidFont[ps->charSet].face : -1;
  // pixelSize() is -1 for a font sized in points, so the size Qt resolved is used instead.
  const int em = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
  FONTMETRICS fm;
  gpiFontMetrics(font, face, em, gpiDpiX(ps->dc), gpiDpiY(ps->dc), &fm);
  // A shorter cbMetrics gets just the leading fields.
  memcpy(pfm, &fm, std::min<size_t>((size_t)cbMetrics, sizeof fm));
  return TRUE;
}

extern "C" BOOL GpiQueryTextBox(HPS hps, LONG count, const char *text, LONG npoints, POINTL *aptl) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return FALSE;
  if (count < 0 || (count > 0 && !text) || npoints < 0 || npoints > TXTBOX_COUNT ||
      (npoints > 0 && !aptl))
    return gpiFail(GPIERR_INVALID_PARAMETER);
  if (!gpiFontsReady()) return FALSE;
  const QFontMetrics m(gpiCurrentFont(ps));
  const LONG n = std::min<LONG>(count, GPI_MAX_CHARS);
  const LONG adv = n > 0 ? m.horizontalAdvance(PmFromCp850(text, (int)n)) : 0;
  const LONG up = m.ascent(), down = -(LONG)m.descent();
  // Relative to the baseline start, y upwards: ascent 12, descent 3, advance 40 give (0,12),
  // (0,-3), (40,12), (40,-3), (40,0).
  const POINTL box[TXTBOX_COUNT] = {{0, up}, {0, down}, {adv, up}, {adv, down}, {adv, 0}};
  for (LONG i = 0; i < npoints; i++) aptl[i] = box[i];
  return TRUE;
}
