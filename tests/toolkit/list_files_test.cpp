// Listing the current directory: files of a type, the bracketed parent and
// directories after them, the drives last, and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spine_fixture.h"
#include "support/temp_tree.h"
#include "toolkit/api.h"
#include "toolkit/core/internal.h"

namespace {

// Checks which names list_files returns, in which order and with what value attached. SetUp makes
// a directory with three files and one subdirectory the current one, so each expected list can be
// written out in full. The settings that shape a listing are globals, which the table test changes
// for each row and TearDown puts back. Texts turns a list into plain strings for comparing.
class ListFiles : public TempTreeTest {
 protected:
  void SetUp() override {
    TempTreeTest::SetUp();
    spine_use_callbacks();  // lists come from the program's heap
    Dir("work");
    ASSERT_EQ(chdir(At("work").c_str()), 0);
    for (const char *f : {"a.ard", "B.TXT", "c.ard"}) {
      FILE *fp = fopen(f, "w");
      ASSERT_NE(fp, nullptr);
      fclose(fp);
    }
    Dir("work/Sub");
  }
  void TearDown() override {
    // Tests that call list_files without setting these globals, such as the one on extensions,
    // count on the values put back here.
    _NPD_LIST_FILES_PAT = "*.*";
    _NPD_LIST_FILES_BRACKETS = 0;
    _NPD_LIST_FILES_DRIVES = 0;
    TempTreeTest::TearDown();
  }
  static std::vector<std::string> Texts(SLIST list) {
    std::vector<std::string> out;
    for (SLIST_ELT e = slist_first(list); e; e = slist_next(list, e))
      out.push_back(slist_get(list, e, nullptr));
    return out;
  }
};

using Names = std::vector<std::string>;

TEST_F(ListFiles, ListsWhatTheSettingsAskFor) {
  struct Case {
    const char *name;
    const char *pat;
    int16_t brackets, drives;
    const char *type;
    const char *pattern;
    int16_t dirs;
    Names expected;
  } cases[] = {
      {"the open dialog's listing",
       "*.ARD",
       1,
       1,
       "",
       nullptr,
       1,
       {"a.ard", "c.ard", "[..]", "[Sub]", "[-C-]"}},
      {"files of one type", "*.*", 0, 0, "ARD", nullptr, 0, {"a.ard", "c.ard"}},
      {"the type in other case", "*.*", 0, 0, "txt", nullptr, 0, {"B.TXT"}},
      {"an extra pattern", "*.*", 0, 0, "", "b*", 0, {"B.TXT"}},
      {"every file and directory",
       "*.*",
       0,
       0,
       "",
       nullptr,
       1,
       {".", "..", "a.ard", "B.TXT", "c.ard", "Sub"}},
      {"directories only", "*.*", 1, 0, LIST_DIRS_ONLY, nullptr, 1, {"[..]", "[Sub]"}},
      {"directories only, but not asked for", "*.*", 1, 0, LIST_DIRS_ONLY, nullptr, 0, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    _NPD_LIST_FILES_PAT = c.pat;
    _NPD_LIST_FILES_BRACKETS = c.brackets;
    _NPD_LIST_FILES_DRIVES = c.drives;
    SLIST list = list_files(c.type, c.pattern, c.dirs);
    // A listing that matches nothing must still be a list: the last row expects no names, yet a
    // null result fails here.
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Texts(list), c.expected);
    slist_dispose(list);
  }
}

TEST_F(ListFiles, EachEntryCarriesItsExtension) {
  SLIST list = list_files("ARD", nullptr, 0);
  ASSERT_NE(list, nullptr);
  SLIST_VALUE v = 0;
  ASSERT_NE(slist_elt(list, 0, &v), nullptr);
  // The first name is a.ard, so the value is 0x61 | 0x72 << 8 | 0x64 << 16 = 0x647261: first
  // letter lowest, in the file's own lower case although ARD was asked for.
  EXPECT_EQ(v, (SLIST_VALUE)('a' | 'r' << 8 | 'd' << 16));
  slist_dispose(list);
}

TEST_F(ListFiles, ATypeOfFiveCharactersIsRefused) {
  // Cleared first, so that the QERR_RANGE below can only come from this call.
  _QARERRNO = 0;
  EXPECT_EQ(list_files("ABCDE", nullptr, 0), nullptr);
  EXPECT_EQ(_QARERRNO, QERR_RANGE);
}

// A name beginning with U+00A0 (the byte 0xFF in code page 850) lists and
// sorts like any other: string contents are never taken for a list.
TEST_F(ListFiles, ANameBeginningWithTheByteFFListsLikeTheOthers) {
  FILE *fp = fopen("\xC2\xA0space.ard", "w");  // UTF-8 of U+00A0, a host name
  ASSERT_NE(fp, nullptr);
  fclose(fp);
  SLIST list = list_files("ARD", nullptr, 0);
  ASSERT_NE(list, nullptr);
  // The two host bytes come back as the single byte 0xFF, which sorts after the letter c and so
  // puts this name last.
  EXPECT_EQ(Texts(list), (Names{"a.ard", "c.ard", "\xFFspace.ard"}));
  slist_dispose(list);
}

}  // namespace
