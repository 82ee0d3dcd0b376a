// The caret: shown at the anchor of an empty selection in an editor that
// may change its text, the anchor scrolled into view when asked.
#include "toolkit/textedit/internal.h"
#include "toolkit/windows/internal.h"

namespace {
// The window's caret belongs to its active editor.
bool owns_caret(TX_RECORD *r) {
  return win_is_live(r->window) && tx_active_of(r->window) == r->self;
}
}  // namespace

void tx_caret_off(TX_RECORD *r) {
  if (owns_caret(r)) caret_off(r->window);
}

void tx_caret(TX_RECORD *r, bool scroll) {
  if (!owns_caret(r)) return;
  const bool empty =
      r->anchor.par == r->end.par && r->anchor.line == r->end.line && r->anchor.x == r->end.x;
  if (!empty || (r->attrib & TXA_READ_ONLY) || (r->state & TXS_SUSPENDED) ||
      r->anchor.par > r->par_count) {
    caret_off(r->window);
    tx_menu(r, false);
    return;
  }
  int32_t row = r->par_count ? tx_row(r, r->anchor.par, r->anchor.line, 32767) : 0;
  int32_t h = r->view.left - r->h_offset + r->anchor.x;
  int32_t v = (int32_t)r->view.top + r->ascent + row * r->line_height;
  if (scroll) tx_keep_visible(r, &h, &v);
  const RECT &view = r->view;
  if (h >= view.left && h < view.right && v >= view.top && v < view.bottom) {
    tx_ctx_open(r);
    caret_on(r->window, (int16_t)(h - _QAR_TX_CARET_OFFSET), (int16_t)v);
    tx_ctx_close();
  } else {
    caret_off(r->window);
  }
  tx_menu(r, false);
}
