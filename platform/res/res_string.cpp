// String resources: WinLoadString.
#include "platform/pmres.h"
#include "platform/pmwin.h"
#include "platform/res/res_error.h"
#include "platform/res/res_format.h"
#include "platform/res/res_read.h"

#include <cstring>

// Copies a string resource, stored as a 16-bit length and exactly that many bytes, into the
// caller's buffer, cut to fit and NUL-terminated. A result of 0 means failure or an empty string.
extern "C" SHORT WinLoadString(HAB hab, HMODULE mod, USHORT id, SHORT cchMax, char *buf) {
  if (!buf || cchMax < 1) {
    PmResFailIn(__func__, PMERR_INVALID_PARAMETER, "no buffer");
    return 0;
  }
  buf[0] = '\0';
  const BYTE *data;
  ULONG size;
  if (!DosGetResource(mod, RT_STRING, id, &data, &size)) return 0;
  PmResReader r = PmResReaderOf(data, size);
  USHORT len = PmResU16(&r);
  const BYTE *text = PmResBytes(&r, len);
  if (!r.ok || r.left != 0 || len > PMRES_STRING_MAX || std::memchr(text, 0, len)) {
    PmResFailIn(__func__, PMERR_RESOURCE_MALFORMED, "malformed string resource");
    return 0;
  }
  // One byte is kept for the NUL: with cchMax 5, a 9-byte text gives n = 4.
  USHORT n = len < (USHORT)(cchMax - 1) ? len : (USHORT)(cchMax - 1);
  std::memcpy(buf, text, n);
  buf[n] = '\0';
  return (SHORT)n;
}
