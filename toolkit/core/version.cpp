// The toolkit's version and the rule by which program and toolkit accept
// each other.
#include "toolkit/core/internal.h"

const VERSION_RECORD qar_own_version = {2, 2, 99, 2, 2, 99};

static int32_t triple(int16_t major, int16_t minor, int16_t release) {
  return (int32_t)major * 100000 + (int32_t)minor * 1000 + release;
}

// The newer side decides whether it accepts the older one.
bool qar_versions_fit(const VERSION_RECORD *program, const VERSION_RECORD *toolkit) {
  if (!program || !toolkit) return false;
  int32_t p = triple(program->own_major, program->own_minor, program->own_release);
  int32_t t = triple(toolkit->own_major, toolkit->own_minor, toolkit->own_release);
  if (p >= t)
    return triple(program->oldest_major, program->oldest_minor, program->oldest_release) <= t;
  return triple(toolkit->oldest_major, toolkit->oldest_minor, toolkit->oldest_release) <= p;
}
