// QAR-Note's File menu: plain text read into paragraphs (one per line, any
// of the usual line ends) and written back with a line feed after each
// paragraph but the last, into a new file that replaces the old one only
// once it is complete.  The text is the toolkit's: code page 850.
#include <stdio.h>
#include <string.h>

#include "platform/pmdos.h"  // host files by their DOS-style names
#include "qarnote.h"

static FILE_SPEC spec = {{""}, "TXT", ""};  // the file being edited ("": untitled)
enum { PATH_MAX_LEN = 256 };                // a directory and a name fit

// The whole name of the file the FILE_SPEC names.
static void path_of(char *buf, size_t size) {
  char dir[sizeof spec.dir.path + 8] = "";
  dir_to_str(&spec.dir, dir, (int16_t)sizeof dir);
  size_t n = strlen(dir);
  snprintf(buf, size, "%s%s%s", dir, n && dir[n - 1] != '\\' ? "\\" : "", spec.name);
}

// "QAR-Note - NOTES.TXT", or "QAR-Note - (Untitled)".
void file_set_title(void) { set_doc_title(_STD_WIN, spec.name[0] ? spec.name : "Untitled"); }

// The file's lines as paragraphs; 0 (after an alert) when it cannot be read
// or does not fit the editor.
static int16_t load(const char *path) {
  FILE *f = PmOpenFile(path, "rb");
  if (!f) {
    error("Can't open %s.", path);
    return 0;
  }
  static char text[1 << 20];  // the largest file read: 1 MB
  size_t size = fread(text, 1, sizeof text, f);
  bool too_big = !feof(f);
  fclose(f);
  if (too_big) {
    error("%s is too large to edit here.", path);
    return 0;
  }
  tx_suspend(editor);  // one repaint at the end
  tx_clear(editor);
  int32_t len = 0;
  int16_t kind = 0;
  uint16_t k = 0;
  static char line[65536];
  int16_t ok = 1;
  for (const char *p = find_eol(text, (int32_t)size, &len, &kind); p && ok;
       p = find_eol(NULL, 0, &len, &kind)) {
    if (kind == 2 && len == 0 && k > 0) break;  // a final line end opens no paragraph
    if (len >= (int32_t)sizeof line) len = sizeof line - 1;
    for (int32_t i = 0; i < len; i++) line[i] = p[i] ? p[i] : ' ';  // a paragraph is a C string
    line[len] = '\0';
    ok = tx_add_par(editor, k++, line);
  }
  if (!ok) {
    tx_clear(editor);
    error("%s has lines too long or too many to edit here.", path);
  }
  tx_set_sel(editor, 0, 0, 0, 0, 0, 0);
  tx_resume(editor);
  return ok;
}

int16_t file_load(const FILE_SPEC *file) {
  FILE_SPEC old = spec;
  spec = *file;
  char path[PATH_MAX_LEN];
  path_of(path, sizeof path);
  if (!load(path)) {
    spec = old;
    return 0;
  }
  changed = 0;
  file_set_title();
  return 1;
}

int16_t file_open(void) {
  if (!file_may_discard()) return 0;
  FILE_SPEC chosen = spec;
  if (open_file_dlg(&chosen, "Open a text file") != 2) return 0;
  return file_load(&chosen);
}

int16_t file_save(int16_t ask_name) {
  if (ask_name || !spec.name[0]) {
    FILE_SPEC chosen = spec;
    if (!chosen.type[0]) strcpy(chosen.type, "TXT");
    if (save_file_dlg(&chosen, NULL) != 2) return 0;
    spec = chosen;
    file_set_title();
  }
  char path[PATH_MAX_LEN], fresh[PATH_MAX_LEN + 4];
  path_of(path, sizeof path);
  snprintf(fresh, sizeof fresh, "%s.NEW", path);
  FILE *f = PmOpenFile(fresh, "wb");
  bool ok = f != NULL;
  for (uint16_t k = 0; ok && k < tx_get_num_pars(editor); k++) {
    if (k > 0) ok = fputc('\n', f) != EOF;
    tx_get_line(editor, k, 0, 0, NULL);
    uint16_t n = 0;
    for (uint16_t i = 0; ok; i++) {
      const char *s = tx_get_line(editor, k, 1, i, &n);
      if (!s) break;
      ok = fwrite(s, 1, n, f) == n;
    }
    tx_get_line(editor, k, 2, 0, NULL);
  }
  if (f && fclose(f) != 0) ok = false;
  if (ok && DosMove(fresh, path) != DOSERR_NONE) ok = false;
  if (!ok) {
    if (f) DosDelete(fresh);
    error("Can't save %s; the file is as it was.", path);
    return 0;
  }
  changed = 0;
  return 1;
}

int16_t file_may_discard(void) {
  if (!changed) return 1;
  switch (ask("Save", "Discard", "Cancel", "Save the changes to %s?",
              spec.name[0] ? spec.name : "the untitled text")) {
  case 0: return file_save(0);
  case 1: return 1;
  default: return 0;
  }
}
