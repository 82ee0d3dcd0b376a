// The File menu's commands on documents: new, open, close, save, revert,
// and the check for unsaved changes before closing and quitting.
#ifndef SKFILE_H
#define SKFILE_H

#include "toolkit/api.h"

// A new drawing window (or, with reuse, the current untouched one) named
// name, or "Untitled<n>" when name is NULL; 1 made, 0 failed.
int16_t file_new(int16_t reuse, const char *name);
// Opens a drawing file into a new window (with reuse, or into the untouched
// window the program starts with, the current one); spec NULL or with an
// empty name: the open dialog asks for one, and again after a file that
// cannot be opened.  A file that cannot be read is reported and its window
// closed.
void file_open(const FILE_SPEC *spec, int16_t reuse);
// A drawing named on the command line: as file_open, but a file that cannot
// be opened gives an untitled drawing and then its report, no dialog.  1
// when a drawing is open afterwards (the file's or that untitled one), 0
// when the file could not be read and its window is closing.
int16_t file_open_at_start(const FILE_SPEC *spec, int16_t reuse);
// Closes the current drawing after the change check; 1 closed (or nothing
// to close), 0 cancelled.
int16_t file_close(void);
// Saves the current drawing (save_as, or a drawing without a name: under a
// name fname asks for); 1 saved or nothing to save, 0 not saved (the
// drawing stays changed and the previous file as it was).
int16_t file_save(int16_t save_as);
// After Discard, reads the current drawing's file again into its window.
void file_revert(void);
// The Save As dialog for the current drawing (skfname): the chosen
// file spec (kept for the next Save As, whose directory it starts in),
// or NULL when cancelled.
FILE_SPEC *fname(void);
// Asks about unsaved changes before verb ("closing", "quitting"): 1 go on,
// 0 cancelled.
int16_t file_change_check(const char *verb);
// The change check for every open drawing, in slot order: 1 when all may
// go.  The current document is kept.
int16_t quit_check(void);

// Results of the toolkit's file dialogs.
enum { FDLG_REFUSED = 0, FDLG_CANCELLED = 1, FDLG_CHOSEN = 2, FDLG_NO_DIALOG = -1 };

// The untitled-drawing counter: the last number given to "Untitled%d".
extern int16_t untitled_count;

#endif
