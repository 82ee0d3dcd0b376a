// WinLoadString: copying, truncation, and malformed string resources.
#include "platform/pmres.h"
#include "platform/pmwin.h"
#include "platform/res/res_format.h"
#include "res_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Registers one string resource and checks what WinLoadString leaves in the caller's buffer and
// returns: the copied length without the terminator, or 0 on failure. Register keeps the bytes and
// the table entry in the fixture, so they are still there for lookups after it returns, and
// TearDown removes the module before they are destroyed.
constexpr HMODULE kMod = 40;

class ResString : public ::testing::Test {
 protected:
  void Register(const ResBytes &bytes) {
    data = bytes.Copy();
    entry = {RT_STRING, 1, bytes.size(), data.get()};
    ASSERT_TRUE(PmResRegister(kMod, &entry, 1));
  }
  void TearDown() override { PmResRegister(kMod, nullptr, 0); }
  std::unique_ptr<BYTE[]> data;
  PMRESOURCE entry;
};

TEST_F(ResString, CopiesAndTruncatesToTheBuffer) {
  Register(ResBytes().text("QARDraw"));
  struct Case {
    SHORT cchMax;
    SHORT length;
    const char *text;
  };
  // cchMax includes the terminator. The text has 7 characters, so 8 is the smallest size that
  // holds it; 7 leaves room for 6 characters, and 1 for the NUL alone.
  const Case cases[] = {
      {20, 7, "QARDraw"}, {8, 7, "QARDraw"}, {7, 6, "QARDra"}, {2, 1, "Q"}, {1, 0, ""},
  };
  for (const Case &c : cases) {
    char buf[32];
    std::memset(buf, 'x', sizeof buf);
    EXPECT_EQ(WinLoadString(0, kMod, 1, c.cchMax, buf), c.length) << c.cchMax;
    EXPECT_STREQ(buf, c.text) << c.cchMax;
    EXPECT_EQ(buf[c.cchMax], 'x') << "wrote past cchMax " << c.cchMax;
  }
}

TEST_F(ResString, MissingStringGivesEmptyBuffer) {
  Register(ResBytes().text("x"));
  char buf[4] = "abc";
  // Only id 1 is registered. The old "abc" must be gone even though nothing was found.
  EXPECT_EQ(WinLoadString(0, kMod, 2, sizeof buf, buf), 0);
  EXPECT_STREQ(buf, "");
  EXPECT_EQ(WinGetLastError(0), (ULONG)PMERR_RESOURCE_NOT_FOUND);
}

TEST_F(ResString, BadBufferIsRefused) {
  Register(ResBytes().text("x"));
  char buf[4] = "abc";
  // With no usable size the buffer must stay as it was, unlike after a missing string, which
  // empties it.
  for (SHORT cch : {(SHORT)0, (SHORT)-5}) {
    EXPECT_EQ(WinLoadString(0, kMod, 1, cch, buf), 0);
    EXPECT_EQ(WinGetLastError(0), (ULONG)PMERR_INVALID_PARAMETER);
    EXPECT_STREQ(buf, "abc");
  }
  EXPECT_EQ(WinLoadString(0, kMod, 1, 4, nullptr), 0);
}

TEST_F(ResString, MalformedStringsAreRefused) {
  struct Case {
    const char *name;
    ResBytes bytes;
  };
  const Case cases[] = {
      {"no length", ResBytes()},
      {"half a length", ResBytes().byte(3)},
      {"length beyond the data", ResBytes().u16(5).byte('a').byte('b')},
      {"bytes after the text", ResBytes().text("ab").byte('c')},
      {"NUL inside", ResBytes().u16(3).byte('a').byte(0).byte('b')},
      {"longer than any string", ResBytes().text(std::string(PMRES_STRING_MAX + 1, 'a').c_str())},
  };
  for (const Case &c : cases) {
    Register(c.bytes);
    // The start text shows that a refused string really clears the buffer and leaves no partial
    // copy such as "ab".
    char buf[16] = "untouched";
    EXPECT_EQ(WinLoadString(0, kMod, 1, sizeof buf, buf), 0) << c.name;
    EXPECT_STREQ(buf, "") << c.name;
    EXPECT_EQ(WinGetLastError(0), (ULONG)PMERR_RESOURCE_MALFORMED) << c.name;
  }
}
}  // namespace
