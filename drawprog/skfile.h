// The File menu's commands on documents: new, open, close, save, revert,
// and the check for unsaved changes before closing and quitting.
#ifndef SKFILE_H
#define SKFILE_H

#include "toolkit/api.h"

// A new drawing window (or, with reuse, the current untouched one) named
// name, or "Untitled<n>" when name is NULL; 1 made, 0 failed.
int16_t file_new(int16_t reuse, const char *name);
// Opens a drawing file (spec NULL: ask for one).
void file_open(const FILE_SPEC *spec, int16_t reuse);
// Closes the current drawing after the change check; 1 closed (or nothing
// to close), 0 cancelled.
int16_t file_close(void);
// Saves the current drawing.  Does nothing yet; answers 0 (not saved)
// when there are changes.
int16_t file_save(int16_t save_as);
// Reads the current drawing's file again.  Does nothing yet.
void file_revert(void);
// Asks about unsaved changes before verb ("closing", "quitting"): 1 go on,
// 0 cancelled.
int16_t file_change_check(const char *verb);
// The change check for every open drawing, in slot order: 1 when all may
// go.  The current document is kept.
int16_t quit_check(void);

// The untitled-drawing counter: the last number given to "Untitled%d".
extern int16_t untitled_count;

#endif
