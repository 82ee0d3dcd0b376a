// Bookkeeping of compiled resources and the shared token helpers.
#include "tools/qarrc/rc_unit.h"

#include "platform/pmres.h"

// Collects the compiled resources and gives the statement parsers their 16-bit writers and token
// checks. Resources stay in source order in a vector, while a map from type and id to the index
// finds duplicates. The expect helpers report their own errors and consume the token even when it
// is the wrong one, so a caller only has to return false.
void RcPut16(std::string *out, unsigned v) {
  out->push_back((char)(v & 0xFF));
  out->push_back((char)((v >> 8) & 0xFF));
}

void RcPatch16(std::string *out, size_t at, unsigned v) {
  (*out)[at] = (char)(v & 0xFF);
  (*out)[at + 1] = (char)((v >> 8) & 0xFF);
}

const char *RcTypeName(unsigned type) {
  switch (type) {
  case RT_STRING: return "STRING";
  case RT_MENU: return "MENU";
  case RT_ACCELTABLE: return "ACCELTABLE";
  case RT_POINTER: return "POINTER";
  case RT_ICON: return "ICON";
  case RT_BITMAP: return "BITMAP";
  case RT_DIALOG: return "DIALOG";
  }
  return "?";
}

bool RcAddResource(RcUnit *unit, unsigned type, unsigned id, std::string bytes, const char *file,
                   int line) {
  // The id fills the low 16 bits, so it must not exceed 0xFFFF or it would run into the type. Type
  // 3 with id 9001 gives 0x32329.
  unsigned key = type << 16 | id;
  auto found = unit->byKey.find(key);
  if (found != unit->byKey.end()) {
    const RcResource &r = unit->resources[found->second];
    RcError(file, line, "%s %u is already defined at %s:%d", RcTypeName(type), id, r.file.c_str(),
            r.line);
    return false;
  }
  // The size before push_back is the index the new resource will get, so this line has to come
  // first.
  unit->byKey[key] = unit->resources.size();
  unit->resources.push_back(RcResource{type, id, std::move(bytes), file, line});
  return true;
}

bool RcExpectNumber(RcLexer *lx, unsigned long min, unsigned long max, const char *what,
                    unsigned long *value, int *line) {
  RcToken tok;
  if (!RcNext(lx, &tok)) return false;
  if (tok.kind != TK_NUMBER) {
    RcError(lx->file, tok.line, "%s expected, found %s", what, RcDescribe(tok).c_str());
    return false;
  }
  if (tok.value < min || tok.value > max) {
    RcError(lx->file, tok.line, "%s %lu out of range %lu..%lu", what, tok.value, min, max);
    return false;
  }
  *value = tok.value;
  if (line) *line = tok.line;
  return true;
}

bool RcExpect(RcLexer *lx, RcTokKind kind, const char *what, RcToken *tok) {
  if (!RcNext(lx, tok)) return false;
  if (tok->kind != kind) {
    RcError(lx->file, tok->line, "%s expected, found %s", what, RcDescribe(*tok).c_str());
    return false;
  }
  return true;
}
