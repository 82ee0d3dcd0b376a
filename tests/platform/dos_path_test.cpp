// Name resolution of the DOS view against a temporary tree.
#include <string>

#include "support/temp_tree.h"

namespace {

// Checks the way from DOS names to host paths and back on a small tree. Most tables go through
// Resolve, which compares the return code itself and hands back the path for the test to compare.
// The reverse direction uses PmHostToDosPath, and there the expected text is put together from the
// host's root, so Backslashed turns its slashes round before comparing. Drives gives a test
// further drive letters; without it the names stay on C:, whose root is the host's own.
std::string Backslashed(std::string s) {
  for (char &ch : s)
    if (ch == '/') ch = '\\';
  return s;
}

// The names on disk mix upper and lower case, so neither an all-upper nor an all-lower name
// matches exactly. Both can only be found by ignoring case.
class DosPath : public TempTreeTest {
 protected:
  void SetUp() override {
    TempTreeTest::SetUp();
    File("House.ARD");
    Dir("Sub");
    File("Sub/Inner.txt");
  }
  // For a refusal that the caller expects, the result is an empty string and the buffer is not
  // read.
  std::string Resolve(const std::string &name, USHORT expect = DOSERR_NONE) {
    char host[CCHMAXPATH];
    EXPECT_EQ(PmResolvePath(name.c_str(), host, sizeof host), expect) << name;
    return expect == DOSERR_NONE ? std::string(host) : std::string();
  }
};

TEST_F(DosPath, NamesResolveToHostPaths) {
  struct Case {
    const char *name;
    std::string dos;
    // An empty string stands for the tree's root. Parts that exist take the disk's spelling and
    // new ones keep the typed one, so "SUB\New.Ard" gives "Sub/New.Ard". "Gone\.." works although
    // Gone does not exist.
    std::string host;  // below the tree unless it starts with "/"
  } cases[] = {
      {"other case finds the file", "HOUSE.ARD", "House.ARD"},
      {"lower case finds it too", "house.ard", "House.ARD"},
      {"each directory level is found", "SUB\\INNER.TXT", "Sub/Inner.txt"},
      {"forward slashes work", "sub/inner.TXT", "Sub/Inner.txt"},
      {"mixed separators", "sub\\/inner.txt", "Sub/Inner.txt"},
      {"new file keeps its case", "SUB\\New.Ard", "Sub/New.Ard"},
      {"new directory and file keep their case", "NewDir\\Child.X", "NewDir/Child.X"},
      {"dot-dot returns to the parent", "SUB\\..\\HOUSE.ARD", "House.ARD"},
      {"dot-dot after a new component", "Gone\\..\\house.ard", "House.ARD"},
      {"dots are dropped", ".\\SUB\\.\\INNER.TXT", "Sub/Inner.txt"},
      {"an escaped dot inside a longer name is a dot", "SUB\\&#x2E;&#x2E;x", "Sub/..x"},
      {"drive C with an absolute DOS name", DosRoot() + "\\SUB\\INNER.TXT", "Sub/Inner.txt"},
      {"drive C without a separator is its current directory", "C:house.ard", "House.ARD"},
      {"host absolute path", root_ + "/house.ard", "House.ARD"},
      {"root of drive C", "C:\\", "/"},
      {"cannot climb above the root", "\\..\\..", "/"},
      {"drive letter alone", "c:", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::string want = c.host.empty() ? root_ : c.host[0] == '/' ? c.host : At(c.host);
    EXPECT_EQ(Resolve(c.dos), want);
  }
}

TEST_F(DosPath, ConfiguredDrivesMapToTheirDirectories) {
  // The setting tolerates a lower-case letter, a closing slash and blanks around the entries. The
  // relative folder for Q gives no drive, and the entry for C is ignored.
  Drives("d=" + At("Sub") + "/ ; E=" + root_ + "; Q=relative/dir; C=/nowhere");
  struct Case {
    const char *name;
    const char *dos;
    // "D:\..\HOUSE.ARD" stays inside Sub. No such file exists there, so the typed case is kept,
    // and House.ARD one level up is not found.
    std::string host;
    USHORT rc;
  } cases[] = {
      {"file on drive D", "D:\\INNER.TXT", At("Sub/Inner.txt"), DOSERR_NONE},
      {"lower-case drive letter", "d:inner.txt", At("Sub/Inner.txt"), DOSERR_NONE},
      {"dot-dot stops at the drive's root", "D:\\..\\HOUSE.ARD", At("Sub/HOUSE.ARD"), DOSERR_NONE},
      {"drive E", "E:\\SUB", At("Sub"), DOSERR_NONE},
      {"C stays the host root", "C:\\", "/", DOSERR_NONE},
      {"a relative directory makes no drive", "Q:\\X", "", DOSERR_INVALID_DRIVE},
      {"unconfigured drive", "F:\\X", "", DOSERR_INVALID_DRIVE},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Refused rows have an empty host, which is also what Resolve returns for them.
    EXPECT_EQ(Resolve(c.dos, c.rc), c.host);
  }
}

TEST_F(DosPath, BadNamesAreRefused) {
  struct Case {
    const char *name;
    // The limit holds for a single component as well as for the whole name: 300 letters are more
    // than the 255 bytes a usual Linux file system allows.
    std::string dos;
    USHORT rc;
  } cases[] = {
      {"empty", "", DOSERR_INVALID_NAME},
      {"over-long name", std::string(CCHMAXPATH + 10, 'a'), DOSERR_NAME_TOO_LONG},
      {"over-long component", "SUB\\" + std::string(300, 'b'), DOSERR_NAME_TOO_LONG},
      {"slash hidden in an escape", "SUB&#x2F;..&#x2F;x", DOSERR_INVALID_NAME},
      {"NUL hidden in an escape", "a&#x0;", DOSERR_INVALID_NAME},
      // Escaped dots never climb: "." and ".." only count as written.
      {"escaped parent", "\\&#x2E;&#x2E;\\&#x2E;&#x2E;\\etc", DOSERR_INVALID_NAME},
      {"escaped parent, lower case", "&#x2e;&#x2e;", DOSERR_INVALID_NAME},
      {"escaped parent, upper-case X", "SUB\\&#X2E;&#X2E;", DOSERR_INVALID_NAME},
      {"a dot and an escaped dot", "SUB\\.&#x2E;\\x", DOSERR_INVALID_NAME},
      {"an escaped dot and a dot", "&#x2E;.\\x", DOSERR_INVALID_NAME},
      {"escaped dot with leading zeros", "&#x00002E;&#x2E;", DOSERR_INVALID_NAME},
      {"escaped current directory", "SUB\\&#x2E;\\x", DOSERR_INVALID_NAME},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The result can be dropped, because Resolve has already compared the code.
    Resolve(c.dos, c.rc);
  }
  char small[8];
  // "/House.ARD" alone needs 11 bytes with its NUL, so the full path cannot fit into 8.
  EXPECT_EQ(PmResolvePath("HOUSE.ARD", small, sizeof small), DOSERR_BUFFER_OVERFLOW);
  EXPECT_EQ(PmResolvePath(nullptr, small, sizeof small), DOSERR_INVALID_PARAMETER);
}

TEST_F(DosPath, OpenFileFindsExistingAndCreatesNewNames) {
  FILE *f = PmOpenFile("HOUSE.ARD", "rb");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(std::fgetc(f), 'x');
  std::fclose(f);
  f = PmOpenFile("sub\\Drawing.ARD", "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("new", f);
  std::fclose(f);
  // The folder was found as Sub although it was typed "sub", while the new file kept the case it
  // was given.
  EXPECT_EQ(Read(At("Sub/Drawing.ARD")), "new");
  EXPECT_EQ(PmOpenFile("MISSING\\X.ARD", "rb"), nullptr);
}

TEST_F(DosPath, HostPathsHaveADosSpelling) {
  // D: covers Sub, yet C: is the current drive during the table, so Sub/Inner.txt is still
  // expected on C:.
  Drives("D=" + At("Sub"));
  struct Case {
    const char *name;
    std::string host;
    std::string dos;
  } cases[] = {
      {"the root", "/", "C:\\"},
      {"dot-dot is taken away", root_ + "/Sub/../House.ARD", "C:" + root_ + "\\House.ARD"},
      {"relative to the current directory", "Sub/Inner.txt", "C:" + root_ + "\\Sub\\Inner.txt"},
      {"a name outside code page 850", "/x/\xE2\x82\xAC", "C:\\x\\&#x20AC;"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    char buf[CCHMAXPATH];
    ASSERT_EQ(PmHostToDosPath(c.host.c_str(), buf, sizeof buf), DOSERR_NONE);
    EXPECT_EQ(std::string(buf), Backslashed(c.dos));
  }
  // On drive D, its directories are spelled on D.
  ASSERT_EQ(DosSelectDisk(4), DOSERR_NONE);
  char buf[CCHMAXPATH];
  ASSERT_EQ(PmHostToDosPath(At("Sub/Inner.txt").c_str(), buf, sizeof buf), DOSERR_NONE);
  EXPECT_STREQ(buf, "D:\\Inner.txt");
  // House.ARD lies outside D:'s folder, so it is spelled on C: even though D: is current.
  ASSERT_EQ(PmHostToDosPath(At("House.ARD").c_str(), buf, sizeof buf), DOSERR_NONE);
  EXPECT_EQ(std::string(buf), Backslashed("C:" + root_ + "/House.ARD"));
}

}  // namespace
