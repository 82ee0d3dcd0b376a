// Reading drawing files that are malformed or hostile: every read error
// code of the format from a small file made for it, with the program's
// alert and the window closed, and the cases where an untrusted file is
// mended or refused cleanly instead of faulting.
#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "drawprog/skfile_check.h"
#include "drawprog/skwin.h"
#include "file_fixture.h"
#include "support/by_value.h"
#include "support/row_name.h"

namespace {

// The allocation a table row makes fail while its file is being read. HEAP_SIZE fails a heap
// request picked by its byte count, while GALLOC and GLOCK switch on the failures of the global
// memory block's allocation and of its lock. NO_FAULT leaves all three off.
enum Fault { NO_FAULT, HEAP_SIZE, GALLOC, GLOCK };

// One malformed file and the alert it must give. The file is kept as a function that the test body
// calls, so its bytes exist only while its own test runs. That matters for the row of 100000
// nested groups: 200002 records of 48 bytes, about 9.6 MB.
struct BadFile {
  const char *name;
  std::function<Ard()> make;
  int code;            // the read error code in the alert
  const char *before;  // an alert of the block layer before it, or NULL
  Fault fault = NO_FAULT;
  // The request is matched by size alone, so it has to be worked out from the file: 3 points of 4
  // bytes are 12, and the text abcdefg with its zero is 8.
  int fault_size = 0;  // the heap request that fails (HEAP_SIZE)
};

Ard Header() { return Ard().header(); }

// Opens depth groups inside each other, puts one rectangle in the innermost and closes them all,
// then ends the drawing, so there are depth + 1 terminators. The rectangle is needed because a
// group without children is dropped on reading, which would take the whole nest with it.
Ard Nested(int depth) {
  Ard a = Header();
  for (int i = 0; i < depth; i++) a.record(OBJ_GROUP);
  a.rectangle();
  for (int i = 0; i < depth; i++) a.end(TYPE_END_GROUP);
  return a.end(TYPE_END_DRAWING);
}

// The size field and the data are given apart, so a row can announce 40000 bytes and supply none.
// The announced size is not checked against the data here.
Ard Picture(int32_t size, const std::vector<uint8_t> &data) {
  Ard a = Header();
  a.record(OBJ_PICTURE).i32(size).bytes(data.data(), data.size());
  return a.end(TYPE_END_DRAWING);
}

// Each row is built so that the steps before the wanted one succeed. A file may simply stop where
// the reader is expected to give up: the row with 8001 points supplies no points at all, and its
// code shows that the count is refused before any point is read.
const BadFile kBadFiles[] = {
    {"points_8001", [] { return Header().points(OBJ_LINE, 8001, 0); }, RD_POINTS_COUNT, nullptr},
    {"points_negative", [] { return Header().points(OBJ_POLYGON, -2, 0); }, RD_POINTS_COUNT,
     nullptr},
    // 16385 points are 65540 bytes, 4 in 16 bits.
    {"points_count_times_4_wraps", [] { return Header().points(OBJ_SCRIBBLE, 16385, 1); },
     RD_POINTS_COUNT, nullptr},
    {"point_shape_without_points", [] { return Header().points(OBJ_BENT_LINE, 0).end(17); },
     RD_POINTS_COUNT, nullptr},
    {"no_memory_for_points", [] { return Header().points(OBJ_LINE, 3).end(17); }, RD_POINTS_MEMORY,
     nullptr, HEAP_SIZE, 12},
    {"points_cut_short", [] { return Header().points(OBJ_LINE, 3, 2); }, RD_POINTS_READ, nullptr},
    {"text_length_cut_short", [] { return Ard(Header().record(OBJ_TEXT)).i16(4); },
     RD_TEXT_LENGTH_READ, nullptr},
    {"text_5001", [] { return Header().text(std::string(5000, 'x')); }, RD_TEXT_LENGTH, nullptr},
    {"text_length_0", [] { return Header().text("", 4, 0, false).end(17); }, RD_TEXT_LENGTH,
     nullptr},
    {"text_length_negative", [] { return Header().text("abc", 4, -7).end(17); }, RD_TEXT_LENGTH,
     nullptr},
    {"no_memory_for_text", [] { return Header().text("abcdefg").end(17); }, RD_TEXT_MEMORY, nullptr,
     HEAP_SIZE, 8},
    {"text_cut_short", [] { return Header().text("abc", 4, 9); }, RD_TEXT_READ, nullptr},
    {"picture_size_cut_short", [] { return Ard(Header().record(OBJ_PICTURE)).i16(26); },
     RD_PICTURE_SIZE_READ, nullptr},
    {"picture_not_a_picture",
     [] {
       // All five announced bytes are present, so the size and the data are read without error and
       // the refusal comes from making a picture of them.
       return Picture(5, {1, 2, 3, 4, 5});
     },
     RD_PICTURE_MAKE, nullptr},
    // A header of 64 x 64 pixels with the rows of 8 x 2.
    {"picture_rows_missing",
     [] {
       // These are 26 bytes, the same data that other rows pass with the size 26.
       std::vector<uint8_t> d = Files::PictureData(8, 2);
       // Only the dimensions in the header grow. Both get the same value, and the data behind them
       // stays as short as before.
       d[4] = d[6] = 64;
       // The announced size is the true one, so the read itself succeeds. What is tested is the
       // check of the dimensions against the bytes at hand, not a short file.
       return Picture((int32_t)d.size(), d);
     },
     RD_PICTURE_MAKE, nullptr},
    {"picture_data_cut_short", [] { return Header().record(OBJ_PICTURE).i32(26).zeros(3); },
     RD_PICTURE_READ, nullptr},
    {"picture_above_block_size", [] { return Picture(40000, {}); }, RD_PICTURE_READ,
     "QAR-Draw: Read error - max block size exceeded."},
    {"picture_size_negative", [] { return Picture(-1, {}); }, RD_PICTURE_READ,
     "QAR-Draw: Read error - max block size exceeded."},
    {"picture_size_huge", [] { return Picture(0x7FFFFFFF, {}); }, RD_PICTURE_READ,
     "QAR-Draw: Read error - max block size exceeded."},
    {"no_memory_for_picture", [] { return Picture(26, Files::PictureData(8, 2)); },
     RD_PICTURE_MEMORY, nullptr, GALLOC},
    {"picture_memory_not_locked", [] { return Picture(26, Files::PictureData(8, 2)); },
     RD_PICTURE_LOCK, nullptr, GLOCK},
    {"group_children_cut_short", [] { return Header().record(OBJ_GROUP).rectangle(); }, RD_GROUP,
     nullptr},
    {"group_child_refused", [] { return Header().record(OBJ_GROUP).points(OBJ_LINE, 9000, 0); },
     RD_GROUP, nullptr},
    {"groups_nested_too_deep", [] { return Nested(OUTSIDE_MAX_DEPTH + 1); }, RD_GROUP, nullptr},
    {"groups_nested_very_deep", [] { return Nested(100000); }, RD_GROUP, nullptr},
    {"type_0", [] { return Header().record(0).end(17); }, RD_ADD, nullptr},
    {"type_1", [] { return Header().record(1).end(17); }, RD_ADD, nullptr},
    {"type_6", [] { return Header().record(OBJ_UNUSED).end(17); }, RD_ADD, nullptr},
    {"type_15_selection_handle", [] { return Header().record(OBJ_HANDLE).end(17); }, RD_ADD,
     nullptr},
    {"type_18", [] { return Header().record(18).end(17); }, RD_ADD, nullptr},
    {"type_negative", [] { return Header().record(-3).end(17); }, RD_ADD, nullptr},
    {"no_memory_for_records", [] { return Header().rectangle().end(17); }, RD_ADD, nullptr,
     HEAP_SIZE, OBJ_BLOCK_RECORDS *(int)sizeof(OBJ)},
    {"ends_after_the_print_record", [] { return Header(); }, RD_RECORD, nullptr},
    {"ends_inside_a_record", [] { return Ard(Header().rectangle()).zeros(20); }, RD_RECORD,
     nullptr},
    {"ends_without_terminator", [] { return Header().rectangle(); }, RD_RECORD, nullptr},
    // The block layer's own code: the list reader is never reached.
    {"ends_after_the_settings_block", [] { return Ard().magic().settings(); }, RD_SHORT, nullptr},
    {"ends_inside_the_settings_block", [] { return Ard().magic().zeros(40); }, RD_SHORT, nullptr},
};

class ReadErrors : public Files, public ::testing::WithParamInterface<BadFile> {};

// Saves the row's file, opens it with the row's failure switched on, and then checks the alerts,
// the error code, the closed stream and the closed window.
TEST_P(ReadErrors, AreReportedAndTheWindowCloses) {
  const BadFile &c = GetParam();
  ASSERT_TRUE(c.make().Save("BAD.ARD"));
  ErrorsToBoxes();
  ReadFaults::Install();
  // A size of -1 stands for no heap failure. All three switches are set for every row, so nothing
  // carries over from the row before.
  ReadFaults::fail_size = c.fault == HEAP_SIZE ? c.fault_size : -1;
  ReadFaults::fail_galloc = c.fault == GALLOC;
  ReadFaults::fail_glock = c.fault == GLOCK;
  Open("BAD.ARD");
  // Taken out before the first check on the results, because a failed ASSERT returns at once and
  // would leave the failures active for later tests.
  ReadFaults::Remove();

  std::vector<std::string> want;
  if (c.before) want.push_back(c.before);
  // The count is checked before the boxes are indexed. There is one alert for the read error, and
  // one more in front of it where the block layer reports first, as for a picture size above the
  // limit.
  ASSERT_EQ(boxes.size(), want.size() + 1) << ::testing::PrintToString(boxes);
  if (c.before) {
    EXPECT_EQ(boxes[0], c.before);
  }
  // The last number is the row's code and must match exactly. The middle one is not part of the
  // table, so any integer passes, also a negative one.
  const std::regex alert("QAR-Draw: Error reading \"BAD\\.ARD\" \\[1;-?[0-9]+;" +
                         std::to_string(c.code) + "\\]\\.");
  EXPECT_TRUE(std::regex_match(boxes.back(), alert)) << boxes.back();
  EXPECT_EQ(read_error, c.code);
  EXPECT_EQ(stream_in, nullptr) << "the file is closed";
  // The untouched untitled window took the file and went with it.
  EXPECT_EQ(OpenDocs(), 0);
}

INSTANTIATE_TEST_SUITE_P(Codes, ReadErrors, ::testing::ValuesIn(kBadFiles), RowName());

class ReadRefused : public Files {};

// The first case has the two magic bytes swapped but is otherwise a complete empty drawing, so
// only the magic can be the cause of its refusal. The second has the right first byte and lacks
// the other.
TEST_F(ReadRefused, AFileOfAnotherKindIsRefusedBeforeAnythingElseIsRead) {
  struct Case {
    const char *name;
    Ard file;
  } cases[] = {
      {"wrong magic", Ard().u8(0xD4).u8(0x31).settings().u8(0).end(17)},
      {"one byte", Ard().u8(0x31)},
      {"empty", Ard()},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.file.Save("OTHER.ARD"));
    boxes.clear();
    // The refusal in the round before closed the last window, so a new untitled one is made for
    // the next file to open into.
    if (OpenDocs() == 0) {
      ASSERT_TRUE(file_new(0, NULL));
    }
    ErrorsToBoxes();
    Open("OTHER.ARD");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "QAR-Draw: Can't open \"OTHER.ARD\" - not in QAR-Draw Version 1 format");
    EXPECT_EQ(OpenDocs(), 0) << "the window goes without a question";
  }
}

