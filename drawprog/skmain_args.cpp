// Joining the program's arguments into the one command line the toolkit
// takes.
#include <string.h>

#include "drawprog/skmain.h"
#include "platform/pmdos.h"

// The largest segment DosAllocSeg gives.
static const size_t max_segment = 65536;

char *join_args(int argc, char **argv) {
  // Each argument and one blank, then the NUL; arguments that would not fit
  // into one segment are left out.
  size_t total = 1;
  int used = 1;
  for (; used < argc; used++) {
    size_t len = strlen(argv[used]) + 1;
    if (total + len > max_segment) break;
    total += len;
  }
  char *line = NULL;
  USHORT size = total == max_segment ? 0 : (USHORT)total;  // 0 asks for 65536
  if (DosAllocSeg(size, (void **)&line, SEG_NONSHARED) != 0 || line == NULL) {
    static char empty[1];
    return empty;  // no segment: start as with no arguments
  }
  size_t at = 0;
  for (int i = 1; i < used; i++) {
    if (i > 1) line[at++] = ' ';
    size_t len = strlen(argv[i]);
    memcpy(line + at, argv[i], len);
    at += len;
  }
  line[at] = '\0';
  return line;
}
