// The Edit commands when memory runs out: each record and string that
// Paste and Convert to Bitmap ask for fails in turn, with its alert, and
// the drawing and its selection stay as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawprog/skfile_stream.h"
#include "drawprog/skmain.h"
#include "drawprog/skmenu.h"
#include "edit_fixture.h"

namespace {

// The heap for the command: no new block of records, and the string
// request numbered fail_string (from 1; 0 none) fails.
int strings, fail_string;
void *no_blocks(uint16_t size) {
  if (size == OBJ_BLOCK_RECORDS * sizeof(OBJ)) return NULL;
  return ++strings == fail_string ? NULL : qar_fmalloc(size);
}

struct MemoryRow {
  const char *name;
  int prepare;        // 0 two lines of text, 1 another copy's rectangle, 2 a text selected
  int records;        // records left for the command
  int fail_string;    // see no_blocks
  const char *alert;  // NULL: the command goes through
};
// Two lines of text take their strings, their records and the group; a
// rectangle of another copy its record and the group; Convert to Bitmap
// the picture object's record.
const std::string read_error_add = "Clipboard reading error [" + std::to_string(RD_ADD) + "].";
const MemoryRow memory_rows[] = {
    {"text the first lines string", 0, 3, 1, "Out of memory [b1]."},
    {"text the second lines string", 0, 3, 2, "Out of memory [b2]."},
    {"text the first lines record", 0, 0, 0, "Out of memory [b1]."},
    {"text the second lines record", 0, 1, 0, "Out of memory [b2]."},
    {"text the group", 0, 2, 0, "Out of memory [a4]."},
    {"text enough", 0, 3, 0, NULL},
    {"private the record", 1, 0, 0, read_error_add.c_str()},
    {"private the group", 1, 1, 0, "Out of memory [a4]."},
    {"private enough", 1, 2, 0, NULL},
    {"bitmap the picture object", 2, 0, 0, "Out of memory [a5]."},
    {"bitmap enough", 2, 1, 0, NULL},
};
OBJECTS_PRINTS_NAME(MemoryRow)

class OutOfMemory : public Edit, public ::testing::WithParamInterface<MemoryRow> {
 protected:
  void TearDown() override {
    obj_heap_alloc = qar_fmalloc;
    for (OBJ *o : drained) obj_release(o);
    Edit::TearDown();
  }
  // Takes n records, then every other record the free list and the
  // current block hold, and gives the n back: the command finds exactly n.
  void Leave(int n) {
    std::vector<OBJ *> left;
    for (int i = 0; i < n; i++) left.push_back(obj_alloc());
    HeapFaults::Install();
    HeapFaults::fail_all = true;
    for (OBJ *o; (o = obj_alloc()) != NULL;) drained.push_back(o);
    HeapFaults::Remove();
    for (OBJ *o : left) {
      ASSERT_NE(o, nullptr);
      obj_release(o);
    }
  }
  std::vector<OBJ *> drained;
};

TEST_P(OutOfMemory, GivesItsAlertAndLeavesTheDrawing) {
  const MemoryRow &row = GetParam();
  MENU_TAG command = M_EDIT_PASTE;
  if (row.prepare == 0) {
    OtherText("first\nsecond");
  } else if (row.prepare == 1) {
    // Not selected: Paste's deselecting would give its handles' records
    // back.
    PutPrivate(Stream(Rect(1000, 1000, 2000, 2000)));
  } else {
    SelectOnly({Text(POINT{2000, 1000}, "Bitmap")});
    command = M_EDIT_BITMAP;
  }
  const std::vector<OBJ *> before = List(cur_doc->objs);
  const int32_t nsel = cur_doc->nsel;
  Leave(row.records);
  strings = 0;
  fail_string = row.fail_string;
  obj_heap_alloc = no_blocks;
  if (row.alert == NULL) {
    EXPECT_TRUE(RunWith([command] { Menu(command); }, "expect-no-dialog")) << ScenarioMessage();
    obj_heap_alloc = qar_fmalloc;
    // One new object on top, selected alone (the converted text gone).
    std::vector<OBJ *> after = List(cur_doc->objs);
    ASSERT_EQ(after.size(), before.size() + (command == M_EDIT_PASTE ? 1 : 0));
    EXPECT_TRUE(after.back()->sel);
    EXPECT_EQ(after.back()->type, command == M_EDIT_PASTE ? OBJ_GROUP : OBJ_PICTURE);
    EXPECT_EQ(cur_doc->nsel, 1);
    return;
  }
  EXPECT_TRUE(RunWith([command] { Menu(command); }, ErrorAlert(row.alert))) << ScenarioMessage();
  obj_heap_alloc = qar_fmalloc;
  EXPECT_EQ(List(cur_doc->objs), before);
  EXPECT_EQ(cur_doc->nsel, nsel);
  for (OBJ *o : before) EXPECT_EQ(o->sel, nsel > 0);
  // The clipboard was closed again: it opens as before.
  cb_open(0);
  cb_close();
}
INSTANTIATE_TEST_SUITE_P(Requests, OutOfMemory, ::testing::ValuesIn(memory_rows),
                         OBJECTS_CASE_NAME);

}  // namespace
