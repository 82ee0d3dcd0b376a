// The help callback: finds the help file (in the current directory, the
// directory the user located it in, or the program's data folders), opens
// it and shows the Help Topics dialog; the user is asked to locate the
// file when it is nowhere to be found.
#include <stdio.h>
#include <string.h>

#include "drawprog/help.h"
#include "drawprog/help_errors.h"
#include "drawprog/skmain.h"

HelpState help_state;

enum { RID_HELP_TYPE = 9101, HELP_PROMPT_SIZE = 100, HELP_DATA_DIRS_MAX = 8 };

static const char *appl_name(void) { return appl_record.appl_name ? appl_record.appl_name : ""; }

// Gives up: the alert, the directory as it was, the location forgotten.
static void help_stop(const char *message) {
  error("%s", message);
  restore_dir();
  help_state.located = 0;
}

// A data folder holding a file of the help file's name becomes the help
// file's directory.
static int16_t find_in_data_dirs(FILE_SPEC *spec) {
  for (int16_t i = 0; i < HELP_DATA_DIRS_MAX; i++) {
    DIRECTORY dir;
    if (!get_data_dir(i, &dir)) {
      if (_QARERRNO == QERR_NOT_FOUND) break;
      continue;
    }
    size_t len = strlen(dir.path);
    char path[sizeof dir.path + sizeof spec->name + 1];
    snprintf(path, sizeof path, "%s%s%s", dir.path, len && dir.path[len - 1] == '\\' ? "" : "\\",
             spec->name);
    FILE *f = qar_fopen(path, "rb");
    if (f == NULL) continue;
    fclose(f);
    spec->dir = dir;
    return 1;
  }
  return 0;
}

int16_t help(void) {
  HelpState &h = help_state;
  if (!h.located) {
    snprintf(h.spec.name, sizeof h.spec.name, "%s.hlp", appl_name());
    if (!get_res_str(RID_HELP_TYPE, h.spec.type, 6)) h.spec.type[0] = '\0';
  }
  save_dir();
  int16_t failures = 0, data_tried = 0;
  for (;;) {
    if (h.file) break;
    if (h.located) {
      if (!chg_dir(&h.spec.dir)) {
        help_stop("Can't change to help directory.");
        return 0;
      }
      startup_dir();
      if (!get_dir(&h.dir)) {
        help_stop("Can't get current directory.");
        return 0;
      }
    }
    h.file = qar_fopen(h.spec.name, "rb");
    if (h.file) break;
    // Before the user is asked, the folders the program's own files are
    // kept in.
    if (!h.located && !data_tried) {
      data_tried = 1;
      if (find_in_data_dirs(&h.spec)) {
        h.located = 1;
        continue;
      }
    }
    if (failures++ > 0) error("Can't open \"%s\"", h.spec.name);
    char *prompt = (char *)qar_malloc(HELP_PROMPT_SIZE);
    if (prompt == NULL) {
      help_stop("Out of memory.");
      return 0;
    }
    snprintf(prompt, HELP_PROMPT_SIZE, "Please locate \"%s.hlp\"", appl_name());
    int16_t answer = open_file_dlg(&h.spec, prompt);
    qar_free(prompt);
    switch (answer) {
    case 1:
      restore_dir();
      h.located = 0;
      return 0;
    case 2: h.located = 1; break;
    case 0: error("Illegal file name: %s", h.spec.name); break;
    default: qar_interr(ERR_HELP_LOCATE_ANSWER);
    }
  }
  restore_dir();
  help_show_topics();
  return 0;
}

void help_close_file(void) {
  HelpState &h = help_state;
  if (h.file) fclose(h.file);
  h.file = NULL;
  h.located = 0;
  qar_free(h.positions);
  h.positions = NULL;
  h.count = 0;
}
