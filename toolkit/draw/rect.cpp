// Rectangle arithmetic on 16-bit signed values.  A RECT covers h in
// [left, right) and v in [top, bottom); it is empty when either span is.
#include "toolkit/draw/internal.h"

void set_rect(RECT *r, int16_t left, int16_t top, int16_t right, int16_t bottom) {
  if (!r) return;
  r->top = top;
  r->left = left;
  r->bottom = bottom;
  r->right = right;
}

void set_rect_empty(RECT *r) { set_rect(r, 0, 0, 0, 0); }

void offset_rect(RECT *r, int16_t dh, int16_t dv) {
  if (!r) return;
  // Sums wrap around in 16 bits like the fields they are stored in.
  r->left = (int16_t)(r->left + dh);
  r->right = (int16_t)(r->right + dh);
  r->top = (int16_t)(r->top + dv);
  r->bottom = (int16_t)(r->bottom + dv);
}

int16_t pt_in_rect(const RECT *r, POINT p) {
  if (!r) return 0;
  return r->top <= p.v && p.v < r->bottom && r->left <= p.h && p.h < r->right;
}

int16_t is_rect_empty(const RECT *r) {
  if (!r) return 1;
  return r->right <= r->left || r->bottom <= r->top;
}

int16_t rect_intersect(RECT *out, const RECT *a, const RECT *b) {
  if (!out || !a || !b) return 0;
  // Read both inputs before writing: out may be either of them.
  RECT x;
  x.top = a->top > b->top ? a->top : b->top;
  x.left = a->left > b->left ? a->left : b->left;
  x.bottom = a->bottom < b->bottom ? a->bottom : b->bottom;
  x.right = a->right < b->right ? a->right : b->right;
  *out = x;
  return !is_rect_empty(out);
}
