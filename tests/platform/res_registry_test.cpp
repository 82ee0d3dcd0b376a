// Registering resource tables by module and finding resources in them.
#include "platform/pmres.h"
#include "platform/pmwin.h"

#include <gtest/gtest.h>

namespace {
// Registers small tables under module numbers and checks lookup by module, type and id, then
// replacement, removal, bad arguments, the limit on modules and the error hook. PmResRegister sets
// the whole table of one module, and a null table with count 0 takes it out again; DosGetResource
// searches what is registered. Tests that register modules remove them at their end, so that later
// tests do not find them.
const BYTE kA[] = {1, 2, 3};
const BYTE kB[] = {4, 5};
const PMRESOURCE kTable[] = {
    {RT_STRING, 7, sizeof kA, kA},
    {RT_MENU, 7, sizeof kB, kB},
    {RT_STRING, 0, 0, nullptr},  // an empty resource
};

struct LookupCase {
  const char *name;
  HMODULE mod;
  USHORT type, id;
  bool found;
  // What the caller's variables must hold afterwards; for a failed lookup that is null and 0.
  const BYTE *data;
  ULONG size;
};

TEST(ResRegistry, FindsByModuleTypeAndId) {
  ASSERT_TRUE(PmResRegister(5, kTable, 3));
  const LookupCase cases[] = {
      {"string 7", 5, RT_STRING, 7, true, kA, sizeof kA},
      {"menu 7: same id, other type", 5, RT_MENU, 7, true, kB, sizeof kB},
      {"empty resource", 5, RT_STRING, 0, true, nullptr, 0},
      {"missing id", 5, RT_STRING, 8, false, nullptr, 0},
      {"missing type", 5, RT_BITMAP, 7, false, nullptr, 0},
      {"other module", 6, RT_STRING, 7, false, nullptr, 0},
  };
  for (const LookupCase &c : cases) {
    // Start values that a failed lookup has to overwrite: if it left them alone, the checks for
    // null and 0 would fail.
    const BYTE *data = kB;
    ULONG size = 99;
    BOOL found = DosGetResource(c.mod, c.type, c.id, &data, &size);
    EXPECT_EQ(found, c.found ? TRUE : FALSE) << c.name;
    EXPECT_EQ(data, c.data) << c.name;
    EXPECT_EQ(size, c.size) << c.name;
    if (!c.found) {
      EXPECT_EQ(WinGetLastError(0), (ULONG)PMERR_RESOURCE_NOT_FOUND) << c.name;
    }
  }
  PmResRegister(5, nullptr, 0);
}

TEST(ResRegistry, LaterRegistrationReplacesAndEmptyOneRemoves) {
  const PMRESOURCE other[] = {{RT_STRING, 9, sizeof kB, kB}};
  const BYTE *data;
  ULONG size;
  ASSERT_TRUE(PmResRegister(3, kTable, 3));
  ASSERT_TRUE(PmResRegister(3, other, 1));
  // String 7 was only in the first table, so finding it here would mean that the tables were
  // merged.
  EXPECT_FALSE(DosGetResource(3, RT_STRING, 7, &data, &size));
  EXPECT_TRUE(DosGetResource(3, RT_STRING, 9, &data, &size));
  EXPECT_EQ(data, kB);
  ASSERT_TRUE(PmResRegister(3, nullptr, 0));
  EXPECT_FALSE(DosGetResource(3, RT_STRING, 9, &data, &size));
}

TEST(ResRegistry, RejectsBadArguments) {
  const BYTE *data;
  ULONG size;
  // Null is accepted only together with a count of 0, where it means removal.
  EXPECT_FALSE(PmResRegister(1, nullptr, 2));
  EXPECT_EQ(WinGetLastError(0), (ULONG)PMERR_INVALID_PARAMETER);
  ASSERT_TRUE(PmResRegister(1, kTable, 3));
  EXPECT_FALSE(DosGetResource(1, RT_STRING, 7, nullptr, &size));
  EXPECT_EQ(WinGetLastError(0), (ULONG)PMERR_INVALID_PARAMETER);
  EXPECT_FALSE(DosGetResource(1, RT_STRING, 7, &data, nullptr));
  PmResRegister(1, nullptr, 0);
}

// An entry that claims bytes but has none is never handed out.
TEST(ResRegistry, EntryWithoutDataIsMissing) {
  const PMRESOURCE broken[] = {{RT_STRING, 1, 10, nullptr}};
  // Registering does not reject the entry; the mismatch of 10 bytes and no data shows only at
  // lookup.
  ASSERT_TRUE(PmResRegister(2, broken, 1));
  const BYTE *data;
  ULONG size;
  EXPECT_FALSE(DosGetResource(2, RT_STRING, 1, &data, &size));
  EXPECT_EQ(data, nullptr);
  PmResRegister(2, nullptr, 0);
}

TEST(ResRegistry, ModuleTableHasALimit) {
  HMODULE mod = 100;
  // Ends with mod at the first module refused; the assertion keeps a table without a limit from
  // looping forever.
  while (PmResRegister(mod, kTable, 1)) {
    ++mod;
    ASSERT_LT(mod, 1000u) << "the module table never fills";
  }
  EXPECT_EQ(WinGetLastError(0), (ULONG)PMERR_RESOURCE_TABLE_FULL);
  // A module already registered can still be replaced, and freeing one makes room.
  EXPECT_TRUE(PmResRegister(100, kTable, 2));
  EXPECT_TRUE(PmResRegister(100, nullptr, 0));
  // The place freed by module 100 goes to mod, which is why the cleanup runs from 101 up to and
  // including mod.
  EXPECT_TRUE(PmResRegister(mod, kTable, 1));
  for (HMODULE m = 101; m <= mod; ++m) PmResRegister(m, nullptr, 0);
}

TEST(ResRegistry, HookSeesEveryFailure) {
  // Static so that the lambda can reach it without a capture. It is set only once by its
  // declaration, hence the explicit reset.
  static ULONG seen;
  seen = 0;
  PmResSetErrorHook([](ULONG code, const char *) { seen = code; });
  const BYTE *data;
  ULONG size;
  EXPECT_FALSE(DosGetResource(77, RT_MENU, 1, &data, &size));
  EXPECT_EQ(seen, (ULONG)PMERR_RESOURCE_NOT_FOUND);
  PmResSetErrorHook(nullptr);
  // With the hook removed, the same failure must leave this at 0.
  seen = 0;
  EXPECT_FALSE(DosGetResource(77, RT_MENU, 1, &data, &size));
  EXPECT_EQ(seen, 0u);
}
}  // namespace