// The real alert, as the user sees it, and the window closed after it.
TEST_F(ReadRefused, TheErrorAlertNamesTheFileAndTheCode) {
  // The rectangle is complete but no terminator follows, so the reader fails on the next record.
  // This is the 13 in the alert below, the value of RD_RECORD.
  ASSERT_TRUE(Header().rectangle().Save("CUT.ARD"));
  // Cleared so that an error left by an earlier call cannot show up in the alert, whose middle
  // number is expected to be 0.
  errno = 0;
  ASSERT_TRUE(RunWith([] { Open("CUT.ARD"); },
                      "expect-dialog 9052\n"
                      "expect-item 5 text \"Error reading \\\"CUT.ARD\\\" [1;0;13].\"\n"
                      "dialog press 1\nexpect-no-dialog\n"
                      "expect-no-window \"QAR-Draw - CUT.ARD\"\n"
                      "expect-no-window \"QAR-Draw - (Untitled1)\""))
      << ScenarioMessage();
}

// ---- Mended: the file is read, what would fault later is put right -------

TEST_F(ReadRefused, ATextWithoutItsZeroEndsAtItsLastByte) {
  // Four bytes are announced and written without a closing zero. The zero takes the place of the
  // last one, so abcd is read as abc and the string stays within its four bytes.
  ASSERT_TRUE(Header().text("abcd", 4, 4, false).end(17).Save("T.ARD"));
  Open("T.ARD");
  ASSERT_NE(cur_doc, nullptr);
  ASSERT_EQ(Count(cur_doc->objs), 1);
  EXPECT_STREQ(cur_doc->objs->u.text.text, "abc");
}

