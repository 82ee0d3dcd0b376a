// The file dialogs' directory handling: normalising directory texts,
// shortening them for display, and the directory a dialog starts from.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "support/temp_tree.h"
#include "toolkit/stddlg/wfdlg.h"

namespace {

// Tests on this fixture run with work as the current directory of a temporary tree, so a relative
// text such as "sub" has a known answer. The directory is created as "Sub" in mixed case, which
// lets the tests tell a text that was converted to upper case from one that was kept as given.
class WfdPath : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tree.Make());
    ASSERT_TRUE(tree.Dir("work"));
    ASSERT_TRUE(tree.Dir("work/Sub"));
    ASSERT_TRUE(tree.Dir("other"));
    ASSERT_TRUE(tree.File("work/plain.ard"));
    ASSERT_TRUE(tree.Go("work"));
  }
  void TearDown() override {
    // The variable goes before the reload, so that the drives are set up again without it. In the
    // other order a D: made by one test would still exist in the next, where only the default
    // drives are expected.
    unsetenv("QAR_DRIVES");
    tree.Remove();
    PmDosReload();
  }
  // The normalised form the tree's path rel has ("" the root of the tree).
  std::string Norm(const std::string &rel) const {
    // Normalised directories are in upper case and end in a backslash. One is added only when the
    // DOS form does not already end in one, as a drive's root does.
    std::string d = TempTree::Upper(tree.Dos(rel));
    return d.back() == '\\' ? d : d + "\\";
  }
  static std::string Normalise(const std::string &dir, size_t size = CCHMAXPATH) {
    // The buffer has exactly size bytes and starts full of '#'. If the call wrote no terminating
    // zero, the '#' characters would stay in the result and the comparison would fail.
    std::string out(size, '#');
    if (!wfd_normalise_dir(dir.c_str(), out.data(), size)) return "<refused>";
    return out.c_str();
  }
  TempTree tree;
};

// The wanted texts depend on where the tree was made, so the table is built inside the test. In
// "\\..\\..\\X\\..\\.." the first two dot-dots have nothing to remove, the third removes X and the
// last again stays at the root, which leaves "C:\\".
TEST_F(WfdPath, NormalisedDirectories) {
  struct Case {
    const char *name;
    std::string dir, want;
  } cases[] = {
      {"empty is the current directory", "", Norm("work")},
      {"relative, in upper case", "sub", Norm("work/Sub")},
      {"trailing separator", "Sub\\", Norm("work/Sub")},
      {"slashes become backslashes", "../other/", Norm("other")},
      {"the parent", "..", Norm("")},
      {"dot components dropped", ".\\Sub\\.", Norm("work/Sub")},
      {"dot-dot removes its parent", "Sub\\..\\..\\other", Norm("other")},
      {"repeated separators", "Sub\\\\\\", Norm("work/Sub")},
      {"the root", "\\", "C:\\"},
      {"never above the root", "\\..\\..\\X\\..\\..", "C:\\"},
      {"absolute with a drive", "c:/usr/./bin/..", "C:\\USR\\"},
      {"the current drive's directory", "C:", Norm("work")},
      {"a directory that is not there is kept", "nowhere\\deeper",
       Norm("work") + "NOWHERE\\DEEPER\\"},
      {"a drive that is not there", "Q:", "<refused>"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Normalise(c.dir), c.want);
  }
}

TEST_F(WfdPath, OtherDrivesKeepTheirOwnDirectory) {
  setenv("QAR_DRIVES", ("D=" + tree.At("other")).c_str(), 1);
  PmDosReload();
  // Gives D: a known directory of its own, its root. This does not make D: the current drive,
  // which the last check relies on when "sub" still resolves on C:.
  ASSERT_EQ(DosChDir("D:\\"), DOSERR_NONE);
  EXPECT_EQ(Normalise("D:"), "D:\\");
  EXPECT_EQ(Normalise("d:sub\\x"), "D:\\SUB\\X\\");
  EXPECT_EQ(Normalise("D:\\..\\.."), "D:\\");
  EXPECT_EQ(Normalise("sub"), Norm("work/Sub")) << "C: stays the current drive";
}

