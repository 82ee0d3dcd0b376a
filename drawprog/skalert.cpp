// The program's questions and notes that wait for the toolkit's alert
// dialogs; each answers so that nothing of the user's is lost.
#include "drawprog/skalert.h"

void note_text(const char *text) {}

int16_t ask_delete_objects(int16_t count) { return 0; }

int16_t ask_save_changes(const char *name, const char *verb) { return ANSWER_CANCEL; }
