// Changing characters: inserting at a position, splitting a paragraph in
// two, and deleting a range within or across paragraphs.
#include <string.h>

#include "toolkit/textedit/internal.h"

// Takes `count` lines from line `from` off paragraph k's table (the text
// stays), with the screen and the line total following.
static void remove_lines(TX_RECORD *r, uint16_t k, uint16_t from, uint16_t count) {
  if (count == 0) return;
  TX_PAR *par = tx_par(r, k);
  void *b = par->block;
  bool repaint = false;
  if (k == r->top_par && from <= r->top_line) {
    // Lines at or above the view's first line: the view keeps its text
    // when they all lie above it, else it is drawn again.
    if (from + count <= r->top_line) {
      r->top_line = (uint16_t)(r->top_line - count);
    } else {
      r->top_line = from > 0 ? (uint16_t)(from - 1) : 0;
      repaint = true;
    }
  } else if (k >= r->top_par && tx_drawn(r)) {
    tx_scroll_screen(r, tx_row(r, k, (uint16_t)(from + count), tx_view_lines(r)), -(int32_t)count);
  }
  for (uint16_t i = from; i + count < par->lines; i++)
    txb_set_start(b, i, txb_start(b, (uint16_t)(i + count)));
  par->lines = (uint16_t)(par->lines - count);
  tx_set_total(r, (int32_t)r->total_lines - count);
  if (k < r->top_par) tx_notify(r, true, false, false);
  if (repaint) {
    tx_clamp_origin(r);
    tx_invalidate(r);
    tx_notify(r, true, false, false);
  }
}

bool tx_insert(TX_RECORD *r, TX_POS *p, const char *bytes, int32_t count) {
  if (!r->pars_locked) qar_interr(ERR_TEXTEDIT_NO_PARS_INSERT);
  const uint16_t k = p->par;
  void *b = tx_block(r, k);
  const uint16_t length = txb(b)->length;
  if (count < 0) count = (int32_t)strlen(bytes);
  if (r->limit) {
    if (length >= r->limit) return false;
    if (count > (int32_t)(r->limit - length)) count = r->limit - length;
  }
  if (count == 0) return true;
  if ((int32_t)length + count > 0xFFFF || !txb_need(r, k, count)) {
    _QARERRNO = QERR_MEMORY;
    return false;
  }
  b = tx_block(r, k);
  const uint16_t lines = tx_lines(r, k);
  if (p->line >= lines) p->line = (uint16_t)(lines - 1);
  uint32_t off = p->col == TX_COL_END ? length : (uint32_t)txb_start(b, p->line) + p->col;
  if (off > length) qar_interr(ERR_TEXTEDIT_INSERT_OFFSET);
  char *text = txb_text(b);
  memmove(text + off + count, text + off, length - off);
  memcpy(text + off, bytes, (size_t)count);
  txb(b)->length = (uint16_t)(length + count);
  for (uint16_t i = (uint16_t)(p->line + 1); i < lines; i++)
    txb_set_start(b, i, (uint16_t)(txb_start(b, i) + count));
  if (!tx_wrap(r, k, p->line)) {
    // Its new line table would not fit the block: the insertion is refused.
    b = tx_block(r, k);
    text = txb_text(b);
    memmove(text + off, text + off + count, length - off);
    txb(b)->length = length;
    for (uint16_t i = (uint16_t)(p->line + 1); i < lines; i++)
      txb_set_start(b, i, (uint16_t)(txb_start(b, i) - count));
    _QARERRNO = QERR_MEMORY;
    return false;
  }
  *p = tx_pos_at(r, k, (uint16_t)(off + count));
  return true;
}

