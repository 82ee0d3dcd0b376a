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
        if (line[i] == '"') {
          *expected = "a blank before '\"'";
          *found = "'" + tok.text + "\"'";
          return false;
        }
        tok.text += line[i++];
      }
    }
    tokens->push_back(std::move(tok));
  }
  return true;
}

bool ScnValidUtf8(const char *text, size_t len) {
  const unsigned char *s = (const unsigned char *)text;
  size_t i = 0;
  while (i < len) {
    unsigned c = s[i];
    size_t extra;
    unsigned min;
    if (c < 0x80) {
      i++;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1, min = 0x80, c &= 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, min = 0x800, c &= 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, min = 0x10000, c &= 0x07;
    } else {
      return false;
    }
    if (len - i <= extra) return false;
    for (size_t k = 1; k <= extra; k++) {
      if ((s[i + k] & 0xC0) != 0x80) return false;
      c = (c << 6) | (s[i + k] & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not text.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}