TEST_F(ReadRefused, AnUnknownFontFamilyBecomesTheSystemFamilyAndDraws) {
  Ard a = Header();
  // The first three families are unknown and give way to the system family. The last, 4, is
  // FAMILY_TIMES and must come through unchanged, which shows that valid families are left alone.
  for (int family : {0, 5, -1, 4}) a.text("x", family);
  ASSERT_TRUE(a.end(17).Save("F.ARD"));
  Open("F.ARD");
  ASSERT_NE(cur_doc, nullptr);
  std::vector<int> families;
  for (OBJ *o : List(cur_doc->objs)) families.push_back(o->u.text.font.family);
  EXPECT_EQ(families,
            (std::vector<int>{FAMILY_SYSTEM, FAMILY_SYSTEM, FAMILY_SYSTEM, FAMILY_TIMES}));
  draw_list(cur_doc->win, cur_doc->objs, 0, 0, 1);  // no internal error
}

// The brushes 2 and 3 tell the two rectangles apart, and a surviving group would show up as -1 in
// the list. The second group holds only an empty group, so it must be judged after its child has
// been dropped.
TEST_F(ReadRefused, AGroupWithoutChildrenIsDropped) {
  Ard a = Header().rectangle(2).record(OBJ_GROUP).end(16).rectangle(3);
  ASSERT_TRUE(a.record(OBJ_GROUP).record(OBJ_GROUP).end(16).end(16).end(17).Save("G.ARD"));
  Open("G.ARD");
  ASSERT_NE(cur_doc, nullptr);
  std::vector<int> brushes;
  for (OBJ *o : List(cur_doc->objs)) brushes.push_back(o->type == OBJ_RECT ? o->u.fill.brush : -1);
  EXPECT_EQ(brushes, (std::vector<int>{2, 3})) << "empty groups, also nested ones, are gone";
}

