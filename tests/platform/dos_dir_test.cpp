// Drives and current directories of the DOS view.
#include <string>

#include "support/temp_tree.h"

namespace {

// Checks how the DOS view moves between directories and drives by reading the current directory
// back after each step. Both helpers turn a failed query into "<error>", so a comparison shows
// that text instead of whatever the buffer held. The fixture builds the tree and keeps its root as
// DOS text, from which the tests put together the paths they expect. Moves go through DosChDir,
// DosSelectDisk or the host's own chdir. The order of steps within a test matters, since each one
// starts where the last one ended.
std::string CurPath() {
  char buf[CCHMAXPATH];
  if (DosQCurPath(buf, sizeof buf) != DOSERR_NONE) return "<error>";
  return buf;
}

// Drive 0 asks for the current drive. The text comes back without drive letter or leading
// backslash, so "D:\Sub" reads as "Sub" and a drive's root as an empty string.
std::string CurDir(USHORT drive) {
  char buf[CCHMAXPATH];
  USHORT len = sizeof buf;
  if (DosQCurDir(drive, buf, &len) != DOSERR_NONE) return "<error>";
  return buf;
}

class DosDir : public TempTreeTest {
 protected:
  void SetUp() override {
    TempTreeTest::SetUp();
    Dir("Sub");
    Dir("Sub/Deep");
    File("plain.txt");
    // The tree's root in the DOS view, as the host spells it.
    for (char c : root_.substr(1)) rootTail_ += c == '/' ? '\\' : c;
  }
  // Has neither drive nor leading backslash, the form DosQCurDir returns, so "/tmp/q" would become
  // "tmp\q". Comparisons with CurPath need "C:\\" put in front.
  std::string rootTail_;  // "tmp\qardos_..."
};

TEST_F(DosDir, ChangingDirectoriesRoundTrips) {
  struct Step {
    const char *name;
    const char *to;
    USHORT rc;
    // "<root>" marks the drive's root itself, which lies above the tree and so cannot be written
    // as a tail.
    std::string tail;  // current directory afterwards, below the tree's root
  } steps[] = {
      {"into a directory in other case", "SUB", DOSERR_NONE, "\\Sub"},
      {"deeper with a slash", "deep/", DOSERR_NONE, "\\Sub\\Deep"},
      {"up twice", "..\\..", DOSERR_NONE, ""},
      {"a file is no directory", "PLAIN.TXT", DOSERR_PATH_NOT_FOUND, ""},
      {"a missing directory", "NOWHERE", DOSERR_PATH_NOT_FOUND, ""},
      {"a missing parent", "NOWHERE\\DEEP", DOSERR_PATH_NOT_FOUND, ""},
      {"absolute on drive C", "C:\\", DOSERR_NONE, "<root>"},
  };
  // The steps share one current directory. The three refused ones expect the empty tail left by
  // "up twice", which shows that a failed change moves nothing.
  for (const Step &s : steps) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(DosChDir(s.to), s.rc);
    if (s.tail == "<root>") {
      EXPECT_EQ(CurPath(), "C:\\");
      EXPECT_EQ(CurDir(0), "");
    } else {
      EXPECT_EQ(CurPath(), "C:\\" + rootTail_ + s.tail);
      EXPECT_EQ(CurDir(0), rootTail_ + s.tail);
      EXPECT_EQ(CurDir(PM_DRIVE_C), rootTail_ + s.tail);
    }
  }
  // The change is the process's real one.
  ASSERT_EQ(DosChDir(("C:\\" + rootTail_ + "\\SUB").c_str()), DOSERR_NONE);
  char real[CCHMAXPATH];
  ASSERT_NE(getcwd(real, sizeof real), nullptr);
  // The name was given as SUB, but the process must stand in the directory as the disk spells it.
  EXPECT_EQ(std::string(real), At("Sub"));
}

