// Saving never destroys the previous file: a write that fails at any block
// leaves it byte for byte as it was; the file's permissions are kept, a file
// nobody may write is refused, and a symbolic link's target is replaced.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>

#include "drawprog/skmain.h"
#include "file_fixture.h"

namespace {

// Starts each test with HOUSE.ARD on disk holding a rectangle and a text, and the same drawing in
// memory with a scribble and a picture more. The old file and a new save therefore differ, and a
// test can tell which of the two it finds.
class FileSave : public Files {
 protected:
  void SetUp() override {
    Files::SetUp();
    Rect(100, 100, 300, 300, BRUSH_GRAY);
    Text(POINT{400, 100}, "first version");
    FILE_SPEC spec = Spec("HOUSE.ARD");
    ASSERT_TRUE(write_file(&spec));
    old_ = ReadBytes("HOUSE.ARD");
    ASSERT_FALSE(old_.empty());
    // Ties the document to the file just written and sets the same marks that opening it would, so
    // file_save(0) writes to that name.
    cur_doc->spec = spec;
    cur_doc->named = 1;
    cur_doc->on_disk = 1;
    // The change that is not to be saved.
    Points(OBJ_SCRIBBLE, {{10, 10}, {20, 40}, {30, 10}});
    Picture(500, 500, 600, 700);
    cur_doc->changed = 1;
    ErrorsToBoxes();
  }
  // The names in the current directory (the profile aside).
  static std::set<std::string> Names() {
    std::set<std::string> names;
    DIR *d = opendir(".");
    // If the directory cannot be opened the loop ends at once and the set stays empty, which then
    // fails the comparison with the expected names.
    while (dirent *e = d ? readdir(d) : nullptr)
      if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0 &&
          strcmp(e->d_name, "system.ini") != 0)
        names.insert(e->d_name);
    if (d) closedir(d);
    return names;
  }
  // A failed save must leave three things: the old bytes, the changed mark, and a directory with
  // no other name in it. The last catches a partly written file under a temporary name.
  void ExpectOldFileKept() {
    EXPECT_EQ(ReadBytes("HOUSE.ARD"), old_);
    EXPECT_EQ(cur_doc->changed, 1) << "the drawing is still to be saved";
    EXPECT_EQ(Names(), (std::set<std::string>{"HOUSE.ARD"})) << "no new file is left behind";
  }
  std::vector<uint8_t> old_;
};

TEST_F(FileSave, AWriteFailingAtAnyBlockLeavesThePreviousFile) {
  // Every block transfer counted once, without a failure.
  WriteFaults::Install(1 << 30);
  FILE_SPEC spec = Spec("COUNT.ARD");
  ASSERT_TRUE(write_file(&spec));
  const int blocks = WriteFaults::calls;
  // Removed because ExpectOldFileKept accepts no name but HOUSE.ARD.
  ASSERT_EQ(unlink("COUNT.ARD"), 0);
  // Magic, settings, print record; 4 records; the payloads: the text's
  // length and bytes, the points, the picture's size and data; the
  // terminator.
  EXPECT_EQ(blocks, 3 + 4 + 5 + 1);
  // The 13 transfers are failed one after the other, from the magic to the terminator, each in a
  // save of its own.
  for (int at = 1; at <= blocks; at++) {
    SCOPED_TRACE("write " + std::to_string(at) + " fails");
    boxes.clear();
    WriteFaults::Install(at);
    EXPECT_EQ(file_save(0), 0);
    WriteFaults::Remove();
    EXPECT_EQ(boxes, (std::vector<std::string>{"QAR-Draw: Write error - changes not saved."}));
    ExpectOldFileKept();
  }
  boxes.clear();
  // After all those failures a save without one must still work, so none of them damaged the
  // drawing in memory.
  EXPECT_EQ(file_save(0), 1);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(cur_doc->changed, 0);
  EXPECT_NE(ReadBytes("HOUSE.ARD"), old_);
}

