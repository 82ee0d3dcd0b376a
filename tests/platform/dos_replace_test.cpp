// Replacing a file whole: the old file stays until the commit, the name
// resolves like every name, and what cannot be written is refused.
#include <dirent.h>
#include <sys/stat.h>

#include <set>
#include <string>

#include "support/temp_tree.h"

namespace {

// Every test starts with one file, house.ard, holding "old". The names expected in the listings
// count on that.
class DosReplace : public TempTreeTest {
 protected:
  void SetUp() override {
    TempTreeTest::SetUp();
    File("house.ard", "old");
  }
  // Skips "." and ".." but keeps names that begin with a single dot, so a temporary file hidden
  // that way would be noticed. A directory that cannot be opened gives an empty set.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    DIR *d = opendir(root_.c_str());
    while (dirent *e = d ? readdir(d) : nullptr)
      if (e->d_name[0] != '.' || (e->d_name[1] != 0 && e->d_name[1] != '.'))
        names.insert(e->d_name);
    if (d) closedir(d);
    return names;
  }
};

TEST_F(DosReplace, TheOldFileStaysUntilTheCommit) {
  FILE *f = nullptr;
  ASSERT_EQ(PmReplaceBegin("HOUSE.ARD", &f), DOSERR_NONE) << "found whatever its case";
  ASSERT_NE(f, nullptr);
  fputs("new", f);
  // Pushes the text out of the stdio buffer. Without this the old file could look untouched merely
  // because nothing had been written yet.
  fflush(f);
  EXPECT_EQ(Read(At("house.ard")), "old");
  EXPECT_EQ(Names().size(), 2u) << "the new file lies beside it";
  // The stream is given up here: after a commit or an abandon the caller neither uses nor closes
  // it.
  EXPECT_EQ(PmReplaceCommit(f), DOSERR_NONE);
  EXPECT_EQ(Read(At("house.ard")), "new");
  EXPECT_EQ(Names(), (std::set<std::string>{"house.ard"}));
}

TEST_F(DosReplace, AbandoningLeavesTheOldFileAndNothingElse) {
  FILE *f = nullptr;
  ASSERT_EQ(PmReplaceBegin("house.ard", &f), DOSERR_NONE);
  fputs("half", f);
  PmReplaceAbandon(f);
  EXPECT_EQ(Read(At("house.ard")), "old");
  EXPECT_EQ(Names(), (std::set<std::string>{"house.ard"}));
}

TEST_F(DosReplace, ANewNameIsCreatedAsWritten) {
  FILE *f = nullptr;
  // No file matches this name in any case, so the new one keeps the capitals as given.
  ASSERT_EQ(PmReplaceBegin("Plan.ARD", &f), DOSERR_NONE);
  fputs("plan", f);
  ASSERT_EQ(PmReplaceCommit(f), DOSERR_NONE);
  EXPECT_EQ(Read(At("Plan.ARD")), "plan");
}

TEST_F(DosReplace, WhatCannotBeWrittenIsRefused) {
  Dir("sub");
  // Renaming over a file needs write permission on its directory only, so the refusal has to come
  // from the file's own mode.
  ASSERT_EQ(chmod(At("house.ard").c_str(), 0444), 0);
  struct Case {
    const char *name;
    const char *dos;
    USHORT rc;
  } cases[] = {
      {"a file nobody may write", "HOUSE.ARD", DOSERR_ACCESS_DENIED},
      {"a directory", "SUB", DOSERR_ACCESS_DENIED},
      {"a drive's root", "C:\\", DOSERR_ACCESS_DENIED},
      {"a missing directory", "NONE\\X.ARD", DOSERR_PATH_NOT_FOUND},
      {"a drive that is not there", "Q:\\X.ARD", DOSERR_INVALID_DRIVE},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Starts as a pointer that is not null, so the check below proves that a refusal clears it.
    FILE *f = (FILE *)&c;
    EXPECT_EQ(PmReplaceBegin(c.dos, &f), c.rc);
    EXPECT_EQ(f, nullptr);
  }
  EXPECT_EQ(Read(At("house.ard")), "old");
  // No refused call may leave a new file behind.
  EXPECT_EQ(Names(), (std::set<std::string>{"house.ard", "sub"}));
}

TEST_F(DosReplace, ALinkChainsTargetIsReplaced) {
  Dir("real");
  File("real/target.ard", "old");
  // The chain mixes a relative link with an absolute one: two.ard leads to one.ard, which leads to
  // real/target.ard. Both links must survive the replacement, and the target keeps its mode.
  ASSERT_EQ(symlink("real/target.ard", At("one.ard").c_str()), 0);
  ASSERT_EQ(symlink(At("one.ard").c_str(), At("two.ard").c_str()), 0);
  ASSERT_EQ(chmod(At("real/target.ard").c_str(), 0640), 0);
  FILE *f = nullptr;
  ASSERT_EQ(PmReplaceBegin("TWO.ARD", &f), DOSERR_NONE);
  fputs("new", f);
  ASSERT_EQ(PmReplaceCommit(f), DOSERR_NONE);
  EXPECT_EQ(Read(At("real/target.ard")), "new");
  struct stat st;
  ASSERT_EQ(lstat(At("two.ard").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(stat(At("real/target.ard").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(DosReplace, ALinkThatLoopsIsRefused) {
  ASSERT_EQ(symlink("b.ard", At("a.ard").c_str()), 0);
  ASSERT_EQ(symlink("a.ard", At("b.ard").c_str()), 0);
  FILE *f = nullptr;
  // Which error is returned is left open; it must only be one, with a null stream.
  EXPECT_NE(PmReplaceBegin("A.ARD", &f), DOSERR_NONE);
  EXPECT_EQ(f, nullptr);
}

TEST_F(DosReplace, ACommitOfAFileItDidNotOpenIsRefused) {
  FILE *f = fopen(At("house.ard").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  EXPECT_NE(PmReplaceCommit(f), DOSERR_NONE);
  // A refused commit does not take the stream over, so the caller still has to close it.
  fclose(f);
  EXPECT_EQ(Read(At("house.ard")), "old");
}

}  // namespace
