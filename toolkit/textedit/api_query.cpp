// The tx_ calls that read an editor's state, and the selection.
#include "toolkit/textedit/internal.h"

namespace {
// Pastes the name into one constant and its three codes: TX_ERRS(GET_SEL) defines kGET_SEL from
// ERR_TX_GET_SEL_HANDLE, ERR_TX_GET_SEL_LOCK and ERR_TX_GET_SEL_UNLOCK.
#define TX_ERRS(name) \
  const TxCallErrs k##name { ERR_TX_##name##_HANDLE, ERR_TX_##name##_LOCK, ERR_TX_##name##_UNLOCK }
TX_ERRS(SET_SEL);
TX_ERRS(GET_SEL);
TX_ERRS(NUM_PARS);
TX_ERRS(NUM_LINES);
TX_ERRS(NUM_PAR_LINES);
TX_ERRS(NUM_CHARS);
TX_ERRS(GET_ATTRIB);
TX_ERRS(GET_MARGIN);
TX_ERRS(GET_LIMIT);
TX_ERRS(GET_VIEW);
TX_ERRS(GET_BORDER);
TX_ERRS(GET_FONT);
TX_ERRS(GET_WINDOW);
TX_ERRS(GET_ORIGIN);
#undef TX_ERRS

// The copies the view, border and font queries answer.
RECT view_copy, border_copy;
FONT font_copy;

// One end of tx_set_sel within the text.
TX_POS clamped(TX_RECORD *r, uint16_t par, uint16_t line, uint16_t col) {
  if (par >= r->par_count) {
    par = (uint16_t)(r->par_count - 1);
    line = 0xFFFF;
  }
  if (line >= tx_lines(r, par)) {
    line = (uint16_t)(tx_lines(r, par) - 1);
    col = 0xFFFF;
  }
  uint16_t n = tx_line_len(r, par, line);
  TX_POS p{par, line, col > n ? n : col, 0};
  // The x position is worked out last because it depends on the limited paragraph, line and
  // column.
  tx_set_x(r, &p);
  return p;
}

// Lets callers pass NULL for results they don't need.
void put(uint16_t *out, uint16_t v) {
  if (out) *out = v;
}
}  // namespace

int16_t tx_set_sel(TXEDIT tx, uint16_t par1, uint16_t line1, uint16_t col1, uint16_t par2,
                   uint16_t line2, uint16_t col2) {
  TX_RECORD *r = tx_enter(tx, &kSET_SEL);
  // An editor without paragraphs has nothing to clamp to, so the call leaves the selection alone
  // and still returns 0.
  if (r->par_count) {
    TX_POS a = clamped(r, par1, line1, col1), b = clamped(r, par2, line2, col2);
    tx_caret_off(r);
    // The old highlight is hidden while anchor and end still describe it; the new one is shown
    // once both are replaced.
    tx_hilite_hide(r);
    r->anchor = a;
    r->end = b;
    tx_hilite_show(r);
    tx_caret(r, _QAR_TX_SEL_SCROLL != 0);
  }
  tx_leave(tx, &kSET_SEL);
  return 0;
}

int16_t tx_get_sel(TXEDIT tx, uint16_t *par1, uint16_t *line1, uint16_t *col1, uint16_t *par2,
                   uint16_t *line2, uint16_t *col2) {
  TX_RECORD *r = tx_enter(tx, &kGET_SEL);
  const TX_POS *a = &r->anchor, *b = &r->end;
  // The end may lie before the anchor. Only the local pointers are swapped, so the caller gets the
  // earlier position first and the record keeps its direction.
  if (tx_cmp(a, b) > 0) {
    const TX_POS *s = a;
    a = b;
    b = s;
  }
  put(par1, a->par), put(line1, a->line), put(col1, a->col);
  put(par2, b->par), put(line2, b->line), put(col2, b->col);
  tx_leave(tx, &kGET_SEL);
  return 0;
}

