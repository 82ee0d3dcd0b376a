// The 48-byte packed form of an OBJ, and the little-endian fields of the
// drawing file, packed and unpacked field by field whatever the host's
// layout (docs/objects.md gives the record).
#ifndef SKFILE_RECORD_H
#define SKFILE_RECORD_H

#include "drawprog/skobj.h"

static inline void put16(uint8_t *p, int32_t v) {
  p[0] = (uint8_t)(v & 0xFF);
  p[1] = (uint8_t)((v >> 8) & 0xFF);
}
static inline void put32(uint8_t *p, int32_t v) {
  put16(p, v & 0xFFFF);
  put16(p + 2, (int32_t)((uint32_t)v >> 16));
}
static inline int16_t get16(const uint8_t *p) { return (int16_t)(p[0] | p[1] << 8); }
static inline int32_t get32(const uint8_t *p) {
  return (int32_t)((uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 |
                   (uint32_t)p[3] << 24);
}

// The record of obj; pointer and handle fields are written as zero, and so
// is every byte its type does not use.
void pack_record(const OBJ *obj, uint8_t rec[OBJ_PACKED_SIZE]);
// A record as read into *obj; its pointer and handle fields are NULL.
void unpack_record(const uint8_t rec[OBJ_PACKED_SIZE], OBJ *obj);

// The settings block (100 bytes) of a WORLD_BLOCK, and back.
void pack_settings(const WORLD_BLOCK *w, uint8_t *block);
void unpack_settings(const uint8_t *block, WORLD_BLOCK *w);

#endif
