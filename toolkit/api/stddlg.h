/* Part of toolkit/api.h: stddlg -- directories, the file named on the
 * command line, file listing, the file dialogs, and the alerts. */
#ifndef QAR_API_STDDLG_H
#define QAR_API_STDDLG_H

#include <stdio.h>

#include "toolkit/api/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Directories -----------------------------------------------------------
 * A DIRECTORY holds an absolute path as the system spells the current
 * directory ("C:\\HOME\\ANN", a root "C:\\"); "" stands for the current
 * directory.  Failures answer 0 and leave QERR_RANGE (bad drive) or
 * QERR_DIRECTORY (cannot be entered) in _QARERRNO. */

/* The current drive and directory into *dir; 0 when it cannot be read. */
int16_t get_dir(DIRECTORY *dir);
/* Changes to *dir (an empty one succeeds without change).  A trailing
 * backslash is cut off the caller's record when more than one character
 * remains after the drive. */
int16_t chg_dir(DIRECTORY *dir);
/* Remembers the current directory; a second call replaces the first. */
void save_dir(void);
/* Changes back to the remembered directory and forgets it; alerts when the
 * change fails.  Without save_dir: internal error 36003. */
void restore_dir(void);
/* Records the current directory as the start-up directory. */
void startup_dir(void);
/* The start-up directory recorded by startup_dir (an absolute path, which
 * may be longer than a DIRECTORY holds), or NULL before it. */
const char *get_startup_dir(void);
/* The absolute directory a path names (the current directory is kept). */
int16_t str_to_dir(const char *path, DIRECTORY *dir);
/* The absolute text of *dir into buf when shorter than size. */
int16_t dir_to_str(const DIRECTORY *dir, char *buf, int16_t size);

/* ---- Files of the program -----------------------------------------------------
 * qar_fopen opens the file name as every name of the program resolves (a
 * drive letter, either separator, the host's file whatever the case of the
 * name) with the mode of fopen; NULL when it cannot.
 *
 * get_data_dir gives the program's data folder number index (0 first):
 * the folders that hold the files coming with the program, searched after
 * the current directory.  They are the setting QAR_DATA_DIR alone when it
 * is set, else the program's own folder and then the installed data
 * folder.  0 when there is no such folder, it does not exist, or it is
 * deeper than a DIRECTORY holds.
 *
 * qar_fcreate opens, for writing in binary, a new file that is to replace
 * the file name (resolved the same way; for a symbolic link its target)
 * as a whole: the old file stays as it was until qar_fcommit has flushed
 * the new one to the disk and put it in the old one's place with the old
 * one's permissions.  qar_fabandon throws the new file away instead.  Both
 * close the FILE.  NULL, 0: failure, with errno telling why; a file that
 * exists but may not be written (also one whose mode lets nobody write it)
 * is refused with QERR_RANGE in _QARERRNO, a missing directory with
 * QERR_DIRECTORY. */
FILE *qar_fopen(const char *name, const char *mode);
int16_t get_data_dir(int16_t index, DIRECTORY *dir);
FILE *qar_fcreate(const char *name);
int16_t qar_fcommit(FILE *f);
void qar_fabandon(FILE *f);

/* ---- Listing the current directory ------------------------------------------
 * list_files answers a new SLIST of the names in the current directory,
 * steered by the three settings below; the caller disposes of it.  type is
 * an extension of at most 4 characters ("" any), or LIST_DIRS_ONLY;
 * pattern (may be NULL) is a further wildcard the names must match; dirs
 * non-zero lists directories too.  Each element's value holds the first
 * four characters of the name's extension. */
extern const char LIST_DIRS_ONLY[5];
SLIST list_files(const char *type, const char *pattern, int16_t dirs);
extern const char *_NPD_LIST_FILES_PAT;  /* files must match it ("*.*" by default) */
extern int16_t _NPD_LIST_FILES_BRACKETS; /* directories as "[NAME]" after the files */
extern int16_t _NPD_LIST_FILES_DRIVES;   /* drives as "[-C-]" at the end */

