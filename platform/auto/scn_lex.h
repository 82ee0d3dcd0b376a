// Splits one scenario line into words and quoted strings.
#ifndef PM_AUTO_SCN_LEX_H
#define PM_AUTO_SCN_LEX_H

#include <stddef.h>

#include <string>
#include <vector>

struct ScnToken {
  bool quoted;       // written as "..."
  std::string text;  // escapes already resolved
};

// Splits line (without its end-of-line) into tokens.  A "#" that begins a
// word and is followed by a blank or the end of the line starts a comment;
// so does one that is the first thing on the line.  Strings are "..." with
// the escapes \\ \" \n \t and \r.  On failure returns false and sets
// *expected and *found for the message.
bool ScnLexLine(const char *line, size_t len, std::vector<ScnToken> *tokens, std::string *expected,
                std::string *found);

#endif
