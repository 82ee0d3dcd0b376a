// QAR-Note, a small plain-text editor on QARLIB: the parts its two files
// share.
#ifndef EXAMPLES_QARNOTE_H
#define EXAMPLES_QARNOTE_H

#include "toolkit/api.h"

// Menu commands (menu * 256 + item).
enum { CMD_NEW = 257, CMD_OPEN = 258, CMD_SAVE = 259, CMD_SAVE_AS = 260, CMD_EXIT = 262 };

// The records dllmain starts the program with (qarnote.cpp).
extern const CALLBACK_TABLE qarnote_callbacks;
extern const VERSION_RECORD qarnote_version;

// The editor filling the window, and whether its text changed since it was
// opened or saved.
extern TXEDIT editor;
extern int16_t changed;

// qarnote_file.cpp: the File menu.  Each answers 0 when the user cancelled
// or the file could not be used (after an alert).
int16_t file_open(void);
int16_t file_load(const FILE_SPEC *file);
int16_t file_save(int16_t ask_name);
// Asks about unsaved changes; 1 when the text may go.
int16_t file_may_discard(void);
void file_set_title(void);

#endif
