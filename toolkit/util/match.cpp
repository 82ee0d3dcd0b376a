// Wildcard matching of a whole string: "*" any run, "?" one character,
// "\" makes the next pattern character literal; letters compared exactly
// or with ASCII A-Z folded to a-z.
#include "toolkit/api.h"

static char fold(char c, int16_t cs) {
  return (!cs && c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c;
}

// True when the pattern at p has nothing left to match: its end, or a
// lone backslash, which ends the pattern there.
static bool pattern_done(const char *p) { return p[0] == '\0' || (p[0] == '\\' && p[1] == '\0'); }

// A star tries the rest of the pattern at every later position of the
// string.  Only the latest star needs to be retried: whatever an earlier
// one matched can be handed to it, so one resume point makes the walk
// iterative and at worst the product of the two lengths, never exponential.
int16_t match(const char *s, const char *p, int16_t cs) {
  if (s == NULL || p == NULL) {
    _QARERRNO = QERR_ARGUMENT;
    return 0;
  }
  const char *star = NULL, *resume = NULL;
  for (;;) {
    if (*p == '*') {
      star = ++p;
      resume = s;
      continue;
    }
    if (*s == '\0') break;
    bool one = false;
    if (*p == '?') {
      one = true;
      p++;
    } else if (!pattern_done(p)) {
      if (*p == '\\') p++;
      one = fold(*p, cs) == fold(*s, cs);
      p++;
    }
    if (one) {
      s++;
      continue;
    }
    if (!star) return 0;
    p = star;
    s = ++resume;
  }
  while (*p == '*') p++;
  return pattern_done(p) ? 1 : 0;
}
