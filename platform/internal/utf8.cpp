// Strict UTF-8 decoding and encoding.
#include "platform/internal/utf8.h"

// Decodes by the lead byte, which fixes the length and the smallest value allowed, then folds in
// six bits per continuation byte; PmUtf8Valid walks a text by the lengths this answers, and
// PmUtf8Append does the reverse.
size_t PmUtf8Decode(const unsigned char *s, size_t len, size_t i, char32_t *out) {
  const unsigned char b = s[i];
  if (b < 0x80) {
    *out = b;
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
  // Relies on i < len: otherwise the unsigned difference would wrap and let the loop read past the
  // end.
  if (len - i < n) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((s[i + k] & 0xC0) != 0x80) return 0;
    c = (c << 6) | (s[i + k] & 0x3F);
  }
  // C0 80 has the right shape but yields 0, below min 0x80, so it fails here; *out is still
  // unwritten then.
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  *out = c;
  return n;
}

bool PmUtf8Valid(const char *text, size_t len) {
  const unsigned char *s = reinterpret_cast<const unsigned char *>(text);
  for (size_t i = 0; i < len;) {
    char32_t c;
    const size_t n = PmUtf8Decode(s, len, i, &c);
    // Adding 0 to i would loop forever.
    if (n == 0) return false;
    i += n;
  }
  return true;
}

// U+00E9 takes the second branch: C3 from the top bits, A9 from the low six.
void PmUtf8Append(std::string *out, char32_t c) {
  if (c < 0x80) {
    *out += char(c);
  } else if (c < 0x800) {
    *out += char(0xC0 | (c >> 6));
    *out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *out += char(0xE0 | (c >> 12));
    *out += char(0x80 | ((c >> 6) & 0x3F));
    *out += char(0x80 | (c & 0x3F));
  } else {
    *out += char(0xF0 | (c >> 18));
    *out += char(0x80 | ((c >> 12) & 0x3F));
    *out += char(0x80 | ((c >> 6) & 0x3F));
    *out += char(0x80 | (c & 0x3F));
  }
}
