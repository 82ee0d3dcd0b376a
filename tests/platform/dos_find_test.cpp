// File search of the DOS view: wildcards, attributes, handles and names
// outside code page 850.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "support/temp_tree.h"

namespace {

// Checks file searches by gathering each one whole and comparing the result. FindAll runs the
// sequence of first, next and close and fills names and attrs in step, so one index means the same
// entry in both. If the first call fails, firstRc is the only result and both lists stay empty.
// Names are compared sorted, because the order of a directory's own entries is not promised. The
// test of handle limits calls the search functions directly, as it has to hold many searches open
// at once.
struct Found {
  std::vector<std::string> names;
  std::vector<USHORT> attrs;
  USHORT firstRc;
};

// The handle starts as HDIR_NONE and must still be that after a failed first call, so a caller has
// nothing to close. FindAll makes these checks itself, and every test that uses it repeats them.
Found FindAll(const std::string &spec, USHORT attr) {
  Found out;
  HDIR h = HDIR_NONE;
  FILEFINDBUF buf;
  out.firstRc = DosFindFirst(spec.c_str(), &h, attr, &buf);
  if (out.firstRc != DOSERR_NONE) {
    EXPECT_EQ(h, HDIR_NONE);
    return out;
  }
  // DosFindFirst has already delivered an entry, so the buffer is stored before the next one is
  // asked for.
  do {
    EXPECT_EQ(buf.cchName, std::string(buf.achName).size());
    out.names.push_back(buf.achName);
    out.attrs.push_back(buf.attrFile);
  } while (DosFindNext(h, &buf) == DOSERR_NONE);
  // Reaching the end does not close the search. Asking again gives the same answer, and the handle
  // stays valid until DosFindClose.
  EXPECT_EQ(DosFindNext(h, &buf), DOSERR_NO_MORE_FILES);
  EXPECT_EQ(DosFindClose(h), DOSERR_NONE);
  return out;
}

std::vector<std::string> Sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// The names mix upper and lower case so that patterns have to match both. deep.ard sits one level
// down and must not turn up in a search of the tree's root.
class DosFind : public TempTreeTest {
 protected:
  void SetUp() override {
    TempTreeTest::SetUp();
    File("A.ARD", "alpha");
    File("b.ard", "beta");
    File("C.TXT");
    File("README");
    File(".hidden.ard");
    Dir("SUB");
    File("SUB/deep.ard");
  }
};

TEST_F(DosFind, PatternsAndAttributesSelectEntries) {
  using V = std::vector<std::string>;
  struct Case {
    const char *name;
    std::string spec;
    // The attribute adds to the plain files and does not filter them out: FILE_HIDDEN gives
    // .hidden.ard together with A.ARD and b.ard.
    USHORT attr;
    V expected;
  } cases[] = {
      {"extension in any case", "*.ARD", FILE_NORMAL, V{"A.ARD", "b.ard"}},
      {"hidden files on request", "*.ard", FILE_HIDDEN, V{".hidden.ard", "A.ARD", "b.ard"}},
      {"star-dot-star finds names without a dot", "*.*", FILE_NORMAL,
       V{"A.ARD", "C.TXT", "README", "b.ard"}},
      {"directories with dot entries first", "*.*", FILE_DIRECTORY,
       V{".", "..", "A.ARD", "C.TXT", "README", "SUB", "b.ard"}},
      {"question mark is one character", "?.TXT", FILE_NORMAL, V{"C.TXT"}},
      {"exact name in other case", "readme", FILE_NORMAL, V{"README"}},
      {"directory part of the pattern", "sub\\*.*", FILE_NORMAL, V{"deep.ard"}},
      {"absolute spec", DosRoot() + "\\SUB\\D*", FILE_NORMAL, V{"deep.ard"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Found f = FindAll(c.spec, c.attr);
    ASSERT_EQ(f.firstRc, DOSERR_NONE);
    EXPECT_EQ(Sorted(f.names), Sorted(c.expected));
    if (c.attr == FILE_DIRECTORY) {
      // "." and ".." come first, before the directory's own entries.
      ASSERT_GE(f.names.size(), 2u);
      EXPECT_EQ(f.names[0], ".");
      EXPECT_EQ(f.names[1], "..");
    }
    for (size_t i = 0; i < f.names.size(); ++i) {
      bool isDir = f.names[i] == "." || f.names[i] == ".." || f.names[i] == "SUB";
      EXPECT_EQ((f.attrs[i] & FILE_DIRECTORY) != 0, isDir) << f.names[i];
      // "." and ".." begin with a dot as well, but must not count as hidden.
      EXPECT_EQ((f.attrs[i] & FILE_HIDDEN) != 0, f.names[i] == ".hidden.ard") << f.names[i];
    }
  }
}

TEST_F(DosFind, NothingFoundLeavesNoHandle) {
  struct Case {
    const char *name;
    const char *spec;
    USHORT rc;
  } cases[] = {
      {"no match", "*.XYZ", DOSERR_NO_MORE_FILES},
      {"directories need the attribute", "SU*", DOSERR_NO_MORE_FILES},
      {"missing directory", "NOWHERE\\*.*", DOSERR_PATH_NOT_FOUND},
      {"file as directory", "C.TXT\\*.*", DOSERR_PATH_NOT_FOUND},
      {"no pattern", "SUB\\", DOSERR_INVALID_NAME},
      {"unknown drive", "Q:*.*", DOSERR_INVALID_DRIVE},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // "SU*" matches only the directory SUB, so without FILE_DIRECTORY it ends like a pattern that
    // fits nothing. A missing directory gets a different code.
    EXPECT_EQ(FindAll(c.spec, FILE_NORMAL).firstRc, c.rc);
  }
}

TEST_F(DosFind, DriveRootHasNoDotEntries) {
  Drives("D=" + root_);
  // This is the same host directory that lists "." and ".." when it is searched as a folder on C:.
  // As the root of D: it has no parent to offer.
  Found f = FindAll("D:\\*.*", FILE_DIRECTORY);
  ASSERT_EQ(f.firstRc, DOSERR_NONE);
  EXPECT_EQ(std::count(f.names.begin(), f.names.end(), ".."), 0);
  EXPECT_EQ(std::count(f.names.begin(), f.names.end(), "."), 0);
  EXPECT_EQ(std::count(f.names.begin(), f.names.end(), "SUB"), 1);
}

TEST_F(DosFind, NamesOutsideCodePage850AreListedAndOpenedAgain) {
  struct Case {
    const char *name;
    std::string host;
  } cases[] = {
      {"euro sign",
       "\xE2\x82\xAC"
       "uro.ard"},
      {"CJK", "\xE6\x97\xA5\xE6\x9C\xAC.ard"},
      {"not UTF-8", "raw\xFF.ard"},
      {"backslash in a host name", "back\\slash.ard"},
      {"accented, which code page 850 has", "\xC3\xA9t\xC3\xA9.ard"},
  };
  ASSERT_EQ(DosChDir("SUB"), DOSERR_NONE);
  // Each file holds its own host name as content, so reading it back tells which file a listed
  // name really opened.
  for (const Case &c : cases) File("SUB/" + c.host, c.host);
  Found f = FindAll("*.ARD", FILE_NORMAL);
  ASSERT_EQ(f.firstRc, DOSERR_NONE);
  std::set<std::string> contents;
  for (const std::string &dos : f.names) {
    // Each listed name opens the file it stands for, also in upper case.
    std::string upper;
    // Only a to z are raised, by 32, so 'u' (117) becomes 'U' (85). Code page 850 bytes above
    // ASCII stay as they are, while the x of an escape turns into X and must still be understood.
    for (char ch : dos) upper += (ch >= 'a' && ch <= 'z') ? char(ch - 32) : ch;
    FILE *file = PmOpenFile(upper.c_str(), "rb");
    ASSERT_NE(file, nullptr) << dos;
    char buf[64] = {};
    size_t n = std::fread(buf, 1, sizeof buf - 1, file);
    std::fclose(file);
    contents.insert(std::string(buf, n));
  }
  for (const Case &c : cases) EXPECT_EQ(contents.count(c.host), 1u) << c.name;
  // The escape works in patterns too.
  Found euro = FindAll("&#x20ac;*", FILE_NORMAL);
  ASSERT_EQ(euro.firstRc, DOSERR_NONE);
  // The pattern had its hex digits in lower case. The listing uses the view's own spelling, with
  // upper-case digits.
  EXPECT_EQ(euro.names, std::vector<std::string>{"&#x20AC;uro.ard"});
}

TEST_F(DosFind, HandlesAreCheckedAndLimited) {
  FILEFINDBUF buf;
  EXPECT_EQ(DosFindNext(12345, &buf), DOSERR_INVALID_HANDLE);
  EXPECT_EQ(DosFindClose(HDIR_NONE), DOSERR_INVALID_HANDLE);
  std::vector<HDIR> open;
  USHORT rc = DOSERR_NONE;
  // The bound of 1000 ends the loop if the view never runs out of handles. The check below then
  // fails, as rc is still DOSERR_NONE.
  while (rc == DOSERR_NONE && open.size() < 1000) {
    HDIR h = HDIR_NONE;
    rc = DosFindFirst("*.*", &h, FILE_NORMAL, &buf);
    if (rc == DOSERR_NONE) open.push_back(h);
  }
  EXPECT_EQ(rc, DOSERR_NO_MORE_HANDLES);
  EXPECT_FALSE(open.empty());
  HDIR stale = open.back();
  for (HDIR h : open) EXPECT_EQ(DosFindClose(h), DOSERR_NONE);
  EXPECT_EQ(DosFindNext(stale, &buf), DOSERR_INVALID_HANDLE);
  // A new search in the same slot does not revive the old handle.
  HDIR fresh = HDIR_NONE;
  ASSERT_EQ(DosFindFirst("*.*", &fresh, FILE_NORMAL, &buf), DOSERR_NONE);
  EXPECT_NE(fresh, stale);
  // Closing the stale handle must fail without touching the new search, which the next line can
  // still close.
  EXPECT_EQ(DosFindClose(stale), DOSERR_INVALID_HANDLE);
  EXPECT_EQ(DosFindClose(fresh), DOSERR_NONE);
}

}  // namespace
