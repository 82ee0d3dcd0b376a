// POINTER id cx cy hotx hoty { rows }, ICON (the same), BITMAP id cx cy { rows }:
// each row is a string of cx pixel characters, the top row first.
#include "tools/qarrc/rc_unit.h"

#include "platform/pmres.h"
#include "platform/res/res_format.h"

#include <cstring>

namespace {
struct ImageKind {
  const char *keyword;
  unsigned type;
  // Bits per pixel. The pixels string has one character for each value these bits can hold: four
  // for 2 bits, two for 1 bit.
  unsigned bits;
  bool hotSpot;
  const char *pixels;  // the character of pixel value 0, 1, ...
};

const ImageKind kKinds[] = {
    {"POINTER", RT_POINTER, 2, true, ".#o~"},  // transparent, black, white, inverted
    {"ICON", RT_ICON, 2, true, ".#o~"},
    {"BITMAP", RT_BITMAP, 1, false, "01"},
};

// Appends one row of pixel characters, packed from the high bits on.
bool PutRow(RcLexer *lx, const ImageKind &k, const RcToken &row, unsigned cx, std::string *out) {
  // The loop below indexes the row up to cx, so the length must match first.
  if (row.text.size() != cx) {
    RcError(lx->file, row.line, "row of %zu pixels, %u expected", row.text.size(), cx);
    return false;
  }
  // Starts as zeros because pixels are ORed in; the unused bits at the end of a row stay 0.
  std::string packed(PMRES_ROW_BYTES(cx, k.bits), '\0');
  for (unsigned x = 0; x < cx; ++x) {
    const char *at = std::strchr(k.pixels, row.text[x]);
    // strchr also finds the string's closing NUL, so a NUL in the row has to be refused separately
    // or it would count as one value too many.
    if (!at || row.text[x] == '\0') {
      RcError(lx->file, row.line, "column %u: '%c' is not a pixel (one of \"%s\")", x + 1,
              row.text[x], k.pixels);
      return false;
    }
    unsigned value = (unsigned)(at - k.pixels), bit = x * k.bits;
    // The first pixel goes into the highest bits. With 2 bits per pixel, x = 5 gives bit 10: byte
    // 1, shifted left by 8 - 2 - 2 = 4.
    packed[bit / 8] = (char)(packed[bit / 8] | (value << (8 - k.bits - bit % 8)));
  }
  *out += packed;
  return true;
}
}  // namespace

bool RcParseImage(RcLexer *lx, const RcToken &keyword, RcUnit *unit) {
  // The keyword must be one of the three in kKinds; k is used below without a test for null.
  const ImageKind *k = nullptr;
  for (const ImageKind &kind : kKinds)
    if (keyword.text == kind.keyword) k = &kind;
  unsigned long id, cx, cy, hotx = 0, hoty = 0;
  if (!RcExpectNumber(lx, 0, 0xFFFF, "image id", &id) ||
      !RcExpectNumber(lx, 1, PMRES_IMAGE_MAX, "width", &cx) ||
      !RcExpectNumber(lx, 1, PMRES_IMAGE_MAX, "height", &cy))
    return false;
  // Width and height are at least 1 by now, so cx - 1 and cy - 1 cannot wrap around.
  if (k->hotSpot && (!RcExpectNumber(lx, 0, cx - 1, "hot spot x", &hotx) ||
                     !RcExpectNumber(lx, 0, cy - 1, "hot spot y", &hoty)))
    return false;
  RcToken tok;
  if (!RcExpect(lx, TK_LBRACE, "'{' opening the pixel rows", &tok)) return false;
  std::string bytes;
  // All kinds share this header of five 16-bit values; a bitmap, which has no hot spot, stores
  // zeros for it.
  for (unsigned v : {cx, cy, hotx, hoty, (unsigned long)k->bits}) RcPut16(&bytes, v);
  unsigned rows = 0;
  for (;;) {
    if (!RcNext(lx, &tok)) return false;
    if (tok.kind == TK_RBRACE) break;
    if (tok.kind != TK_STRING) {
      RcError(lx->file, tok.line, "pixel row or '}' expected, found %s", RcDescribe(tok).c_str());
      return false;
    }
    // Refuses a surplus row before it is packed; too few rows can only be noticed at the closing
    // brace.
    if (rows == cy) {
      RcError(lx->file, tok.line, "more than %lu rows", cy);
      return false;
    }
    if (!PutRow(lx, *k, tok, (unsigned)cx, &bytes)) return false;
    ++rows;
  }
  if (rows != cy) {
    RcError(lx->file, tok.line, "%u rows given, %lu expected", rows, cy);
    return false;
  }
  return RcAddResource(unit, k->type, (unsigned)id, std::move(bytes), lx->file, keyword.line);
}
