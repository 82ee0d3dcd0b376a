// open_file_dlg: template 9054 lists the files of one type with the parent
// and sub-directories in brackets and the drives, and lets the user walk
// the directory tree by clicking lines or typing names and patterns.
#include <stdio.h>
#include <string.h>

#include "toolkit/stddlg/internal.h"
#include "toolkit/stddlg/wfdlg.h"
#include "toolkit/windows/internal.h"

// One open dialog at a time (it is modal).
static struct {
  FILE_SPEC *spec;
  const char *prompt;
  int16_t result;
} opn;

// Fills the dialog for the directory text dir and the pattern: goes there,
// shows the directory and the pattern, and lists the files matching the
// pattern, the directories and the drives.  0 after an alert when the
// directory cannot be entered or the list box refuses the listing; 1
// otherwise, also when dir names no directory (the dialog stays as it was).
static int16_t open_fill(const char *dir, const char *pattern) {
  if (!wfd_has_wildcard(pattern)) wfd_bad_argument(__LINE__);
  static char path[CCHMAXPATH];
  if (!wfd_normalise_dir(dir, path, sizeof path)) {
    beep();
    return 1;
  }
  if (!qar_change_to_path(path)) {
    error("Can't change to %s", dir);
    return 0;
  }
  static char shown[CCHMAXPATH];
  wfd_shorten_dir(path, shown, sizeof shown);
  set_item_text(WFD_DIR, shown);
  set_item_text(WFD_NAME, pattern);
  select_item_text(WFD_NAME, (int32_t)0x7FFF0000);

  lbox_suspend(WFD_LIST);
  int16_t ok = lbox_clear(WFD_LIST);
  SLIST list = NULL;
  if (ok) {
    const char *kept_pat = _NPD_LIST_FILES_PAT;
    int16_t kept_brackets = _NPD_LIST_FILES_BRACKETS, kept_drives = _NPD_LIST_FILES_DRIVES;
    _NPD_LIST_FILES_PAT = pattern;
    _NPD_LIST_FILES_BRACKETS = 1;
    _NPD_LIST_FILES_DRIVES = 1;
    list = list_files("", NULL, 1);
    _NPD_LIST_FILES_PAT = kept_pat;
    _NPD_LIST_FILES_BRACKETS = kept_brackets;
    _NPD_LIST_FILES_DRIVES = kept_drives;
  }
  if (ok && list) {
    ok = lbox_add(WFD_LIST, -1, list);
    slist_dispose(list);
  }
  lbox_resume(WFD_LIST);
  if (!ok) {
    error("List box access error.");
    return 0;
  }
  if (!list) {
    error("Can't list files.");
    return 0;
  }
  return 1;
}

// The type's pattern, or the pattern the entry field holds when it has a
// wildcard (its file part, without any directory in front).
static void current_pattern(char *out, size_t size) {
  static char text[WFD_TEXT_MAX];
  text[0] = '\0';
  HWND field = dialog_item(WFD_NAME);
  if (field && WinQueryWindowText(field, (SHORT)sizeof text, text) <= 0) text[0] = '\0';
  const char *file = text + wfd_file_part(text);
  if (wfd_has_wildcard(file))
    snprintf(out, size, "%s", file);
  else
    wfd_type_pattern(opn.spec->type, out, size);
}

static bool is_drive_line(const char *line) {
  return strlen(line) == 5 && line[0] == '[' && line[1] == '-' && line[3] == '-' &&
         line[4] == ']' && line[2] >= 'A' && line[2] <= 'Z';
}

static bool is_directory(const char *name) {
  USHORT attr = 0;
  return DosQFileMode(name, &attr) == DOSERR_NONE && (attr & FILE_DIRECTORY);
}

static bool is_file(const char *name) {
  USHORT attr = 0;
  return DosQFileMode(name, &attr) == DOSERR_NONE && !(attr & FILE_DIRECTORY);
}

// A line of the list into the entry field: a drive becomes "C:" and the
// pattern, a bracketed directory its name, a backslash and the pattern, a
// file its name.  Files come first in the list and may have any name, so a
// line only counts as a drive or directory when no file of that name is
// listed.
static void line_to_entry(const char *line) {
  static char text[CCHMAXFINDNAME + WFD_TEXT_MAX];
  char pattern[WFD_TEXT_MAX];
  size_t len = strlen(line);
  if (is_drive_line(line) && !is_file(line)) {
    current_pattern(pattern, sizeof pattern);
    snprintf(text, sizeof text, "%c:%s", line[2], pattern);
  } else if (len > 2 && line[0] == '[' && line[len - 1] == ']' && !is_file(line)) {
    current_pattern(pattern, sizeof pattern);
    snprintf(text, sizeof text, "%.*s\\%s", (int)(len - 2), line + 1, pattern);
  } else {
    snprintf(text, sizeof text, "%s", line);
  }
  set_item_text(WFD_NAME, text);
}

