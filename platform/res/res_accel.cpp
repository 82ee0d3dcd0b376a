// Accelerator tables: checking the compiled entries and copying them into
// one allocation.
#include "platform/pmres.h"
#include "platform/pmwin.h"
#include "platform/res/res_error.h"
#include "platform/res/res_format.h"
#include "platform/res/res_read.h"

#include <cstdlib>

namespace {
constexpr ULONG kEntryBytes = 6;

// Exactly one key kind, no unknown flag, and a key that kind can have.
bool EntryIsValid(const ACCEL &a) {
  if (a.fs & ~PMRES_ACCEL_FLAG_BITS) return false;
  USHORT kind = a.fs & PMRES_ACCEL_KIND_BITS;
  // Two kind bits together, such as AF_CHAR with AF_VIRTUALKEY, equal none of the cases and are
  // refused like no kind at all.
  switch (kind) {
  case AF_CHAR:
  case AF_SCANCODE: return a.key >= 1 && a.key <= 0xFF;
  case AF_VIRTUALKEY: return a.key >= 1 && a.key <= VK_F24;
  default: return false;
  }
}
}  // namespace

extern "C" PMACCELTPL *PmResParseAccel(const BYTE *data, ULONG size) {
  PmResReader r = PmResReaderOf(data, size);
  USHORT count = PmResU16(&r);
  // The size must match exactly: a count of 2 needs 12 more bytes, so 14 in all, and an empty
  // table is just its count. Once this holds, the reads in the loop cannot run short.
  if (!r.ok || r.left != count * kEntryBytes) {
    PmResFail(PMERR_RESOURCE_MALFORMED, "malformed accelerator table");
    return nullptr;
  }
  void *block = std::calloc(1, sizeof(PMACCELTPL) + count * sizeof(ACCEL));
  if (!block) {
    PmResFail(PMERR_NO_MEMORY, "no memory for an accelerator table");
    return nullptr;
  }
  PMACCELTPL *accel = static_cast<PMACCELTPL *>(block);
  accel->count = count;
  // The entries lie in the same block, right behind the header, so one free releases both and
  // entries must not be freed by itself.
  accel->entries = reinterpret_cast<ACCEL *>(accel + 1);
  for (USHORT i = 0; i < count; ++i) {
    ACCEL &a = accel->entries[i];
    a.fs = PmResU16(&r);
    a.key = PmResU16(&r);
    a.cmd = PmResU16(&r);
    if (!EntryIsValid(a)) {
      std::free(block);
      PmResFail(PMERR_RESOURCE_MALFORMED, "malformed accelerator entry");
      return nullptr;
    }
  }
  return accel;
}

extern "C" PMACCELTPL *PmResLoadAccel(HMODULE mod, USHORT id) {
  return PmResLoadParsed(mod, RT_ACCELTABLE, id, PmResParseAccel);
}

extern "C" void PmResFreeAccel(PMACCELTPL *accel) { std::free(accel); }
