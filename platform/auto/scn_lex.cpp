// Splits one scenario line into words and quoted strings.
#include "platform/auto/scn_lex.h"

namespace {

bool Blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool ScnLexLine(const char *line, size_t len, std::vector<ScnToken> *tokens, std::string *expected,
                std::string *found) {
  tokens->clear();
  size_t i = 0;
  bool first = true;
  while (i < len) {
    if (Blank(line[i])) {
      i++;
      continue;
    }
    // A # later in the line that runs into other characters is an ordinary word, which lets a
    // colour such as #FF8000 be an argument. Tokens gathered before the comment are kept.
    if (line[i] == '#' && (first || i + 1 == len || Blank(line[i + 1]))) return true;
    first = false;
    ScnToken tok;
    if (line[i] == '"') {
      tok.quoted = true;
      i++;
      bool closed = false;
      while (i < len) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c != '\\') {
          tok.text += c;
          continue;
        }
        // A backslash as the last character leaves the string open, so it is reported as a missing
        // closing quote.
        if (i == len) break;
        char e = line[i++];
        switch (e) {
        case '\\': tok.text += '\\'; break;
        case '"': tok.text += '"'; break;
        case 'n': tok.text += '\n'; break;
        case 't': tok.text += '\t'; break;
        case 'r': tok.text += '\r'; break;
        default:
          *expected = "an escape \\\\, \\\", \\n, \\t or \\r";
          *found = std::string("'\\") + e + "'";
          return false;
        }
      }
      if (!closed) {
        *expected = "a closing '\"'";
        *found = "the end of the line";
        return false;
      }
      if (i < len && !Blank(line[i])) {
        *expected = "a blank after the closing '\"'";
        *found = std::string("'") + line[i] + "'";
        return false;
      }
    } else {
      tok.quoted = false;
      while (i < len && !Blank(line[i])) {
        // A quote inside a word is refused, so ab"c" is an error and not two tokens; a backslash
        // in a bare word is an ordinary character.
        if (line[i] == '"') {
          *expected = "a blank before '\"'";
          *found = "'" + tok.text + "\"'";
          return false;
        }
        tok.text += line[i++];
      }
    }
    // An empty string "" is pushed too, as a quoted token with empty text, so callers can tell it
    // from a missing argument.
    tokens->push_back(std::move(tok));
  }
  return true;
}
