// tx_create, tx_destroy and the active editor.
#include <string.h>

#include "toolkit/textedit/internal.h"
#include "toolkit/windows/internal.h"

namespace {
// The three codes tx_set_active hands to both tx_enter and tx_leave, one each for a bad handle, a
// failed lock and a failed unlock.
const TxCallErrs kSetActive{ERR_TX_SET_ACTIVE_HANDLE, ERR_TX_SET_ACTIVE_LOCK,
                            ERR_TX_SET_ACTIVE_UNLOCK};
}  // namespace

// The text rectangle and view from a border rectangle (NULL: the one kept).
void tx_apply_border(TX_RECORD *r, const RECT *border) {
  if (border) r->border = *border;
  RECT t = r->border;
  // A bordered editor keeps 4 units free on each side: a border of top 0, left 0, bottom 100,
  // right 200 gives text from 4, 4 to 96, 196.
  if (r->attrib & TXA_BORDER) {
    t.top = (int16_t)(t.top + 4);
    t.left = (int16_t)(t.left + 4);
    t.bottom = (int16_t)(t.bottom - 4);
    t.right = (int16_t)(t.right - 4);
  }
  // The height is cut to whole lines so that no partial line shows: 92 units with a line_height of
  // 12 give 84. line_height must not be zero here, so the font is measured before this runs.
  int32_t h = t.bottom - t.top;
  if (h < 0) h = 0;
  t.bottom = (int16_t)(t.top + h / r->line_height * r->line_height);
  if (t.right < t.left) t.right = t.left;
  r->view = t;
  // The slot holds its own copy of the border, which has to change together with the record's.
  if (TX_SLOT *s = tx_slot(r->self)) s->rect = r->border;
  if (tx_active_of(r->window) == r->self) tx_caret(r, false);
}

// A dead window or a missing font or border is reported through qar_interr; running out of memory
// returns -1 with QERR_MEMORY.
TXEDIT tx_create(WINDOW win, const RECT *border, int16_t attrib, const FONT *font, int16_t margin,
                 uint16_t limit) {
  if (!win || !win_is_live(win)) qar_interr(ERR_TEXTEDIT_CREATE_WINDOW);
  if (!font) qar_interr(ERR_TEXTEDIT_CREATE_FONT);
  if (!border) qar_interr(ERR_TEXTEDIT_CREATE_BORDER);
  void *handle = galloc(sizeof(TX_RECORD));
  TX_RECORD *r = handle ? (TX_RECORD *)glock(handle) : nullptr;
  if (!r) {
    if (handle) gfree(handle);
    _QARERRNO = QERR_MEMORY;
    return -1;
  }
  memset(r, 0, sizeof *r);
  r->magic = TX_MAGIC;
  // No handle exists until tx_register returns one, so self holds -1 until then.
  r->self = -1;
  r->text_color = QAR_COLOR_BLACK;
  r->back_color = QAR_COLOR_WHITE;
  r->border_color = QAR_COLOR_BLACK;
  r->window = win;
  r->attrib = (uint16_t)attrib;
  r->limit = limit;
  r->view = RECT{0, 0, 1, 1};
  r->border = *border;
  r->font = *font;
  tx_font_metrics(r);
  gunlock(handle);
  TXEDIT tx = tx_register(win, handle);
  if (tx < 0) {
    // An unregistered record still belongs to this function, which has to free it.
    gfree(handle);
    _QARERRNO = QERR_MEMORY;
    return -1;
  }
  r = tx_lock(tx);
  if (!r) qar_interr(ERR_TEXTEDIT_CREATE_LOCK);
  r->self = tx;
  tx_apply_border(r, border);
  // Margin 0 means the view's width less 2, so the view must be set first: a view 192 wide gives
  // 190. Results below 1 become 1.
  int32_t m = margin ? margin : r->view.right - r->view.left - 2;
  r->margin = (int16_t)(m > 0 ? m : 1);
  tx_invalidate(r);
  tx_make_active(r);
  tx_caret(r, true);
  tx_menu(r, true);
  tx_unlock(tx);
  _QARERRNO = QERR_NONE;
  return tx;
}

int16_t tx_destroy(TXEDIT tx) {
  TX_SLOT *s = tx_slot(tx);
  if (!s || !s->window) qar_interr(ERR_TEXTEDIT_DESTROY_SLOT);
  TX_RECORD *r = tx_lock(tx);
  if (!r) qar_interr(ERR_TEXTEDIT_DESTROY_LOCK);
  // Both calls need the locked record, so they come before the unlock and the free.
  tx_caret_off(r);
  tx_invalidate(r);
  if (!tx_unlock(tx)) qar_interr(ERR_TEXTEDIT_DESTROY_UNLOCK);
  if (!tx_free_editor(tx)) qar_interr(ERR_TEXTEDIT_DESTROY_FREE);
  return 1;
}

TXEDIT tx_get_active(void) {
  WINDOW front = get_front_window();
  return front ? tx_active_of(front) : -1;
}

int16_t tx_set_active(TXEDIT tx) {
  TX_RECORD *r = tx_enter(tx, &kSetActive);
  tx_caret_off(r);
  set_front_window(r->window);
  // An editor that is already its window's active one skips the switch and the highlighting; the
  // caret and menu are updated either way.
  if (tx_active_of(r->window) != tx) {
    tx_make_active(r);
    tx_hilite_show(r);
  }
  tx_caret(r, false);
  tx_menu(r, true);
  tx_leave(tx, &kSetActive);
  return 0;
}
