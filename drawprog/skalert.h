// The program's questions and notes to the user, on the toolkit's alerts.
#ifndef SKALERT_H
#define SKALERT_H

#include <stdint.h>

// A note with an OK button showing text as it is.
void note_text(const char *text);

// "Delete %d objects?" with Cancel (top) and Delete: 1 for Delete.
int16_t ask_delete_objects(int16_t count);

// "Save changes to "%s" before %s?" with Save, Discard and Cancel.  Until
// saving drawings exists the question is not put and the answer is Cancel,
// so no unsaved drawing is ever thrown away unasked.
enum { ANSWER_SAVE = 0, ANSWER_DISCARD = 1, ANSWER_CANCEL = 2 };
int16_t ask_save_changes(const char *name, const char *verb);

#endif
