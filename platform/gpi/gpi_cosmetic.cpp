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
// usual case): those of the loop in gpiCosmeticLine, with gpiPixel's test
// and write done inline and the touched area gathered once.
namespace {
struct LineSteps {
  long long M0, m0;
  int sM, sm;
  long long iLo, iHi, q, rem, twoN, twoAm;
};

template <bool XMajor>
void solidSteps(GpiTarget *t, const GpiInk *ink, LineSteps s) {
  const QRect &b = t->bbox;
  const long long left = b.left(), right = b.right(), top = b.top(), bottom = b.bottom();
  const uint32_t a = ink->fg.andMask, x = ink->fg.xorMask;
  int dx0 = INT32_MAX, dx1 = INT32_MIN, dy0 = INT32_MAX, dy1 = INT32_MIN;
  for (long long i = s.iLo; i <= s.iHi; i++) {
    const long long M = s.M0 + s.sM * i, m = s.m0 + s.sm * s.q;
    const long long col = XMajor ? M : m, row = XMajor ? m : M;
    if (col >= left && col <= right && row >= top && row <= bottom) {
      const int ix = (int)(col + t->ox);
      uint32_t *p = t->bits + (qsizetype)row * t->stride + ix;
      *p = (*p & a) ^ x;
      dx0 = std::min(dx0, ix);
      dx1 = std::max(dx1, ix);
      dy0 = std::min(dy0, (int)row);
      dy1 = std::max(dy1, (int)row);
    }
    s.rem += s.twoAm;
    if (s.rem >= s.twoN) {
      s.rem -= s.twoN;
      s.q++;
    }
  }
  if (dx0 <= dx1) gpiTouch(t, dx0, dx1, dy0, dy1);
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
    if (ink->fg.nop) return;
    const LineSteps steps{M0, m0, sM, sm, iLo, iHi, q, rem, twoN, twoAm};
    xMajor ? solidSteps<true>(t, ink, steps) : solidSteps<false>(t, ink, steps);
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
