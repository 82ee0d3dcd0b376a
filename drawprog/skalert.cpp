// The program's questions and notes, asked through the toolkit's alerts.
#include "drawprog/skalert.h"
#include "toolkit/api.h"

void note_text(const char *text) { note("%s", text ? text : ""); }

int16_t ask_delete_objects(int16_t count) {
  return ask("Cancel", "Delete", NULL, "Delete %d objects?", count) == 1 ? 1 : 0;
}

int16_t ask_save_changes(const char *name, const char *verb) { return ANSWER_CANCEL; }
