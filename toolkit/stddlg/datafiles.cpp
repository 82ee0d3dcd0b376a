// The program's files: opening a file by name as every name of the program
// resolves (drive, either separator, any case), and the data folders that
// hold the files coming with the program.
#include "platform/pmdos.h"
#include "toolkit/api.h"

FILE *qar_fopen(const char *name, const char *mode) {
  if (name == NULL || mode == NULL) {
    _QARERRNO = QERR_ARGUMENT;
    return NULL;
  }
  return PmOpenFile(name, mode);
}

int16_t get_data_dir(int16_t index, DIRECTORY *dir) {
  if (dir == NULL || index < 0) {
    _QARERRNO = QERR_ARGUMENT;
    return 0;
  }
  char path[CCHMAXPATH];
  USHORT rc = PmQueryDataDir((USHORT)index, path, sizeof path);
  if (rc != DOSERR_NONE) {
    _QARERRNO = rc == DOSERR_NO_MORE_FILES ? QERR_NOT_FOUND : QERR_DIRECTORY;
    return 0;
  }
  return str_to_dir(path, dir);
}
