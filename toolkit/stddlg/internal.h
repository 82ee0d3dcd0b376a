// The standard dialogs' internal interface: changing to a path as the
// dialogs and chg_dir do, and the parser of the command-line file.
#ifndef QAR_STDDLG_INTERNAL_H
#define QAR_STDDLG_INTERNAL_H

#include "toolkit/api.h"

// Changes to path: a leading drive letter and colon select that drive
// (QERR_RANGE when there is none), a trailing separator is cut off the
// caller's string when more than one character remains, and the rest must
// be a directory that can be entered (QERR_DIRECTORY otherwise).  An empty
// rest succeeds.  1 changed, 0 failed.
int16_t qar_change_to_path(char *path);

// Results of qar_parse_cmdline_file.
enum {
  CMDFILE_NONE = 0,      // no file named
  CMDFILE_OK = 1,        // *spec holds the file
  CMDFILE_TOO_LONG = 2,  // the name does not fit a file name
  CMDFILE_BAD_DIR = 3    // its directory cannot be entered or spelled
};
// Takes the first word of a command line apart into *spec.  The word ends
// at a blank, or is quoted ("my house.ard", with "" for a quote inside);
// it is host text, spelled through the DOS view (code page 850, escapes for
// characters it lacks).  Its directory part (up to the last slash or
// backslash) becomes an absolute directory, its file part in upper case
// the name, the part after the file part's first "." (at most three
// characters) the type.  Changes nothing else.
int16_t qar_parse_cmdline_file(const char *cmdline, FILE_SPEC *spec);

// The start-up hands the command line over here (once); its first word
// becomes the file count_files and next_file report.
extern "C" void cmdline_file(const char *cmdline);
// Tells the user why the command line's name names no file ("File name is
// too long.", "Can't change directory."), once; the start-up calls it once
// the program's initialisation has made its first window.
void qar_cmdline_report(void);

// Longest file name the command-line name part may have.
enum { CMDFILE_MAX_NAME = 62 };

// Longest wildcard pattern qar_name_matches takes apart.
enum { CMDFILE_PATTERN_MAX = 260 };
// 1 when name matches the wildcard pattern ("*" any run, "?" one character,
// case-insensitive; a trailing ".*" also matches names without a dot).  A
// NULL pattern matches everything.
int16_t qar_name_matches(const char *pattern, const char *name);

#endif