TEST_F(WfdPath, ResultsThatDoNotFitAreRefused) {
  std::string want = Norm("work/Sub");
  // The size counts the terminating zero: the text's length plus one is just enough, and one byte
  // less is refused rather than cut.
  EXPECT_EQ(Normalise("Sub", want.size() + 1), want);
  EXPECT_EQ(Normalise("Sub", want.size()), "<refused>");
  std::string deep;
  for (int i = 0; i < 500; i++) deep += "abcdefghi\\";
  EXPECT_EQ(Normalise(deep), "<refused>") << "longer than any host path";
}

// Up to two components are shown whole. From the third on, everything between the root and the
// last two becomes "...", so C:\A\B stays while C:\A\B\C loses its A.
TEST(WfdShorten, DeepPathsShowTheirLastTwoComponents) {
  struct Case {
    const char *path, *want;
  } cases[] = {
      {"C:\\", "C:\\"},
      {"C:\\A", "C:\\A"},
      {"C:\\A\\B", "C:\\A\\B"},
      {"C:\\A\\B\\C", "C:\\...\\B\\C"},
      {"C:\\HOME\\ANN\\DRAW\\WORK\\NEW", "C:\\...\\WORK\\NEW"},
      {"D:\\X\\Y\\Z", "D:\\...\\Y\\Z"},
  };
  for (const Case &c : cases) {
    char out[64];
    wfd_shorten_dir(c.path, out, sizeof out);
    EXPECT_STREQ(out, c.want) << c.path;
  }
  char small[8];
  // The shortened text "C:\...\ANN\DRAW" has 15 characters. An eight-byte buffer takes the first
  // seven of them and the zero.
  wfd_shorten_dir("C:\\HOME\\ANN\\DRAW", small, sizeof small);
  EXPECT_EQ(strlen(small), sizeof small - 1) << "cut to the buffer";
}

// An empty directory text stands for the current directory, and anything that cannot be entered
// falls back to it. A directory that exists keeps the text it was given: "SUB" is neither made
// absolute nor given a trailing backslash.
TEST_F(WfdPath, StartingDirectoryOfASpec) {
  struct Case {
    const char *name;
    std::string dir, want;
  } cases[] = {
      {"empty stays the current directory", "", ""},
      {"a drive alone becomes its root", "C:", "C:\\"},
      {"an existing directory is kept", tree.Dos("other"), tree.Dos("other")},
      {"relative and in other case", "SUB", "SUB"},
      {"a missing directory becomes the current one", "C:\\NO\\SUCH\\PLACE", ""},
      {"a file is no directory", "plain.ard", ""},
      {"a drive that is not there", "Q:", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    FILE_SPEC spec{};
    snprintf(spec.dir.path, sizeof spec.dir.path, "%s", c.dir.c_str());
    wfd_start_dir(&spec);
    EXPECT_EQ(std::string(spec.dir.path), c.want);
  }
  FILE_SPEC unterminated;
  // Fills every byte, so the path has no terminating zero within its field. The call must treat
  // that as no directory instead of reading on past the field.
  memset(&unterminated, 'A', sizeof unterminated);
  wfd_start_dir(&unterminated);
  EXPECT_STREQ(unterminated.dir.path, "");
}

TEST(WfdFit, NamesAndDirectoriesMustFitTheirFields) {
  // A name field holds 64 bytes: 63 characters and the zero fit, 64 characters do not.
  EXPECT_EQ(wfd_name_fits(std::string(63, 'N').c_str()), 1);
  EXPECT_EQ(wfd_name_fits(std::string(64, 'N').c_str()), 0);
  DIRECTORY d;
  // "C:\" and 64 letters make 67 characters, the longest directory that fits. The trailing
  // backslash is dropped before the length counts; one letter more, 68 characters, is refused even
  // without it.
  EXPECT_EQ(wfd_dir_from_path(("C:\\" + std::string(64, 'D') + "\\").c_str(), &d), 1);
  EXPECT_EQ(strlen(d.path), 67u) << "the trailing backslash is dropped";
  EXPECT_EQ(wfd_dir_from_path(("C:\\" + std::string(65, 'D')).c_str(), &d), 0);
  EXPECT_EQ(wfd_dir_from_path("C:\\", &d), 1);
  EXPECT_STREQ(d.path, "C:\\") << "a root keeps its backslash";
}

}  // namespace
