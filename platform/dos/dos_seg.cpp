// Segments: zero-filled blocks of up to 65536 bytes with their size kept.
#include "platform/pmdos.h"

#include <cstdlib>
#include <mutex>
#include <unordered_map>

namespace {
constexpr USHORT kKnownFlags = SEG_GIVEABLE | SEG_GETTABLE;

// Live segments and their sizes.  Looking a pointer up here, instead of
// reading a header in front of it, turns a stale or foreign pointer into an
// error return rather than a read of memory that is not ours.
std::mutex g_lock;
std::unordered_map<void *, ULONG> &Segments() {
  static auto *table = new std::unordered_map<void *, ULONG>();
  return *table;
}
}  // namespace

extern "C" USHORT DosAllocSeg(USHORT size, void **pp, USHORT flags) {
  if (!pp || (flags & ~kKnownFlags)) return DOSERR_INVALID_PARAMETER;
  *pp = nullptr;
  ULONG bytes = size ? size : 65536u;
  void *p = std::calloc(1, bytes);
  if (!p) return DOSERR_NOT_ENOUGH_MEMORY;
  try {
    std::lock_guard<std::mutex> guard(g_lock);
    Segments().emplace(p, bytes);
  } catch (...) {
    std::free(p);
    return DOSERR_NOT_ENOUGH_MEMORY;
  }
  *pp = p;
  return DOSERR_NONE;
}

extern "C" USHORT DosSizeSeg(void *p, ULONG *psize) {
  if (!psize) return DOSERR_INVALID_PARAMETER;
  std::lock_guard<std::mutex> guard(g_lock);
  auto it = Segments().find(p);
  if (it == Segments().end()) return DOSERR_INVALID_SEGMENT;
  *psize = it->second;
  return DOSERR_NONE;
}

extern "C" USHORT DosFreeSeg(void *p) {
  {
    std::lock_guard<std::mutex> guard(g_lock);
    if (Segments().erase(p) == 0) return DOSERR_INVALID_SEGMENT;
  }
  std::free(p);
  return DOSERR_NONE;
}