uint16_t tx_get_num_pars(TXEDIT tx) {
  // The count is copied out before tx_leave, since the record is only used between tx_enter and
  // tx_leave.
  uint16_t n = tx_enter(tx, &kNUM_PARS)->par_count;
  tx_leave(tx, &kNUM_PARS);
  return n;
}

uint16_t tx_get_num_lines(TXEDIT tx) {
  uint16_t n = tx_enter(tx, &kNUM_LINES)->total_lines;
  tx_leave(tx, &kNUM_LINES);
  return n;
}

// A paragraph out of range answers 0 and sets QERR_RANGE, which tells it apart from a real count.
uint16_t tx_get_num_par_lines(TXEDIT tx, uint16_t par) {
  TX_RECORD *r = tx_enter(tx, &kNUM_PAR_LINES);
  uint16_t n = 0;
  if (par < r->par_count)
    n = tx_lines(r, par);
  else
    _QARERRNO = QERR_RANGE;
  tx_leave(tx, &kNUM_PAR_LINES);
  return n;
}

uint16_t tx_get_num_chars(TXEDIT tx, uint16_t par, uint16_t line) {
  TX_RECORD *r = tx_enter(tx, &kNUM_CHARS);
  // A paragraph out of range gives 0 here without an error code being set.
  uint16_t n = par < r->par_count ? tx_line_len(r, par, line) : 0;
  tx_leave(tx, &kNUM_CHARS);
  return n;
}

int16_t tx_get_attrib(TXEDIT tx) {
  int16_t v = (int16_t)tx_enter(tx, &kGET_ATTRIB)->attrib;
  tx_leave(tx, &kGET_ATTRIB);
  return v;
}

int16_t tx_get_margin(TXEDIT tx) {
  // An editor created with margin 0 reports the width tx_create worked out, not 0.
  int16_t v = tx_enter(tx, &kGET_MARGIN)->margin;
  tx_leave(tx, &kGET_MARGIN);
  return v;
}

uint16_t tx_get_limit(TXEDIT tx) {
  uint16_t v = tx_enter(tx, &kGET_LIMIT)->limit;
  tx_leave(tx, &kGET_LIMIT);
  return v;
}

// The result points to one static copy shared by all editors, so the next call overwrites it, and
// writing to it does not change the editor.
RECT *tx_get_view(TXEDIT tx) {
  view_copy = tx_enter(tx, &kGET_VIEW)->view;
  tx_leave(tx, &kGET_VIEW);
  return &view_copy;
}

RECT *tx_get_border(TXEDIT tx) {
  border_copy = tx_enter(tx, &kGET_BORDER)->border;
  tx_leave(tx, &kGET_BORDER);
  return &border_copy;
}

FONT *tx_get_font(TXEDIT tx) {
  // The same sharing applies here: a caller that needs two editors' fonts at once must copy the
  // first.
  font_copy = tx_enter(tx, &kGET_FONT)->font;
  tx_leave(tx, &kGET_FONT);
  return &font_copy;
}

WINDOW tx_get_window(TXEDIT tx) {
  WINDOW w = tx_enter(tx, &kGET_WINDOW)->window;
  tx_leave(tx, &kGET_WINDOW);
  return w;
}

int16_t tx_get_origin(TXEDIT tx, int16_t *par, int16_t *line, int16_t *abs_line,
                      int16_t *h_offset) {
  TX_RECORD *r = tx_enter(tx, &kGET_ORIGIN);
  if (par) *par = (int16_t)r->top_par;
  if (line) *line = (int16_t)r->top_line;
  // The absolute line is computed by tx_top_abs, while the other three results are fields of the
  // record. Each pointer may be NULL.
  if (abs_line) *abs_line = (int16_t)tx_top_abs(r);
  if (h_offset) *h_offset = r->h_offset;
  tx_leave(tx, &kGET_ORIGIN);
  return 0;
}
