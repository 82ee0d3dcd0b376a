// Literal decoding: UTF-8 to code page 850, and the escapes \t \" \' \\ \xNN.
#include "tools/qarrc/rc_text.h"

#include "platform/internal/cp850.h"
#include "platform/internal/utf8.h"

#include <cstdio>

namespace {
// Turns a quoted literal into code page 850 bytes, one for each character or escape.
// RcDecodeLiteral hands what follows a backslash to DecodeEscape and passes other text through the
// UTF-8 decoder and the code page mapping. It advances a position of its own and stores it only on
// success, so after a fault *pos is unchanged, while *out may hold the part already decoded.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The escape after a backslash at src[*pos]; -1 with *err set on a fault.
int DecodeEscape(const std::string &src, size_t *pos, std::string *err) {
  // At the end of the source c becomes NUL, which falls through to the unknown escape and is shown
  // as "?".
  char c = *pos < src.size() ? src[*pos] : '\0';
  ++*pos;
  switch (c) {
  case 't': return '\t';
  case '"': return '"';
  case '\'': return '\'';
  case '\\': return '\\';
  case 'x': {
    int hi = *pos < src.size() ? HexDigit(src[*pos]) : -1;
    int lo = *pos + 1 < src.size() ? HexDigit(src[*pos + 1]) : -1;
    if (hi < 0 || lo < 0) {
      *err = "\\x needs two hexadecimal digits";
      return -1;
    }
    *pos += 2;
    // The value is used as a code page byte directly, without mapping: \x9C gives 9 * 16 + 12 =
    // 156.
    return hi * 16 + lo;
  }
  default:
    *err = std::string("unknown escape \\") + (c >= 0x20 && c < 0x7F ? std::string(1, c) : "?");
    return -1;
  }
}
}  // namespace

bool RcDecodeLiteral(const std::string &src, size_t *pos, char quote, std::string *out,
                     std::string *err) {
  out->clear();
  size_t p = *pos;
  for (;;) {
    if (p >= src.size() || src[p] == '\n') {
      *err = quote == '"' ? "unterminated string" : "unterminated character";
      return false;
    }
    unsigned char c = (unsigned char)src[p];
    // An escaped quote never gets here, because DecodeEscape has already stepped over it.
    if (c == (unsigned char)quote) break;
    int byte;
    if (c == '\\') {
      ++p;
      byte = DecodeEscape(src, &p, err);
      if (byte < 0) return false;
    } else if (c < 0x20 || c == 0x7F) {
      *err = "control character in text (write a tab as \\t)";
      return false;
    } else {
      char32_t cp;
      const size_t n =
          PmUtf8Decode(reinterpret_cast<const unsigned char *>(src.data()), src.size(), p, &cp);
      if (n == 0) {
        *err = "text is not valid UTF-8";
        return false;
      }
      p += n;
      byte = PmCp850Char(cp);
      if (byte < 0) {
        char buf[80];
        std::snprintf(buf, sizeof buf, "character U+%04lX is not in code page 850",
                      (unsigned long)cp);
        *err = buf;
        return false;
      }
    }
    // Checked after both branches, so \x00 is refused as well.
    if (byte == 0) {
      *err = "NUL character in text";
      return false;
    }
    out->push_back((char)byte);
  }
  *pos = p + 1;
  return true;
}
