// Fuzz target of the command-line file: the first word of a command line,
// host text, quoted or not, taken apart into a FILE_SPEC through the DOS
// view.  A name it accepts must fit the record's fields, and parsing must
// leave the current directory as it was.
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/pmdos.h"
#include "toolkit/api.h"
#include "toolkit/stddlg/internal.h"

namespace {
bool terminated(const char *field, size_t size) { return memchr(field, 0, size) != nullptr; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size > 8192) return 0;
  std::string line(reinterpret_cast<const char *>(data), size);
  line = line.c_str();  // the command line ends at its first NUL
  char before[CCHMAXPATH] = "", after[CCHMAXPATH] = "";
  DosQCurPath(before, sizeof before);
  FILE_SPEC spec;
  memset(&spec, 0x5A, sizeof spec);
  int16_t rc = qar_parse_cmdline_file(line.c_str(), &spec);
  DosQCurPath(after, sizeof after);
  if (strcmp(before, after) != 0) __builtin_trap();
  if (rc == CMDFILE_OK) {
    if (!terminated(spec.dir.path, sizeof spec.dir.path) ||
        !terminated(spec.type, sizeof spec.type) || !terminated(spec.name, sizeof spec.name))
      __builtin_trap();
    if (spec.name[0] == 0 || strlen(spec.type) > 3) __builtin_trap();
  } else if (rc != CMDFILE_NONE && rc != CMDFILE_TOO_LONG && rc != CMDFILE_BAD_DIR) {
    __builtin_trap();
  }
  return 0;
}
