// The lexer of resource sources: words, numbers, strings, characters and
// braces, each with its line; "//" starts a comment to the end of the line.
#ifndef QARRC_RC_LEX_H
#define QARRC_RC_LEX_H

#include <string>

enum RcTokKind {
  TK_EOF,
  TK_WORD,    // keyword or key name: letters, digits and "_", not starting with a digit
  TK_NUMBER,  // decimal or 0x hexadecimal, at most 32 bits
  TK_STRING,  // "..." with its escapes resolved, in code page 850
  TK_CHAR,    // '.' : one code page 850 character; its byte is the number
  TK_LBRACE,
  TK_RBRACE,
};

struct RcToken {
  RcTokKind kind;
  int line;
  std::string text;     // the word, or the bytes of a string
  unsigned long value;  // number, or the byte of a character
};

struct RcLexer {
  const char *file;
  const std::string *src;
  size_t pos;
  int line;
  bool havePeek;
  RcToken peek;
};

void RcLexInit(RcLexer *lx, const char *file, const std::string *src);
// The next token; false after reporting a lexical error.
bool RcNext(RcLexer *lx, RcToken *tok);
// The next token without consuming it; false after reporting an error.
bool RcPeek(RcLexer *lx, RcToken *tok);

// Reports "file:line: message" on standard error.
void RcError(const char *file, int line, const char *fmt, ...)
    __attribute__((format(printf, 3, 4)));

// A short description of a token for error messages ("end of file", "'{'",
// "number 12", "word FOO", "a string").
std::string RcDescribe(const RcToken &tok);

#endif
