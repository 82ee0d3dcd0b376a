// The tx_ calls that change how an editor shows its text: suspension,
// scrolling, the scroll callback, attributes, border, margin, limit, font
// and colours.
#include "toolkit/textedit/internal.h"
#include "toolkit/windows/internal.h"

namespace {
// Pastes the name into both the constant and its three codes: TX_ERRS(RESUME) defines kRESUME from
// ERR_TX_RESUME_HANDLE, ERR_TX_RESUME_LOCK and ERR_TX_RESUME_UNLOCK. Each call below hands the
// same constant to tx_enter and tx_leave.
#define TX_ERRS(name) \
  const TxCallErrs k##name { ERR_TX_##name##_HANDLE, ERR_TX_##name##_LOCK, ERR_TX_##name##_UNLOCK }
TX_ERRS(SUSPEND);
TX_ERRS(RESUME);
TX_ERRS(VSCROLL);
TX_ERRS(HSCROLL);
TX_ERRS(SET_CALLBACK);
TX_ERRS(SET_ATTRIB);
TX_ERRS(SET_BORDER);
TX_ERRS(SET_MARGIN);
TX_ERRS(SET_LIMIT);
TX_ERRS(SET_FONT);
TX_ERRS(RESET);
TX_ERRS(SET_COLORS);
#undef TX_ERRS
}  // namespace

// Subtracted from the caret's horizontal position in tx_caret, so a positive value moves it left.
// The test for being in view uses the position before the subtraction.
int16_t _QAR_TX_CARET_OFFSET = 0;
int16_t _QAR_TX_SEL_SCROLL = 1;

int16_t tx_suspend(TXEDIT tx) {
  tx_suspend_rec(tx_enter(tx, &kSUSPEND));
  tx_leave(tx, &kSUSPEND);
  return 0;
}

int16_t tx_resume(TXEDIT tx) {
  tx_resume_rec(tx_enter(tx, &kRESUME));
  tx_leave(tx, &kRESUME);
  return 0;
}

int16_t tx_vscroll(TXEDIT tx, int16_t lines) {
  TX_RECORD *r = tx_enter(tx, &kVSCROLL);
  // Lines become pixels as a 32-bit product: 1000 lines of 40 pixels make 40000, more than an
  // int16_t holds.
  tx_scroll_by(r, 0, (int32_t)lines * r->line_height);
  tx_leave(tx, &kVSCROLL);
  return 0;
}

int16_t tx_hscroll(TXEDIT tx, int16_t pixels) {
  TX_RECORD *r = tx_enter(tx, &kHSCROLL);
  tx_scroll_by(r, pixels, 0);
  tx_leave(tx, &kHSCROLL);
  return 0;
}

int16_t tx_set_scroll_callback(TXEDIT tx, TX_SCROLL_CALLBACK callback) {
  tx_enter(tx, &kSET_CALLBACK)->scroll_callback = callback;
  tx_leave(tx, &kSET_CALLBACK);
  return 0;
}

int16_t tx_set_attrib(TXEDIT tx, int16_t attrib) {
  TX_RECORD *r = tx_enter(tx, &kSET_ATTRIB);
  tx_invalidate(r);
  r->attrib = (uint16_t)attrib;
  tx_wrap_all(r);
  tx_leave(tx, &kSET_ATTRIB);
  return 0;
}

int16_t tx_set_border(TXEDIT tx, const RECT *border) {
  TX_RECORD *r = tx_enter(tx, &kSET_BORDER);
  tx_apply_border(r, border);
  tx_leave(tx, &kSET_BORDER);
  return 0;
}

int16_t tx_set_margin(TXEDIT tx, int16_t margin) {
  TX_RECORD *r = tx_enter(tx, &kSET_MARGIN);
  r->margin = margin;
  tx_wrap_all(r);
  tx_leave(tx, &kSET_MARGIN);
  return 0;
}

int16_t tx_set_limit(TXEDIT tx, uint16_t limit) {
  // Read by tx_insert as a limit per paragraph, 0 meaning none. With a limit of 10, inserting 5
  // characters into a paragraph of 8 keeps the first 2.
  tx_enter(tx, &kSET_LIMIT)->limit = limit;
  tx_leave(tx, &kSET_LIMIT);
  return 0;
}

int16_t tx_set_font(TXEDIT tx, const FONT *font) {
  TX_RECORD *r = tx_enter(tx, &kSET_FONT);
  if (font) {
    r->font = *font;
    // Works on the record, so the font must be copied in first; the border and the wrap then
    // follow with the new metrics in place.
    tx_font_metrics(r);
    tx_apply_border(r, nullptr);
    WINDOW cur = get_cur_window_raw();
    if (cur && win_is_valid(cur)) set_font(font, 0);
    tx_wrap_all(r);
  }
  tx_leave(tx, &kSET_FONT);
  return 0;
}

int16_t tx_reset(TXEDIT tx) {
  tx_wrap_all(tx_enter(tx, &kRESET));
  tx_leave(tx, &kRESET);
  return 0;
}

int16_t tx_set_colors(TXEDIT tx, COLOR text, COLOR border, COLOR back) {
  TX_RECORD *r = tx_enter(tx, &kSET_COLORS);
  // Only stored: editor_tools reads them when a drawing context next opens, so text already on the
  // screen keeps its old colours until it is drawn again.
  r->text_color = text;
  r->border_color = border;
  r->back_color = back;
  tx_leave(tx, &kSET_COLORS);
  return 0;
}
