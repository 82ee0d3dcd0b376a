// The memory callbacks: every block the toolkit allocates comes from the
// standard library's heap, the same heap the program's own records use.
#include <malloc.h>
#include <stdlib.h>

#include "drawprog/skmain.h"

void *qar_fmalloc(uint16_t size) { return malloc(size ? size : 1); }

void qar_ffree(void *p) { free(p); }

// A size of 0 keeps a one-byte block: realloc would free the block and
// answer NULL, which the caller takes for a failure that left p alive.
void *qar_frealloc(void *p, uint16_t size) { return realloc(p, size ? size : 1); }

void *qar_malloc(uint16_t size) { return qar_fmalloc(size); }

void qar_free(void *p) { qar_ffree(p); }

void *qar_realloc(void *p, uint16_t size) { return qar_frealloc(p, size); }

uint16_t qar_msize(void *p) {
  if (p == NULL) return 0;
  size_t n = malloc_usable_size(p);
  return n > 0xFFFF ? 0xFFFF : (uint16_t)n;
}
