// The mouse: a press places the caret or extends the selection (Shift), a
// double click selects a word, dragging extends by characters or, after a
// double click, by whole words; the view follows a drag outside it.
#include "toolkit/textedit/internal.h"

TXEDIT tx_tracking = -1;

namespace {
TX_POS word_start, word_end;  // the word of the last double click

bool is_space(TX_RECORD *r, uint16_t k, uint16_t offset) {
  return txb_text(tx_block(r, k))[offset] == ' ';
}

// The word around q: a run of characters other than space within q's line.
void word_at(TX_RECORD *r, const TX_POS *q, TX_POS *from, TX_POS *to) {
  *from = *to = *q;
  if (q->par >= r->par_count) return;
  const uint16_t start = tx_line_start(r, q->par, q->line);
  const uint16_t end = (uint16_t)(start + tx_line_len(r, q->par, q->line));
  uint16_t a = (uint16_t)(start + q->col), b = a;
  while (a > start && !is_space(r, q->par, (uint16_t)(a - 1))) a--;
  while (b < end && !is_space(r, q->par, b)) b++;
  from->col = (uint16_t)(a - start);
  to->col = (uint16_t)(b - start);
  tx_set_x(r, from);
  tx_set_x(r, to);
}

// Shift-click: the far end of the old selection stays.
void extend_by_click(TX_RECORD *r, const TX_POS *q) {
  TX_POS first = r->anchor, last = r->end;
  if (tx_cmp(&first, &last) > 0) {
    first = r->end;
    last = r->anchor;
  }
  TX_POS old_a = r->anchor, old_e = r->end;
  r->anchor = tx_cmp(q, &first) <= 0 ? last : first;
  r->end = *q;
  if (tx_hilite_on(r)) {
    tx_invert(r, &old_a, &old_e);
    tx_invert(r, &r->anchor, &r->end);
  }
}

void extend_by_words(TX_RECORD *r, const TX_POS *q) {
  TX_POS from, to;
  word_at(r, q, &from, &to);
  TX_POS old_a = r->anchor, old_e = r->end;
  if (tx_cmp(&from, &word_start) <= 0) r->anchor = from;
  if (tx_cmp(&to, &word_end) >= 0) r->end = to;
  // Back inside the word of the double click: that word again.
  if (tx_cmp(&from, &word_start) > 0) r->anchor = word_start;
  if (tx_cmp(&to, &word_end) < 0) r->end = word_end;
  if (tx_hilite_on(r) && (tx_cmp(&old_a, &r->anchor) || tx_cmp(&old_e, &r->end))) {
    tx_invert(r, &old_a, &old_e);
    tx_invert(r, &r->anchor, &r->end);
  }
}
}  // namespace

void tx_press(TX_RECORD *r, POINT p, bool shift, bool dbl) {
  tx_make_active(r);
  tx_menu(r, true);
  if ((r->attrib & TXA_READ_ONLY) && (r->attrib & TXA_NO_COPY)) return;
  tx_tracking = r->self;
  TX_POS q = tx_point_to_pos(r, p);
  if (shift) {
    tx_hilite_show(r);
    extend_by_click(r, &q);
  } else {
    tx_hilite_hide(r);
    r->anchor = r->end = q;
    r->state &= (uint8_t)~TXS_HIDDEN;
    if (dbl) {
      word_at(r, &q, &word_start, &word_end);
      r->anchor = word_start;
      r->end = word_end;
      if (tx_hilite_on(r)) tx_invert(r, &r->anchor, &r->end);
      r->state |= TXS_WORD_DRAG;
    }
  }
  trap_mouse(r->window);
  tx_caret_off(r);
}

void tx_drag(TX_RECORD *r, POINT p) {
  int32_t h = p.h, v = p.v;
  tx_keep_visible(r, &h, &v);
  POINT moved{(int16_t)v, (int16_t)h};
  TX_POS q = tx_point_to_pos(r, moved);
  if (r->state & TXS_WORD_DRAG)
    extend_by_words(r, &q);
  else
    tx_extend_drag(r, &q);
}

void tx_release(TX_RECORD *r) {
  tx_caret(r, true);
  tx_tracking = -1;
  release_mouse();
  r->state &= (uint8_t)~TXS_WORD_DRAG;
}
