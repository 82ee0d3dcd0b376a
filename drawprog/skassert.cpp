// The failure path of the drawing program's consistency checks.
#include "drawprog/skassert.h"

#include "toolkit/api.h"

void sk_assert_failed(const char *module, int line, const char *tag) {
  fatal("Assertion failed: file %s, line %d, %s", module, line, tag);
}
