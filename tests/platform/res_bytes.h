// Building compiled resource bytes in tests: little-endian values appended
// in order, and a heap copy of exactly the built size so that a reader that
// runs past the end is caught by the address sanitizer.
#ifndef TESTS_PLATFORM_RES_BYTES_H
#define TESTS_PLATFORM_RES_BYTES_H

#include "platform/pmtypes.h"

#include <cstring>
#include <memory>
#include <vector>

struct ResBytes {
  std::vector<BYTE> b;
  ResBytes &u16(unsigned v) {
    b.push_back((BYTE)(v & 0xFF));
    b.push_back((BYTE)(v >> 8));
    return *this;
  }
  ResBytes &byte(unsigned v) {
    b.push_back((BYTE)v);
    return *this;
  }
  // A length-prefixed text, as strings and menu items store it.
  ResBytes &text(const char *s) {
    size_t n = std::strlen(s);
    u16((unsigned)n);
    b.insert(b.end(), s, s + n);
    return *this;
  }
  // The first n bytes (all when n exceeds the size), on the heap, exactly sized.
  std::unique_ptr<BYTE[]> Copy(size_t n = (size_t)-1) const {
    if (n > b.size()) n = b.size();
    std::unique_ptr<BYTE[]> p(new BYTE[n ? n : 1]);
    if (n) std::memcpy(p.get(), b.data(), n);
    return p;
  }
  ULONG size() const { return (ULONG)b.size(); }
};

#endif
