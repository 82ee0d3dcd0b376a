// The font-attribute cache: the attribute records realised, grown one entry
// at a time up to 253, whose index + 1 is the local identifier of its
// logical font; and the native font the program supplies through
// _NPW_FATTRS.
#include <string.h>

#include "toolkit/core/internal.h"
#include "toolkit/draw/errors.h"
#include "toolkit/draw/font_internal.h"

static_assert(sizeof(FATTRS) == 56 && sizeof(FONT_ATTRS) == 56, "attribute records are 56 bytes");
static_assert(offsetof(FONT_ATTRS, face_name) == offsetof(FATTRS, szFacename) &&
                  offsetof(FONT_ATTRS, code_page) == offsetof(FATTRS, usCodePage) &&
                  offsetof(FONT_ATTRS, ave_char_width) == offsetof(FATTRS, lAveCharWidth) &&
                  offsetof(FONT_ATTRS, font_use) == offsetof(FATTRS, fsFontUse),
              "the exported record has the platform's layout");

int16_t _NPW_USERFONT;
FONT_ATTRS _NPW_FATTRS;

static FATTRS *cache;  // from the program's allocator
static int16_t cache_count;
static int16_t last_found;  // searched first
// Entries a native FONT names by index; they keep their attributes.
static bool pinned[FONT_CACHE_MAX];
static int16_t next_reuse;  // where the search for an entry to reuse starts

// A full cache gives the entry after the last one reused to the new
// attributes (never a native font's, nor the one found last, which the
// caller may still be using); its identifier then names a new font, which
// the realisation notices by the attributes.  A cache of native fonts only
// is internal error 35055.
static int16_t reuse(const FATTRS *fa) {
  for (int16_t k = 0; k < FONT_CACHE_MAX; k++) {
    int16_t i = (int16_t)((next_reuse + k) % FONT_CACHE_MAX);
    if (pinned[i] || i == last_found) continue;
    cache[i] = *fa;
    next_reuse = (int16_t)((i + 1) % FONT_CACHE_MAX);
    return last_found = i;
  }
  qar_interr(ERR_DRAW_FONT_CACHE_FULL);
}

static int16_t find_or_add(const FATTRS *fa) {
  if (last_found < cache_count && memcmp(&cache[last_found], fa, sizeof *fa) == 0)
    return last_found;
  for (int16_t i = 0; i < cache_count; i++)
    if (memcmp(&cache[i], fa, sizeof *fa) == 0) return last_found = i;
  if (cache_count >= FONT_CACHE_MAX) return reuse(fa);
  FATTRS *grown = (FATTRS *)qmem_realloc(cache, (size_t)(cache_count + 1) * sizeof(FATTRS));
  if (!grown) {
    qar_pmerror();
    return -1;
  }
  cache = grown;
  cache[cache_count] = *fa;
  return last_found = cache_count++;
}

int16_t font_cache(int16_t op, int16_t index, FATTRS *fa) {
  std::lock_guard<std::recursive_mutex> guard(font_lock());
  switch (op) {
  case FONT_CACHE_FIND_OR_ADD: return find_or_add(fa);
  case FONT_CACHE_GET:
    if (index < 0 || index >= cache_count) return -1;
    *fa = cache[index];
    return index;
  case FONT_CACHE_COUNT: return cache_count;
  default: qar_interr(ERR_DRAW_FONT_CACHE_OP);
  }
}

void font_native(FONT *out) {
  std::lock_guard<std::recursive_mutex> guard(font_lock());
  FATTRS fa;
  memcpy(&fa, &_NPW_FATTRS, sizeof fa);
  memset(out, 0, sizeof *out);
  out->size = FONT_NATIVE_SIZE;
  int16_t index = font_cache(FONT_CACHE_FIND_OR_ADD, 0, &fa);
  if (index >= 0) pinned[index] = true;
  out->family = index >= 0 ? index : 0;
}

void font_release_all(void) {
  std::lock_guard<std::recursive_mutex> guard(font_lock());
  font_table_discard();
  qmem_free(cache);
  cache = nullptr;
  cache_count = 0;
  last_found = 0;
  next_reuse = 0;
  memset(pinned, 0, sizeof pinned);
}

// The toolkit's shutdown and fatal paths release the font state here.
void qar_font_cache_release(void) { font_release_all(); }