bool tx_split(TX_RECORD *r, const TX_POS *p) {
  if (!r->pars_locked) qar_interr(ERR_TEXTEDIT_NO_PARS_SPLIT);
  const uint16_t k = p->par;
  const uint16_t c = tx_offset(r, p);
  if (c == 0) {
    // At the start: an empty paragraph in front.
    if (!tx_add_par_at(r, k, nullptr, 0)) return false;
  } else {
    const uint16_t length = tx_len(r, k);
    const uint16_t lines = tx_lines(r, k);
    const uint16_t line = p->line < lines ? p->line : (uint16_t)(lines - 1);
    const int32_t d = (int32_t)lines - line - 1;
    if (d < 0 || d > lines) qar_interr(ERR_TEXTEDIT_SPLIT_LINES);
    // The tail's block first, so that a failure changes nothing.
    if (!tx_add_par_at(r, (uint16_t)(k + 1), txb_text(tx_block(r, k)) + c, (uint16_t)(length - c)))
      return false;
    // Paragraph k keeps its head; the tail's lines (now drawn below) go.
    uint16_t keep_lines = tx_lines(r, k);
    remove_lines(r, k, (uint16_t)(line + 1), (uint16_t)(keep_lines - line - 1));
    txb(tx_block(r, k))->length = c;
    txb(tx_block(r, k))->flags &= (uint16_t)~TXB_WRAPPED;
    if (line > 0) tx_wrap(r, k, line);
    tx_draw_line(r, k, line < tx_lines(r, k) ? line : (uint16_t)(tx_lines(r, k) - 1));
  }
  r->anchor = TX_POS{(uint16_t)(k + 1), 0, 0, 0};
  return true;
}

bool tx_delete_range(TX_RECORD *r, const TX_POS *a, const TX_POS *b, bool *suspended) {
  if (!r->pars_locked) qar_interr(ERR_TEXTEDIT_NO_PARS_DELETE);
  *suspended = false;
  const uint16_t k1 = a->par, k2 = b->par;
  const uint16_t a_off = tx_offset(r, a);
  const uint16_t b_off = tx_offset(r, b);
  if (b_off > tx_len(r, k2)) qar_interr(ERR_TEXTEDIT_DELETE_OFFSET);
  const uint16_t a_line = a->line < tx_lines(r, k1) ? a->line : (uint16_t)(tx_lines(r, k1) - 1);
  if (k1 == k2) {
    if (b_off <= a_off) return true;
    void *blk = tx_block(r, k1);
    const uint16_t n = (uint16_t)(b_off - a_off), length = txb(blk)->length;
    // Lines that began inside the range go; later ones move up by n.
    TX_POS bb = tx_pos_at(r, k1, b_off);
    remove_lines(r, k1, (uint16_t)(a_line + 1),
                 (uint16_t)(bb.line > a_line ? bb.line - a_line : 0));
    blk = tx_block(r, k1);
    char *text = txb_text(blk);
    memmove(text + a_off, text + b_off, length - b_off);
    txb(blk)->length = (uint16_t)(length - n);
    txb(blk)->flags &= (uint16_t)~TXB_WRAPPED;
    for (uint16_t i = (uint16_t)(a_line + 1); i < tx_lines(r, k1); i++)
      txb_set_start(blk, i, (uint16_t)(txb_start(blk, i) - n));
  } else {
    // Many lines: one repaint at the end instead of many scrolls.
    uint32_t lines = 0;
    for (uint16_t k = k1; k <= k2; k++) lines += tx_lines(r, k);
    if (lines > (uint32_t)tx_view_lines(r) && !(r->state & TXS_SUSPENDED)) {
      tx_suspend_rec(r);
      *suspended = true;
    }
    const uint16_t rest = (uint16_t)(tx_len(r, k2) - b_off);
    if (!txb_need(r, k1, (int32_t)a_off + rest - tx_len(r, k1))) {
      if (*suspended) tx_resume_rec(r);
      *suspended = false;
      return false;
    }
    remove_lines(r, k1, (uint16_t)(a_line + 1), (uint16_t)(tx_lines(r, k1) - a_line - 1));
    void *blk = tx_block(r, k1);
    memcpy(txb_text(blk) + a_off, txb_text(tx_block(r, k2)) + b_off, rest);
    txb(blk)->length = (uint16_t)(a_off + rest);
    txb(blk)->flags &= (uint16_t)~TXB_WRAPPED;
    for (uint16_t k = k2; k > k1; k--) tx_delete_par(r, k);
  }
  tx_wrap(r, k1, a_line);
  tx_draw_line(r, k1, (uint16_t)(a_line < tx_lines(r, k1) ? a_line : tx_lines(r, k1) - 1));
  r->anchor = r->end = tx_pos_at(r, k1, a_off);
  return true;
}
