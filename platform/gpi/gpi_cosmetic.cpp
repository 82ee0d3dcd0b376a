// Cosmetic one-pixel lines: clipped before stepping, so the work is bounded
// by the visible part whatever the coordinates; line types as dash masks.
#include <cmath>

#include "platform/gpi/gpi_draw.h"
#include "platform/gpi/gpi_span.h"

// Bit 15 first; one bit per pixel stepped.
static const uint16_t kDashMasks[] = {
    0xFFFF,  // LINETYPE_DEFAULT
    0xFFFF,  // LINETYPE_SOLID
    0xAAAA,  // LINETYPE_ALTERNATE: on, off, ...
    0x8888,  // LINETYPE_DOT
    0xF0F0,  // LINETYPE_SHORTDASH
    0xFE20,  // LINETYPE_DASHDOT
    0xA0A0,  // LINETYPE_DOUBLEDOT
    0xFFF0,  // LINETYPE_LONGDASH
    0xFCA0,  // LINETYPE_DASHDOUBLEDOT
    0x0000,  // LINETYPE_INVISIBLE
};

uint16_t gpiDashMask(LONG lineType) {
  if (lineType < 0 || lineType > LINETYPE_INVISIBLE) return 0xFFFF;
  return kDashMasks[lineType];
}

// The steps of a solid line with one clip rectangle and a solid ink (the
// usual case): the pixels of the loop in gpiCosmeticLine, found without a
// test per pixel.  The minor offset q(i) only grows with i, so the steps
// whose pixel lies outside the clip's minor range (the loop's margin) are
// at the ends and are cut off first; the pixels left are written walking a
// pointer, and the first and the last of them bound the touched area.
namespace {
struct LineSteps {
  bool xMajor;
  long long M0, m0;
  int sM, sm;
  long long iLo, iHi, n, am;
  long long mlo, mhi;  // the clip's minor range
};

// q(i) = floor((2 i am + n) / 2n), and its remainder.
long long minorAt(const LineSteps &s, long long i, long long *rem) {
  const __int128 num = (__int128)2 * i * s.am + s.n;
  *rem = (long long)(num % (2 * (__int128)s.n));
  return (long long)(num / (2 * (__int128)s.n));
}

bool minorInside(const LineSteps &s, long long i) {
  long long rem;
  const long long m = s.m0 + s.sm * minorAt(s, i, &rem);
  return m >= s.mlo && m <= s.mhi;
}

void solidSteps(GpiTarget *t, const GpiInk *ink, LineSteps s) {
  while (s.iLo <= s.iHi && !minorInside(s, s.iLo)) s.iLo++;
  while (s.iHi >= s.iLo && !minorInside(s, s.iHi)) s.iHi--;
  if (s.iLo > s.iHi) return;
  long long rem, remLast;
  const long long qLast = minorAt(s, s.iHi, &remLast), q = minorAt(s, s.iLo, &rem);
  const long long M = s.M0 + s.sM * s.iLo, m = s.m0 + s.sm * q;
  const long long col = s.xMajor ? M : m, row = s.xMajor ? m : M;
  uint32_t *p = t->bits + (qsizetype)row * t->stride + (col + t->ox);
  // A step moves one pixel along the major axis, and one along the minor
  // axis where the remainder overflows.
  const qsizetype major = s.xMajor ? s.sM : s.sM * t->stride;
  const qsizetype minor = s.xMajor ? s.sm * t->stride : s.sm;
  const long long twoN = 2 * s.n, twoAm = 2 * s.am;
  const uint32_t a = ink->fg.andMask, x = ink->fg.xorMask;
  for (long long i = s.iLo; i <= s.iHi; i++) {
    *p = (*p & a) ^ x;
    p += major;
    rem += twoAm;
    if (rem >= twoN) {
      rem -= twoN;
      p += minor;
    }
  }
  const long long M1 = s.M0 + s.sM * s.iHi, m1 = s.m0 + s.sm * qLast;
  const long long col1 = s.xMajor ? M1 : m1, row1 = s.xMajor ? m1 : M1;
  gpiTouch(t, (int)(std::min(col, col1) + t->ox), (int)(std::max(col, col1) + t->ox),
           (int)std::min(row, row1), (int)std::max(row, row1));
}
}  // namespace

