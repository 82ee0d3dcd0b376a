// Line breaking: a paragraph's line starts found again from one line
// before the change, the line table replaced when it fits, and only the
// lines whose text changed drawn again.
#include <string.h>

#include "toolkit/textedit/internal.h"

namespace {
// The new line starts (index 0 unused), reused from call to call.
uint16_t *starts;
uint32_t starts_cap;

bool room(uint32_t n) {
  if (n <= starts_cap) return true;
  uint32_t want = n + 64;
  if (want > 32767) want = 32767;
  if (n > want) return false;
  void *p = qmem_realloc(starts, want * sizeof(uint16_t));
  if (!p) return false;
  starts = (uint16_t *)p;
  starts_cap = want;
  return true;
}

bool all_spaces(const char *s, uint32_t from, uint32_t to) {
  for (uint32_t i = from; i <= to; i++)
    if (s[i] != ' ') return false;
  return true;
}

// The starts of the lines from line e on into `starts`; answers the new
// line count, 0 when the scratch table cannot grow.
uint16_t break_lines(TX_RECORD *r, void *b, uint16_t e) {
  const char *text = txb_text(b);
  const uint32_t len = txb(b)->length;
  if (!room((uint32_t)e + 2)) return 0;
  for (uint16_t i = 1; i <= e; i++) starts[i] = txb_start(b, i);
  uint32_t lines = (uint32_t)e + 1;
  uint32_t f = txb_start(b, e);
  while (f < len) {
    int16_t w;
    uint32_t h = f + tx_fit(r, text + f, (uint16_t)(len - f), r->margin, &w);
    if (h < f + 1) h = f + 1;  // a line takes at least one character
    if (h >= len) break;       // the rest fits
    uint32_t i = h;
    while (i > f && text[i] != ' ') i--;
    if (i == f || all_spaces(text, f, h)) {
      i = h;  // no word ends on this line: break hard at the margin
    } else {
      while (i < len && text[i] == ' ') i++;  // spaces stay with the line they follow
    }
    if (i < len) {
      if (!room(lines + 1)) return 0;
      starts[lines++] = (uint16_t)i;
    }
    f = i;
  }
  return (uint16_t)lines;
}

// The selection's ends in paragraph k stay on lines and columns it has.
void clamp_end(TX_RECORD *r, TX_POS *p, uint16_t k) {
  if (p->par != k) return;
  uint16_t lines = tx_lines(r, k);
  bool moved = false;
  if (p->line >= lines) {
    p->line = (uint16_t)(lines - 1);
    p->col = tx_line_len(r, k, p->line);
    moved = true;
  } else if (p->col != TX_COL_END && p->col > tx_line_len(r, k, p->line)) {
    p->col = tx_line_len(r, k, p->line);
    moved = true;
  }
  if (moved) tx_set_x(r, p);
}
}  // namespace

bool tx_wrap(TX_RECORD *r, uint16_t k, uint16_t b) {
  if (!r->pars_locked) qar_interr(ERR_TEXTEDIT_NO_PARS_WRAP);
  TX_PAR *par = tx_par(r, k);
  const uint16_t old = par->lines;
  if (b >= old) qar_interr(ERR_TEXTEDIT_WRAP_LINE);
  uint16_t now;
  if (!(r->attrib & TXA_WRAP)) {
    now = 1;
    if (!room(2)) return false;
  } else {
    if (r->margin == 0) qar_interr(ERR_TEXTEDIT_WRAP_MARGIN);
    now = break_lines(r, par->block, b ? (uint16_t)(b - 1) : 0);
    if (now == 0) return false;
  }
  // Room for the new table (the old one's space counts).
  if (!txb_need(r, k, 2 * ((int32_t)now - old))) return false;
  void *blk = par->block;
  // Compare before overwriting: the first changed start, the unchanged tail.
  const uint16_t common = old < now ? old : now;
  uint16_t j = 1;
  while (j < common && txb_start(blk, j) == starts[j]) j++;
  uint16_t t = 0;
  while (t + 1 < old && t + 1 < now &&
         txb_start(blk, (uint16_t)(old - 1 - t)) == starts[now - 1 - t])
    t++;
  // Entry i sits 2i bytes before the block's end whatever the count, so
  // the entries before j stand.
  for (uint16_t i = j; i < now; i++) txb_set_start(blk, i, starts[i]);
  par->lines = now;
  txb(blk)->flags |= TXB_WRAPPED;
  tx_set_total(r, (int32_t)r->total_lines + now - old);
  clamp_end(r, &r->anchor, k);
  clamp_end(r, &r->end, k);
  const int32_t delta = (int32_t)now - old;
  if (k < r->top_par) {
    // Above the view: what it shows stays; its absolute line moved.
    if (delta) tx_notify(r, true, false, false);
    return true;
  }
  if (!tx_drawn(r)) return true;
  const uint16_t first = (uint16_t)(j - 1 < b ? j - 1 : b);
  if (k == r->top_par && first < r->top_line) {
    // Lines above the view's first line changed: it is drawn again.
    tx_clamp_origin(r);
    tx_invalidate(r);
    return true;
  }
  if (delta != 0) tx_scroll_screen(r, tx_row(r, k, (uint16_t)(old - t), tx_view_lines(r)), delta);
  if (j >= now) {
    tx_draw_line(r, k, b < now ? b : (uint16_t)(now - 1));
    return true;
  }
  uint16_t last = (uint16_t)(now - t > first + 1 ? now - t - 1 : first);
  if (last < b) last = b;
  if (last >= now) last = (uint16_t)(now - 1);
  if (last < first) qar_interr(ERR_TEXTEDIT_REDRAW_RANGE);
  tx_draw_lines(r, k, first, k, last);
  return true;
}

void tx_wrap_all(TX_RECORD *r) {
  tx_hilite_hide(r);
  tx_suspend_rec(r);
  for (uint16_t k = 0; k < r->par_count; k++) tx_wrap(r, k, 0);
  r->anchor = r->end = TX_POS{0, 0, 0, 0};
  tx_clamp_origin(r);
  r->state &= (uint8_t)~TXS_HIDDEN;
  tx_resume_rec(r);
}
