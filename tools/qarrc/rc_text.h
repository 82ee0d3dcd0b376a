// Turning the UTF-8 text of a string or character literal into code page
// 850 bytes, resolving its escapes.
#ifndef QARRC_RC_TEXT_H
#define QARRC_RC_TEXT_H

#include <string>

// Reads the literal that starts after the opening quote at src[*pos] up to
// the closing quote; on success *out holds its bytes and *pos points after
// the closing quote.  On failure *err describes the fault.
bool RcDecodeLiteral(const std::string &src, size_t *pos, char quote, std::string *out,
                     std::string *err);

#endif
