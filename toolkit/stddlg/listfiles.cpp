// Listing the current directory for the file dialogs: files of a type,
// then (with brackets) the parent and the other directories, then (with
// drives) the drives, each in a sorted string list.
#include <stdio.h>
#include <string.h>

#include "platform/pmdos.h"
#include "toolkit/core/internal.h"
#include "toolkit/stddlg/internal.h"
#include "toolkit/util/internal.h"

const char LIST_DIRS_ONLY[5] = {'/', 1, 2, 3, 0};
const char *_NPD_LIST_FILES_PAT = "*.*";
int16_t _NPD_LIST_FILES_BRACKETS = 0;
int16_t _NPD_LIST_FILES_DRIVES = 0;

// Sort keys put in front of each text while the list is built: files,
// then the parent directory, the other directories, the drives.
enum { KEY_FILE = '1', KEY_PARENT = '2', KEY_DIR = '3', KEY_DRIVE = '4' };

static char fold(char c) { return (c >= 'a' && c <= 'z') ? (char)(c - 'a' + 'A') : c; }

static int16_t same_folded(const char *a, const char *b) {
  for (; *a && *b; a++, b++)
    if (fold(*a) != fold(*b)) return 0;
  return *a == *b;
}

// The list value: the extension's first four characters, byte by byte.
static SLIST_VALUE ext_value(const char *ext) {
  uint32_t v = 0;
  for (int i = 0; i < 4 && ext[i]; i++) v |= (uint32_t)(uint8_t)ext[i] << (8 * i);
  return (SLIST_VALUE)v;
}

// Appends one entry behind *tail (the list is sorted once when complete);
// 0 when the list refused it.
static int16_t add_entry(SLIST list, SLIST_ELT *tail, char key, const char *text, SLIST_VALUE value,
                         int16_t keyed) {
  char buf[CCHMAXFINDNAME + 4];
  if (keyed)
    snprintf(buf, sizeof buf, "%c%s", key, text);
  else
    snprintf(buf, sizeof buf, "%s", text);
  return slist_append(list, tail, buf, value);
}

// Takes the sort keys off again.
static void drop_keys(SLIST list) {
  for (SLIST_ELT e = slist_first(list); e != NULL; e = slist_next(list, e)) {
    char *s = slist_get(list, e, NULL);
    if (s && *s) memmove(s, s + 1, strlen(s));
  }
}

static int16_t add_drives(SLIST list, SLIST_ELT *tail, int16_t keyed) {
  USHORT current = 0;
  ULONG map = 0;
  if (DosQCurDisk(&current, &map) != DOSERR_NONE) return 1;
  for (int d = 0; d < 26; d++) {
    if (!(map & (1ul << d))) continue;
    char text[8];
    snprintf(text, sizeof text, "[-%c-]", 'A' + d);
    if (!add_entry(list, tail, KEY_DRIVE, text, 0, keyed)) return 0;
  }
  return 1;
}

SLIST list_files(const char *type, const char *pattern, int16_t dirs) {
  if (type == NULL) type = "";
  if (strlen(type) > 4) {
    _QARERRNO = QERR_RANGE;
    return NULL;
  }
  SLIST list = slist_new();
  if (list == NULL) return NULL;
  const int16_t dirs_only = strcmp(type, LIST_DIRS_ONLY) == 0;
  if (dirs_only && !dirs) return list;
  const int16_t brackets = _NPD_LIST_FILES_BRACKETS, drives = _NPD_LIST_FILES_DRIVES;
  const int16_t keyed = brackets || drives;
  const USHORT attr = (dirs_only || (dirs && type[0] == '\0')) ? FILE_DIRECTORY : FILE_NORMAL;

  static FILEFINDBUF found;  // large; the listing is not re-entered
  HDIR hdir = HDIR_NONE;
  SLIST_ELT tail = NULL;
  USHORT rc = DosFindFirst("*.*", &hdir, attr, &found);
  int16_t ok = 1;
  for (; ok && rc == DOSERR_NONE; rc = DosFindNext(hdir, &found)) {
    const char *name = found.achName;
    const int16_t is_dir = (found.attrFile & FILE_DIRECTORY) != 0;
    if (brackets && strcmp(name, ".") == 0) continue;
    if (is_dir && !(attr & FILE_DIRECTORY)) continue;
    if (!is_dir && (dirs_only || !qar_name_matches(_NPD_LIST_FILES_PAT, name))) continue;
    const char *dot = strchr(name, '.');
    const char *ext = (dot && !(is_dir && dot == name)) ? dot + 1 : "";
    if (!is_dir && !dirs_only && type[0] && !same_folded(ext, type)) continue;
    if (pattern && !qar_name_matches(pattern, name)) continue;
    if (brackets && is_dir) {
      char text[CCHMAXFINDNAME + 2];
      snprintf(text, sizeof text, "[%s]", name);
      ok = add_entry(list, &tail, strcmp(name, "..") == 0 ? KEY_PARENT : KEY_DIR, text,
                     ext_value(ext), keyed);
    } else {
      ok = add_entry(list, &tail, KEY_FILE, name, ext_value(ext), keyed);
    }
  }
  if (hdir != HDIR_NONE) DosFindClose(hdir);
  if (ok && drives) ok = add_drives(list, &tail, keyed);
  if (!ok) {
    slist_dispose(list);
    return NULL;
  }
  // The sort keys order files, the parent, the directories, the drives.
  slist_sort(list, 0);
  if (keyed) drop_keys(list);
  return list;
}