// The chosen file: its directory part normalised into the FILE_SPEC's
// directory, its file part into its name.  A name or directory that
// does not fit the FILE_SPEC is refused with an alert, and the dialog stays.
static int16_t choose_file(const char *text) {
  size_t file = wfd_file_part(text);
  static char dir[CCHMAXPATH], path[CCHMAXPATH];
  snprintf(dir, sizeof dir, "%.*s", (int)file, text);
  DIRECTORY chosen;
  if (text[file] == '\0' || !wfd_name_fits(text + file) ||
      !wfd_normalise_dir(dir, path, sizeof path) || !wfd_dir_from_path(path, &chosen)) {
    wfd_illegal_name(text);
    return 1;
  }
  opn.spec->dir = chosen;
  snprintf(opn.spec->name, sizeof opn.spec->name, "%s", text + file);
  opn.result = WFD_CHOSEN;
  return 0;
}

// Open, or a double click: the entry field's text is a pattern, a
// directory or drive to go to, or the file chosen.  0 closes the dialog.
static int16_t open_entry(void) {
  static char text[WFD_TEXT_MAX];
  text[0] = '\0';
  HWND field = dialog_item(WFD_NAME);
  if (field && WinQueryWindowText(field, (SHORT)sizeof text, text) <= 0) text[0] = '\0';
  if (text[0] == '\0') {
    beep();
    return 1;
  }
  char pattern[WFD_TEXT_MAX];
  if (wfd_has_wildcard(text)) {
    size_t file = wfd_file_part(text);
    if (!wfd_has_wildcard(text + file)) {  // wildcards only name files
      wfd_illegal_name(text);
      return 1;
    }
    snprintf(pattern, sizeof pattern, "%s", text + file);
    text[file] = '\0';
    return open_fill(text, pattern) ? 1 : (opn.result = WFD_REFUSED, 0);
  }
  size_t len = strlen(text);
  bool drive = len == 2 && text[1] == ':';
  bool root = len == 1 && (text[0] == '\\' || text[0] == '/');
  if (drive || root || !strcmp(text, "..") || is_directory(text)) {
    wfd_type_pattern(opn.spec->type, pattern, sizeof pattern);
    return open_fill(text, pattern) ? 1 : (opn.result = WFD_REFUSED, 0);
  }
  return choose_file(text);
}

int16_t _CB_OPN(int16_t item_id, DLG_EVENT *dlg_ev) {
  switch (item_id) {
  case DLG_ID_INIT: {
    if (opn.prompt) set_item_text(WFD_PROMPT, opn.prompt);
    char pattern[16];
    wfd_type_pattern(opn.spec->type, pattern, sizeof pattern);
    if (open_fill(opn.spec->dir.path, pattern)) return 1;
    opn.result = WFD_REFUSED;
    return 0;
  }
  case WFD_LIST: {
    static char line[CCHMAXFINDNAME];
    if (!lbox_get_first_sel(WFD_LIST, line, (int16_t)sizeof line)) return 1;
    line_to_entry(line);
    return dlg_ev->value1 ? open_entry() : 1;  // value1: a double click or Enter
  }
  case WFD_OK: return open_entry();
  case WFD_CANCEL: opn.result = WFD_CANCELLED; return 0;
  case DLG_ID_CLOSE: opn.result = WFD_CANCELLED; return 1;
  default: return 1;
  }
}

int16_t open_file_dlg(FILE_SPEC *spec, const char *prompt) {
  if (spec == NULL) wfd_bad_argument(__LINE__);
  spec->type[sizeof spec->type - 1] = '\0';
  if (strlen(spec->type) > 3) spec->type[3] = '\0';
  wfd_start_dir(spec);
  opn.spec = spec;
  opn.prompt = prompt;
  opn.result = WFD_CANCELLED;
  if (!new_dialog(WT_MODAL, RID_OPEN_DLG, _CB_OPN, 0)) {
    error("Can't put up dialog box [Resource ID = %d]", RID_OPEN_DLG);
    return WFD_NO_DIALOG;
  }
  if (opn.result == WFD_CHOSEN) {
    const char *dot = strrchr(spec->name, '.');
    snprintf(spec->type, sizeof spec->type, "%.3s", dot ? dot + 1 : "");
  }
  return opn.result;
}
