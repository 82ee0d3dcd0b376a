// Paragraphs as a whole: the paragraph array, lines and offsets within a
// paragraph, and adding, replacing, deleting and clearing paragraphs.
#include <string.h>

#include "toolkit/textedit/internal.h"

// ---- Lines and offsets ------------------------------------------------------

uint16_t tx_line_start(TX_RECORD *r, uint16_t k, uint16_t i) {
  uint16_t lines = tx_lines(r, k);
  return txb_start(tx_block(r, k), i < lines ? i : (uint16_t)(lines - 1));
}

uint16_t tx_line_len(TX_RECORD *r, uint16_t k, uint16_t i) {
  void *b = tx_block(r, k);
  uint16_t lines = tx_lines(r, k);
  if (i >= lines) i = (uint16_t)(lines - 1);
  uint16_t end = i + 1 < lines ? txb_start(b, (uint16_t)(i + 1)) : txb(b)->length;
  return (uint16_t)(end - txb_start(b, i));
}

uint16_t tx_offset(TX_RECORD *r, const TX_POS *p) {
  if (p->col == TX_COL_END) return tx_len(r, p->par);
  return (uint16_t)(tx_line_start(r, p->par, p->line) + p->col);
}

TX_POS tx_pos_at(TX_RECORD *r, uint16_t k, uint16_t offset) {
  void *b = tx_block(r, k);
  // The last line starting at or before the offset.
  uint16_t lo = 0, hi = (uint16_t)(tx_lines(r, k) - 1);
  while (lo < hi) {
    uint16_t mid = (uint16_t)((lo + hi + 1) / 2);
    if (txb_start(b, mid) <= offset)
      lo = mid;
    else
      hi = (uint16_t)(mid - 1);
  }
  TX_POS p{k, lo, (uint16_t)(offset - txb_start(b, lo)), 0};
  tx_set_x(r, &p);
  return p;
}

// ---- The paragraph array ---------------------------------------------------------

// Room for count entries: the needed size and ten more, as far as a block
// goes.
static bool room_for_pars(TX_RECORD *r, uint32_t count) {
  uint32_t have = r->pars ? gsize(r->pars) / sizeof(TX_PAR) : 0;
  if (count <= have) return true;
  uint32_t want = (count + 10) * sizeof(TX_PAR);
  if (want > TXB_MAX_SIZE) want = count * sizeof(TX_PAR);
  void *p = want > TXB_MAX_SIZE ? nullptr : r->pars ? grealloc(r->pars, want) : galloc(want);
  if (!p) {
    _QARERRNO = QERR_MEMORY;
    return false;
  }
  r->pars = p;
  r->pars_locked = (TX_PAR *)glock(p);
  return true;
}

static void free_pars_if_empty(TX_RECORD *r) {
  if (r->par_count || !r->pars) return;
  gunlock(r->pars);
  gfree(r->pars);
  r->pars = nullptr;
  r->pars_locked = nullptr;
}

// A place before the origin's line: changes there keep the view where it is.
static bool before_origin(TX_RECORD *r, uint16_t k) {
  return k < r->top_par || (k == r->top_par && r->top_line > 0);
}

bool tx_add_par_at(TX_RECORD *r, uint16_t index, const char *src, uint16_t len) {
  void *block = txb_new(src, len);
  if (!block || !room_for_pars(r, (uint32_t)r->par_count + 1)) {
    if (block) gfree(block);
    _QARERRNO = QERR_MEMORY;
    return false;
  }
  uint16_t k = index < r->par_count ? index : r->par_count;
  if (r->par_count && before_origin(r, k)) {
    r->top_par++;  // the same text stays in view
    tx_notify(r, true, false, false);
  } else if (tx_drawn(r)) {
    tx_scroll_screen(r, tx_row(r, k, 0, tx_view_lines(r)), 1);
  }
  TX_PAR *pars = r->pars_locked;
  memmove(pars + k + 1, pars + k, (size_t)(r->par_count - k) * sizeof(TX_PAR));
  pars[k].lines = 1;
  pars[k].block = block;
  r->par_count++;
  // Selection ends at or after the new paragraph keep their text.
  if (r->anchor.par >= k && r->anchor.par < r->par_count - 1) r->anchor.par++;
  if (r->end.par >= k && r->end.par < r->par_count - 1) r->end.par++;
  tx_set_total(r, (int32_t)r->total_lines + 1);
  if (!tx_wrap(r, k, 0)) tx_draw_line(r, k, 0);  // a table that did not fit stays one line
  return true;
}

bool tx_set_par_text(TX_RECORD *r, uint16_t k, const char *s, uint16_t len) {
  if (!r->pars_locked) qar_interr(ERR_TEXTEDIT_NO_PARS_SET);
  TX_PAR *par = tx_par(r, k);
  const uint16_t old = par->lines;
  // The line table goes: room for the text alone.
  par->lines = 1;
  bool ok = txb_need(r, k, (int32_t)len - txb(par->block)->length);
  par->lines = old;
  if (!ok) return false;
  if (old > 1 && tx_drawn(r) && !before_origin(r, k))
    tx_scroll_screen(r, tx_row(r, k, old, tx_view_lines(r)), -(int32_t)(old - 1));
  par->lines = 1;
  tx_set_total(r, (int32_t)r->total_lines + 1 - old);
  void *b = par->block;
  memcpy(txb_text(b), s, len);
  txb(b)->length = len;
  txb(b)->flags &= (uint16_t)~TXB_WRAPPED;
  if (k == r->top_par) r->top_line = 0;
  if (!tx_wrap(r, k, 0)) tx_draw_line(r, k, 0);
  return true;
}

bool tx_delete_par(TX_RECORD *r, uint16_t k) {
  if (k >= r->par_count) {
    _QARERRNO = QERR_NOT_FOUND;
    return false;
  }
  if (!r->pars_locked) qar_interr(ERR_TEXTEDIT_NO_PARS_DEL_PAR);
  const uint16_t lines = tx_lines(r, k);
  bool repaint = false;
  if (k < r->top_par) {
    r->top_par--;
    tx_notify(r, true, false, false);
  } else if (k == r->top_par && r->top_line > 0) {
    r->top_line = 0;  // the view started inside it: draw it again
    repaint = true;
  } else if (tx_drawn(r)) {
    tx_scroll_screen(r, tx_row(r, k, lines, tx_view_lines(r)), -(int32_t)lines);
  }
  gfree(tx_block(r, k));
  TX_PAR *pars = r->pars_locked;
  memmove(pars + k, pars + k + 1, (size_t)(r->par_count - k - 1) * sizeof(TX_PAR));
  r->par_count--;
  tx_set_total(r, (int32_t)r->total_lines - lines);
  free_pars_if_empty(r);
  tx_clamp_origin(r);
  if (repaint) {
    tx_invalidate(r);
    tx_notify(r, true, false, false);
  }
  return true;
}

void tx_clear_all(TX_RECORD *r) {
  for (uint16_t k = 0; k < r->par_count; k++) gfree(tx_block(r, k));
  r->par_count = 0;
  free_pars_if_empty(r);
  bool moved = r->top_par || r->top_line;
  r->top_par = r->top_line = 0;
  r->anchor = r->end = TX_POS{0, 0, 0, 0};
  tx_set_total(r, 0);
  if (moved) tx_notify(r, true, false, false);
}
