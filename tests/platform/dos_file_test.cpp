// Attributes, deleting and renaming in the DOS view.
#include <string>

#include "support/temp_tree.h"

namespace {

// Checks attributes, deletes and moves of single entries in the DOS view. The fixture lays out a
// file, a dot file and a directory, which the tests name in differing case. Results are then read
// from the host tree through At and Read, where the exact spelling counts, so a test also sees
// under which name a file ended up.
class DosFile : public TempTreeTest {
 protected:
  void SetUp() override {
    TempTreeTest::SetUp();
    File("house.ard", "old");
    File(".profile", "p");
    Dir("Sub");
  }
};

TEST_F(DosFile, AttributesOfEntries) {
  struct Case {
    const char *name;
    const char *dos;
    USHORT rc;
    USHORT attr;
  } cases[] = {
      {"plain file", "HOUSE.ARD", DOSERR_NONE, FILE_NORMAL},
      {"directory", "sub", DOSERR_NONE, FILE_DIRECTORY},
      {"hidden file", ".PROFILE", DOSERR_NONE, FILE_HIDDEN},
      {"parent entry is not hidden", "SUB\\..", DOSERR_NONE, FILE_DIRECTORY},
      {"missing file", "NONE.ARD", DOSERR_FILE_NOT_FOUND, 0},
      {"missing directory", "NONE\\X.ARD", DOSERR_PATH_NOT_FOUND, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Preset to a value no row expects, so a call that reports success without storing an
    // attribute is noticed.
    USHORT attr = 0xFFFF;
    EXPECT_EQ(DosQFileMode(c.dos, &attr), c.rc);
    if (c.rc == DOSERR_NONE) {
      EXPECT_EQ(attr, c.attr);
    }
  }
  if (geteuid() != 0) {  // root may write everything
    ASSERT_EQ(chmod(At("house.ard").c_str(), 0444), 0);
    USHORT attr = 0;
    ASSERT_EQ(DosQFileMode("house.ard", &attr), DOSERR_NONE);
    EXPECT_EQ(attr, FILE_READONLY);
  }
}

TEST_F(DosFile, SafeSaveReplacesTheOldFileInOneStep) {
  FILE *f = PmOpenFile("HOUSE.$$$", "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("new", f);
  std::fclose(f);
  // The new name resolves to the existing file, whatever its case.
  ASSERT_EQ(DosMove("HOUSE.$$$", "HOUSE.ARD"), DOSERR_NONE);
  EXPECT_EQ(Read(At("house.ard")), "new");
  EXPECT_EQ(Read(At("HOUSE.$$$")), "<missing>");
  // The old file's spelling wins over the one asked for. A file found here would mean that the
  // move had made a second one beside house.ard.
  EXPECT_EQ(Read(At("HOUSE.ARD")), "<missing>");
}

TEST_F(DosFile, RenamingCanChangeOnlyTheCase) {
  // The target, looked up without regard to case, is the source itself. Here the spelling asked
  // for must win, unlike in a move onto another file.
  ASSERT_EQ(DosMove("house.ard", "House.Ard"), DOSERR_NONE);
  EXPECT_EQ(Read(At("House.Ard")), "old");
  EXPECT_EQ(Read(At("house.ard")), "<missing>");
}

TEST_F(DosFile, FailedMovesAndDeletesChangeNothing) {
  struct Case {
    const char *name;
    const char *from;
    const char *to;
    USHORT rc;
  } cases[] = {
      {"missing source", "NONE.ARD", "X.ARD", DOSERR_FILE_NOT_FOUND},
      {"missing target directory", "HOUSE.ARD", "NONE\\X.ARD", DOSERR_PATH_NOT_FOUND},
      {"bad drive", "HOUSE.ARD", "Q:\\X.ARD", DOSERR_INVALID_DRIVE},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DosMove(c.from, c.to), c.rc);
    // The source must survive each refused move with its content intact.
    EXPECT_EQ(Read(At("house.ard")), "old");
  }
  struct Del {
    const char *name;
    const char *dos;
    USHORT rc;
  } dels[] = {
      {"directory", "SUB", DOSERR_ACCESS_DENIED},
      {"missing file", "NONE.ARD", DOSERR_FILE_NOT_FOUND},
      {"missing directory", "NONE\\X.ARD", DOSERR_PATH_NOT_FOUND},
  };
  for (const Del &d : dels) {
    SCOPED_TRACE(d.name);
    EXPECT_EQ(DosDelete(d.dos), d.rc);
  }
  USHORT attr;
  // The refused delete must have left the directory in place.
  EXPECT_EQ(DosQFileMode("SUB", &attr), DOSERR_NONE);
  ASSERT_EQ(DosDelete("House.ARD"), DOSERR_NONE);
  EXPECT_EQ(Read(At("house.ard")), "<missing>");
}

}  // namespace
