// tx_event: which editor an event belongs to, and what it does there.
#include "toolkit/textedit/internal.h"
#include "toolkit/windows/internal.h"

namespace {
// Keys the editor knows beyond the characters.
bool editor_key(int16_t ch) {
  // For a code outside this set tx_event returns 0 without locking the editor, which leaves the
  // key to the caller.
  return ch <= 256 || ch == 301 || ch == 302 || ch == 303 || ch == 304 || ch == 317;
}

TX_RECORD *lock_for(TXEDIT tx, uint16_t err) {
  TX_RECORD *r = tx_lock(tx);
  // The caller's code tells which kind of event failed to get its record.
  if (!r) qar_interr(err);
  return r;
}
void unlock_for(TXEDIT tx, uint16_t err) {
  if (!tx_unlock(tx)) qar_interr(err);
}

TXEDIT editor_at(WINDOW win, POINT p) {
  // Slots are searched from 0 up, so where two editors of a window overlap, the lower handle gets
  // the press.
  for (uint16_t i = 0; i < tx_slot_count; i++) {
    TX_SLOT *s = tx_slot((TXEDIT)i);
    if (s->window == win && pt_in_rect(&s->rect, p)) return (TXEDIT)i;
  }
  return -1;
}

bool repaint(TXEDIT tx, void *) {
  TX_SLOT *s = tx_slot(tx);
  // The slot holds the window and rectangle, so an editor outside the update area is passed over
  // without locking its record.
  if (!needs_update(s->window, &s->rect)) return true;
  TX_RECORD *r = lock_for(tx, ERR_TEXTEDIT_WINDOW_EVENT_LOCK);
  tx_draw_all(r);
  unlock_for(tx, ERR_TEXTEDIT_WINDOW_EVENT_UNLOCK);
  return true;
}

bool discard(TXEDIT tx, void *) {
  tx_free_editor(tx);
  return true;
}

void activate(WINDOW win, bool gaining) {
  TXEDIT tx = tx_active_of(win);
  if (tx < 0) return;
  TX_RECORD *r = lock_for(tx, ERR_TEXTEDIT_WINDOW_EVENT_LOCK);
  if (gaining) {
    // Done on gaining only: the items now follow this editor's selection and attributes, and Paste
    // is checked against the clipboard as it is now.
    tx_menu(r, true);
    tx_hilite_show(r);
  } else {
    tx_hilite_hide(r);
  }
  unlock_for(tx, ERR_TEXTEDIT_WINDOW_EVENT_UNLOCK);
}

// The front window's active editor, for keys and commands.
TXEDIT front_editor(void) {
  WINDOW front = get_front_window();
  // No front window gives the same -1 as a window without an active editor, so callers need one
  // test.
  return front ? tx_active_of(front) : -1;
}
}  // namespace

int16_t tx_event(WINDOW win, EVENT *ev) {
  if (tx_slot_count == 0 || !ev) return 0;
  switch (ev->type) {
  case E_MOUSE_DOWN:
  case E_MOUSE_DOUBLE: {
    TXEDIT tx = win ? editor_at(win, ev->u.mouse.where) : -1;
    // Dropped before the hit is judged, so that a press outside the editors also ends any earlier
    // drag, and later moves and releases are ignored.
    tx_tracking = -1;
    if (tx < 0) return 0;
    TX_RECORD *r = lock_for(tx, ERR_TEXTEDIT_PRESS_LOCK);
    tx_press(r, ev->u.mouse.where, ev->u.mouse.shift != 0, ev->type == E_MOUSE_DOUBLE);
    unlock_for(tx, ERR_TEXTEDIT_PRESS_UNLOCK);
    return 1;
  }
  case E_MOUSE_MOVE: {
    TXEDIT tx = tx_tracking;
    // The editor may have gone since the press, hence the slot test; moves over another window do
    // not extend the selection.
    if (tx < 0 || !tx_slot(tx) || tx_slot(tx)->window != win) return 0;
    TX_RECORD *r = lock_for(tx, ERR_TEXTEDIT_DRAG_LOCK);
    tx_drag(r, ev->u.mouse.where);
    unlock_for(tx, ERR_TEXTEDIT_DRAG_UNLOCK);
    return 1;
  }
  case E_MOUSE_UP: {
    TXEDIT tx = tx_tracking;
    // Unlike a move, a release is not compared with win: the button may come up over another
    // window and the drag must still end.
    if (tx < 0 || !tx_slot(tx) || !tx_slot(tx)->window) return 0;
    TX_RECORD *r = lock_for(tx, ERR_TEXTEDIT_RELEASE_LOCK);
    tx_release(r);
    unlock_for(tx, ERR_TEXTEDIT_RELEASE_UNLOCK);
    return 1;
  }
  case E_CHAR: {
    TXEDIT tx = front_editor();
    if (tx < 0 || !editor_key(ev->u.key.ch)) return 0;
    TX_RECORD *r = lock_for(tx, ERR_TEXTEDIT_KEY_LOCK);
    tx_caret_off(r);
    int16_t done = tx_key(r, ev->u.key.ch, ev->u.key.shift != 0);
    // A key that changed nothing leaves the view where it is.
    tx_caret(r, done != 0);
    unlock_for(tx, ERR_TEXTEDIT_KEY_UNLOCK);
    // The key counts as handled even when tx_key changed nothing.
    return 1;
  }
  case E_COMMAND: {
    MENU_TAG tag = ev->u.command.tag;
    // Relies on TXM_CUT being the lowest and TXM_CLEAR the highest of the four tags that
    // tx_command handles; a tag added outside that range would never reach it.
    if (tag < TXM_CUT || tag > TXM_CLEAR) return 0;
    TXEDIT tx = front_editor();
    if (tx < 0) return 0;
    TX_RECORD *r = lock_for(tx, ERR_TEXTEDIT_COMMAND_LOCK);
    tx_command(r, tag);
    unlock_for(tx, ERR_TEXTEDIT_COMMAND_UNLOCK);
    return 1;
  }
  case E_UPDATE:
    // A window may hold several editors, so each is offered the update. The 0 returned here, as
    // for activation and closing, leaves the event open to the caller.
    if (win) tx_for_window(win, repaint, nullptr);
    return 0;
  case E_ACTIVATE:
    if (win) activate(win, ev->u.activate.active != 0);
    return 0;
  case E_KILL_WINDOW:
    if (win) tx_for_window(win, discard, nullptr);
    return 0;
  default: return 0;
  }
}
