// The editor table: one block of slots, each naming an editor's window and
// record, and the nested locking of records with their magic number.
#include <string.h>

#include "toolkit/textedit/internal.h"

// Maps editor handles to records: a handle is an index into the slot block, and a slot whose
// window is null is free for reuse. tx_enter and tx_leave wrap tx_lock and tx_unlock, turning
// failure into an internal error. Locks nest by count, so only the outermost pair locks and
// releases the record and its paragraph array; in between, the slot caches the record's pointer
// and the record its paragraph pointer.
uint16_t tx_slot_count;
static void *table;  // block of tx_slot_count TX_SLOTs

// The pointer holds only until tx_register grows the table, since grealloc may move the block.
TX_SLOT *tx_slot(TXEDIT tx) {
  if (tx < 0 || (uint16_t)tx >= tx_slot_count) return nullptr;
  return (TX_SLOT *)glock(table) + tx;
}

TXEDIT tx_register(WINDOW win, void *record) {
  TXEDIT found = -1;
  for (uint16_t i = 0; i < tx_slot_count && found < 0; i++)
    if (!tx_slot((TXEDIT)i)->window) found = (TXEDIT)i;
  if (found < 0) {
    uint32_t size = (uint32_t)(tx_slot_count + 1) * sizeof(TX_SLOT);
    if (tx_slot_count >= 0x7FFF || size > 65534u) return -1;
    void *grown = table ? grealloc(table, size) : galloc(size);
    if (!grown) return -1;
    table = grown;
    // The old count is the new index: with 3 slots all taken, the table grows to 4 and the handle
    // is 3.
    found = (TXEDIT)tx_slot_count++;
  }
  TX_SLOT *s = tx_slot(found);
  memset(s, 0, sizeof *s);
  s->window = win;
  s->record = record;
  return found;
}

TX_RECORD *tx_lock(TXEDIT tx) {
  TX_SLOT *s = tx_slot(tx);
  if (!s) qar_interr(ERR_TEXTEDIT_HANDLE_RANGE);
  if (s->locked) {
    s->lock_count++;
    if (s->locked->magic != TX_MAGIC) qar_interr(ERR_TEXTEDIT_MAGIC_NESTED);
    return s->locked;
  }
  if (!s->record) return nullptr;
  TX_RECORD *r = (TX_RECORD *)glock(s->record);
  if (!r) return nullptr;
  if (r->magic != TX_MAGIC) qar_interr(ERR_TEXTEDIT_MAGIC_FIRST);
  if (r->pars) {
    r->pars_locked = (TX_PAR *)glock(r->pars);
    // Nothing is cached in the slot yet, so after undoing the record's lock the caller owes no
    // tx_unlock.
    if (!r->pars_locked) {
      gunlock(s->record);
      return nullptr;
    }
  }
  s->locked = r;
  s->lock_count = 1;
  return r;
}

int16_t tx_unlock(TXEDIT tx) {
  TX_SLOT *s = tx_slot(tx);
  if (!s || !s->locked) return 0;
  if (s->locked->magic != TX_MAGIC) qar_interr(ERR_TEXTEDIT_MAGIC_UNLOCK);
  if (s->lock_count < 1) qar_interr(ERR_TEXTEDIT_LOCK_COUNT);
  if (--s->lock_count == 0) {
    TX_RECORD *r = s->locked;
    // Tests pars as it stands now: adding or clearing paragraphs under the lock may have created,
    // replaced or freed the block.
    if (r->pars) gunlock(r->pars);
    r->pars_locked = nullptr;
    gunlock(s->record);
    s->locked = nullptr;
  }
  return 1;
}

TX_RECORD *tx_enter(TXEDIT tx, const TxCallErrs *e) {
  if (tx == -1) qar_interr(e->handle);
  TX_RECORD *r = tx_slot(tx) && tx_slot(tx)->window ? tx_lock(tx) : nullptr;
  if (!r) qar_interr(e->lock);
  return r;
}

void tx_leave(TXEDIT tx, const TxCallErrs *e) {
  if (!tx_unlock(tx)) qar_interr(e->unlock);
}

TXEDIT tx_active_of(WINDOW win) {
  // Free slots have a null window, so a null win is not searched for.
  for (uint16_t i = 0; win && i < tx_slot_count; i++) {
    TX_SLOT *s = tx_slot((TXEDIT)i);
    if (s->window == win && (s->flags & TXF_ACTIVE)) return (TXEDIT)i;
  }
  return -1;
}

namespace {
// Returns true even for editors it skips, since false would end tx_for_window's walk early.
bool lose_active(TXEDIT tx, void *ctx) {
  TXEDIT keep = *(TXEDIT *)ctx;
  TX_SLOT *s = tx_slot(tx);
  if (tx == keep || !(s->flags & TXF_ACTIVE)) return true;
  s->flags &= (uint16_t)~TXF_ACTIVE;
  if (TX_RECORD *o = tx_lock(tx)) {
    tx_hilite_hide(o);
    tx_unlock(tx);
  }
  return true;
}
}  // namespace

void tx_make_active(TX_RECORD *r) {
  TXEDIT self = r->self;
  tx_for_window(r->window, lose_active, &self);
  tx_slot(self)->flags |= TXF_ACTIVE;
}

void tx_for_window(WINDOW win, bool (*fn)(TXEDIT tx, void *ctx), void *ctx) {
  for (uint16_t i = 0; i < tx_slot_count; i++)
    if (tx_slot((TXEDIT)i)->window == win && !fn((TXEDIT)i, ctx)) return;
}

bool tx_free_editor(TXEDIT tx) {
  TX_SLOT *s = tx_slot(tx);
  if (!s || !s->window) return false;
  if (TX_RECORD *r = tx_lock(tx)) {
    r->state |= TXS_SUSPENDED;  // its window may be going: nothing is drawn
    tx_clear_all(r);
    tx_unlock(tx);
    r->magic = 0;  // a stale lock finds no record
  }
  if (tx_tracking == tx) tx_tracking = -1;
  bool freed = s->record ? gfree(s->record) != 0 : true;
  // Zeroing the window is what hands the slot back to tx_register.
  memset(s, 0, sizeof *s);
  return freed;
}
