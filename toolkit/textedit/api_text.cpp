// The tx_ calls that change or read the text: paragraphs added, appended
// to, replaced and deleted, the whole text cleared, and lines read.
#include <string.h>

#include "toolkit/textedit/internal.h"

namespace {
const TxCallErrs kAddPar{ERR_TX_ADD_PAR_HANDLE, ERR_TX_ADD_PAR_LOCK, ERR_TX_ADD_PAR_UNLOCK};
const TxCallErrs kAppend{ERR_TX_APPEND_HANDLE, ERR_TX_APPEND_LOCK, ERR_TX_APPEND_UNLOCK};
const TxCallErrs kSetPar{ERR_TX_SET_PAR_HANDLE, ERR_TX_SET_PAR_LOCK, ERR_TX_SET_PAR_UNLOCK};
const TxCallErrs kDelPar{ERR_TX_DEL_PAR_HANDLE, ERR_TX_DEL_PAR_LOCK, ERR_TX_DEL_PAR_UNLOCK};
const TxCallErrs kClear{ERR_TX_CLEAR_HANDLE, ERR_TX_CLEAR_LOCK, ERR_TX_CLEAR_UNLOCK};
const TxCallErrs kGetLine{ERR_TX_GET_LINE_HANDLE, ERR_TX_GET_LINE_LOCK, ERR_TX_GET_LINE_UNLOCK};

// A string's length, or -1 (QERR_MEMORY) when no paragraph can hold it.
int32_t text_len(const char *s) {
  size_t n = s ? strlen(s) : 0;
  if (n > 0xFFFF) {
    _QARERRNO = QERR_MEMORY;
    return -1;
  }
  return (int32_t)n;
}

// The selection's ends stay on text that exists.
void clamp_sel(TX_RECORD *r, TX_POS *p) {
  if (r->par_count == 0) {
    *p = TX_POS{0, 0, 0, 0};
    return;
  }
  if (p->par >= r->par_count) {
    p->par = (uint16_t)(r->par_count - 1);
    p->line = 0xFFFF;
  }
  if (p->line >= tx_lines(r, p->par)) {
    p->line = (uint16_t)(tx_lines(r, p->par) - 1);
    p->col = 0xFFFF;
  }
  if (p->col > tx_line_len(r, p->par, p->line)) p->col = tx_line_len(r, p->par, p->line);
  tx_set_x(r, p);
}

// Around a change the program makes: the caret and the highlight down,
// then up again on what the text is now.
void before(TX_RECORD *r) {
  tx_caret_off(r);
  tx_hilite_hide(r);
}
void after(TX_RECORD *r) {
  clamp_sel(r, &r->anchor);
  clamp_sel(r, &r->end);
  tx_hilite_show(r);
  tx_caret(r, false);
}

// The paragraph open for tx_get_line.
struct {
  bool open;
  TXEDIT tx;
  uint16_t par;
} line_access;
}  // namespace

int16_t tx_add_par(TXEDIT tx, uint16_t index, const char *text) {
  TX_RECORD *r = tx_enter(tx, &kAddPar);
  int32_t n = text_len(text);
  before(r);
  bool ok = n >= 0 && tx_add_par_at(r, index, text, (uint16_t)n);
  after(r);
  tx_leave(tx, &kAddPar);
  return ok ? 1 : 0;
}

int16_t tx_append(TXEDIT tx, uint16_t index, const char *text) {
  TX_RECORD *r = tx_enter(tx, &kAppend);
  bool ok = false;
  int32_t n = text_len(text);
  if (r->par_count == 0) {
    _QARERRNO = QERR_RANGE;  // nothing to append to
  } else if (n >= 0) {
    before(r);
    uint16_t k = index < r->par_count ? index : (uint16_t)(r->par_count - 1);
    TX_POS p{k, (uint16_t)(tx_lines(r, k) - 1), TX_COL_END, 0};
    ok = n == 0 || tx_insert(r, &p, text, n);
    after(r);
  }
  tx_leave(tx, &kAppend);
  return ok ? 1 : 0;
}

int16_t tx_set_par(TXEDIT tx, uint16_t index, const char *text) {
  TX_RECORD *r = tx_enter(tx, &kSetPar);
  bool ok = false;
  int32_t n = text_len(text);
  if (index >= r->par_count) {
    _QARERRNO = QERR_RANGE;
  } else if (n >= 0) {
    before(r);
    ok = tx_set_par_text(r, index, text ? text : "", (uint16_t)n);
    after(r);
  }
  tx_leave(tx, &kSetPar);
  return ok ? 1 : 0;
}

int16_t tx_del_par(TXEDIT tx, uint16_t index) {
  TX_RECORD *r = tx_enter(tx, &kDelPar);
  before(r);
  bool ok = tx_delete_par(r, index);
  after(r);
  tx_leave(tx, &kDelPar);
  return ok ? 1 : 0;
}

int16_t tx_clear(TXEDIT tx) {
  TX_RECORD *r = tx_enter(tx, &kClear);
  tx_caret_off(r);
  tx_clear_all(r);
  tx_invalidate(r);
  tx_caret(r, true);
  tx_leave(tx, &kClear);
  return 1;
}

const char *tx_get_line(TXEDIT tx, uint16_t par, int16_t phase, uint16_t line, uint16_t *len) {
  TX_RECORD *r = tx_enter(tx, &kGetLine);
  const char *result = nullptr;
  if (len) *len = 0;
  switch (phase) {
  case 0:
    line_access.open = false;
    if (par >= r->par_count) {
      _QARERRNO = QERR_RANGE;
    } else {
      line_access.open = true;
      line_access.tx = tx;
      line_access.par = par;
    }
    break;
  case 1:
    if (!line_access.open || line_access.tx != tx) qar_interr(ERR_TEXTEDIT_ACCESS_NOT_OPEN);
    // The paragraph's block as it is now: an edit since phase 0 may have
    // moved it.
    if (line_access.par < r->par_count && line < tx_lines(r, line_access.par)) {
      if (!r->pars_locked) qar_interr(ERR_TEXTEDIT_NO_PARS_ACCESS);
      result = txb_text(tx_block(r, line_access.par)) + tx_line_start(r, line_access.par, line);
      if (len) *len = tx_line_len(r, line_access.par, line);
    }
    break;
  case 2: line_access.open = false; break;
  default: qar_interr(ERR_TEXTEDIT_ACCESS_PHASE);
  }
  tx_leave(tx, &kGetLine);
  return result;
}
