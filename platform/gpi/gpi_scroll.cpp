// Scrolling a window area: the pixels of its backing image move, and the
// uncovered strip is reported (and invalidated, so it gets repainted).
#include <cstring>

#include "platform/gpi/gpi_internal.h"
#include "platform/internal/wm_auto.h"
#include "platform/pmwin.h"

// Moves the 4-byte pixels of area, clipped to the image, by dx, dy in top-down rows, and returns
// the part that received none. WinScrollWindow flips its bottom-up arguments before the call and
// the returned region after it.
QRegion PmGpiScrollSurface(PmSurface *surface, const QRect &area, int dx, int dy) {
  QImage &img = surface->image;
  const QRect a = area & img.rect();
  if (a.isEmpty()) return QRegion();
  // Only pixels whose source also lies in a are written: with columns 0..99 and dx = 30, dest is
  // 30..99, src 0..69, and 0..29 stays uncovered. A shift of the full width leaves dest empty.
  const QRect dest = a.translated(dx, dy) & a;
  if (!dest.isEmpty()) {
    const QRect src = dest.translated(-dx, -dy);
    uchar *bits = img.bits();
    const qsizetype bpl = img.bytesPerLine();
    const size_t bytes = (size_t)dest.width() * 4;
    // Walk rows against the direction of the move so no source row is
    // overwritten before it is copied; memmove handles overlap in a row.
    for (int i = 0; i < dest.height(); i++) {
      int k = dy > 0 ? dest.height() - 1 - i : i;
      memmove(bits + (qsizetype)(dest.top() + k) * bpl + (qsizetype)dest.left() * 4,
              bits + (qsizetype)(src.top() + k) * bpl + (qsizetype)src.left() * 4, bytes);
    }
  }
  // Moved pixels changed too, so the whole area is reported, not just the strip.
  if (surface->damaged) surface->damaged(surface, a);
  return QRegion(a) - QRegion(dest);
}

// Flips a bottom-up rectangle with exclusive right and top edges: for h = 100, yBottom 10 and yTop
// 30 give rows 70..89.
static QRect imageRect(const RECTL &r, int h) {
  // Limiting edges to 2^29 keeps their differences within int.
  constexpr long long lim = 1LL << 29;
  auto c = [](long long v) { return v < -lim ? -lim : v > lim ? lim : v; };
  long long l = c(r.xLeft), rr = c(r.xRight), top = c((long long)h - r.yTop),
            bottom = c((long long)h - r.yBottom);
  if (rr <= l || bottom <= top) return QRect();
  return QRect((int)l, (int)top, (int)(rr - l), (int)(bottom - top));
}

extern "C" LONG WinScrollWindow(HWND hwnd, LONG dx, LONG dy, const RECTL *prclScroll,
                                const RECTL *prclClip, HRGN hrgnUpdate, RECTL *prclUpdate,
                                ULONG fl) {
  PmSurface *s = PmWindowSurface(hwnd);
  if (!s) return gpiFail(GPIERR_INVALID_WINDOW, RGN_ERROR);
  GpiRegion *rg = nullptr;
  if (hrgnUpdate && !(rg = gpiRegion(hrgnUpdate))) return RGN_ERROR;
  // All arguments are checked before any pixel moves, so a rejected call leaves the image as it
  // was.
  if (fl & ~SW_INVALIDATERGN) return gpiFail(GPIERR_INVALID_PARAMETER, RGN_ERROR);
  const int h = s->image.height();
  QRect area = prclScroll ? imageRect(*prclScroll, h) : s->image.rect();
  if (prclClip) area &= imageRect(*prclClip, h);
  // Moves beyond the area only uncover it.
  const long long w = s->image.width() + 1LL, hh = h + 1LL;
  int mx = (int)std::max(-w, std::min<long long>(w, dx));
  // Upward is positive in device coordinates but negative in rows; negating as long long avoids
  // overflow at the lowest LONG.
  int my = (int)std::max(-hh, std::min<long long>(hh, -(long long)dy));
  QRegion uncovered = PmGpiScrollSurface(s, area, mx, my);
  // Back to device coordinates (bottom-up).
  QRegion dev;
  // After the flip a rectangle's top() holds its lower device edge, hence yBottom below.
  for (const QRect &r : uncovered)
    dev += QRect(r.left(), h - (r.top() + r.height()), r.width(), r.height());
  if (rg) {
    rg->rgn = dev;
    rg->version++;
    if (rg->clipOf) rg->clipOf->clip.valid = false;
  }
  if (prclUpdate) {
    QRect b = dev.boundingRect();
    *prclUpdate = dev.isEmpty()
                      ? RECTL{0, 0, 0, 0}
                      : RECTL{b.left(), b.top(), b.left() + b.width(), b.top() + b.height()};
  }
  if (fl & SW_INVALIDATERGN) {
    for (const QRect &r : dev) {
      RECTL rc{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
      WinInvalidateRect(hwnd, &rc, FALSE);
    }
  }
  if (dev.isEmpty()) return RGN_NULL;
  // A diagonal move uncovers an L shape, which takes two rectangles.
  return dev.rectCount() == 1 ? RGN_RECT : RGN_COMPLEX;
}