// The counterpart of the table row with one level more, which fails with RD_GROUP. Together they
// pin the bound from both sides.
TEST_F(ReadRefused, GroupsNestedToTheBoundAreRead) {
  ASSERT_TRUE(Nested(OUTSIDE_MAX_DEPTH).Save("N.ARD"));
  Open("N.ARD");
  ASSERT_NE(cur_doc, nullptr);
  int depth = 0;
  // Ends at the rectangle in the innermost group, the first object that is not a group.
  for (OBJ *o = cur_doc->objs; o->type == OBJ_GROUP; o = o->u.group.children) depth++;
  EXPECT_EQ(depth, OUTSIDE_MAX_DEPTH);
}

// In the second case the 17 closes only the group, so the rectangle after it still belongs to the
// drawing, and the last 17 ends that: two objects. The last case fills a terminator's 48 bytes (2
// + 40 + 4 + 2) with stray values, of which only the type may count.
TEST_F(ReadRefused, ATerminatorOfEitherTypeEndsTheListAndTheRestIsIgnored) {
  struct Case {
    const char *name;
    Ard file;
    int objects;
  } cases[] = {
      {"type 16 ends the drawing", Header().rectangle().end(16).rectangle().end(17), 1},
      {"type 17 ends a group", Header().record(OBJ_GROUP).rectangle().end(17).rectangle().end(17),
       2},
      {"garbage after the end", Ard(Header().rectangle().end(17)).zeros(7).u8(0x99), 1},
      {"terminator's own bytes", Ard(Header().rectangle()).i16(17).zeros(40).i32(-1).i16(77), 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.file.Save("E.ARD"));
    Open("E.ARD");
    // Looked up by its title, so the checks do not depend on which document is current after
    // opening.
    DOCUMENT *d = DocTitled("E.ARD");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Count(d->objs), c.objects);
    EXPECT_EQ(d->changed, 0);
    // The document found is made current before closing, and the events are then pumped, so each
    // case starts without the window of the one before.
    cur_doc = d;
    file_close();
    Pump();
  }
}