TEST_F(FileSave, ABlockTooLargeToBeReadAgainIsNotWritten) {
  struct Case {
    const char *name;
    std::function<void()> make;
  } cases[] = {
      {"text of 5000 characters",
       [] {
         // With its zero the text is 5001 bytes, one more than the reader accepts.
         Text(POINT{700, 100}, std::string(5000, 'x').c_str());
       }},
      {"8001 points",
       [] {
         OBJ *o = Points(OBJ_SCRIBBLE, {{1, 1}, {2, 2}});
         // The scribble is made with two points and its array then enlarged with the program's own
         // allocator, so that deleting the object can release it. The array really holds 8001
         // points, and the count is raised only after they are cleared.
         o->u.pts.points = (POINT *)qar_frealloc(o->u.pts.points, 8001 * sizeof(POINT));
         memset(o->u.pts.points, 0, 8001 * sizeof(POINT));
         o->u.pts.count = 8001;
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    boxes.clear();
    EXPECT_EQ(file_save(0), 0);
    EXPECT_EQ(boxes,
              (std::vector<std::string>{"QAR-Draw: Write error - max block size exceeded."}));
    ExpectOldFileKept();
    // The object just added is the last in the list. Without its removal the next case would fail
    // because of this one.
    obj_del(List(cur_doc->objs).back(), 0);
    cur_doc->changed = 1;
  }
}

TEST_F(FileSave, TheFilesPermissionsAreKept) {
  // Every mode lets the owner write, so none is refused, and none is the 0644 that a new file gets
  // under the common mask 022. A save that only created a fresh file would be noticed.
  for (mode_t mode : {0640, 0604, 0600, 0666}) {
    SCOPED_TRACE(mode);
    ASSERT_EQ(chmod("HOUSE.ARD", mode), 0);
    // The save in the round before cleared the mark.
    cur_doc->changed = 1;
    ASSERT_EQ(file_save(0), 1);
    struct stat st;
    ASSERT_EQ(stat("HOUSE.ARD", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode);
  }
}

TEST_F(FileSave, ANewFileGetsTheUsualPermissions) {
  // The mask belongs to the whole process, so it is fixed for this save and put back before any
  // check that could return. With 022 the usual 0666 becomes 0644.
  const mode_t old_mask = umask(022);
  FILE_SPEC spec = Spec("NEW.ARD");
  EXPECT_TRUE(write_file(&spec));
  umask(old_mask);
  struct stat st;
  ASSERT_EQ(stat("NEW.ARD", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
}

// A file whose mode lets nobody write it is refused by everyone, the
// superuser too, and stays as it was.
TEST_F(FileSave, AFileNobodyMayWriteIsRefused) {
  ASSERT_EQ(chmod("HOUSE.ARD", 0444), 0);
  EXPECT_EQ(file_save(0), 0);
  EXPECT_EQ(boxes, (std::vector<std::string>{"QAR-Draw: Can't create \"HOUSE.ARD\"."}));
  ExpectOldFileKept();
}

TEST_F(FileSave, AFileTheUserMayNotWriteIsRefused) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser may write any file that has a write bit";
  ASSERT_EQ(chmod("HOUSE.ARD", 0464), 0);  // the group may, the owner may not
  EXPECT_EQ(file_save(0), 0);
  EXPECT_EQ(boxes, (std::vector<std::string>{"QAR-Draw: Can't create \"HOUSE.ARD\"."}));
  ASSERT_EQ(chmod("HOUSE.ARD", 0644), 0);
  ExpectOldFileKept();
}

TEST_F(FileSave, ADirectoryTheUserMayNotWriteIsRefused) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser may write any directory";
  // HOUSE.ARD itself stays writable, so the refusal can come only from the directory, in which no
  // new file can be made.
  ASSERT_EQ(chmod(".", 0555), 0);
  EXPECT_EQ(file_save(0), 0);
  // Restored before the checks, so that the directory can be cleaned up even when one of them
  // fails.
  ASSERT_EQ(chmod(".", 0755), 0);
  EXPECT_EQ(boxes, (std::vector<std::string>{"QAR-Draw: Can't create \"HOUSE.ARD\"."}));
  ExpectOldFileKept();
}

// Two links in a row, LINK2.ARD to LINK.ARD to real/HOUSE.ARD, so following just one would replace
// LINK.ARD with a plain file. The checks use lstat, which looks at a link itself where stat would
// follow it.
TEST_F(FileSave, ASymbolicLinksTargetIsReplacedNotTheLink) {
  Dir("real");
  ASSERT_EQ(rename("HOUSE.ARD", "real/HOUSE.ARD"), 0);
  ASSERT_EQ(symlink("real/HOUSE.ARD", "LINK.ARD"), 0);
  ASSERT_EQ(symlink("LINK.ARD", "LINK2.ARD"), 0);
  snprintf(cur_doc->spec.name, sizeof cur_doc->spec.name, "LINK2.ARD");
  ASSERT_EQ(file_save(0), 1);
  struct stat st;
  ASSERT_EQ(lstat("LINK2.ARD", &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(lstat("LINK.ARD", &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  const std::vector<uint8_t> now = ReadBytes("real/HOUSE.ARD");
  EXPECT_NE(now, old_);
  EXPECT_EQ(ReadBytes("LINK2.ARD"), now);
}

TEST_F(FileSave, ADirectoryThatCannotBeEnteredIsReported) {
  snprintf(cur_doc->spec.dir.path, sizeof cur_doc->spec.dir.path, "C:\\NO\\SUCH\\PLACE");
  EXPECT_EQ(file_save(0), 0);
  EXPECT_EQ(boxes, (std::vector<std::string>{"QAR-Draw: Can't change directory."}));
  cur_doc->spec.dir.path[0] = '\0';
  ExpectOldFileKept();
}

// The directory bears the name of a drawing, so only its kind can give it away. It must still be a
// directory afterwards.
TEST_F(FileSave, SavingADirectoryIsRefused) {
  Dir("FOLDER.ARD");
  snprintf(cur_doc->spec.name, sizeof cur_doc->spec.name, "FOLDER.ARD");
  EXPECT_EQ(file_save(0), 0);
  EXPECT_EQ(boxes, (std::vector<std::string>{"QAR-Draw: Can't create \"FOLDER.ARD\"."}));
  struct stat st;
  ASSERT_EQ(stat("FOLDER.ARD", &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
}

}  // namespace
