// The registered resource tables of the process, by module, and the lookup
// of one resource by type and id.
#include "platform/pmres.h"
#include "platform/pmwin.h"
#include "platform/res/res_error.h"

#include <cstdio>
#include <mutex>

namespace {
constexpr int kMaxModules = 16;

struct ResModule {
  bool used;
  HMODULE mod;
  const PMRESOURCE *table;
  ULONG count;
};

// Plain zero-initialised data and a constexpr-constructed mutex: the
// generated tables register from static initialisers, which may run before
// any dynamic initialiser of this file.
ResModule g_modules[kMaxModules];
std::mutex g_lock;

ResModule *FindModule(HMODULE mod) {
  for (ResModule &m : g_modules)
    if (m.used && m.mod == mod) return &m;
  return nullptr;
}
}  // namespace

extern "C" BOOL PmResRegister(HMODULE mod, const PMRESOURCE *table, ULONG count) {
  if (!table && count) {
    PmResFailIn(__func__, PMERR_INVALID_PARAMETER, "no table");
    return FALSE;
  }
  std::lock_guard<std::mutex> guard(g_lock);
  ResModule *m = FindModule(mod);
  if (!count) {
    if (m) *m = ResModule{};
    return TRUE;
  }
  if (!m) {
    for (ResModule &free : g_modules)
      if (!free.used) {
        m = &free;
        break;
      }
  }
  if (!m) {
    PmResFailIn(__func__, PMERR_RESOURCE_TABLE_FULL, "too many resource modules");
    return FALSE;
  }
  *m = ResModule{true, mod, table, count};
  return TRUE;
}

extern "C" BOOL DosGetResource(HMODULE mod, USHORT type, USHORT id, const BYTE **ppdata,
                               ULONG *psize) {
  if (!ppdata || !psize) {
    PmResFailIn(__func__, PMERR_INVALID_PARAMETER, "no result pointer");
    return FALSE;
  }
  *ppdata = nullptr;
  *psize = 0;
  char text[96];
  {
    std::lock_guard<std::mutex> guard(g_lock);
    const ResModule *m = FindModule(mod);
    if (m) {
      for (ULONG i = 0; i < m->count; ++i) {
        const PMRESOURCE &r = m->table[i];
        if (r.type != type || r.id != id) continue;
        if (!r.data && r.size) break;  // a broken entry is as good as none
        *ppdata = r.data;
        *psize = r.size;
        return TRUE;
      }
    }
  }
  std::snprintf(text, sizeof text, "resource %u of type %u not found in module %u", (unsigned)id,
                (unsigned)type, (unsigned)mod);
  PmResFail(PMERR_RESOURCE_NOT_FOUND, text);
  return FALSE;
}
