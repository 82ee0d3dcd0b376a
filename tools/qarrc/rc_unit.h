// The resources compiled so far, the byte writer for their layouts, and the
// token helpers every statement parser uses.
#ifndef QARRC_RC_UNIT_H
#define QARRC_RC_UNIT_H

#include "tools/qarrc/rc_lex.h"

#include <map>
#include <string>
#include <vector>

struct RcResource {
  unsigned type;  // RT_ of pmres.h
  unsigned id;
  std::string bytes;
  std::string file;
  int line;  // where the statement starts
};

struct RcUnit {
  std::vector<RcResource> resources;  // in the order of the sources
  std::map<unsigned, size_t> byKey;   // type << 16 | id -> index in resources
};

// Appends a little-endian 16-bit value.
void RcPut16(std::string *out, unsigned v);
// Overwrites the 16-bit value at offset at.
void RcPatch16(std::string *out, size_t at, unsigned v);

// Adds a resource; false (reported at file:line) when type and id are taken.
bool RcAddResource(RcUnit *unit, unsigned type, unsigned id, std::string bytes, const char *file,
                   int line);
// The statement keyword of a resource type ("MENU").
const char *RcTypeName(unsigned type);

// The next token must be a number in [min, max]; what names it in errors.
bool RcExpectNumber(RcLexer *lx, unsigned long min, unsigned long max, const char *what,
                    unsigned long *value, int *line = nullptr);
// The next token must be of kind (a string, '{', '}').
bool RcExpect(RcLexer *lx, RcTokKind kind, const char *what, RcToken *tok);

// A statement parser: keyword is the statement's first token, already read.
typedef bool (*RcStatementFn)(RcLexer *lx, const RcToken &keyword, RcUnit *unit);
bool RcParseString(RcLexer *lx, const RcToken &keyword, RcUnit *unit);
bool RcParseMenu(RcLexer *lx, const RcToken &keyword, RcUnit *unit);
bool RcParseAccel(RcLexer *lx, const RcToken &keyword, RcUnit *unit);
bool RcParseImage(RcLexer *lx, const RcToken &keyword, RcUnit *unit);
bool RcParseDialog(RcLexer *lx, const RcToken &keyword, RcUnit *unit);

// Reads one source file into unit; false after reporting the first error.
bool RcParseFile(const char *file, const std::string &src, RcUnit *unit);
// Writes the C++ file that holds and registers the resources.
bool RcWriteCpp(const RcUnit &unit, const std::vector<std::string> &sources, const char *outPath);

#endif
