// The Edit commands through the toolkit clipboard, and the Edit menu's
// items kept enabled or greyed for the window's active editor.
#include <string.h>

#include "toolkit/textedit/internal.h"

namespace {
bool has(const TX_RECORD *r, uint16_t bit) { return (r->attrib & bit) != 0; }

// The selected text, paragraphs joined by "\r\n", into dst (NULL: only
// its length).
uint32_t selected_text(TX_RECORD *r, char *dst) {
  // Copies, put in text order: the anchor may lie after the end, and the record's own selection
  // must not be turned round.
  TX_POS a = r->anchor, b = r->end;
  if (tx_cmp(&a, &b) > 0) {
    TX_POS s = a;
    a = b;
    b = s;
  }
  uint32_t n = 0;
  for (uint16_t k = a.par; k <= b.par && k < r->par_count; k++) {
    // The first paragraph counts from a, the last up to b, those between in full. From offset 3 of
    // "Hello" to offset 2 of "World" gives "lo", "\r\n" and "Wo", 6 bytes.
    uint16_t from = k == a.par ? tx_offset(r, &a) : 0;
    uint16_t to = k == b.par ? tx_offset(r, &b) : tx_len(r, k);
    if (to > from) {
      if (dst) memcpy(dst + n, txb_text(tx_block(r, k)) + from, to - from);
      n += (uint32_t)(to - from);
    }
    if (k != b.par) {
      if (dst) memcpy(dst + n, "\r\n", 2);
      n += 2;
    }
  }
  return n;
}
}  // namespace

void tx_copy(TX_RECORD *r) {
  if (has(r, TXA_NO_COPY) || tx_sel_empty(r)) return;
  // The first pass only measures; the second fills a block of exactly that size, so the text must
  // not change between them.
  uint32_t n = selected_text(r, nullptr);
  cb_open(1);
  char *p = (char *)cb_malloc(n);
  if (p) {
    selected_text(r, p);
    cb_put(CBK_TEXT, nullptr, n, 0);
  } else {
    beep();  // more than the clipboard takes
  }
  cb_free();
  cb_close();
  // The clipboard's content may have changed, so the Paste item is worked out again too.
  tx_menu(r, true);
}

void tx_paste(TX_RECORD *r) {
  if (has(r, TXA_NO_PASTE) || has(r, TXA_READ_ONLY)) return;
  cb_open(0);
  uint32_t size = 0;
  const char *text = (const char *)cb_get(CBK_TEXT, nullptr, &size);
  if (!text) {
    cb_close();
    return;
  }
  // tx_insert needs a paragraph to work on, so an empty editor gets an empty one first.
  if (r->par_count == 0 && !tx_add_par_at(r, 0, nullptr, 0)) {
    cb_close();
    return;
  }
  tx_delete_sel(r);
  if (r->anchor.par >= r->par_count) r->anchor = TX_POS{(uint16_t)(r->par_count - 1), 0, 0, 0};
  // Many lines: one repaint at the end instead of a scroll per line.
  uint32_t ends = 0;
  // Both characters of a "\r\n" count, so 10 such lines give 20. The figure only decides whether
  // drawing is suspended, not how the text is split.
  for (uint32_t i = 0; i < size; i++) ends += text[i] == '\n' || text[i] == '\r';
  // An editor already suspended is left alone, as the resume below would otherwise end a
  // suspension that began elsewhere.
  const bool suspend = ends > (uint32_t)tx_view_lines(r) && !(r->state & TXS_SUSPENDED);
  if (suspend) tx_suspend_rec(r);
  int32_t len = 0;
  int16_t kind = 0;
  const char *line = find_eol(text, (int32_t)size, &len, &kind);
  while (line) {
    if (len > 0) tx_insert(r, &r->anchor, line, len);
    r->end = r->anchor;
    // With TXA_ONE_PARAGRAPH the line ends are dropped and the pieces run together: "ab\r\ncd"
    // goes in as "abcd".
    if (kind != 2 && !has(r, TXA_ONE_PARAGRAPH)) {
      if (!tx_split(r, &r->anchor)) {
        beep();
        break;
      }
      // tx_split moves only the anchor, to the start of the new paragraph; the end must follow or
      // a selection would open up.
      r->end = r->anchor;
    }
    line = find_eol(nullptr, 0, &len, &kind);
  }
  cb_close();
  r->end = r->anchor;
  // Must come before tx_caret, which keeps the caret off while the editor is suspended.
  if (suspend) tx_resume_rec(r);
  tx_caret(r, true);
}

void tx_command(TX_RECORD *r, MENU_TAG tag) {
  tx_caret_off(r);
  switch (tag) {
  case TXM_COPY: tx_copy(r); break;
  case TXM_CUT:
    if (has(r, TXA_NO_CUT) || has(r, TXA_READ_ONLY) || tx_sel_empty(r)) break;
    tx_copy(r);
    tx_delete_sel(r);
    break;
  case TXM_PASTE: tx_paste(r); break;
  case TXM_CLEAR:
    tx_key(r, 127, false);  // a read-only editor refuses it
    break;
  }
  tx_caret(r, true);
}

void tx_menu(TX_RECORD *r, bool paste) {
  // The menu items are shared, so an editor that is not its window's active one must not change
  // them.
  if (has(r, TXA_KEEP_MENU) || tx_active_of(r->window) != r->self) return;
  const bool sel = !tx_sel_empty(r), ro = has(r, TXA_READ_ONLY);
  // Only this item depends on the clipboard. tx_caret passes false and so skips that query each
  // time the caret is placed.
  if (paste)
    menu_enable(TXM_PASTE,
                !has(r, TXA_NO_PASTE) && !ro && cb_format_avail(CBK_TEXT, nullptr) ? 1 : 0);
  menu_enable(TXM_COPY, sel && !has(r, TXA_NO_COPY) ? 1 : 0);
  menu_enable(TXM_CUT, sel && !has(r, TXA_NO_CUT) && !ro ? 1 : 0);
  menu_enable(TXM_CLEAR, !ro && (sel || has(r, TXA_CLEAR_ANY)) ? 1 : 0);
}
