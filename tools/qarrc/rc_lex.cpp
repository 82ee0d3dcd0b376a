// The lexer of resource sources.
#include "tools/qarrc/rc_lex.h"

#include "tools/qarrc/rc_text.h"

#include <cstdarg>
#include <cstdio>

// Adds the position and the line end itself, so fmt carries neither.
void RcError(const char *file, int line, const char *fmt, ...) {
  std::fprintf(stderr, "%s:%d: ", file, line);
  va_list ap;
  va_start(ap, fmt);
  std::vfprintf(stderr, fmt, ap);
  va_end(ap);
  std::fputc('\n', stderr);
}

// The lexer keeps the two pointers and copies nothing, so file and *src must outlive it and the
// text must not change meanwhile.
void RcLexInit(RcLexer *lx, const char *file, const std::string *src) {
  lx->file = file;
  lx->src = src;
  lx->pos = 0;
  lx->line = 1;
  lx->havePeek = false;
  // A byte-order mark is not part of the text.
  if (src->compare(0, 3, "\xEF\xBB\xBF") == 0) lx->pos = 3;
}

namespace {
bool IsWordStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsWordChar(char c) { return IsWordStart(c) || (c >= '0' && c <= '9'); }

// Skips blanks, line ends and comments, counting lines.
void SkipSpace(RcLexer *lx) {
  const std::string &s = *lx->src;
  while (lx->pos < s.size()) {
    char c = s[lx->pos];
    // The comment branch below stops in front of the line end, so that it is counted here.
    if (c == '\n') {
      ++lx->line;
      ++lx->pos;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      ++lx->pos;
    } else if (c == '/' && lx->pos + 1 < s.size() && s[lx->pos + 1] == '/') {
      while (lx->pos < s.size() && s[lx->pos] != '\n') ++lx->pos;
    } else {
      break;
    }
  }
}

bool LexNumber(RcLexer *lx, RcToken *tok) {
  const std::string &s = *lx->src;
  // A leading zero alone does not change the base: 010 is ten.
  int base = 10;
  if (s[lx->pos] == '0' && lx->pos + 1 < s.size() &&
      (s[lx->pos + 1] == 'x' || s[lx->pos + 1] == 'X')) {
    base = 16;
    lx->pos += 2;
  }
  // Before each step v is at most 0xFFFFFFFF, so multiplying by 16 and adding a digit cannot
  // overflow 64 bits, and the check after it is reliable.
  unsigned long long v = 0;
  size_t digits = 0;
  while (lx->pos < s.size()) {
    char c = s[lx->pos];
    int d = (c >= '0' && c <= '9')                 ? c - '0'
            : (base == 16 && c >= 'a' && c <= 'f') ? c - 'a' + 10
            : (base == 16 && c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                   : -1;
    if (d < 0) break;
    v = v * base + d;
    if (v > 0xFFFFFFFFull) {
      RcError(lx->file, lx->line, "number too large");
      return false;
    }
    ++digits;
    ++lx->pos;
  }
  // Refuses "0x" without digits, and also "12ab", which would otherwise split into a number and a
  // word.
  if (!digits || (lx->pos < s.size() && IsWordChar(s[lx->pos]))) {
    RcError(lx->file, lx->line, "malformed number");
    return false;
  }
  tok->kind = TK_NUMBER;
  tok->value = (unsigned long)v;
  return true;
}

bool LexLiteral(RcLexer *lx, RcToken *tok, char quote) {
  std::string err;
  // Steps over the opening quote; RcDecodeLiteral then moves the position on from there.
  ++lx->pos;
  if (!RcDecodeLiteral(*lx->src, &lx->pos, quote, &tok->text, &err)) {
    RcError(lx->file, lx->line, "%s", err.c_str());
    return false;
  }
  if (quote == '"') {
    tok->kind = TK_STRING;
    return true;
  }
  // The size is taken after decoding, so what counts is the resulting bytes, not the characters
  // written in the source.
  if (tok->text.size() != 1) {
    RcError(lx->file, lx->line, "a character literal holds exactly one character");
    return false;
  }
  tok->kind = TK_CHAR;
  // The cast keeps bytes from 0x80 up in the range 128 to 255 where char is signed.
  tok->value = (unsigned char)tok->text[0];
  return true;
}

bool Lex(RcLexer *lx, RcToken *tok) {
  SkipSpace(lx);
  const std::string &s = *lx->src;
  // Taken after the blanks are skipped, so it is the line on which the token itself starts.
  tok->line = lx->line;
  // Callers pass the same token again and again, so what the last one left must be cleared.
  tok->text.clear();
  tok->value = 0;
  if (lx->pos >= s.size()) {
    // The end of a file that ends its last line belongs to that line.
    if (!s.empty() && s.back() == '\n' && tok->line > 1) tok->line--;
    // The end of the file is a token, not a failure, and the position stays put, so asking again
    // gives it again. Parsers that loop until '}' must therefore refuse it themselves.
    tok->kind = TK_EOF;
    return true;
  }
  char c = s[lx->pos];
  if (c == '{' || c == '}') {
    tok->kind = c == '{' ? TK_LBRACE : TK_RBRACE;
    ++lx->pos;
    return true;
  }
  if (c >= '0' && c <= '9') return LexNumber(lx, tok);
  if (c == '"' || c == '\'') return LexLiteral(lx, tok, c);
  if (IsWordStart(c)) {
    size_t start = lx->pos;
    while (lx->pos < s.size() && IsWordChar(s[lx->pos])) ++lx->pos;
    tok->kind = TK_WORD;
    tok->text = s.substr(start, lx->pos - start);
    return true;
  }
  // Without the unsigned value, a byte such as 0xE9 could be negative and print as more than two
  // hex digits.
  unsigned char u = (unsigned char)c;
  if (u >= 0x21 && u < 0x7F)
    RcError(lx->file, lx->line, "unexpected character '%c'", c);
  else
    RcError(lx->file, lx->line, "unexpected byte 0x%02X", u);
  return false;
}
}  // namespace

// Hands out the peeked token first, if there is one. On false the error has already been printed,
// so callers just return.
bool RcNext(RcLexer *lx, RcToken *tok) {
  if (lx->havePeek) {
    lx->havePeek = false;
    *tok = lx->peek;
    return true;
  }
  return Lex(lx, tok);
}

// Looks one token ahead; repeated peeks give the same token until RcNext takes it. Afterwards
// lx->line may already be past the last token taken, so messages should use the line stored in the
// token.
bool RcPeek(RcLexer *lx, RcToken *tok) {
  if (!lx->havePeek) {
    if (!Lex(lx, &lx->peek)) return false;
    lx->havePeek = true;
  }
  *tok = lx->peek;
  return true;
}

// Words the token for the "found ..." part of a message. The contents of strings and characters
// are not repeated there.
std::string RcDescribe(const RcToken &tok) {
  switch (tok.kind) {
  case TK_EOF: return "end of file";
  case TK_WORD: return "'" + tok.text + "'";
  case TK_NUMBER: return "number " + std::to_string(tok.value);
  case TK_STRING: return "a string";
  case TK_CHAR: return "a character";
  case TK_LBRACE: return "'{'";
  case TK_RBRACE: return "'}'";
  }
  return "?";
}
