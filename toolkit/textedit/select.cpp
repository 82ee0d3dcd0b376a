// The selection highlight: bands inverted between two positions, so that
// showing and hiding are the same operation and moving one end inverts
// only what changed.
#include "toolkit/textedit/internal.h"

// Draws and removes the selection by XOR, so an area must be inverted exactly twice to look
// untouched. tx_invert_lines does the drawing: it cuts the span to a range of lines and to the
// view, then fills a black band per line. tx_invert passes limits that cut nothing; hide and show
// call it and keep TXS_HIDDEN in step with what is on screen.
bool tx_sel_empty(const TX_RECORD *r) { return tx_cmp(&r->anchor, &r->end) == 0; }

bool tx_hilite_on(const TX_RECORD *r) { return !(r->state & (TXS_HIDDEN | TXS_SUSPENDED)); }

// Takes a and b in either order; k1,l1 and k2,l2 are the first and last lines that may change,
// both included.
void tx_invert_lines(TX_RECORD *r, const TX_POS *a, const TX_POS *b, uint16_t k1, uint16_t l1,
                     uint16_t k2, uint16_t l2) {
  if (!tx_drawn(r) || r->par_count == 0) return;
  if (tx_cmp(a, b) > 0) {
    const TX_POS *s = a;
    a = b;
    b = s;
  }
  if (tx_cmp(a, b) == 0) return;
  // The first line: a's, the window's first or the origin, whichever is last.
  uint16_t k = a->par, i = a->line;
  auto later = [](uint16_t pk, uint16_t pi, uint16_t qk, uint16_t qi) {
    return pk > qk || (pk == qk && pi > qi);
  };
  if (later(k1, l1, k, i)) k = k1, i = l1;
  if (later(r->top_par, r->top_line, k, i)) k = r->top_par, i = r->top_line;
  uint16_t ek = b->par, ei = b->line;
  if (later(ek, ei, k2, l2)) ek = k2, ei = l2;
  if (k >= r->par_count || later(k, i, ek, ei)) return;
  const int32_t lines = tx_view_lines(r);
  int32_t row = tx_row(r, k, i, lines);
  if (row >= lines) return;
  tx_ctx_open(r);
  set_cpen(&_HOLLOW_CPEN);
  CBRUSH black{PATTERN_SOLID, QAR_COLOR_BLACK};
  set_cbrush(&black);
  set_draw_mode(DRAW_XOR);
  const int16_t x0 = (int16_t)(r->view.left - r->h_offset);
  for (;;) {
    if (row >= 0) {
      int16_t top = (int16_t)(tx_baseline(r, row) - r->ascent - r->leading);
      // Only the lines holding a and b are cut at their x; lines between them, or where the limits
      // cut the span, run to the view's edges.
      int32_t left = (k == a->par && i == a->line) ? x0 + a->x : r->view.left;
      int32_t right = (k == b->par && i == b->line) ? x0 + b->x : r->view.right;
      if (left < r->view.left) left = r->view.left;
      if (right > r->view.right) right = r->view.right;
      if (left < right) {
        RECT band{top, (int16_t)left, (int16_t)(top + r->line_height), (int16_t)right};
        draw_rect(&band);
      }
    }
    if ((k == ek && i == ei) || ++row >= lines || !tx_next_line(r, &k, &i)) break;
  }
  tx_ctx_close();
}

void tx_invert(TX_RECORD *r, const TX_POS *a, const TX_POS *b) {
  tx_invert_lines(r, a, b, 0, 0, 0xFFFF, 0xFFFF);
}

void tx_hilite_hide(TX_RECORD *r) {
  // A second inversion would bring the bands back, so a selection already hidden is left alone.
  if (r->state & TXS_HIDDEN) return;
  if (!tx_sel_empty(r)) tx_invert(r, &r->anchor, &r->end);
  r->state |= TXS_HIDDEN;
}

void tx_hilite_show(TX_RECORD *r) {
  if (!(r->state & TXS_HIDDEN)) return;
  r->state &= (uint8_t)~TXS_HIDDEN;
  if (!tx_sel_empty(r)) tx_invert(r, &r->anchor, &r->end);
}
