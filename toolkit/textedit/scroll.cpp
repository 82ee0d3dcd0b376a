// Scrolling: the origin moved by whole lines within the text, the
// horizontal offset, the view's pixels moved to match, keeping a point in
// view, the notifications to the program, and suspending and resuming.
#include "toolkit/textedit/internal.h"
#include "toolkit/windows/internal.h"

// Scrolls by changing the origin and horizontal offset in the record first, then shifting the
// pixels by the amount really achieved. Vertical pixel requests are rounded up to whole lines,
// bounded by the text, and turned back into pixels before the view moves. Changes are reported
// through tx_notify, which stays silent during a suspension; resuming then repaints and reports
// all values at once.
int16_t tx_scrolling;

namespace {
// The origin that shows the last line at the bottom of the view.
void last_origin(TX_RECORD *r, uint16_t *k, uint16_t *i) {
  *k = (uint16_t)(r->par_count - 1);
  *i = (uint16_t)(tx_lines(r, *k) - 1);
  for (int32_t n = 1; n < tx_view_lines(r); n++)
    if (!tx_prev_line(r, k, i)) {
      *k = *i = 0;
      return;
    }
}

// The view's pixels move by (dh, dv); what is uncovered is repainted.
void move_pixels(TX_RECORD *r, int32_t dh, int32_t dv) {
  if (!tx_drawn(r) || (dh == 0 && dv == 0)) return;
  const RECT &v = r->view;
  // A shift as large as the view leaves no pixels to reuse, so the whole view is repainted.
  if ((dh < 0 ? -dh : dh) >= v.right - v.left || (dv < 0 ? -dv : dv) >= v.bottom - v.top) {
    invalidate_rect(r->window, &r->view);
    update_window(r->window);
    return;
  }
  tx_ctx_open(r);
  tx_scrolling = 1;
  scroll_rect(&r->view, (int16_t)dh, (int16_t)dv);
  tx_scrolling = 0;
  tx_ctx_close();
}

int32_t lines_for(TX_RECORD *r, int32_t pixels) {
  int32_t a = pixels < 0 ? -pixels : pixels;
  // Rounds up, so any nonzero amount moves at least one line: 25 pixels at height 12 give 3. Needs
  // a line height of at least 1, which tx_font_metrics ensures.
  return (a + r->line_height - 1) / r->line_height;
}

// Moves the origin for a pixel amount (positive: content down, the origin
// back); answers the pixels actually moved.
int32_t origin_for_pixels(TX_RECORD *r, int32_t dv) {
  if (dv == 0) return 0;
  int32_t n = lines_for(r, dv);
  int32_t moved = tx_move_origin(r, dv > 0 ? -n : n);
  int32_t px = -moved * r->line_height;
  if (moved != 0 && px == 0) fatal("Internal Error 1");
  return px;
}
}  // namespace

// Returns the signed number of lines moved, which is smaller than asked at either end of the text.
// Only the record changes; the caller must move the pixels.
int32_t tx_move_origin(TX_RECORD *r, int32_t n) {
  if (r->par_count == 0 || n == 0) return 0;
  uint16_t k = r->top_par, i = r->top_line;
  int32_t moved = 0;
  if (n > 0) {
    uint16_t lk, li;
    last_origin(r, &lk, &li);
    while (moved < n && (k < lk || (k == lk && i < li)) && tx_next_line(r, &k, &i)) moved++;
  } else {
    while (moved > n && tx_prev_line(r, &k, &i)) moved--;
  }
  if (moved) {
    r->top_par = k;
    r->top_line = i;
    tx_notify(r, true, false, false);
  }
  return moved;
}

void tx_scroll_by(TX_RECORD *r, int32_t dh, int32_t dv) {
  if (dh > 0 && dh > r->h_offset) dh = r->h_offset;
  // Keeps the new offset within int16_t: from 32760, a dh of -20 becomes -7.
  if (r->h_offset - dh > 32767) dh = r->h_offset - 32767;
  if (dh == 0 && dv == 0) return;
  // Pending updates are painted while the origin still matches the screen; painted later, they
  // would mix new positions with pixels not yet shifted.
  if (tx_drawn(r)) update_window(r->window);
  dv = origin_for_pixels(r, dv);
  if (dh) {
    r->h_offset = (int16_t)(r->h_offset - dh);
    tx_notify(r, false, false, true);
  }
  move_pixels(r, dh, dv);
  tx_caret(r, false);
}

void tx_keep_visible(TX_RECORD *r, int32_t *h, int32_t *v) {
  const RECT &view = r->view;
  int32_t dx = 0, dy = 0;
  if (r->attrib & TXA_AUTO_H) {
    if (*h > view.right) {
      dx = view.right - *h - 1;
    } else if (*h < view.left && r->h_offset > 0) {
      // Limits dx to the current offset: with left 10, offset 5 and a point at -40, x is 5, dx is
      // 5 and the offset ends at 0.
      int32_t x = view.left - r->h_offset > *h ? view.left - r->h_offset : *h;
      dx = view.left - x;
    }
  }
  if (r->attrib & TXA_AUTO_V) {
    if (*v > view.bottom)
      dy = view.bottom - *v;
    else if (*v < view.top)
      dy = view.top - *v;
  }
  if (dx == 0 && dy == 0) return;
  if (tx_drawn(r)) update_window(r->window);
  dy = origin_for_pixels(r, dy);
  if (r->h_offset - dx > 32767) dx = r->h_offset - 32767;
  if (dx) {
    r->h_offset = (int16_t)(r->h_offset - dx);
    tx_notify(r, false, false, true);
  }
  move_pixels(r, dx, dy);
  *h += dx;
  *v += dy;
}

void tx_set_total(TX_RECORD *r, int32_t total) {
  if (total < 0) total = 0;
  if (total > 0xFFFF) total = 0xFFFF;
  if (r->total_lines == total) return;
  r->total_lines = (uint16_t)total;
  tx_notify(r, false, true, false);
}

void tx_notify(TX_RECORD *r, bool top, bool total, bool h) {
  if (!r->scroll_callback || (r->state & TXS_SUSPENDED) || !qar_cb.te_do_scroll_callback) return;
  qar_cb.te_do_scroll_callback(r, top ? (int16_t)tx_top_abs(r) : (int16_t)-1,
                               total ? (int16_t)r->total_lines : (int16_t)-1,
                               h ? r->h_offset : (int16_t)-1);
}

int16_t tx_do_scroll_callback(void *te, int16_t a, int16_t b, int16_t c) {
  TX_RECORD *r = (TX_RECORD *)te;
  if (!r || r->magic != TX_MAGIC || !r->scroll_callback) return 0;
  return r->scroll_callback(r->self, a, b, c);
}

int16_t tx_scroll_update(void) { return tx_scrolling; }

void tx_suspend_rec(TX_RECORD *r) {
  tx_caret_off(r);
  r->state |= TXS_SUSPENDED;
}

void tx_resume_rec(TX_RECORD *r) {
  if (!(r->state & TXS_SUSPENDED)) return;
  // Cleared before the calls below, since tx_notify returns early while the bit is set. It is a
  // single bit, so one resume ends any number of suspends.
  r->state &= (uint8_t)~TXS_SUSPENDED;
  tx_invalidate(r);
  tx_notify(r, true, true, true);
  tx_caret(r, true);
}
