// Host names and their DOS view: code page 850 with escapes, case folding,
// wildcards.
#include "platform/dos/dos_names.h"

#include <QChar>

#include "platform/internal/cp850.h"
#include "platform/pmdos.h"

namespace {

// The code page 850 characters all lie below U+2600, so one table answers
// the reverse lookup without a search per character.
constexpr char32_t kReverseLimit = 0x2600;

struct Cp850Tables {
  char32_t toUnicode[256];
  short fromUnicode[kReverseLimit];  // byte, or -1
  Cp850Tables() {
    char bytes[256];
    for (int i = 0; i < 256; ++i) bytes[i] = char(i);
    QString text = PmFromCp850(bytes, 256);
    for (int i = 0; i < 256; ++i) toUnicode[i] = text.at(i).unicode();
    for (char32_t c = 0; c < kReverseLimit; ++c) fromUnicode[c] = (short)PmCp850Char(c);
  }
};

const Cp850Tables &Tables() {
  static const Cp850Tables tables;
  return tables;
}

// Decodes one UTF-8 character at s[i]; answers its length, or 0 when the
// bytes there are not a valid, shortest-form character.
size_t DecodeUtf8(const unsigned char *s, size_t len, size_t i, char32_t &out) {
  unsigned char b = s[i];
  if (b < 0x80) {
    out = b;
    return 1;
  }
  size_t n;
  char32_t c, min;
  if ((b & 0xE0) == 0xC0) {
    n = 2, c = b & 0x1F, min = 0x80;
  } else if ((b & 0xF0) == 0xE0) {
    n = 3, c = b & 0x0F, min = 0x800;
  } else if ((b & 0xF8) == 0xF0) {
    n = 4, c = b & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + n > len) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((s[i + k] & 0xC0) != 0x80) return 0;
    c = (c << 6) | (s[i + k] & 0x3F);
  }
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  out = c;
  return n;
}

void AppendUtf8(std::string &out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

void AppendEscape(std::string &out, char32_t value) {
  static const char kHex[] = "0123456789ABCDEF";
  char digits[8];
  int n = 0;
  do {
    digits[n++] = kHex[value & 0xF];
    value >>= 4;
  } while (value && n < 8);
  out += "&#x";
  while (n > 0) out += digits[--n];
  out += ';';
}

bool StartsEscape(const unsigned char *s, size_t len, size_t i) {
  return i + 2 < len && s[i] == '&' && s[i + 1] == '#' && (s[i + 2] == 'x' || s[i + 2] == 'X');
}

int HexValue(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Parses "&#xHEX;" at s[i] (1 to 6 digits); answers its length or 0.
size_t ParseEscape(const unsigned char *s, size_t len, size_t i, char32_t &value) {
  if (!StartsEscape(s, len, i)) return 0;
  size_t k = i + 3;
  char32_t v = 0;
  int digits = 0;
  while (k < len && HexValue(s[k]) >= 0 && digits < 7) {
    v = (v << 4) | (char32_t)HexValue(s[k]);
    ++k, ++digits;
  }
  if (digits == 0 || digits > 6 || k >= len || s[k] != ';') return 0;
  value = v;
  return k + 1 - i;
}

bool NeedsEscape(char32_t c) { return c < 0x20 || c == 0x7F || c == '\\' || c == ':'; }

}  // namespace

void PmHostNameToDos(const char *host, size_t len, std::string &dos) {
  const Cp850Tables &t = Tables();
  const unsigned char *s = reinterpret_cast<const unsigned char *>(host);
  dos.clear();
  for (size_t i = 0; i < len;) {
    char32_t c;
    size_t n = DecodeUtf8(s, len, i, c);
    if (n == 0) {
      AppendEscape(dos, 0xDC00 + s[i]);
      ++i;
      continue;
    }
    if (StartsEscape(s, len, i) || NeedsEscape(c)) {
      AppendEscape(dos, c);
    } else {
      int b = c < kReverseLimit ? t.fromUnicode[c] : -1;
      if (b > 0)
        dos += char(b);
      else
        AppendEscape(dos, c);
    }
    i += n;
  }
}

USHORT PmDosNameToHost(const char *dos, size_t len, std::string &host) {
  const Cp850Tables &t = Tables();
  const unsigned char *s = reinterpret_cast<const unsigned char *>(dos);
  host.clear();
  for (size_t i = 0; i < len;) {
    char32_t v;
    size_t n = ParseEscape(s, len, i, v);
    if (n == 0) {
      if (s[i] == 0) return DOSERR_INVALID_NAME;
      AppendUtf8(host, t.toUnicode[s[i]]);
      ++i;
      continue;
    }
    if (v == 0 || v == '/' || v > 0x10FFFF) return DOSERR_INVALID_NAME;
    if (v >= 0xDC80 && v <= 0xDCFF)
      host += char(v - 0xDC00);  // a raw host byte
    else if (v >= 0xD800 && v <= 0xDFFF)
      return DOSERR_INVALID_NAME;
    else
      AppendUtf8(host, v);
    i += n;
  }
  return host.empty() ? DOSERR_INVALID_NAME : DOSERR_NONE;
}

void PmFoldHostName(const char *host, size_t len, std::u32string &folded) {
  const unsigned char *s = reinterpret_cast<const unsigned char *>(host);
  folded.clear();
  for (size_t i = 0; i < len;) {
    char32_t c;
    size_t n = DecodeUtf8(s, len, i, c);
    if (n == 0) {
      folded += char32_t(0xDC00 + s[i]);
      ++i;
      continue;
    }
    folded += QChar::toCaseFolded(c);
    i += n;
  }
}

namespace {
bool Glob(const char32_t *p, size_t plen, const char32_t *n, size_t nlen) {
  size_t pi = 0, ni = 0;
  size_t starP = SIZE_MAX, starN = 0;
  while (ni < nlen) {
    if (pi < plen && (p[pi] == U'?' || p[pi] == n[ni])) {
      ++pi, ++ni;
    } else if (pi < plen && p[pi] == U'*') {
      starP = pi++;
      starN = ni;
    } else if (starP != SIZE_MAX) {
      pi = starP + 1;
      ni = ++starN;
    } else {
      return false;
    }
  }
  while (pi < plen && p[pi] == U'*') ++pi;
  return pi == plen;
}
}  // namespace

bool PmWildMatch(const std::u32string &pattern, const std::u32string &name) {
  if (Glob(pattern.data(), pattern.size(), name.data(), name.size())) return true;
  size_t n = pattern.size();
  if (n >= 2 && pattern[n - 2] == U'.' && pattern[n - 1] == U'*' &&
      name.find(U'.') == std::u32string::npos)
    return Glob(pattern.data(), n - 2, name.data(), name.size());
  return false;
}
