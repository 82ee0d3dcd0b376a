// The file dialogs' directory handling: the absolute, upper-case form of a
// directory text, the shortened form the open dialog shows, the starting
// directory of a FILE_SPEC, and the checks that names fit a FILE_SPEC.
#include <stdio.h>
#include <string.h>

#include "toolkit/stddlg/wfdlg.h"

static bool is_sep(char c) { return c == '\\' || c == '/'; }
static bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
static char upper(char c) { return (c >= 'a' && c <= 'z') ? (char)(c - 'a' + 'A') : c; }

size_t wfd_file_part(const char *path) {
  size_t start = 0;
  for (size_t i = 0; path[i]; i++)
    if (is_sep(path[i]) || path[i] == ':') start = i + 1;
  return start;
}

// Builds an absolute directory component by component: out holds "X:\"
// and the components so far, each followed by a backslash.
struct DirBuilder {
  char *out;
  size_t size, len, root;  // root: the length of "X:\"
  bool overflow;
};

static void builder_add(DirBuilder *b, const char *comp, size_t n) {
  if (n == 0 || (n == 1 && comp[0] == '.')) return;
  if (n == 2 && comp[0] == '.' && comp[1] == '.') {
    if (b->len > b->root) {
      size_t i = b->len - 1;  // the component's own trailing backslash
      while (i > b->root && b->out[i - 1] != '\\') i--;
      b->len = i;
      b->out[b->len] = '\0';
    }
    return;
  }
  if (b->len + n + 1 >= b->size) {
    b->overflow = true;
    return;
  }
  for (size_t i = 0; i < n; i++) b->out[b->len++] = upper(comp[i]);
  b->out[b->len++] = '\\';
  b->out[b->len] = '\0';
}

// Adds every component of text (either separator).
static void builder_walk(DirBuilder *b, const char *text) {
  while (*text && !b->overflow) {
    while (is_sep(*text)) text++;
    size_t n = 0;
    while (text[n] && !is_sep(text[n])) n++;
    builder_add(b, text, n);
    text += n;
  }
}

int16_t wfd_normalise_dir(const char *dir, char *out, size_t size) {
  if (dir == NULL || out == NULL || size < 4) return 0;
  USHORT drive = 0;
  const char *rest = dir;
  if (is_letter(dir[0]) && dir[1] == ':') {
    drive = (USHORT)(upper(dir[0]) - 'A' + PM_DRIVE_A);
    rest = dir + 2;
  } else {
    ULONG map = 0;
    if (DosQCurDisk(&drive, &map) != DOSERR_NONE) return 0;
  }
  DirBuilder b = {out, size, 3, 3, false};
  out[0] = (char)('A' + drive - PM_DRIVE_A);
  out[1] = ':';
  out[2] = '\\';
  out[3] = '\0';
  if (!is_sep(rest[0])) {
    static char here[CCHMAXPATH];  // the dialogs are not re-entered
    USHORT len = (USHORT)sizeof here;
    if (DosQCurDir(drive, here, &len) != DOSERR_NONE) return 0;
    builder_walk(&b, here);
  }
  builder_walk(&b, rest);
  return b.overflow ? 0 : 1;
}

void wfd_shorten_dir(const char *path, char *out, size_t size) {
  if (size == 0) return;
  // The backslashes of the path, and where the first one is (the root's).
  size_t count = 0, first = 0;
  const char *last_two = NULL;  // the start of the last two components
  for (size_t i = 0; path[i]; i++) {
    if (path[i] != '\\') continue;
    if (count++ == 0) first = i;
  }
  if (count <= 2) {
    snprintf(out, size, "%s", path);
    return;
  }
  // Walk back over two components from the end.
  size_t seen = 0;
  for (size_t i = strlen(path); i > 0; i--) {
    if (path[i - 1] == '\\' && ++seen == 2) {
      last_two = path + i;
      break;
    }
  }
  snprintf(out, size, "%.*s...\\%s", (int)(first + 1), path, last_two ? last_two : "");
}

void wfd_start_dir(FILE_SPEC *spec) {
  char *dir = spec->dir.path;
  if (memchr(dir, '\0', sizeof spec->dir.path) == NULL) dir[0] = '\0';
  if (is_letter(dir[0]) && dir[1] == ':' && dir[2] == '\0') {
    dir[2] = '\\';
    dir[3] = '\0';
  }
  USHORT attr = 0;
  if (dir[0] && (DosQFileMode(dir, &attr) != DOSERR_NONE || !(attr & FILE_DIRECTORY)))
    dir[0] = '\0';
}

int16_t wfd_name_fits(const char *name) { return strlen(name) < sizeof(FILE_SPEC::name) ? 1 : 0; }

int16_t wfd_dir_from_path(const char *path, DIRECTORY *dir) {
  size_t len = strlen(path);
  // "X:\" and "\" keep their backslash; a sub-directory loses it.
  size_t root = (is_letter(path[0]) && path[1] == ':') ? 3 : 1;
  if (len > root && path[len - 1] == '\\') len--;
  if (len >= sizeof dir->path) return 0;
  memcpy(dir->path, path, len);
  dir->path[len] = '\0';
  return 1;
}

void wfd_type_pattern(const char *type, char *out, size_t size) {
  if (type && type[0])
    snprintf(out, size, "*.%s", type);
  else
    snprintf(out, size, "*.*");
}

int16_t wfd_has_wildcard(const char *text) { return strpbrk(text, "*?") != NULL ? 1 : 0; }

void wfd_illegal_name(const char *name) { error("Illegal file name: \"%s\".", name); }

void wfd_bad_argument(int line) {
  fatal("Invalid argument to QAR function [%s %d].", "wfdlg", line);
}
