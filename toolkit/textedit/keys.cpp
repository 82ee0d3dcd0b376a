// Keys: typing, Backspace, Delete, Enter, Tab and the cursor keys with and
// without Shift, and deleting the selection.
#include "toolkit/textedit/internal.h"

namespace {
// The four cursor codes must stay consecutive: tx_key takes the range from KEY_UP to KEY_LEFT as
// cursor keys and hands it to tx_move.
enum : int16_t {
  KEY_BACKSPACE = 8,
  KEY_TAB = 9,
  KEY_ENTER = 13,
  KEY_DELETE = 127,
  KEY_UP = 301,
  KEY_DOWN = 302,
  KEY_RIGHT = 303,
  KEY_LEFT = 304,
  KEY_DELETE_KEY = 317
};

// The point of a position, for scrolling it into view.
void scroll_into_view(TX_RECORD *r, const TX_POS *p) {
  int32_t row = tx_row(r, p->par, p->line, 32767);
  int32_t h = r->view.left - r->h_offset + p->x;
  // Worked out in 32 bits, since tx_baseline narrows to int16_t and a far row could wrap.
  int32_t v = (int32_t)r->view.top + r->ascent + row * r->line_height;
  tx_keep_visible(r, &h, &v);
}
}  // namespace

// Moves only the end and inverts just the band between the old and new end; the anchor stays.
void tx_extend_drag(TX_RECORD *r, const TX_POS *q) {
  if (tx_cmp(q, &r->end) == 0) return;
  TX_POS old = r->end;
  r->end = *q;
  if (tx_hilite_on(r)) tx_invert(r, &old, &r->end);
  if (tx_sel_empty(r)) {
    // Nothing selected: the highlight is down, the ends the same.
    r->end = r->anchor;
  }
}

void tx_move(TX_RECORD *r, int16_t ch, bool shift) {
  if (r->par_count == 0) return;
  if (!shift && !tx_sel_empty(r)) {
    tx_hilite_hide(r);
    r->anchor = r->end;
    r->state &= (uint8_t)~TXS_HIDDEN;
  }
  TX_POS m = r->end;
  if (m.par >= r->par_count) return;
  const uint16_t k = m.line < tx_lines(r, m.par) ? tx_line_len(r, m.par, m.line) : 0;
  bool moved = true;
  switch (ch) {
  case KEY_UP:
  case KEY_DOWN: {
    uint16_t p = m.par, i = m.line;
    moved = ch == KEY_UP ? tx_prev_line(r, &p, &i) : tx_next_line(r, &p, &i);
    if (moved) m = tx_nearest(r, p, i, m.x);
    break;
  }
  case KEY_RIGHT:
    // On a wrapped line of 5 characters, column 4 steps to column 0 of the next line, because
    // column 5 is the same text offset. From column 5 the step lands on column 1 there, cut to 0
    // if that line is empty. On the paragraph's last line the caret does stop at column 5 first.
    if (m.col + 1 < k) {
      m.col++;
    } else if (m.line + 1 < tx_lines(r, m.par)) {
      m.col = m.col == k ? 1 : 0;
      m.line++;
      if (m.col > tx_line_len(r, m.par, m.line)) m.col = tx_line_len(r, m.par, m.line);
    } else if (m.col < k) {
      m.col++;
    } else if (m.par + 1 < r->par_count) {
      m = TX_POS{(uint16_t)(m.par + 1), 0, 0, 0};
    } else {
      moved = false;
    }
    break;
  case KEY_LEFT:
    if (m.col > 0) {
      m.col--;
    } else if (m.line > 0) {
      m.line--;
      uint16_t n = tx_line_len(r, m.par, m.line);
      // Column n is the offset the caret is leaving, so a real step goes to n - 1. Across
      // paragraphs the break itself is the step, hence the full length there.
      m.col = n ? (uint16_t)(n - 1) : 0;
    } else if (m.par > 0) {
      m.par--;
      m.line = (uint16_t)(tx_lines(r, m.par) - 1);
      m.col = tx_line_len(r, m.par, m.line);
    } else {
      moved = false;
    }
    break;
  default: return;
  }
  if (ch == KEY_RIGHT || ch == KEY_LEFT) tx_set_x(r, &m);
  if (moved) scroll_into_view(r, &m);
  if (shift) {
    tx_extend_drag(r, &m);
  } else {
    r->anchor = r->end = m;
  }
  tx_caret(r, false);
}

void tx_delete_sel(TX_RECORD *r) {
  if (tx_sel_empty(r)) return;
  tx_hilite_hide(r);
  TX_POS a = r->anchor, b = r->end;
  if (tx_cmp(&a, &b) > 0) {
    TX_POS s = a;
    a = b;
    b = s;
  }
  r->anchor = r->end = a;
  r->state &= (uint8_t)~TXS_HIDDEN;
  bool suspended = false;
  tx_delete_range(r, &a, &b, &suspended);
  scroll_into_view(r, &r->anchor);
  // While suspended, the scroll above changes the origin without moving pixels; resuming repaints
  // and sends the held-back notifications.
  if (suspended) tx_resume_rec(r);
}

int16_t tx_key(TX_RECORD *r, int16_t ch, bool shift) {
  if (ch == KEY_DELETE_KEY) ch = KEY_DELETE;
  if (ch == KEY_ENTER && (r->attrib & TXA_ONE_PARAGRAPH)) return 0;
  if (ch >= KEY_UP && ch <= KEY_LEFT) {
    tx_move(r, ch, shift);
    return 1;
  }
  if (r->attrib & TXA_READ_ONLY) return 0;
  // Taken before the deletion, so that Backspace or Delete on a selection removes the selection
  // and no further character.
  const bool was_empty = tx_sel_empty(r);
  tx_delete_sel(r);
  if (r->anchor.par > r->par_count) {
    _QARERRNO = QERR_RANGE;
    return 0;
  }
  if (r->anchor.par == r->par_count) {
    // An empty text: its first paragraph.
    if (!tx_add_par_at(r, r->par_count, nullptr, 0)) return 0;
    r->anchor = r->end = TX_POS{(uint16_t)(r->par_count - 1), 0, 0, 0};
  }
  int16_t result = 1;
  switch (ch) {
  case KEY_BACKSPACE:
  case KEY_DELETE:
    if (was_empty) {
      // Selects one cursor step and deletes it, which at a paragraph's edge covers the break. At
      // the text's start or end the selection stays empty and nothing is deleted.
      tx_move(r, ch == KEY_BACKSPACE ? KEY_LEFT : KEY_RIGHT, true);
      tx_delete_sel(r);
    }
    break;
  case KEY_TAB:
    beep();  // tabs are never inserted
    result = 0;
    break;
  case KEY_ENTER:
    if (!tx_split(r, &r->anchor)) {
      beep();
      result = 0;
    }
    break;
  default: {
    char c = (char)ch;
    if (!tx_insert(r, &r->anchor, &c, 1)) result = 0;
    break;
  }
  }
  r->end = r->anchor;
  return result;
}
