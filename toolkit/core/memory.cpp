// The one wrapper through which the toolkit allocates: every block comes
// from the program's qar_malloc/qar_realloc/qar_free/qar_msize callbacks.
#include "toolkit/core/internal.h"

// The allocator takes 16-bit sizes; larger requests fail like an exhausted
// heap instead of being truncated.
static bool size_fits(size_t size) { return size <= 0xFFFFu; }

void *qmem_alloc(size_t size) {
  if (!size_fits(size) || !qar_cb.qar_malloc) return nullptr;
  return qar_cb.qar_malloc((uint16_t)size);
}

void *qmem_realloc(void *p, size_t size) {
  if (!p) return qmem_alloc(size);
  if (!size_fits(size) || !qar_cb.qar_realloc) return nullptr;
  return qar_cb.qar_realloc(p, (uint16_t)size);
}

void qmem_free(void *p) {
  if (p && qar_cb.qar_free) qar_cb.qar_free(p);
}

size_t qmem_size(void *p) {
  if (!p || !qar_cb.qar_msize) return 0;
  return qar_cb.qar_msize(p);
}

void qar_pmerror(void) {
  if (qar_cb.pmerror) qar_cb.pmerror();
}