/* ---- The file named on the command line ------------------------------------
 * The toolkit's start-up hands over the command line; its first word
 * becomes at most one FILE_SPEC.  count_files answers that count and
 * sets *print to 0; next_file answers that FILE_SPEC once, then NULL. */
int16_t count_files(int16_t *print, int16_t *count);
FILE_SPEC *next_file(void);
void finished_file(void);
/* File types are not recorded by this system. */
void set_file_type(FILE_SPEC *spec, const char *type);

/* A starting directory for new documents: empty, the current directory. */
extern DIRECTORY _DEFAULT_DIR;

/* ---- File dialogs --------------------------------------------------------------
 * Both are modal and change the current directory as the user moves about
 * (callers that care use save_dir and restore_dir).  Results: 0 the name
 * was refused (after an alert), 1 cancelled, 2 chosen.
 *
 * open_file_dlg starts in spec->dir ("" or a directory that does not exist:
 * the current one) and lists the files of spec->type (at most 3 letters;
 * "" every file), then the parent and the sub-directories in brackets,
 * then the drives.  A click on a line puts it into the entry field; Open
 * or a double click goes to a directory, drive or typed pattern, or
 * chooses the file: spec->dir becomes its directory, spec->name its bare
 * name and spec->type its extension.  -1 (after an alert) when the dialog
 * cannot be shown.  prompt may be NULL.
 *
 * save_file_dlg starts in spec->dir and suggests spec->name; the typed
 * name is made upper case and gets "." and spec->type when it has no
 * extension; replacing an existing file is asked first.  On 2, spec->dir
 * is the directory to save in and spec->name the bare name.  A name whose
 * directory cannot be entered, or a name or directory that does not fit
 * the FILE_SPEC, is refused with "Illegal file name". */
int16_t open_file_dlg(FILE_SPEC *spec, const char *prompt);
int16_t save_file_dlg(FILE_SPEC *spec, const char *prompt);
int16_t _CB_OPN(int16_t item_id, DLG_EVENT *dlg_ev);
int16_t _CB_QAR_SAVE(int16_t item_id, DLG_EVENT *dlg_ev);

#ifdef __cplusplus
}
#endif

/* ---- Alerts --------------------------------------------------------------------
 * error shows the formatted message with an OK button and answers 1; while
 * another toolkit dialog runs it shows a system-modal message box instead,
 * captioned with the application's name.  It has C++ linkage so that the
 * library never stands in for the C library's own function of that name. */
int16_t error(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

#ifdef __cplusplus
extern "C" {
#endif

/* A question with up to three answers (b3 may be NULL): 0 for b1 (the
 * default, top), 1 for b2 (bottom), 2 for b3 (middle; also Esc and close).
 * Each text gets a "~" before its first letter unless it has one or an "&"
 * already, or is "OK" on the top button or "Cancel" on the middle one. */
int16_t ask(const char *b1, const char *b2, const char *b3, const char *fmt, ...)
    __attribute__((format(printf, 4, 5)));
/* The formatted message with an OK button; answers 1. */
int16_t note(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
/* Asks for one line of text, buf holding the default answer.  OK: at most
 * size - 1 characters into buf, answers buf; Cancel: NULL. */
char *get_str_response(const char *prompt, char *buf, int16_t size);
/* The about box (template about_box_rid); its Help button calls help().
 * Non-zero when shown; otherwise "Can't show about box." through msg. */
int16_t about_box(void);
/* String id of the program's string tables, at most size - 1 characters;
 * NULL (QERR_RESOURCE) when there is no such string. */
char *get_res_str(int16_t id, char *buf, int16_t size);
/* New list of the strings first..last (either order; listed in increasing
 * order); NULL when one is missing or out of memory. */
SLIST list_res_str(int16_t first, int16_t last);

/* The dialog handlers of the alerts, the prompt and the about box. */
int16_t _CB_QAR_ALERT(int16_t item_id, DLG_EVENT *dlg_ev);
int16_t _CB_QAR_RESPONSE(int16_t item_id, DLG_EVENT *dlg_ev);
int16_t _CB_QAR_ABOUT(int16_t item_id, DLG_EVENT *dlg_ev);

#ifdef __cplusplus
}
#endif

#endif
