// Memory blocks for handle-style programs: a handle is the block's pointer
// from the program's allocator, and locking does nothing.
#include <string.h>

#include "toolkit/core/errors.h"
#include "toolkit/core/internal.h"

// A size is accepted when its high 16 bits are 0 and its low 16 bits are
// not 0xFFFF.
static bool gsize_ok(uint32_t size) { return (size >> 16) == 0 && size != 0xFFFFu; }

void *galloc(uint32_t size) {
  if (!gsize_ok(size)) qar_interr(ERR_CORE_GALLOC_SIZE);
  return qmem_alloc(size);
}

void *grealloc(void *handle, uint32_t size) {
  if (!gsize_ok(size)) qar_interr(ERR_CORE_GREALLOC_SIZE);
  return qmem_realloc(handle, size);
}

int16_t gfree(void *handle) {
  qmem_free(handle);
  return 1;
}

void *glock(void *handle) { return handle; }

int16_t gunlock(void *handle) { return 1; }

uint32_t gsize(void *handle) { return (uint32_t)qmem_size(handle); }

void *gmemset(void *p, int16_t value, uint32_t count) {
  if (p && count) memset(p, (unsigned char)value, count);
  return p;
}

// Copies forwards in pieces of at most 16384 bytes, as the segmented
// original did; overlapping blocks are only safe with dst below src.
void *gmemcpy(void *dst, const void *src, uint32_t count) {
  unsigned char *d = (unsigned char *)dst;
  const unsigned char *s = (const unsigned char *)src;
  while (count > 0 && d && s) {
    uint32_t piece = count < 16384u ? count : 16384u;
    memmove(d, s, piece);
    d += piece;
    s += piece;
    count -= piece;
  }
  return dst;
}
