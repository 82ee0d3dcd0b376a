// Directories: the current directory in the DIRECTORY form, changing to a
// path, saving and restoring the current directory, the start-up directory
// and the conversions between paths and directory records.
#include <string.h>

#include "platform/pmdos.h"
#include "toolkit/core/internal.h"
#include "toolkit/stddlg/errors.h"
#include "toolkit/stddlg/internal.h"

DIRECTORY _DEFAULT_DIR;  // empty: the current directory

// The remembered directories are kept at full length: a current directory
// deeper than a DIRECTORY holds must not keep the program from starting or
// from coming back to it.
static char *saved_dir;    // save_dir's block, or NULL
static char *startup_blk;  // startup_dir's block, or NULL

static int16_t is_separator(char c) { return c == '\\' || c == '/'; }

// A DIRECTORY's text must end inside its 68 bytes.
static int16_t terminated(const DIRECTORY *dir) {
  return memchr(dir->path, '\0', sizeof dir->path) != NULL;
}

int16_t qar_change_to_path(char *path) {
  if (path == NULL) {
    _QARERRNO = QERR_ARGUMENT;
    return 0;
  }
  char *rest = path;
  if (((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) &&
      path[1] == ':') {
    char letter = path[0] >= 'a' ? (char)(path[0] - 'a' + 'A') : path[0];
    if (DosSelectDisk((USHORT)(letter - 'A' + PM_DRIVE_A)) != DOSERR_NONE) {
      _QARERRNO = QERR_RANGE;
      return 0;
    }
    rest = path + 2;
  }
  size_t len = strlen(rest);
  if (len > 1 && is_separator(rest[len - 1])) rest[len - 1] = '\0';
  if (rest[0] == '\0') return 1;
  if (DosChDir(rest) != DOSERR_NONE) {
    _QARERRNO = QERR_DIRECTORY;
    return 0;
  }
  return 1;
}

int16_t get_dir(DIRECTORY *dir) {
  if (dir == NULL) return 0;
  return DosQCurPath(dir->path, sizeof dir->path) == DOSERR_NONE;
}

int16_t chg_dir(DIRECTORY *dir) {
  if (dir == NULL || !terminated(dir)) {
    _QARERRNO = QERR_ARGUMENT;
    return 0;
  }
  if (dir->path[0] == '\0') return 1;
  return qar_change_to_path(dir->path);
}

// A block from the program's allocator holding the current directory;
// NULL when either step fails.
static char *current_dir_block(void) {
  char here[CCHMAXPATH];
  if (DosQCurPath(here, sizeof here) != DOSERR_NONE) return NULL;
  size_t len = strlen(here);
  char *blk = (char *)qmem_alloc(len + 1);
  if (blk == NULL) return NULL;
  memcpy(blk, here, len + 1);
  return blk;
}

void save_dir(void) {
  char *blk = current_dir_block();
  if (blk == NULL) qar_interr(ERR_STDDLG_SAVE_DIR);
  qmem_free(saved_dir);  // only one saved directory exists
  saved_dir = blk;
}

void restore_dir(void) {
  if (saved_dir == NULL) qar_interr(ERR_STDDLG_RESTORE_DIR);
  char *blk = saved_dir;
  saved_dir = NULL;
  if (!qar_change_to_path(blk)) error("Can't change to saved directory [%d]", _QARERRNO);
  qmem_free(blk);
}

void startup_dir(void) {
  char *blk = current_dir_block();
  if (blk == NULL) qar_interr(ERR_STDDLG_STARTUP_DIR);
  qmem_free(startup_blk);
  startup_blk = blk;
}

const char *get_startup_dir(void) { return startup_blk; }

// Goes to path, reads the current directory into *out and goes back; 1
// only when all three steps succeeded.
static int16_t visit(const char *path, DIRECTORY *out) {
  char here[CCHMAXPATH], copy[CCHMAXPATH];
  if (DosQCurPath(here, sizeof here) != DOSERR_NONE) return 0;
  size_t len = strlen(path);
  if (len >= sizeof copy) {
    _QARERRNO = QERR_RANGE;
    return 0;
  }
  memcpy(copy, path, len + 1);
  int16_t ok = qar_change_to_path(copy) && get_dir(out);
  int16_t back = qar_change_to_path(here);
  return ok && back;
}

int16_t str_to_dir(const char *path, DIRECTORY *dir) {
  if (path == NULL || dir == NULL) {
    _QARERRNO = QERR_ARGUMENT;
    return 0;
  }
  DIRECTORY found;
  if (!visit(path, &found)) return 0;
  *dir = found;
  return 1;
}

int16_t dir_to_str(const DIRECTORY *dir, char *buf, int16_t size) {
  if (dir == NULL || buf == NULL || size <= 0 || !terminated(dir)) {
    _QARERRNO = QERR_ARGUMENT;
    return 0;
  }
  DIRECTORY found;
  if (!visit(dir->path, &found)) return 0;
  size_t len = strlen(found.path);
  if (len >= (size_t)size) return 0;
  memcpy(buf, found.path, len + 1);
  return 1;
}
