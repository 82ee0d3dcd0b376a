// The geometry of arrow heads in fixed point scaled by 16: the integer
// square root, the base width from the device resolution, and the corners.
#include "toolkit/draw/internal.h"

static int64_t abs64(int64_t x) { return x < 0 ? -x : x; }

int32_t arrow_isqrt(int32_t a) {
  // Newton's iteration for sqrt(16 a) from 16, until a step moves at most 2;
  // a = 0 ends at 2, so callers may divide by the result.  Wide arithmetic
  // and the round limit only keep inputs beyond the head geometry defined.
  int64_t half = 8 * (int64_t)a;
  int64_t x = 16;
  for (int round = 0; round < 64; round++) {
    int64_t next = abs64(x / 2 + half / x);
    bool done = abs64(next - x) <= 2;
    x = next;
    if (done || x == 0) break;
  }
  if (x == 0) return 2;
  return x > INT32_MAX ? INT32_MAX : (int32_t)x;
}

int32_t arrow_width(int32_t w, int32_t dpi) {
  // A head stays visible on fine devices: at least 1/54 inch wide.
  if (w * 54 < dpi) w = dpi / 54;
  return w;
}

// Halves both components while either lies outside -1000..1000, so the
// squares below stay inside 32 bits.
static void shrink(int32_t *x, int32_t *y) {
  while (*x < -1000 || *x > 1000 || *y < -1000 || *y > 1000) {
    *x /= 2;
    *y /= 2;
  }
}

// Scales (x, y) to length 16.
static void unit16(int32_t *x, int32_t *y) {
  shrink(x, y);
  int32_t t = arrow_isqrt(*x * *x / 16 + *y * *y / 16);
  *x = *x * 16 / t;
  *y = *y * 16 / t;
}

void arrow_corners(POINTL far_pt, POINTL tip, int32_t w, POINTL *c1, POINTL *c2) {
  int32_t length = 64 * (w + 1);  // 4 (w + 1) pixels
  int32_t half = 27 * (w + 1);    // 27 (w + 1) / 16 pixels
  int32_t dx = tip.x - far_pt.x, dy = tip.y - far_pt.y;
  int32_t nx, ny;
  if (dy == 0) {
    nx = 0;
    ny = 16;
  } else if (dx == 0) {
    nx = 16;
    ny = 0;
  } else {
    nx = 16;
    ny = (int32_t)(-((int64_t)dx * 16) / dy);
    unit16(&nx, &ny);
  }
  int32_t ux = dx * 16, uy = dy * 16;
  unit16(&ux, &uy);
  int32_t bx = 16 * tip.x - ux * length / 16, by = 16 * tip.y - uy * length / 16;
  int32_t ox = nx * half / 16, oy = ny * half / 16;
  *c1 = POINTL{(bx - ox + 8) / 16, (by - oy + 8) / 16};
  *c2 = POINTL{(bx + ox + 8) / 16, (by + oy + 8) / 16};
}
