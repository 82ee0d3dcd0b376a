// Directories: reading and changing the current directory, the trailing
// separator rule, failures and their error numbers, save and restore, and
// the conversions between paths and directory records.
#include <gtest/gtest.h>

#include <string>

#include "spine_fixture.h"
#include "support/temp_tree.h"
#include "toolkit/api.h"
#include "toolkit/core/internal.h"

namespace {

// Runs the directory calls against a real temporary tree that holds Sub and Sub/Deep. Tests move
// the process with chg_dir or chdir, then compare the current directory and the caller's record
// with Dos(), which gives the expected spelling of a path relative to the tree. The current
// directory is shared state, so the order of steps within a test matters.
class Dirs : public TempTreeTest {
 protected:
  void SetUp() override {
    TempTreeTest::SetUp();
    spine_use_callbacks();  // save_dir's blocks come from the program's heap
    Dir("Sub");
    Dir("Sub/Deep");
  }
  // A path longer than the record is cut to fit and still ends in a NUL.
  static DIRECTORY Make(const std::string &path) {
    DIRECTORY d{};
    snprintf(d.path, sizeof d.path, "%s", path.c_str());
    return d;
  }
};

TEST_F(Dirs, GetDirGivesTheSystemSpelling) {
  DIRECTORY d;
  ASSERT_EQ(get_dir(&d), 1);
  EXPECT_EQ(std::string(d.path), Dos(""));
}

TEST_F(Dirs, ChangingDirectory) {
  struct Case {
    const char *name;
    std::string to;
    int16_t result;
    int16_t err;               // _QARERRNO after a failure
    std::string cwd_after;     // relative to the tree
    std::string record_after;  // what is left in the caller's record
  } cases[] = {
      {"empty: no change", "", 1, 0, "", ""},
      {"relative, other case", "SUB", 1, 0, "Sub", "SUB"},
      {"trailing backslash is cut", "DEEP\\", 1, 0, "Sub/Deep", "DEEP"},
      {"parent with trailing slash", "../", 1, 0, "Sub", ".."},
      {"missing directory", "NOWHERE", 0, QERR_DIRECTORY, "Sub", "NOWHERE"},
      {"a drive that is not there", "Q:", 0, QERR_RANGE, "Sub", "Q:"},
      {"absolute with a lower-case drive", "c:" + Dos("Sub/Deep").substr(2), 1, 0, "Sub/Deep",
       "c:" + Dos("Sub/Deep").substr(2)},
  };
  // The rows form one walk, each starting where the last one ended: SUB enters Sub, DEEP is then
  // found below it, ../ climbs back to Sub, and the two failures must leave it there. Reordering
  // rows breaks the relative ones.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    DIRECTORY d = Make(c.to);
    _QARERRNO = 0;
    EXPECT_EQ(chg_dir(&d), c.result);
    if (!c.result) {
      EXPECT_EQ(_QARERRNO, c.err);
    }
    EXPECT_EQ(Cwd(), Dos(c.cwd_after));
    // The record loses its trailing separator but keeps the caller's letter case, even though the
    // current directory reads back in the system's spelling.
    EXPECT_EQ(std::string(d.path), c.record_after);
  }
}

TEST_F(Dirs, SaveAndRestore) {
  save_dir();
  DIRECTORY sub = Make("Sub\\Deep");
  ASSERT_EQ(chg_dir(&sub), 1);
  restore_dir();
  EXPECT_EQ(Cwd(), Dos(""));

  // A second save replaces the first.
  save_dir();
  ASSERT_EQ(chdir(At("Sub").c_str()), 0);
  save_dir();
  // The root is also what the earlier save recorded, so ending in Sub proves that restore_dir used
  // the latest save.
  ASSERT_EQ(chdir(root_.c_str()), 0);
  restore_dir();
  EXPECT_EQ(Cwd(), Dos("Sub"));
}

TEST_F(Dirs, DirectoriesDeeperThanADirectoryHoldsAreRemembered) {
  // Each turn of the loop adds 11 characters, until the path is at least 20 longer than a whole
  // DIRECTORY.
  std::string deep = "Sub";
  while (Dos(deep).size() < sizeof(DIRECTORY) + 20) deep += "/dddddddddd";
  ASSERT_EQ(std::system(("mkdir -p '" + At(deep) + "'").c_str()), 0);
  ASSERT_EQ(chdir(At(deep).c_str()), 0);
  DIRECTORY d;
  EXPECT_EQ(get_dir(&d), 0) << "too long for the record";
  startup_dir();
  ASSERT_NE(get_startup_dir(), nullptr);
  EXPECT_EQ(std::string(get_startup_dir()), Dos(deep));
  save_dir();
  // The parent is 11 characters shorter, which still leaves it at least 9 over the size of the
  // record.
  ASSERT_EQ(str_to_dir("..", &d), 0) << "the parent is still too long";
  EXPECT_EQ(Cwd(), Dos(deep)) << "str_to_dir came back";
  ASSERT_EQ(chdir(root_.c_str()), 0);
  restore_dir();
  EXPECT_EQ(Cwd(), Dos(deep));
  EXPECT_EQ(str_to_dir(root_.c_str(), &d), 1);
  EXPECT_EQ(std::string(d.path), Dos(""));
}

TEST_F(Dirs, StartupDirectoryIsRecorded) {
  ASSERT_EQ(chdir(At("Sub").c_str()), 0);
  startup_dir();
  ASSERT_EQ(chdir(root_.c_str()), 0);
  ASSERT_NE(get_startup_dir(), nullptr);
  EXPECT_EQ(std::string(get_startup_dir()), Dos("Sub"));
}

TEST_F(Dirs, PathsBecomeAbsoluteDirectories) {
  struct Case {
    const char *name;
    std::string path;
    int16_t result;
    std::string dir;
  } cases[] = {
      {"relative", "sub/deep", 1, "Sub/Deep"},
      {"the current directory", "", 1, ""},
      {"dot-dot from a sub-directory", "Sub/Deep/..", 1, "Sub"},
      {"a trailing separator", "Sub\\", 1, "Sub"},
      {"missing", "Sub/Nothing", 0, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // A known text in the record shows that a failed conversion leaves it untouched.
    DIRECTORY d = Make("unchanged");
    EXPECT_EQ(str_to_dir(c.path.c_str(), &d), c.result);
    EXPECT_EQ(std::string(d.path), c.result ? Dos(c.dir) : "unchanged");
    EXPECT_EQ(Cwd(), Dos("")) << "the current directory is kept";
  }
}

TEST_F(Dirs, DirectoryToText) {
  DIRECTORY d = Make("Sub\\Deep\\");
  char buf[CCHMAXPATH];
  ASSERT_EQ(dir_to_str(&d, buf, sizeof buf), 1);
  EXPECT_EQ(std::string(buf), Dos("Sub/Deep"));
  EXPECT_EQ(Cwd(), Dos(""));

  const std::string full = Dos("Sub/Deep");
  // The size counts the terminating NUL, so a buffer of exactly the path's length fails and one
  // byte more succeeds.
  EXPECT_EQ(dir_to_str(&d, buf, (int16_t)full.size()), 0) << "no room for the NUL";
  EXPECT_EQ(dir_to_str(&d, buf, (int16_t)(full.size() + 1)), 1);

  DIRECTORY missing = Make("Nothing");
  EXPECT_EQ(dir_to_str(&missing, buf, sizeof buf), 0);
}

}  // namespace
