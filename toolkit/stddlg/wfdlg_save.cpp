// save_file_dlg: template 9056 asks for the name to save under in the
// current directory, adds the default extension, asks before replacing an
// existing file, and checks that the chosen name can be used.
#include <stdio.h>
#include <string.h>
#include <strings.h>

#include "toolkit/stddlg/errors.h"
#include "toolkit/stddlg/internal.h"
#include "toolkit/stddlg/wfdlg.h"
#include "toolkit/windows/internal.h"

// One save dialog at a time (it is modal).  The name is kept here as the
// user typed it until it has been checked, since it may hold a directory
// and be longer than a FILE_SPEC's name.
static struct {
  FILE_SPEC *spec;
  const char *prompt;
  char ext[5];  // "." and the type
  char chosen[WFD_TEXT_MAX + 8];
  int16_t result;
} sav;

static void to_upper(char *s) {
  for (; *s; s++)
    if (*s >= 'a' && *s <= 'z') *s = (char)(*s - 'a' + 'A');
}

// The entry field's text into buf (WFD_TEXT_MAX bytes).
static void read_name_field(char *buf) {
  buf[0] = '\0';
  HWND field = dialog_item(WFD_NAME);
  if (field && WinQueryWindowText(field, WFD_TEXT_MAX, buf) <= 0) buf[0] = '\0';
}

static void save_init(void) {
  if (sav.prompt) set_item_text(WFD_PROMPT, sav.prompt);
  wfd_start_dir(sav.spec);
  DIRECTORY start = sav.spec->dir;
  qar_change_to_path(start.path);
  static char here[CCHMAXPATH];
  if (DosQCurPath(here, sizeof here) != DOSERR_NONE) here[0] = '\0';
  set_item_text(WFD_DIR, here);
  const char *name = sav.spec->name;
  if (memchr(name, '\0', sizeof sav.spec->name) == NULL || name[0] == '\0') {
    enable_item(WFD_OK, 0);
    return;
  }
  // A name that starts with the current directory is shown without it.
  size_t n = strlen(here);
  if (n && here[n - 1] != '\\') here[n++] = '\\', here[n] = '\0';
  if (n && !strncasecmp(name, here, n)) name += n;
  set_item_text(WFD_NAME, name);
  select_item_text(WFD_NAME, (int32_t)0x7FFF0000);
}

// Save: the typed name in upper case with the default extension when its
// file part has none; an existing file is replaced only when the user says
// so.  0 closes the dialog.
static int16_t save_press(void) {
  read_name_field(sav.chosen);
  if (sav.chosen[0] == '\0') return 1;
  to_upper(sav.chosen);
  if (sav.chosen[wfd_file_part(sav.chosen)] == '\0') {  // a directory without a name
    wfd_illegal_name(sav.chosen);
    return 1;
  }
  size_t len = strlen(sav.chosen), ext = strlen(sav.ext);
  if (!strchr(sav.chosen + wfd_file_part(sav.chosen), '.') && len + ext < sizeof sav.chosen) {
    memcpy(sav.chosen + len, sav.ext, ext + 1);
  }
  if (!wfd_name_fits(sav.chosen + wfd_file_part(sav.chosen))) {
    wfd_illegal_name(sav.chosen);
    return 1;
  }
  USHORT attr = 0;
  if (DosQFileMode(sav.chosen, &attr) == DOSERR_NONE && !(attr & FILE_DIRECTORY) &&
      ask("Cancel", "Replace", NULL, "Replace existing %s?", sav.chosen) != 1)
    return 1;
  sav.result = WFD_CHOSEN;
  return 0;
}

int16_t _CB_QAR_SAVE(int16_t item_id, DLG_EVENT *dlg_ev) {
  switch (item_id) {
  case DLG_ID_INIT: save_init(); return 1;
  case WFD_NAME:
    if (dlg_ev->value1 == 0) {  // the text changed (1: the focus did)
      char text[WFD_TEXT_MAX];
      read_name_field(text);
      enable_item(WFD_OK, text[0] != '\0');
    }
    return 1;
  case WFD_OK: return save_press();
  case WFD_CANCEL: sav.result = WFD_CANCELLED; return 0;
  case DLG_ID_CLOSE: sav.result = WFD_CANCELLED; return 1;
  default: return 1;
  }
}

// The chosen name split at its last "\" or ":": the directory part is
// entered and becomes the FILE_SPEC's directory (the current one when there is
// none), the file part its name.  A directory that cannot be
// entered or does not fit, or a file part too long for the FILE_SPEC, is
// refused with an alert.
static int16_t check_saved_name(void) {
  const char *name = sav.chosen;
  // It fits when wfd_name_fits says so; the precision says it to the compiler.
  if (wfd_name_fits(name)) {
    snprintf(sav.spec->name, sizeof sav.spec->name, "%.*s", (int)sizeof sav.spec->name - 1, name);
  }
  size_t file = wfd_file_part(name);
  static char dir[CCHMAXPATH];
  snprintf(dir, sizeof dir, "%.*s", (int)file, name);
  DIRECTORY here;
  if (!wfd_name_fits(name + file) || (dir[0] && !qar_change_to_path(dir)) || !get_dir(&here)) {
    wfd_illegal_name(name);
    return 0;
  }
  sav.spec->dir = here;
  snprintf(sav.spec->name, sizeof sav.spec->name, "%s", name + file);
  return 1;
}

int16_t save_file_dlg(FILE_SPEC *spec, const char *prompt) {
  if (spec == NULL) wfd_bad_argument(__LINE__);
  spec->type[sizeof spec->type - 1] = '\0';
  // Without a type no extension is added.
  if (spec->type[0])
    snprintf(sav.ext, sizeof sav.ext, ".%.3s", spec->type);
  else
    sav.ext[0] = '\0';
  sav.spec = spec;
  sav.prompt = prompt;
  sav.chosen[0] = '\0';
  sav.result = WFD_REFUSED;
  if (!new_dialog(WT_MODAL, RID_SAVE_DLG, _CB_QAR_SAVE, 0)) qar_interr(ERR_STDDLG_SAVE_DIALOG);
  if (sav.result == WFD_CHOSEN && !check_saved_name()) sav.result = WFD_REFUSED;
  return sav.result;
}
