// Pointers, icons and bitmaps: checking the packed rows and unpacking them
// to one byte a pixel.
#include "platform/pmres.h"
#include "platform/pmwin.h"
#include "platform/res/res_error.h"
#include "platform/res/res_format.h"
#include "platform/res/res_read.h"

#include <cstdlib>

namespace {
// The pixel at column x of a packed row.
BYTE PackedPixel(const BYTE *row, unsigned x, unsigned bits) {
  unsigned bit = x * bits;
  unsigned shift = 8u - bits - (bit & 7u);
  return (BYTE)((row[bit >> 3] >> shift) & ((1u << bits) - 1u));
}

// Padding bits after the last pixel of a row must be zero, so one image has
// one encoding.
bool PaddingIsZero(const BYTE *row, unsigned cx, unsigned bits) {
  unsigned used = cx * bits, total = PMRES_ROW_BYTES(cx, bits) * 8u;
  if (used == total) return true;
  BYTE mask = (BYTE)((1u << (total - used)) - 1u);
  return (row[total / 8u - 1u] & mask) == 0;
}

PMIMAGETPL *Malformed() {
  PmResFail(PMERR_RESOURCE_MALFORMED, "malformed image resource");
  return nullptr;
}
}  // namespace

extern "C" PMIMAGETPL *PmResParseImage(const BYTE *data, ULONG size) {
  PmResReader r = PmResReaderOf(data, size);
  USHORT cx = PmResU16(&r), cy = PmResU16(&r);
  USHORT hotx = PmResU16(&r), hoty = PmResU16(&r);
  USHORT bits = PmResU16(&r);
  if (!r.ok || cx < 1 || cy < 1 || cx > PMRES_IMAGE_MAX || cy > PMRES_IMAGE_MAX) return Malformed();
  if (hotx >= cx || hoty >= cy || (bits != 1 && bits != 2)) return Malformed();
  ULONG rowBytes = PMRES_ROW_BYTES(cx, bits);
  if (r.left != rowBytes * cy) return Malformed();
  ULONG pixels = (ULONG)cx * cy;
  void *block = std::malloc(sizeof(PMIMAGETPL) + pixels);
  if (!block) {
    PmResFail(PMERR_NO_MEMORY, "no memory for an image");
    return nullptr;
  }
  PMIMAGETPL *image = static_cast<PMIMAGETPL *>(block);
  image->cx = cx;
  image->cy = cy;
  image->hotx = hotx;
  image->hoty = hoty;
  image->pixels = reinterpret_cast<BYTE *>(image + 1);
  for (unsigned y = 0; y < cy; ++y) {
    const BYTE *row = PmResBytes(&r, rowBytes);
    if (!PaddingIsZero(row, cx, bits)) {
      std::free(block);
      return Malformed();
    }
    for (unsigned x = 0; x < cx; ++x) image->pixels[y * cx + x] = PackedPixel(row, x, bits);
  }
  return image;
}

extern "C" PMIMAGETPL *PmResLoadImage(HMODULE mod, USHORT type, USHORT id) {
  if (type != RT_POINTER && type != RT_ICON && type != RT_BITMAP) {
    PmResFailIn(__func__, PMERR_INVALID_PARAMETER, "not an image type");
    return nullptr;
  }
  const BYTE *data;
  ULONG size;
  if (!DosGetResource(mod, type, id, &data, &size)) return nullptr;
  // Bitmaps are one bit a pixel, pointers and icons two.
  if (size < PMRES_IMAGE_HEADER || data[8] != (type == RT_BITMAP ? 1 : 2) || data[9] != 0)
    return Malformed();
  return PmResParseImage(data, size);
}

extern "C" void PmResFreeImage(PMIMAGETPL *image) { std::free(image); }
