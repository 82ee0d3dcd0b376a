// A bounded little-endian reader over compiled resource bytes: reading past
// the end fails the reader instead of touching memory beyond the data.
#ifndef PLATFORM_RES_RES_READ_H
#define PLATFORM_RES_RES_READ_H

#include "platform/pmres.h"
#include "platform/pmtypes.h"

struct PmResReader {
  const BYTE *p;  // next byte
  ULONG left;     // bytes after p
  bool ok;        // false once a read ran past the end
};

inline PmResReader PmResReaderOf(const BYTE *data, ULONG size) {
  PmResReader r = {data, data ? size : 0u, data != nullptr || size == 0};
  return r;
}

// The next 16-bit value, 0 (and the reader failed) when fewer than 2 bytes remain.
inline USHORT PmResU16(PmResReader *r) {
  if (!r->ok || r->left < 2) {
    r->ok = false;
    return 0;
  }
  USHORT v = (USHORT)(r->p[0] | (r->p[1] << 8));
  r->p += 2;
  r->left -= 2;
  return v;
}

// Skips n bytes and returns where they start, NULL (and the reader failed)
// when fewer remain.
inline const BYTE *PmResBytes(PmResReader *r, ULONG n) {
  if (!r->ok || r->left < n) {
    r->ok = false;
    return nullptr;
  }
  const BYTE *at = r->p;
  r->p += n;
  r->left -= n;
  return at;
}

// Resource (type, id) of module mod given to its parser: null when the
// resource is missing (the lookup records why) or the parser refuses it.
template <class T>
T *PmResLoadParsed(HMODULE mod, USHORT type, USHORT id, T *(*parse)(const BYTE *, ULONG)) {
  const BYTE *data;
  ULONG size;
  if (!DosGetResource(mod, type, id, &data, &size)) return nullptr;
  return parse(data, size);
}

#endif
