// The file named on the command line: the start-up hands over the command
// line, and the program asks for the file with count_files and next_file.
// A name that names no file is told once the program's window is up.
#include <string.h>

#include "platform/pmdos.h"
#include "toolkit/core/internal.h"
#include "toolkit/stddlg/internal.h"

static FILE_SPEC cmd_spec;
static int16_t cmd_count;   // 0 or 1
static int16_t cmd_report;  // CMDFILE_ result still to tell the user, or CMDFILE_NONE

static char upper(char c) { return (c >= 'a' && c <= 'z') ? (char)(c - 'a' + 'A') : c; }

// The first word of the command line into word (host text): up to a blank,
// or, when it begins with a double quote, up to the closing one (two double
// quotes inside stand for one), blanks included.  False when it does not
// fit.
static bool first_word(const char *line, char *word, size_t size) {
  while (*line == ' ') line++;
  size_t n = 0;
  if (*line == '"') {
    for (const char *p = line + 1; *p; p++) {
      if (*p == '"') {
        if (p[1] != '"') break;
        p++;
      }
      if (n + 1 >= size) return false;
      word[n++] = *p;
    }
  } else {
    for (const char *p = line; *p && *p != ' '; p++) {
      if (n + 1 >= size) return false;
      word[n++] = *p;
    }
  }
  word[n] = '\0';
  return true;
}

// The directory part of a DOS path (up to its last backslash; a drive's
// root keeps its backslash) as an absolute directory.
static int16_t resolve_dir(const char *dos, size_t len, DIRECTORY *dir) {
  char part[CCHMAXPATH];
  if (len >= sizeof part) return CMDFILE_BAD_DIR;
  memcpy(part, dos, len);
  part[len] = '\0';
  return str_to_dir(part, dir) ? CMDFILE_OK : CMDFILE_BAD_DIR;
}

int16_t qar_parse_cmdline_file(const char *cmdline, FILE_SPEC *spec) {
  if (cmdline == NULL || spec == NULL) return CMDFILE_NONE;
  // The name is host text: slashes and backslashes both separate, and the
  // DOS view spells it in code page 850 (with its reversible escapes for
  // characters code page 850 lacks) before the name rules apply.
  char host[CCHMAXPATH];
  if (!first_word(cmdline, host, sizeof host)) return CMDFILE_TOO_LONG;
  bool has_dir = false;
  size_t host_len = strlen(host);
  for (size_t i = 0; i < host_len; i++) {
    if (host[i] == '\\') host[i] = '/';
    if (host[i] == '/') has_dir = true;
  }
  if (host_len == 0 || host[host_len - 1] == '/') return CMDFILE_NONE;
  char dos[CCHMAXPATH];
  switch (PmHostToDosPath(host, dos, sizeof dos)) {
  case DOSERR_NONE: break;
  case DOSERR_NAME_TOO_LONG:
  case DOSERR_BUFFER_OVERFLOW: return CMDFILE_TOO_LONG;
  default: return CMDFILE_BAD_DIR;
  }
  const char *slash = strrchr(dos, '\\');
  if (slash == NULL) return CMDFILE_BAD_DIR;
  const char *file = slash + 1;
  size_t file_len = strlen(file);

  // The name runs to the file part's first "."; up to three characters
  // after it are the extension, which is also the file type.
  size_t name_len = strcspn(file, ".");
  if (name_len == 0) return CMDFILE_NONE;
  size_t ext_len = 0;
  if (name_len < file_len) {
    ext_len = file_len - name_len - 1;
    if (ext_len > 3) ext_len = 3;
  }
  // The name alone may have at most 62 characters, and with its extension
  // it must still fit the file name field.
  size_t full_len = name_len + (ext_len ? ext_len + 1 : 0);
  if (name_len > CMDFILE_MAX_NAME || full_len >= sizeof spec->name) return CMDFILE_TOO_LONG;

  FILE_SPEC out;
  memset(&out, 0, sizeof out);
  if (has_dir) {
    // A root's directory part keeps its backslash ("C:\").
    size_t dir_len = (size_t)(slash - dos);
    if (dir_len == 2 && dos[1] == ':') dir_len = 3;
    int16_t rc = resolve_dir(dos, dir_len, &out.dir);
    if (rc != CMDFILE_OK) return rc;
  }
  for (size_t i = 0; i < name_len; i++) out.name[i] = upper(file[i]);
  if (ext_len) {
    out.name[name_len] = '.';
    for (size_t i = 0; i < ext_len; i++) {
      out.name[name_len + 1 + i] = upper(file[name_len + 1 + i]);
      out.type[i] = upper(file[name_len + 1 + i]);
    }
  }
  *spec = out;
  return CMDFILE_OK;
}

void cmdline_file(const char *cmdline) {
  cmd_count = 0;
  cmd_report = qar_parse_cmdline_file(cmdline, &cmd_spec);
  if (cmd_report == CMDFILE_OK) {
    cmd_count = 1;
    cmd_report = CMDFILE_NONE;
  }
}

void qar_cmdline_report(void) {
  int16_t report = cmd_report;
  cmd_report = CMDFILE_NONE;
  switch (report) {
  case CMDFILE_TOO_LONG: error("File name is too long."); break;
  case CMDFILE_BAD_DIR: error("Can't change directory."); break;
  default: break;
  }
}

int16_t count_files(int16_t *print, int16_t *count) {
  if (print) *print = 0;  // printing from the command line is not offered
  if (count) *count = cmd_count;
  return cmd_count;
}

FILE_SPEC *next_file(void) {
  if (cmd_count <= 0) return NULL;
  cmd_count--;
  return &cmd_spec;
}

void finished_file(void) {}

void set_file_type(FILE_SPEC *spec, const char *type) {}
