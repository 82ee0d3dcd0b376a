// Wildcard matching of file names as the file listing needs it: "*" any
// run, "?" one character, letters in either case, and a trailing ".*" that
// also matches a name without a dot (as DOS patterns do).
#include <string.h>

#include "toolkit/stddlg/internal.h"

static char fold(char c) { return (c >= 'a' && c <= 'z') ? (char)(c - 'a' + 'A') : c; }

// Iterative match with one backtracking point for the last "*": linear in
// practice, never recursive.
static int16_t match_span(const char *pat, const char *name) {
  const char *star = NULL, *resume = NULL;
  while (*name) {
    if (*pat == '*') {
      star = pat++;
      resume = name;
    } else if (*pat == '?' || (*pat && fold(*pat) == fold(*name))) {
      pat++;
      name++;
    } else if (star) {
      pat = star + 1;
      name = ++resume;
    } else {
      return 0;
    }
  }
  while (*pat == '*') pat++;
  return *pat == '\0';
}

int16_t qar_name_matches(const char *pattern, const char *name) {
  if (pattern == NULL) return 1;
  if (name == NULL) return 0;
  if (match_span(pattern, name)) return 1;
  size_t len = strlen(pattern);
  if (len >= 2 && strcmp(pattern + len - 2, ".*") == 0 && strchr(name, '.') == NULL) {
    char head[CMDFILE_PATTERN_MAX];
    if (len - 2 >= sizeof head) return 0;
    memcpy(head, pattern, len - 2);
    head[len - 2] = '\0';
    return match_span(head, name);
  }
  return 0;
}
