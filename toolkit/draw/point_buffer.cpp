// The buffer that poly-lines and polygons convert their vertices into:
// allocated through the program's heap on first use, grown when a call
// needs more, never shrunk, zeroed before each use.  Each thread has its
// own (the print thread draws while the main thread runs its dialog).
#include <string.h>

#include "toolkit/core/internal.h"
#include "toolkit/draw/internal.h"

static thread_local POINTL *buffer;
static thread_local int32_t capacity;  // points

POINTL *point_buffer(int32_t count) {
  if (count < 1) count = 1;
  if (count > POINT_BUFFER_MAX) return nullptr;
  if (count > capacity) {
    void *grown = buffer ? qmem_realloc(buffer, (size_t)count * sizeof(POINTL))
                         : qmem_alloc((size_t)count * sizeof(POINTL));
    if (!grown) return nullptr;  // the old buffer stays as it was
    buffer = (POINTL *)grown;
    capacity = count;
  }
  memset(buffer, 0, (size_t)count * sizeof(POINTL));
  return buffer;
}

void point_buffer_release(void) {
  qmem_free(buffer);
  buffer = nullptr;
  capacity = 0;
}
