// The program's questions and notes to the user that need the toolkit's
// alert dialogs (question and note).  Until those exist the questions keep
// the drawing as it is and the notes are not shown.
#ifndef SKALERT_H
#define SKALERT_H

#include <stdint.h>

// A note with an OK button.  Does nothing yet.
void note_text(const char *text);

// "Delete %d objects?" with Cancel and Delete: 1 for Delete.  Answers 0
// (Cancel) until the question dialog exists.
int16_t ask_delete_objects(int16_t count);

// "Save changes to "%s" before %s?" with Save, Discard and Cancel.
enum { ANSWER_SAVE = 0, ANSWER_DISCARD = 1, ANSWER_CANCEL = 2 };
// Answers ANSWER_CANCEL until the question dialog exists, so no unsaved
// drawing is ever thrown away unasked.
int16_t ask_save_changes(const char *name, const char *verb);

#endif
