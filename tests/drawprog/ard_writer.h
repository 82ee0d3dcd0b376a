// A reference writer of drawing files for the tests: the bytes of the
// format, little-endian, put together here field by field from the layout
// the format describes, without the program's own writer.
#ifndef TESTS_DRAWPROG_ARD_WRITER_H
#define TESTS_DRAWPROG_ARD_WRITER_H

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "drawprog/skobj.h"

// The 18 bytes of a record from offset 30 on.
using ArdPart = std::array<uint8_t, 18>;

struct Ard {
  std::vector<uint8_t> b;

  Ard &u8(int v) {
    b.push_back((uint8_t)v);
    return *this;
  }
  Ard &i16(int v) { return u8(v & 0xFF).u8((v >> 8) & 0xFF); }
  Ard &i32(int32_t v) { return i16(v & 0xFFFF).i16((int)(((uint32_t)v >> 16) & 0xFFFF)); }
  Ard &bytes(const void *p, size_t n) {
    b.insert(b.end(), (const uint8_t *)p, (const uint8_t *)p + n);
    return *this;
  }
  Ard &zeros(size_t n) {
    b.insert(b.end(), n, 0);
    return *this;
  }
  Ard &rect(RECT r) { return i16(r.top).i16(r.left).i16(r.bottom).i16(r.right); }

  // The magic number, the settings block and the one-byte print record.
  Ard &magic() { return u8(0x31).u8(0xD4); }
  Ard &settings(int units = 0, int page_w = 85, int unit_h = 1000, int page_h = 110,
                int unit_v = 1000, int paper_w = 85, int paper_h = 110, int snap = 3,
                int snap_on = 0) {
    i16(units).i16(page_w).i16(unit_h).i16(page_h).i16(unit_v);
    i16(paper_w).i16(paper_h).i16(snap).i16(snap_on);
    return zeros(82);
  }
  Ard &header() { return magic().settings().u8(0); }

  // A record: type, pen, bounds, inval, selected flag, a zero next pointer
  // and the type's part.
  Ard &record(int type, const ArdPart &part = {}, RECT bounds = {100, 200, 300, 400},
              PEN pen = {1, 2, 0}, int sel = 0) {
    i16(type).i16(pen.width).i16(pen.pattern).i16(pen.style);
    rect(bounds).rect(bounds).i16(sel).i32(0);
    return bytes(part.data(), part.size());
  }
  Ard &end(int type) { return i16(type).zeros(46); }

  // Common objects.
  Ard &rectangle(int brush = 1) { return record(OBJ_RECT, words({(int16_t)brush})); }
  Ard &points(int type, int count, int n_written = -1) {
    record(type, words({0, 0, (int16_t)count, 2, 2, 0}));
    for (int i = 0; i < (n_written < 0 ? count : n_written); i++) i16(100 + i).i16(200 + i);
    return *this;
  }
  // The length word is the text's with its zero unless given.
  static constexpr int32_t kTextLength = INT32_MIN;
  Ard &text(const std::string &s, int family = 4, int32_t length = kTextLength, bool zero = true) {
    ArdPart p = {};
    put(p, 0, 150);  // anchor v, h
    put(p, 2, 210);
    // The font from offset 38 (part byte 8): style 0, flags 2 (predefined),
    // reserved 0, family, size 12.
    put(p, 5, 0x0002);
    p[13] = (uint8_t)(family & 0xFF);
    p[14] = (uint8_t)((family >> 8) & 0xFF);
    p[15] = 12;
    record(OBJ_TEXT, p);
    i32(length != kTextLength ? length : (int32_t)s.size() + (zero ? 1 : 0));
    bytes(s.data(), s.size());
    return zero ? u8(0) : *this;
  }

  // Nine little-endian 16-bit words of a part.
  static ArdPart words(std::initializer_list<int16_t> w) {
    ArdPart p = {};
    int i = 0;
    for (int16_t v : w) put(p, i++, v);
    return p;
  }
  // Word i (bytes 2i, 2i+1) of a part.
  static void put(ArdPart &p, int i, int v) {
    p[2 * i] = (uint8_t)(v & 0xFF);
    p[2 * i + 1] = (uint8_t)((v >> 8) & 0xFF);
  }

  bool Save(const std::string &path) const {
    FILE *f = fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = b.empty() || fwrite(b.data(), 1, b.size(), f) == b.size();
    return fclose(f) == 0 && ok;
  }
};

// A whole file's bytes ("" when it cannot be read).
inline std::vector<uint8_t> ReadBytes(const std::string &path) {
  std::vector<uint8_t> v;
  FILE *f = fopen(path.c_str(), "rb");
  if (!f) return v;
  uint8_t buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) v.insert(v.end(), buf, buf + n);
  fclose(f);
  return v;
}

#endif