// The largest sizes still accepted: 8000 points, and 4999 characters that make 5000 bytes with the
// zero. One more of either is refused in the rows points_8001 and text_5001.
TEST_F(ReadRefused, APointShapeOfTheLimitIsRead) {
  ASSERT_TRUE(Header()
                  .points(OBJ_SCRIBBLE, OUTSIDE_MAX_POINTS)
                  .text(std::string(4999, 't'))
                  .end(17)
                  .Save("L.ARD"));
  Open("L.ARD");
  ASSERT_NE(cur_doc, nullptr);
  ASSERT_EQ(Count(cur_doc->objs), 2);
  EXPECT_EQ(cur_doc->objs->u.pts.count, OUTSIDE_MAX_POINTS);
  // The points made for the file go down by one from 100, so the last has v = 8099. A list cut off
  // or shifted on reading would not hold that value there.
  EXPECT_EQ(cur_doc->objs->u.pts.points[7999].v, 100 + 7999);
  EXPECT_EQ(strlen(cur_doc->objs->next->u.text.text), 4999u);
}

// Settings outside their ranges give way to the defaults; the drawing then
// maps, snaps and repaints without an assertion.
struct BadSettings {
  const char *name;
  // In the order in which the settings call takes them, so a row reads like the block in the file.
  int units, page_w, unit_h, page_h, unit_v, paper_w, paper_h, snap, snap_on;
  // What the document holds afterwards (-1: the printer's default).
  int want_units, want_page_w, want_page_h, want_paper_w, want_paper_h, want_snap, want_step;
};

// Units other than 0 and 1 become 0, and a grid index outside its range becomes 3. Page and paper
// sizes are replaced in pairs: one bad side gives up both, since a width from the file and a
// height from the printer would not belong together. The step is 1000 halved once per index: 500
// for 1, 125 for 3, and 62.5 rounded up to 63 for 4.
const BadSettings kBadSettings[] = {
    {"as_written", 1, 20, 1000, 25, 1000, 80, 100, 1, 1, 1, 20, 25, 80, 100, 1, 500},
    {"units_2", 2, 85, 1000, 110, 1000, 85, 110, 3, 0, 0, 85, 110, 85, 110, 3, 125},
    {"units_negative", -1, 85, 1000, 110, 1000, 85, 110, 3, 0, 0, 85, 110, 85, 110, 3, 125},
    {"unit_size_0", 0, 85, 0, 110, 1000, 85, 110, 3, 0, 0, 85, 110, 85, 110, 3, 125},
    {"unit_size_999", 0, 85, 1000, 110, 999, 85, 110, 3, 0, 0, 85, 110, 85, 110, 3, 125},
    {"grid_5", 0, 85, 1000, 110, 1000, 85, 110, 5, 0, 0, 85, 110, 85, 110, 3, 125},
    {"grid_negative", 0, 85, 1000, 110, 1000, 85, 110, -1, 0, 0, 85, 110, 85, 110, 3, 125},
    {"grid_4", 0, 85, 1000, 110, 1000, 85, 110, 4, 0, 0, 85, 110, 85, 110, 4, 63},
    {"page_0", 0, 0, 1000, 110, 1000, 85, 110, 3, 0, 0, -1, -1, 85, 110, 3, 125},
    {"page_negative", 0, 85, 1000, -110, 1000, 85, 110, 3, 0, 0, -1, -1, 85, 110, 3, 125},
    // 328 tenths of an inch are 32800 world units.
    {"page_beyond_world", 0, 328, 1000, 110, 1000, 85, 110, 3, 0, 0, -1, -1, 85, 110, 3, 125},
    {"page_beyond_world_in_cm", 1, 33, 1000, 20, 1000, 85, 110, 3, 0, 1, -1, -1, 85, 110, 3, 125},
    {"paper_0", 0, 85, 1000, 110, 1000, 0, 110, 3, 0, 0, 85, 110, -1, -1, 3, 125},
    {"paper_negative", 0, 85, 1000, 110, 1000, 85, -3, 3, 0, 0, 85, 110, -1, -1, 3, 125},
    {"paper_beyond_the_screen", 0, 85, 1000, 110, 1000, 32000, 110, 3, 0, 0, 85, 110, -1, -1, 3,
     125},
};

