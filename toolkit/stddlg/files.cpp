// Replacing a file of the program whole, so that a save that fails
// part-way leaves the previous file as it was.
#include <errno.h>

#include "platform/pmdos.h"
#include "toolkit/api.h"

FILE *qar_fcreate(const char *name) {
  if (name == NULL) {
    _QARERRNO = QERR_ARGUMENT;
    errno = EINVAL;
    return NULL;
  }
  FILE *f = NULL;
  switch (PmReplaceBegin(name, &f)) {
  case DOSERR_NONE: return f;
  case DOSERR_ACCESS_DENIED: _QARERRNO = QERR_RANGE; break;
  case DOSERR_PATH_NOT_FOUND:
  case DOSERR_INVALID_DRIVE: _QARERRNO = QERR_DIRECTORY; break;
  case DOSERR_NOT_ENOUGH_MEMORY: _QARERRNO = QERR_MEMORY; break;
  default: _QARERRNO = QERR_ARGUMENT; break;
  }
  return NULL;
}

int16_t qar_fcommit(FILE *f) {
  if (f == NULL) {
    _QARERRNO = QERR_ARGUMENT;
    return 0;
  }
  if (PmReplaceCommit(f) == DOSERR_NONE) return 1;
  _QARERRNO = QERR_RANGE;
  return 0;
}

void qar_fabandon(FILE *f) {
  if (f != NULL) PmReplaceAbandon(f);
}
