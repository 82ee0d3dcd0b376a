// Host names and their DOS view: one name component each way, case folding
// and wildcard matching.  Internal to platform/dos and its tests.
#ifndef PM_DOS_NAMES_H
#define PM_DOS_NAMES_H

#include <cstddef>
#include <string>

#include "platform/pmtypes.h"

// The DOS view of one host name component (bytes, normally UTF-8): each
// character code page 850 has becomes its byte; every other character, a
// byte that is not valid UTF-8, a control character, "\", ":" and an "&"
// that begins "&#x" become the escape "&#xHEX;" (a raw byte b as
// "&#xDCbb;"), so the view never holds a separator and turns back into the
// same host name.
void PmHostNameToDos(const char *host, size_t len, std::string &dos);

// The host bytes of one DOS name component (code page 850 with escapes;
// "&#X" and upper-case hex digits work too).  DOSERR_INVALID_NAME when an
// escape stands for NUL, "/" or a surrogate, when escapes spell "." or
// "..", or when the result is empty.
USHORT PmDosNameToHost(const char *dos, size_t len, std::string &host);

// The case-folded Unicode of a host name component; bytes that are not
// valid UTF-8 become U+DC80+byte, so every name has a distinct form.
void PmFoldHostName(const char *host, size_t len, std::u32string &folded);

// Wildcard match of folded texts: "*" any run, "?" one character.  A pattern
// ending in ".*" also matches names without a dot, as "*.*" matches all.
bool PmWildMatch(const std::u32string &pattern, const std::u32string &name);

#endif
