// The file named on the command line: the start-up hands over the command
// line, and the program asks for the file with count_files and next_file.
#include <string.h>

#include "platform/pmdos.h"
#include "toolkit/core/internal.h"
#include "toolkit/stddlg/internal.h"

static FILE_SPEC cmd_spec;
static int16_t cmd_count;  // 0 or 1

static char upper(char c) { return (c >= 'a' && c <= 'z') ? (char)(c - 'a' + 'A') : c; }

// Where the word's file part starts: after its last slash or backslash.
static size_t file_part_start(const char *word, size_t len) {
  size_t start = 0;
  for (size_t i = 0; i < len; i++)
    if (word[i] == '/' || word[i] == '\\') start = i + 1;
  return start;
}

// The directory part (word[0..len)) as an absolute directory.  A host path
// keeps its own spelling; only the file part follows the name rules.
static int16_t resolve_dir(const char *word, size_t len, DIRECTORY *dir) {
  char part[CCHMAXPATH];
  if (len >= sizeof part) return CMDFILE_BAD_DIR;
  memcpy(part, word, len);
  part[len] = '\0';
  return str_to_dir(part, dir) ? CMDFILE_OK : CMDFILE_BAD_DIR;
}

int16_t qar_parse_cmdline_file(const char *cmdline, FILE_SPEC *spec) {
  if (cmdline == NULL || spec == NULL) return CMDFILE_NONE;
  while (*cmdline == ' ') cmdline++;
  size_t word_len = strcspn(cmdline, " ");
  size_t start = file_part_start(cmdline, word_len);
  const char *file = cmdline + start;
  size_t file_len = word_len - start;

  // The name runs to the file part's first "."; up to three characters
  // after it are the extension, which is also the file type.
  size_t name_len = strcspn(file, ". ");
  if (name_len > file_len) name_len = file_len;
  if (name_len == 0) return CMDFILE_NONE;
  size_t ext_len = 0;
  if (name_len < file_len && file[name_len] == '.') {
    ext_len = file_len - name_len - 1;
    if (ext_len > 3) ext_len = 3;
  }
  // The name alone may have at most 62 characters, and with its extension
  // it must still fit the file name field.
  size_t full_len = name_len + (ext_len ? ext_len + 1 : 0);
  if (name_len > CMDFILE_MAX_NAME || full_len >= sizeof spec->name) return CMDFILE_TOO_LONG;

  FILE_SPEC out;
  memset(&out, 0, sizeof out);
  if (start > 0) {
    int16_t rc = resolve_dir(cmdline, start, &out.dir);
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
  switch (qar_parse_cmdline_file(cmdline, &cmd_spec)) {
  case CMDFILE_OK: cmd_count = 1; break;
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
