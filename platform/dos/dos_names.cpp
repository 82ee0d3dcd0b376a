// Host names and their DOS view: code page 850 with escapes, case folding,
// wildcards.
#include "platform/dos/dos_names.h"

#include <QChar>

#include "platform/internal/cp850.h"
#include "platform/internal/utf8.h"
#include "platform/pmdos.h"

namespace {

// The code page 850 characters all lie below U+2600, so one table answers
// the reverse lookup without a search per character.
constexpr char32_t kReverseLimit = 0x2600;

struct Cp850Tables {
  char32_t toUnicode[256];
  short fromUnicode[kReverseLimit];  // byte, or -1
  // The 256 bytes are decoded in one call with an explicit length, because byte 0 is among them.
  // Reading text.at(i) relies on each byte giving one UTF-16 unit, so that index and byte value
  // stay in step.
  Cp850Tables() {
    char bytes[256];
    for (int i = 0; i < 256; ++i) bytes[i] = char(i);
    QString text = PmFromCp850(bytes, 256);
    for (int i = 0; i < 256; ++i) toUnicode[i] = text.at(i).unicode();
    for (char32_t c = 0; c < kReverseLimit; ++c) fromUnicode[c] = (short)PmCp850Char(c);
  }
};

// The tables are built once, on the first call, and stay read-only, so both conversion directions
// share them without a lock.
const Cp850Tables &Tables() {
  static const Cp850Tables tables;
  return tables;
}

void AppendEscape(std::string &out, char32_t value) {
  static const char kHex[] = "0123456789ABCDEF";
  char digits[8];
  int n = 0;
  // Digits come out lowest first and are reversed below: 0x3A collects "A", "3" and gives
  // "&#x3A;". The test stands at the end so that value 0 still yields one digit.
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
  // A seventh digit is read only so that the check below can reject it; v then holds at most 28
  // bits and cannot overflow.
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
    size_t n = PmUtf8Decode(s, len, i, &c);
    if (n == 0) {
      // Valid UTF-8 never encodes a surrogate, so this range cannot clash with a real character:
      // byte 0xE9 becomes "&#xDCE9;".
      AppendEscape(dos, 0xDC00 + s[i]);
      ++i;
      continue;
    }
    // A host name that literally holds "&#x41;" becomes "&#x26;#x41;", which decodes to the same
    // text and not to "A".
    if (StartsEscape(s, len, i) || NeedsEscape(c)) {
      AppendEscape(dos, c);
    } else {
      int b = c < kReverseLimit ? t.fromUnicode[c] : -1;
      // This turns away both -1, for no such character, and byte 0, which PmDosNameToHost refuses.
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
  bool escaped = false;
  for (size_t i = 0; i < len;) {
    char32_t v;
    size_t n = ParseEscape(s, len, i, v);
    // Anything that does not parse as a full escape is read as plain code page 850 bytes, a lone
    // "&" included.
    if (n == 0) {
      if (s[i] == 0) return DOSERR_INVALID_NAME;
      PmUtf8Append(&host, t.toUnicode[s[i]]);
      ++i;
      continue;
    }
    if (v == 0 || v == '/' || v > 0x10FFFF) return DOSERR_INVALID_NAME;
    escaped = true;
    // This must come before the general surrogate test, which covers the same values. Starting at
    // 0xDC80 keeps ASCII out, so "&#xDC2F;" cannot bring in a "/".
    if (v >= 0xDC80 && v <= 0xDCFF)
      host += char(v - 0xDC00);  // a raw host byte
    else if (v >= 0xD800 && v <= 0xDFFF)
      return DOSERR_INVALID_NAME;
    else
      PmUtf8Append(&host, v);
    i += n;
  }
  // "." and ".." are recognised as written, before escapes are decoded; an
  // escape that spells one would climb where the name does not say.
  if (escaped && (host == "." || host == "..")) return DOSERR_INVALID_NAME;
  return host.empty() ? DOSERR_INVALID_NAME : DOSERR_NONE;
}

void PmFoldHostName(const char *host, size_t len, std::u32string &folded) {
  const unsigned char *s = reinterpret_cast<const unsigned char *>(host);
  folded.clear();
  for (size_t i = 0; i < len;) {
    char32_t c;
    size_t n = PmUtf8Decode(s, len, i, &c);
    if (n == 0) {
      folded += char32_t(0xDC00 + s[i]);
      ++i;
      continue;
    }
    // Folding maps one character to one character, so "?" still stands for a single character of
    // the name.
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
      // On a mismatch the latest star takes one more character and matching resumes behind it.
      // With "a*bc" and "abbc", "c" fails against the second "b", the star takes the first "b",
      // and "bc" then fits.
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
  // "README.*" is retried as "README" here, but only for a name without a dot.
  if (n >= 2 && pattern[n - 2] == U'.' && pattern[n - 1] == U'*' &&
      name.find(U'.') == std::u32string::npos)
    return Glob(pattern.data(), n - 2, name.data(), name.size());
  return false;
}
