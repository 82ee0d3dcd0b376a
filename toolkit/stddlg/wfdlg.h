// The file dialogs' shared pieces: the item ids of templates 9054 and
// 9056, the directory handling both dialogs use (normalising, shortening
// for display, the starting directory of a FILE_SPEC) and the checks that
// a name and a directory fit a FILE_SPEC.
#ifndef QAR_STDDLG_WFDLG_H
#define QAR_STDDLG_WFDLG_H

#include <stddef.h>

#include "platform/pmdos.h"
#include "toolkit/api.h"

enum {
  RID_OPEN_DLG = 9054,
  RID_SAVE_DLG = 9056,
  WFD_OK = 1,         // Open / Save
  WFD_CANCEL = 2,     // Cancel
  WFD_DIR = 9081,     // the directory shown
  WFD_NAME = 9082,    // the entry field: a name or a pattern
  WFD_LIST = 9083,    // the open dialog's files, directories and drives
  WFD_PROMPT = 9084,  // the caller's prompt
};

// Results of the dialogs.
enum { WFD_REFUSED = 0, WFD_CANCELLED = 1, WFD_CHOSEN = 2, WFD_NO_DIALOG = -1 };

// The entry field's text is read through a block of this size (the dialog
// engine limits entry fields to 256 characters).
enum { WFD_TEXT_MAX = 300 };

// Where the file part of a path starts: after its last "\", "/" or ":".
size_t wfd_file_part(const char *path);

// The absolute form of the directory text dir (all of it names a
// directory: "SUB", "..\X\", "D:", "\"): "/" becomes "\", a drive letter
// and colon choose the drive (else the current one), a relative directory
// is taken from that drive's current directory, "." components are
// dropped and ".." removes its parent (never above the root).  The result
// is upper case and ends with a backslash ("C:\HOME\ANN\", a root "C:\").
// 0 when the drive's current directory cannot be read or the result does
// not fit size.
int16_t wfd_normalise_dir(const char *dir, char *out, size_t size);

// The directory as the open dialog shows it: a path of more than two
// backslashes keeps its drive's root, "..." and its last two components
// ("C:\...\ANN\WORK").  At most size - 1 characters.
void wfd_shorten_dir(const char *path, char *out, size_t size);

// The spec's directory as a dialog starts from it: "X:" becomes the
// root "X:\"; a directory that does not exist becomes "" (the current
// directory).  An empty directory stays the current directory.
void wfd_start_dir(FILE_SPEC *spec);

// 1 when name (with its NUL) fits a FILE_SPEC's name field.
int16_t wfd_name_fits(const char *name);
// path with its trailing backslash dropped (a root keeps it) into *dir;
// 0 when it does not fit a DIRECTORY.
int16_t wfd_dir_from_path(const char *path, DIRECTORY *dir);

// The file-name pattern of a type: "*.ARD", "*.*" for no type.
void wfd_type_pattern(const char *type, char *out, size_t size);
// 1 when text holds "*" or "?".
int16_t wfd_has_wildcard(const char *text);

// The alert for a name that cannot be used.
void wfd_illegal_name(const char *name);
// The fatal error for a wrong argument to a file dialog, with the line.
void wfd_bad_argument(int line) __attribute__((noreturn));

#endif