class ReadSettings : public Files, public ::testing::WithParamInterface<BadSettings> {};

TEST_P(ReadSettings, OutOfRangeGiveWayToTheDefaults) {
  const BadSettings &c = GetParam();
  // The printer's defaults for the units the document ends with.
  default_world((int16_t)c.want_units, 3);
  // A copy, taken before the file is opened, because reading replaces the settings of the
  // document. It supplies the expected sizes wherever a row says -1.
  const WORLD_BLOCK printer = cur_doc->world;
  Ard a = Ard().magic().settings(c.units, c.page_w, c.unit_h, c.page_h, c.unit_v, c.paper_w,
                                 c.paper_h, c.snap, c.snap_on);
  ASSERT_TRUE(a.u8(0).rectangle().end(17).Save("S.ARD"));
  Open("S.ARD");
  ASSERT_NE(cur_doc, nullptr);
  ASSERT_EQ(Count(cur_doc->objs), 1);
  const WORLD_BLOCK &w = cur_doc->world;
  EXPECT_EQ(by_value(w.units), c.want_units);
  EXPECT_EQ(by_value(w.unit_size_h), 1000);
  EXPECT_EQ(by_value(w.unit_size_v), 1000);
  EXPECT_EQ(by_value(w.page_width), c.want_page_w < 0 ? printer.page_width : c.want_page_w);
  EXPECT_EQ(by_value(w.page_height), c.want_page_h < 0 ? printer.page_height : c.want_page_h);
  EXPECT_EQ(by_value(w.paper_width), c.want_paper_w < 0 ? printer.paper_width : c.want_paper_w);
  EXPECT_EQ(by_value(w.paper_height), c.want_paper_h < 0 ? printer.paper_height : c.want_paper_h);
  EXPECT_EQ(by_value(w.snap_index), c.want_snap);
  EXPECT_EQ(cur_doc->grid_step, c.want_step);
  // Units of 1 count whole steps of 1000, units of 0 count tenths and so use 100: a page width of
  // 85 is 8500 world units.
  EXPECT_EQ(cur_doc->page_unit_size, c.want_units ? 1000 : 100);
  // Any value but zero in the file counts as on, and the document then holds exactly 1.
  EXPECT_EQ(by_value(w.snap_on), c.snap_on != 0);
  // The view works with what was kept.
  cur_doc->zoom = 16;
  // Mapped at zoom 16 and again in full view, since both work from the page and paper sizes just
  // kept. A size of zero or beyond the range would show here, not while reading.
  set_screen_map();
  cur_doc->full_view = 1;
  set_screen_map();
  draw_list(cur_doc->win, cur_doc->objs, 0, 0, 1);
}

INSTANTIATE_TEST_SUITE_P(Settings, ReadSettings, ::testing::ValuesIn(kBadSettings), RowName());

}  // namespace
