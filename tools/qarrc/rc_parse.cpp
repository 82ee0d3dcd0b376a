// The statements of a resource source, dispatched by their keyword.
#include "tools/qarrc/rc_unit.h"

#include <cstring>

namespace {
// Reads a source statement by statement: the first token picks a parser from the table, and that
// parser carries on with the same lexer and records its result in the unit. The first failure ends
// the file, leaving the resources of earlier statements in the unit.
struct RcStatement {
  const char *keyword;
  RcStatementFn parse;  // NULL: reserved keyword, not supported yet
};

const RcStatement kStatements[] = {
    {"STRING", RcParseString}, {"MENU", RcParseMenu},  {"ACCELTABLE", RcParseAccel},
    {"POINTER", RcParseImage}, {"ICON", RcParseImage}, {"BITMAP", RcParseImage},
    {"DIALOG", RcParseDialog},
};
}  // namespace

bool RcParseFile(const char *file, const std::string &src, RcUnit *unit) {
  RcLexer lx;
  RcLexInit(&lx, file, &src);
  for (;;) {
    RcToken tok;
    if (!RcNext(&lx, &tok)) return false;
    if (tok.kind == TK_EOF) return true;
    const RcStatement *st = nullptr;
    // Only words are looked up, so a quoted "MENU" is not taken for the keyword although its text
    // matches.
    if (tok.kind == TK_WORD)
      for (const RcStatement &s : kStatements)
        if (tok.text == s.keyword) st = &s;
    if (!st) {
      RcError(file, tok.line,
              "statement expected (STRING, MENU, ACCELTABLE, POINTER, ICON, "
              "BITMAP, DIALOG), found %s",
              RcDescribe(tok).c_str());
      return false;
    }
    if (!st->parse) {
      RcError(file, tok.line, "%s resources are not supported yet", st->keyword);
      return false;
    }
    if (!st->parse(&lx, tok, unit)) return false;
  }
}