TEST_F(DosDir, ShortBufferReportsTheSizeNeeded) {
  ASSERT_EQ(DosChDir("SUB"), DOSERR_NONE);
  std::string want = rootTail_ + "\\Sub";
  char buf[4];
  USHORT len = sizeof buf;
  // The length goes in as the buffer's size, 4, and comes back as the size needed with the closing
  // NUL. The next call passes that same value on unchanged, which proves that it is just enough.
  EXPECT_EQ(DosQCurDir(0, buf, &len), DOSERR_BUFFER_OVERFLOW);
  EXPECT_EQ(len, want.size() + 1);
  char exact[CCHMAXPATH];
  EXPECT_EQ(DosQCurDir(0, exact, &len), DOSERR_NONE);
  EXPECT_EQ(std::string(exact), want);
  char path[8];
  EXPECT_EQ(DosQCurPath(path, sizeof path), DOSERR_BUFFER_OVERFLOW);
}

TEST_F(DosDir, EachDriveKeepsItsOwnDirectory) {
  // D: starts at the tree's root, so one directory is reachable both as D:\Sub and below rootTail_
  // on C:.
  Drives("D=" + root_);
  USHORT drive = 0;
  ULONG map = 0;
  ASSERT_EQ(DosQCurDisk(&drive, &map), DOSERR_NONE);
  EXPECT_EQ(drive, PM_DRIVE_C);
  // Bit 0 is drive A, so C and D are bits 2 and 3 and the map is 12. Drive numbers count from 1
  // instead, which makes D number 4.
  EXPECT_EQ(map, (1u << 2) | (1u << 3));

  ASSERT_EQ(DosSelectDisk(4), DOSERR_NONE);
  EXPECT_EQ(CurPath(), "D:\\");
  ASSERT_EQ(DosChDir("Sub"), DOSERR_NONE);
  EXPECT_EQ(CurPath(), "D:\\Sub");
  ASSERT_EQ(DosQCurDisk(&drive, &map), DOSERR_NONE);
  EXPECT_EQ(drive, 4);

  // Back on C: its directory was kept; D: remembers Sub.
  ASSERT_EQ(DosSelectDisk(PM_DRIVE_C), DOSERR_NONE);
  EXPECT_EQ(CurPath(), "C:\\" + rootTail_);
  EXPECT_EQ(CurDir(4), "Sub");
  // Changing D:'s directory from C: leaves C: current.
  ASSERT_EQ(DosChDir("D:\\SUB\\DEEP"), DOSERR_NONE);
  EXPECT_EQ(CurPath(), "C:\\" + rootTail_);
  EXPECT_EQ(CurDir(4), "Sub\\Deep");
  ASSERT_EQ(DosSelectDisk(4), DOSERR_NONE);
  EXPECT_EQ(CurPath(), "D:\\Sub\\Deep");
  // A rooted name without a drive is on the current drive.
  ASSERT_EQ(DosChDir("\\SUB"), DOSERR_NONE);
  EXPECT_EQ(CurPath(), "D:\\Sub");

  struct Bad {
    // 0 means the current drive to DosQCurDir but cannot be selected, 17 is Q, which has no folder
    // here, and 27 lies just past Z.
    USHORT drive;
  } bad[] = {{0}, {17}, {27}, {0xFFFF}};
  for (const Bad &b : bad) {
    SCOPED_TRACE(b.drive);
    EXPECT_EQ(DosSelectDisk(b.drive), DOSERR_INVALID_DRIVE);
  }
  USHORT len = 10;
  char buf[10];
  EXPECT_EQ(DosQCurDir(17, buf, &len), DOSERR_INVALID_DRIVE);
  EXPECT_EQ(CurPath(), "D:\\Sub");
}