void gpiCosmeticLine(GpiTarget *t, const GpiInk *ink, uint16_t mask, long long dash, long long x0,
                     long long r0, long long x1, long long r1, bool first, bool last) {
  if (ink->none || mask == 0) return;
  const long long dx = x1 - x0, dr = r1 - r0;
  const long long adx = dx < 0 ? -dx : dx, adr = dr < 0 ? -dr : dr;
  const bool xMajor = adx >= adr;
  const long long n = xMajor ? adx : adr, am = xMajor ? adr : adx;
  const int sM = (xMajor ? dx : dr) < 0 ? -1 : 1, sm = (xMajor ? dr : dx) < 0 ? -1 : 1;
  const long long M0 = xMajor ? x0 : r0, m0 = xMajor ? r0 : x0;
  const QRect &b = t->bbox;
  const long long Mlo = xMajor ? b.left() : b.top(), Mhi = xMajor ? b.right() : b.bottom();
  const long long mlo = xMajor ? b.top() : b.left(), mhi = xMajor ? b.bottom() : b.right();
  auto on = [&](long long i) { return (mask >> (15 - ((dash + i) & 15))) & 1; };
  if (n == 0) {
    if ((first || last) && on(0)) gpiPixel(t, ink, x0, r0);
    return;
  }
  long long iLo = first ? 0 : 1, iHi = last ? n : n - 1;
  // Clip the step range by the major axis exactly ...
  if (sM > 0) {
    iLo = std::max(iLo, Mlo - M0);
    iHi = std::min(iHi, Mhi - M0);
  } else {
    iLo = std::max(iLo, M0 - Mhi);
    iHi = std::min(iHi, M0 - Mlo);
  }
  // ... and by the minor axis with a margin; the pixel writer clips exactly.
  if (am > 0) {
    double k = (double)n / (double)am;
    double ia = ((double)(mlo - m0) * sm) * k, ib = ((double)(mhi - m0) * sm) * k;
    if (ia > ib) std::swap(ia, ib);
    if (ia - 2 > (double)iLo) iLo = (long long)(ia - 2);
    if (ib + 2 < (double)iHi) iHi = (long long)(ib + 2);
  } else if (m0 < mlo || m0 > mhi) {
    return;
  }
  if (iLo > iHi) return;
  // Minor offset q(i) = floor((2 i am + n) / 2n), stepped with its remainder.
  const __int128 num = (__int128)2 * iLo * am + n;
  long long q = (long long)(num / (2 * (__int128)n));
  long long rem = (long long)(num % (2 * (__int128)n));
  const long long twoN = 2 * n, twoAm = 2 * am;
  if (mask == 0xFFFF && t->nrects == 1 && !ink->cell && !gpiReferencePaths()) {
    if (!ink->fg.nop)
      solidSteps(t, ink, LineSteps{xMajor, M0, m0, sM, sm, iLo, iHi, n, am, mlo, mhi});
    return;
  }
  for (long long i = iLo; i <= iHi; i++) {
    if (on(i)) {
      long long M = M0 + sM * i, m = m0 + sm * q;
      if (xMajor)
        gpiPixel(t, ink, M, m);
      else
        gpiPixel(t, ink, m, M);
    }
    rem += twoAm;
    if (rem >= twoN) {
      rem -= twoN;
      q++;
    }
  }
}

static long long roundPx(double v) {
  const double lim = 4.0e18;
  if (!(v > -lim)) return (long long)-lim;
  if (v > lim) return (long long)lim;
  return (long long)std::floor(v + 0.5);
}

void gpiPolyline(GpiTarget *t, const GpiInk *ink, uint16_t mask, long long *dash, const GpiPt *pts,
                 int n, bool closed) {
  if (n <= 0) return;
  const double h1 = (double)t->height - 1;
  long long px = roundPx(pts[0].x), pr = roundPx(h1 - pts[0].y);
  const long long fx = px, fr = pr;
  if (n == 1) {
    gpiCosmeticLine(t, ink, mask, *dash, px, pr, px, pr, true, true);
    return;
  }
  bool first = true;
  for (int i = 1; i <= n; i++) {
    const bool closing = i == n;
    if (closing && !closed) break;
    long long x = closing ? fx : roundPx(pts[i].x), r = closing ? fr : roundPx(h1 - pts[i].y);
    if (x == px && r == pr && !first) continue;
    const bool last = !(x == fx && r == fr);  // the figure's first pixel is drawn once
    gpiCosmeticLine(t, ink, mask, *dash, px, pr, x, r, first, last || first);
    long long steps = std::max(x > px ? x - px : px - x, r > pr ? r - pr : pr - r);
    *dash += steps;
    first = false;
    px = x;
    pr = r;
  }
}
