// Angles of arcs and pies: the direction of a point from the centre of the
// rectangle, the counter-clockwise sweep, and their 16.16 fixed-point form.
#include <math.h>

#include "toolkit/draw/internal.h"

static const float DEGREES_PER_RADIAN = 57.29577950560105f;
// A point closer to the centre (or an axis) than this counts as on it.
static const float NEAR = 0.05f;

float arc_point_angle(const RECT *r, int16_t h, int16_t v) {
  float cx = fabsf((float)r->right - (float)r->left) / 2.0f + (float)r->left;
  float cy = fabsf((float)r->bottom - (float)r->top) / 2.0f + (float)r->top;
  float dx = (float)h - cx;
  float dy = cy - (float)v;  // v grows downward: angles run counter-clockwise
  bool x_small = fabsf(dx) < NEAR, y_small = fabsf(dy) < NEAR;
  if (x_small && y_small) return 360.0f;
  if (x_small) return dy < 0 ? 270.0f : 90.0f;
  if (y_small) return dx < 0 ? 180.0f : 0.0f;
  float a = atan2f(dy, dx) * DEGREES_PER_RADIAN;
  return a < 0 ? a + 360.0f : a;
}

ArcAngles arc_angles(const RECT *r, int16_t sh, int16_t sv, int16_t eh, int16_t ev) {
  ArcAngles a;
  a.start = arc_point_angle(r, sh, sv);
  float end = arc_point_angle(r, eh, ev);
  // Always counter-clockwise from the start; equal angles sweep nothing.
  a.sweep = end >= a.start ? end - a.start : end - a.start + 360.0f;
  a.start_rad = a.start / DEGREES_PER_RADIAN;
  return a;
}

FIXED arc_fixed(float degrees) {
  float whole = truncf(degrees);
  float frac = degrees - whole;
  return MAKEFIXED((int32_t)whole, (uint16_t)(int32_t)(frac * 65535.0f));
}
