// Accelerator tables from compiled bytes.
#include "platform/pmres.h"
#include "platform/pmwin.h"
#include "res_bytes.h"

#include <gtest/gtest.h>

namespace {
// Feeds hand-built accelerator tables to the parser and checks what comes back. Table writes a
// count and three 16-bit values per entry, Parse hands an exactly sized heap copy to
// PmResParseAccel, and the tests read the resulting template or the last error. The copy is freed
// when Parse returns, so a template must not point into its input.
PMACCELTPL *Parse(const ResBytes &b) {
  auto copy = b.Copy();
  return PmResParseAccel(copy.get(), b.size());
}

ResBytes Table(std::initializer_list<ACCEL> entries) {
  ResBytes b;
  // The count is taken from the list, so a wrong count has to be made by hand or by editing the
  // bytes afterwards. One entry gives 2 + 6 = 8 bytes.
  b.u16((unsigned)entries.size());
  for (const ACCEL &a : entries) b.u16(a.fs).u16(a.key).u16(a.cmd);
  return b;
}

TEST(ResAccel, CopiesTheEntries) {
  const ACCEL want[] = {
      {AF_VIRTUALKEY | AF_SHIFT, VK_DELETE, 515},
      {AF_CHAR | AF_CONTROL, 'a', 601},
      {AF_VIRTUALKEY | AF_HELP, VK_F1, 5376},
      {AF_SCANCODE | AF_ALT | AF_SYSCOMMAND | AF_LONEKEY, 0x3B, 0x9001},
  };
  PMACCELTPL *t = Parse(Table({want[0], want[1], want[2], want[3]}));
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->count, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(t->entries[i].fs, want[i].fs) << i;
    EXPECT_EQ(t->entries[i].key, want[i].key) << i;
    EXPECT_EQ(t->entries[i].cmd, want[i].cmd) << i;
  }
  PmResFreeAccel(t);

  // Two bytes holding a count of 0 make a valid table, unlike no bytes at all, which is refused
  // below.
  PMACCELTPL *empty = Parse(Table({}));
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->count, 0);
  PmResFreeAccel(empty);
}

TEST(ResAccel, MalformedTablesAreRefused) {
  struct Case {
    const char *name;
    ResBytes bytes;
  };
  ResBytes cut = Table({{AF_VIRTUALKEY, VK_F5, 1}});
  // Leaves 7 of the 8 bytes: the count still says 1, but the entry's cmd has lost its high byte.
  cut.b.pop_back();
  ResBytes extra = Table({{AF_VIRTUALKEY, VK_F5, 1}});
  extra.byte(0);
  const Case cases[] = {
      {"no count", ResBytes()},
      {"entry cut short", cut},
      {"bytes after the entries", extra},
      {"count far beyond the data", ResBytes().u16(0xFFFF).u16(AF_CHAR).u16('a').u16(1)},
      {"unknown flag", Table({{AF_VIRTUALKEY | 0x0080, VK_F5, 1}})},
      {"no key kind", Table({{AF_SHIFT, VK_F5, 1}})},
      {"two key kinds", Table({{AF_CHAR | AF_VIRTUALKEY, 'a', 1}})},
      {"virtual key 0", Table({{AF_VIRTUALKEY, 0, 1}})},
      {"virtual key beyond the last", Table({{AF_VIRTUALKEY, VK_F24 + 1, 1}})},
      {"character 0", Table({{AF_CHAR, 0, 1}})},
      {"character beyond a byte", Table({{AF_CHAR, 0x100, 1}})},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(Parse(c.bytes), nullptr) << c.name;
    EXPECT_EQ(WinGetLastError(0), (ULONG)PMERR_RESOURCE_MALFORMED) << c.name;
  }
}

TEST(ResAccel, LoadsByIdAndReportsMissing) {
  ResBytes b = Table({{AF_VIRTUALKEY, VK_F5, 5121}});
  auto copy = b.Copy();
  const PMRESOURCE table[] = {{RT_ACCELTABLE, 9001, b.size(), copy.get()}};
  ASSERT_TRUE(PmResRegister(42, table, 1));
  PMACCELTPL *t = PmResLoadAccel(42, 9001);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->entries[0].cmd, 5121);
  PmResFreeAccel(t);
  EXPECT_EQ(PmResLoadAccel(42, 1), nullptr);
  EXPECT_EQ(WinGetLastError(0), (ULONG)PMERR_RESOURCE_NOT_FOUND);
  // Freeing null must be harmless.
  PmResFreeAccel(nullptr);
  PmResRegister(42, nullptr, 0);
}
}  // namespace
