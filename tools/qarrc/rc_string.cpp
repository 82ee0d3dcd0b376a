// STRING id "text"
#include "tools/qarrc/rc_unit.h"

#include "platform/pmres.h"
#include "platform/res/res_format.h"

// Compiles a string into its 16-bit length and its code page 850 bytes without a terminator, so
// "HLP" becomes 03 00 48 4C 50, after checking the id and the length against their limits.
bool RcParseString(RcLexer *lx, const RcToken &keyword, RcUnit *unit) {
  unsigned long id;
  if (!RcExpectNumber(lx, 0, 0xFFFF, "string id", &id)) return false;
  RcToken text;
  if (!RcExpect(lx, TK_STRING, "string text", &text)) return false;
  if (text.text.size() > PMRES_STRING_MAX) {
    RcError(lx->file, text.line, "string longer than %d characters", PMRES_STRING_MAX);
    return false;
  }
  std::string bytes;
  RcPut16(&bytes, (unsigned)text.text.size());
  bytes += text.text;
  return RcAddResource(unit, RT_STRING, (unsigned)id, std::move(bytes), lx->file, keyword.line);
}
