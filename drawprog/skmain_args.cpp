// Joining the program's arguments into the one command line the toolkit
// takes.  A host argument is one name: the first is kept whole, blanks
// included, by quoting it when it holds a blank or a double quote or names
// an existing file or directory ("" stands for a quote inside).
#include <string.h>

#include <filesystem>
#include <system_error>

#include "drawprog/skmain.h"
#include "platform/pmdos.h"

// The largest segment DosAllocSeg gives.
static const size_t max_segment = 65536;

static int16_t keep_whole(const char *arg) {
  if (strchr(arg, ' ') != NULL || strchr(arg, '"') != NULL) return 1;
  std::error_code ec;
  return *arg != '\0' && std::filesystem::exists(arg, ec);
}

// The bytes the argument takes on the line: quoted, two quotes for a quote.
static size_t quoted_length(const char *arg) {
  size_t n = 2;
  for (const char *p = arg; *p; p++) n += *p == '"' ? 2 : 1;
  return n;
}

static size_t put_quoted(char *at, const char *arg) {
  size_t n = 0;
  at[n++] = '"';
  for (const char *p = arg; *p; p++) {
    if (*p == '"') at[n++] = '"';
    at[n++] = *p;
  }
  at[n++] = '"';
  return n;
}

char *join_args(int argc, char **argv) {
  // Each argument and one blank, then the NUL; arguments that would not fit
  // into one segment are left out.
  int16_t quote_first = argc > 1 && keep_whole(argv[1]);
  size_t total = 1;
  int used = 1;
  for (; used < argc; used++) {
    size_t len = (used == 1 && quote_first ? quoted_length(argv[1]) : strlen(argv[used])) + 1;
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
    if (i == 1 && quote_first) {
      at += put_quoted(line + at, argv[1]);
      continue;
    }
    size_t len = strlen(argv[i]);
    memcpy(line + at, argv[i], len);
    at += len;
  }
  line[at] = '\0';
  return line;
}
