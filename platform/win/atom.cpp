// The system atom table: names registered once and known by a number, so
// that programs agree on the clipboard formats they name.
#include <cstring>

#include "platform/win/clip_wm.h"

namespace {
// Keeps one process-wide list of names with use counts, in which a name's atom is its slot index
// plus kFirstAtom. Adding a known name raises its count; deleting lowers it, and at zero the slot
// is free for another name. The list has no lock, so the calls that take a table handle first
// refuse other threads.
constexpr HATOMTBL kSystemTable = 1;
constexpr ATOM kFirstAtom = 0xC000;
constexpr size_t kMaxName = 255;

struct AtomEntry {
  std::string name;  // empty: a free slot
  unsigned uses = 0;
};
// Slot i is atom kFirstAtom + i.
std::vector<AtomEntry> &Atoms() {
  // Never deleted, so the list stays usable while static objects are destroyed at exit.
  static auto *atoms = new std::vector<AtomEntry>();
  return *atoms;
}

bool TableOk(HATOMTBL tbl, const char *who) {
  if (!QtOnGuiThread()) {
    WmError(PMERR_WRONG_THREAD, "%s: called off the main thread", who);
    return false;
  }
  if (tbl != kSystemTable) {
    WmError(PMERR_INVALID_ATOM_TABLE, "%s: no atom table %u", who, (unsigned)tbl);
    return false;
  }
  return true;
}

bool NameOk(const char *name, const char *who) {
  // Stops after 256 bytes, enough to tell that a name is too long.
  size_t len = name ? strnlen(name, kMaxName + 1) : 0;
  if (len == 0 || len > kMaxName) {
    WmError(PMERR_INVALID_ATOM_NAME, "%s: the name is empty or longer than %u bytes", who,
            (unsigned)kMaxName);
    return false;
  }
  return true;
}

// Null for a number below the range, past the list or in a freed slot. The pointer holds only
// until the list grows.
AtomEntry *Entry(ATOM atom) {
  if (atom < kFirstAtom) return nullptr;
  size_t i = atom - kFirstAtom;
  if (i >= Atoms().size() || Atoms()[i].uses == 0) return nullptr;
  return &Atoms()[i];
}

ATOM Lookup(const char *name) {
  for (size_t i = 0; i < Atoms().size(); i++)
    if (Atoms()[i].uses && Atoms()[i].name == name) return (ATOM)(kFirstAtom + i);
  return 0;
}
}  // namespace

const std::string *WmAtomName(ATOM atom) {
  AtomEntry *e = Entry(atom);
  return e ? &e->name : nullptr;
}

extern "C" HATOMTBL WinQuerySystemAtomTable(void) { return kSystemTable; }

extern "C" ATOM WinAddAtom(HATOMTBL tbl, const char *name) {
  if (!TableOk(tbl, "WinAddAtom") || !NameOk(name, "WinAddAtom")) return 0;
  if (ATOM found = Lookup(name)) {
    Entry(found)->uses++;
    return found;
  }
  std::vector<AtomEntry> &atoms = Atoms();
  // The lowest free slot is taken first, so a deleted atom's number can come back for a different
  // name.
  size_t slot = 0;
  while (slot < atoms.size() && atoms[slot].uses) slot++;
  // Atoms end at 0xFFFF, which leaves 0x4000 = 16384 slots.
  if (slot >= (size_t)(0x10000 - kFirstAtom)) {
    WM_ERROR(PMERR_NO_MEMORY, "the atom table is full");
    return 0;
  }
  if (slot == atoms.size()) atoms.emplace_back();
  atoms[slot].name = name;
  atoms[slot].uses = 1;
  return (ATOM)(kFirstAtom + slot);
}

extern "C" ATOM WinFindAtom(HATOMTBL tbl, const char *name) {
  if (!TableOk(tbl, "WinFindAtom") || !NameOk(name, "WinFindAtom")) return 0;
  return Lookup(name);
}

extern "C" ATOM WinDeleteAtom(HATOMTBL tbl, ATOM atom) {
  if (!TableOk(tbl, "WinDeleteAtom")) return atom;
  AtomEntry *e = Entry(atom);
  if (!e) {
    WM_ERROR(PMERR_INVALID_PARAMETER, "no atom %u", (unsigned)atom);
    return atom;
  }
  // While uses remain the atom itself is returned, as it is on failure; 0 reports the last use
  // gone.
  if (--e->uses > 0) return atom;
  e->name.clear();
  return 0;
}

extern "C" USHORT WinQueryAtomName(HATOMTBL tbl, ATOM atom, char *buf, USHORT cchMax) {
  if (!TableOk(tbl, "WinQueryAtomName")) return 0;
  const std::string *name = WmAtomName(atom);
  if (!name) {
    WM_ERROR(PMERR_INVALID_PARAMETER, "no atom %u", (unsigned)atom);
    return 0;
  }
  if (buf && cchMax > 0) {
    // Only the copy is cut: a 10-byte name with cchMax 4 copies 3 bytes and still returns 10.
    size_t n = name->size() < (size_t)(cchMax - 1) ? name->size() : (size_t)(cchMax - 1);
    memcpy(buf, name->data(), n);
    buf[n] = 0;
  }
  return (USHORT)name->size();
}
