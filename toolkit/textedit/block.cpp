// Paragraph blocks: a header, the characters, free space, and the table of
// line starts growing back from the block's end.
#include <string.h>

#include "toolkit/textedit/internal.h"

void *txb_new(const char *src, uint16_t len) {
  // Header, text and at least one spare byte, rounded down to even.
  uint32_t size = ((uint32_t)len + 7u) & ~1u;
  if (size > TXB_MAX_SIZE) return nullptr;
  void *block = galloc(size);
  if (!block) return nullptr;
  TX_BLOCK *b = txb(block);
  b->flags = TXB_SIGNATURE;
  b->length = len;
  b->capacity = (uint16_t)(size - TXB_HEADER);
  if (src && len) memcpy(txb_text(block), src, len);
  return block;
}

bool txb_need(TX_RECORD *r, uint16_t k, int32_t n) {
  void *block = tx_block(r, k);
  const uint16_t lines = tx_lines(r, k);
  const int32_t missing = n - txb_free(block, lines);
  if (missing <= 0) return true;
  const uint32_t old_cap = txb(block)->capacity;
  uint32_t size = old_cap + TXB_HEADER + (((uint32_t)missing + 11u) & ~1u);
  // Near the largest block the room asked for still fits when the spare
  // bytes do not: the block grows to the largest there is.
  if (size > TXB_MAX_SIZE && old_cap + TXB_HEADER + (uint32_t)missing <= TXB_MAX_SIZE)
    size = TXB_MAX_SIZE;
  if (size > TXB_MAX_SIZE) {
    _QARERRNO = QERR_MEMORY;
    return false;
  }
  void *grown = grealloc(block, size);
  if (!grown) {
    _QARERRNO = QERR_MEMORY;
    return false;
  }
  // The line table moves from the old end to the new one.
  const size_t table = 2u * (lines - 1u);
  uint8_t *base = (uint8_t *)grown + TXB_HEADER;
  memmove(base + (size - TXB_HEADER) - table, base + old_cap - table, table);
  txb(grown)->capacity = (uint16_t)(size - TXB_HEADER);
  tx_par(r, k)->block = grown;
  return true;
}