TEST_F(DosDir, RemovedDriveDirectoryFallsBackToItsRoot) {
  Drives("D=" + root_);
  ASSERT_EQ(DosChDir("D:\\SUB\\DEEP"), DOSERR_NONE);
  ASSERT_EQ(rmdir(At("Sub/Deep").c_str()), 0);
  // D: still remembers Sub\Deep, which is gone by now. Selecting the drive must succeed all the
  // same and land on its root, not on the surviving parent Sub.
  ASSERT_EQ(DosSelectDisk(4), DOSERR_NONE);
  EXPECT_EQ(CurPath(), "D:\\");
}

TEST_F(DosDir, DirectoryIsPresentedAsItWasEnteredThroughALink) {
  ASSERT_EQ(symlink(At("Sub").c_str(), At("Link").c_str()), 0);
  ASSERT_EQ(DosChDir("LINK"), DOSERR_NONE);
  // The host's getcwd would name Sub here, so the view has to keep the entered spelling itself.
  EXPECT_EQ(CurPath(), "C:\\" + rootTail_ + "\\Link");
  ASSERT_EQ(DosChDir(".."), DOSERR_NONE);
  EXPECT_EQ(CurPath(), "C:\\" + rootTail_);
}

TEST_F(DosDir, HostChangesOfDirectoryAreFollowed) {
  Drives("D=" + At("Sub"));
  ASSERT_EQ(DosSelectDisk(4), DOSERR_NONE);
  // Something outside the view leaves drive D:'s tree: the view follows the
  // process onto drive C:.
  ASSERT_EQ(chdir(root_.c_str()), 0);
  EXPECT_EQ(CurPath(), "C:\\" + rootTail_);
  USHORT drive = 0;
  ULONG map = 0;
  ASSERT_EQ(DosQCurDisk(&drive, &map), DOSERR_NONE);
  EXPECT_EQ(drive, PM_DRIVE_C);
}

TEST_F(DosDir, RemovedCurrentDirectoryCannotBeReadButOtherNamesWork) {
  ASSERT_EQ(DosChDir("SUB\\DEEP"), DOSERR_NONE);
  ASSERT_EQ(rmdir(At("Sub/Deep").c_str()), 0);
  char buf[CCHMAXPATH];
  EXPECT_EQ(DosQCurPath(buf, sizeof buf), DOSERR_PATH_NOT_FOUND);
  USHORT len = sizeof buf;
  EXPECT_EQ(DosQCurDir(0, buf, &len), DOSERR_PATH_NOT_FOUND);
  // A full name does not depend on the current directory, so it resolves while that directory is
  // gone, and DosChDir can leave the same way.
  EXPECT_EQ(PmResolvePath((DosRoot() + "\\PLAIN.TXT").c_str(), buf, sizeof buf), DOSERR_NONE);
  EXPECT_EQ(std::string(buf), At("plain.txt"));
  ASSERT_EQ(DosChDir(DosRoot().c_str()), DOSERR_NONE);
  EXPECT_EQ(CurPath(), "C:\\" + rootTail_);
}

TEST_F(DosDir, StartsInTheShellsSpellingOfTheDirectory) {
  ASSERT_EQ(symlink(At("Sub").c_str(), At("Link").c_str()), 0);
  // The kernel knows the directory only as Sub. PWD alone can tell that it was reached through
  // Link.
  ASSERT_EQ(chdir(At("Link").c_str()), 0);
  struct Case {
    const char *name;
    std::string pwd;
    std::string tail;
  } cases[] = {
      {"PWD names the directory", At("Link"), "\\Link"},
      {"PWD names another directory", At(""), "\\Sub"},
      {"PWD is relative", "Link", "\\Sub"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    setenv("PWD", c.pwd.c_str(), 1);
    // PWD has to be set before the reload for the view to see it. It counts only if it is absolute
    // and names the directory the process is in; otherwise the real spelling, Sub, is used.
    PmDosReload();
    EXPECT_EQ(CurPath(), "C:\\" + rootTail_ + c.tail);
  }
}

}  // namespace
