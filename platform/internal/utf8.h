// Strict UTF-8: the one decoder the platform and the tools use for outside
// text (host file names, scenario files, resource sources).
#ifndef PM_INTERNAL_UTF8_H
#define PM_INTERNAL_UTF8_H

#include <stddef.h>

#include <string>

// Decodes the character at s[i] of a text of len bytes (i < len): answers
// its length, 1 to 4, with the code point in *out, or 0 when the bytes there
// are no valid character -- a stray continuation byte, a sequence cut short
// by the end, an overlong form, a surrogate or a value past U+10FFFF.
size_t PmUtf8Decode(const unsigned char *s, size_t len, size_t i, char32_t *out);
// Whether the whole text is valid UTF-8.
bool PmUtf8Valid(const char *text, size_t len);
// Appends the UTF-8 form of c (at most U+10FFFF).
void PmUtf8Append(std::string *out, char32_t c);

#endif
