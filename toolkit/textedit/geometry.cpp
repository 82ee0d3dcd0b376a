// Where lines are: rows counted from the origin, baselines, walking from
// line to line, ordering positions, and a window point as a position.
#include "toolkit/textedit/internal.h"

int16_t tx_view_lines(TX_RECORD *r) {
  int32_t n = r->line_height > 0 ? (r->view.bottom - r->view.top) / r->line_height : 0;
  return (int16_t)(n < 1 ? 1 : n);
}

int32_t tx_row(TX_RECORD *r, uint16_t k, uint16_t i, int32_t limit) {
  if (!r->pars_locked) return 0;
  const uint16_t top = r->top_par;
  if (k == top) return (int32_t)i - r->top_line;
  int32_t n;
  if (k > top) {
    // Down from the origin: the rest of its paragraph, then whole ones.
    n = (int32_t)tx_lines(r, top) - r->top_line;
    for (uint16_t p = top + 1; p < k && p < r->par_count && n <= limit; p++) n += tx_lines(r, p);
    n += i;
    return n > limit ? limit + 1 : n;
  }
  // Up from the origin.
  n = r->top_line;
  for (uint16_t p = (uint16_t)(top - 1); p > k && n <= limit; p--) n += tx_lines(r, p);
  n += (int32_t)tx_lines(r, k) - i;
  return n > limit ? -(limit + 1) : -n;
}

int16_t tx_baseline(TX_RECORD *r, int32_t row) {
  return (int16_t)(r->view.top + r->ascent + row * r->line_height);
}

bool tx_next_line(TX_RECORD *r, uint16_t *k, uint16_t *i) {
  if (*k >= r->par_count) return false;
  if (*i + 1 < tx_lines(r, *k)) {
    ++*i;
    return true;
  }
  if (*k + 1 >= r->par_count) return false;
  ++*k;
  *i = 0;
  return true;
}

bool tx_prev_line(TX_RECORD *r, uint16_t *k, uint16_t *i) {
  if (*i > 0) {
    --*i;
    return true;
  }
  if (*k == 0 || *k > r->par_count) return false;
  --*k;
  *i = (uint16_t)(tx_lines(r, *k) - 1);
  return true;
}

int tx_cmp(const TX_POS *a, const TX_POS *b) {
  if (a->par != b->par) return a->par < b->par ? -1 : 1;
  if (a->line != b->line) return a->line < b->line ? -1 : 1;
  if (a->col != b->col) return a->col < b->col ? -1 : 1;
  return 0;
}

TX_POS tx_point_to_pos(TX_RECORD *r, POINT p) {
  TX_POS q{0, 0, 0, 0};
  if (r->par_count == 0) return q;
  int32_t n = r->line_height > 0 ? (p.v - r->view.top) / r->line_height : 0;
  if (p.v < r->view.top) n = 0;
  // Below the last line the walk runs out of text: the end of the text.
  if (n > (int32_t)r->total_lines) n = r->total_lines;
  int32_t h = p.h < r->view.left ? r->view.left : p.h > r->view.right ? r->view.right : p.h;
  int32_t x = r->h_offset + (h - r->view.left);
  uint16_t k = r->top_par, i = r->top_line;
  for (int32_t walked = 0; walked < n; walked++)
    if (!tx_next_line(r, &k, &i)) {
      x = 32767;  // the text ended first: its very end
      break;
    }
  return tx_nearest(r, k, i, x);
}

uint16_t tx_top_abs(TX_RECORD *r) {
  uint32_t n = r->top_line;
  for (uint16_t p = 0; p < r->top_par && p < r->par_count; p++) n += tx_lines(r, p);
  return (uint16_t)n;
}

void tx_clamp_origin(TX_RECORD *r) {
  if (r->par_count == 0) {
    r->top_par = r->top_line = 0;
    return;
  }
  if (r->top_par >= r->par_count) {
    r->top_par = (uint16_t)(r->par_count - 1);
    r->top_line = (uint16_t)(tx_lines(r, r->top_par) - 1);
  }
  if (r->top_line >= tx_lines(r, r->top_par)) r->top_line = (uint16_t)(tx_lines(r, r->top_par) - 1);
}
