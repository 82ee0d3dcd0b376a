// Wildcard matching of file names as the file listing needs it: match
// without regard to case, and a trailing ".*" that also matches a name
// without a dot (as DOS patterns do, so "*.*" lists every file).
#include <string.h>

#include "toolkit/stddlg/internal.h"

int16_t qar_name_matches(const char *pattern, const char *name) {
  if (pattern == NULL) return 1;
  if (name == NULL) return 0;
  if (match(name, pattern, 0)) return 1;
  size_t len = strlen(pattern);
  if (len >= 2 && strcmp(pattern + len - 2, ".*") == 0 && strchr(name, '.') == NULL) {
    char head[CMDFILE_PATTERN_MAX];
    if (len - 2 >= sizeof head) return 0;
    memcpy(head, pattern, len - 2);
    head[len - 2] = '\0';
    return match(name, head, 0);
  }
  return 0;
}
