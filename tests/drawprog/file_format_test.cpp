// The bytes of a saved drawing: every object type and a group, compared
// with the reference writer field by field, read back to the same objects
// and the same pixels; the empty drawing; the settings block.
#include <gtest/gtest.h>

#include "file_fixture.h"
#include "support/by_value.h"

namespace {

// The format's layout of one object and what follows it, from the OBJ in
// memory: the reference the program's writer is held to.
void RefObject(Ard &a, const OBJ *o);

void RefList(Ard &a, const OBJ *first, int end) {
  for (const OBJ *o = first; o != NULL; o = o->next) RefObject(a, o);
  a.end(end);
}

void RefObject(Ard &a, const OBJ *o) {
  a.i16(o->type).i16(o->pen.width).i16(o->pen.pattern).i16(o->pen.style);
  a.rect(o->bounds).rect(o->inval).i16(o->sel).i32(0);  // 30 bytes
  const size_t part = a.b.size();
  switch (o->type) {
  case OBJ_ARC:
  case OBJ_WEDGE:
    a.rect(o->u.arc.oval).i16(o->u.arc.start.v).i16(o->u.arc.start.h);
    a.i16(o->u.arc.end.v).i16(o->u.arc.end.h).i16(o->u.arc.brush);
    break;
  case OBJ_OVAL:
  case OBJ_RECT: a.i16(o->u.fill.brush); break;
  case OBJ_SCRIBBLE:
  case OBJ_POLYGON:
  case OBJ_BENT_LINE:
  case OBJ_LINE:
    a.i32(0).i16(o->u.pts.count).i16(o->u.pts.arrow_start).i16(o->u.pts.arrow_end);
    a.i16(o->u.pts.brush);
    break;
  case OBJ_ROUND_RECT:
    a.i16(o->u.round.corner_w).i16(o->u.round.corner_h).i16(o->u.round.brush);
    break;
  case OBJ_TEXT: {
    const FONT &f = o->u.text.font;
    a.i16(o->u.text.anchor.v).i16(o->u.text.anchor.h).i32(0);
    a.i16(f.style).i16(f.flags).u8(f.reserved).i16(f.family).i16(f.size);
    break;
  }
  default: break;  // picture handle, group pointer: zero
  }
  a.zeros(48 - (a.b.size() - part + 30));
  switch (o->type) {
  case OBJ_SCRIBBLE:
  case OBJ_POLYGON:
  case OBJ_BENT_LINE:
  case OBJ_LINE:
    for (int i = 0; i < o->u.pts.count; i++) a.i16(o->u.pts.points[i].v).i16(o->u.pts.points[i].h);
    break;
  case OBJ_TEXT:
    a.i32((int32_t)strlen(o->u.text.text) + 1).bytes(o->u.text.text, strlen(o->u.text.text) + 1);
    break;
  case OBJ_PICTURE: {
    uint32_t size = 0;
    const void *data = picture_lock(o->u.pic.pic, &size);
    a.i32((int32_t)size).bytes(data, size);
    picture_unlock(o->u.pic.pic);
    break;
  }
  case OBJ_GROUP: RefList(a, o->u.group.children, TYPE_END_GROUP); break;
  default: break;
  }
}

Ard RefDrawing() {
  Ard a;
  const WORLD_BLOCK &w = cur_doc->world;
  a.magic().settings(w.units, w.page_width, w.unit_size_h, w.page_height, w.unit_size_v,
                     w.paper_width, w.paper_height, w.snap_index, w.snap_on);
  a.u8(cur_doc->print_rcd->bytes[0]);
  RefList(a, cur_doc->objs, TYPE_END_DRAWING);
  return a;
}

class FileFormat : public Files {
 protected:
  // One object of every type, a group holding a line, and the texts abc
  // and (empty).
  void MakeEveryType() {
    Shape(OBJ_ARC, 100, 100, 400, 300);
    Shape(OBJ_OVAL, 120, 350, 300, 600, BRUSH_GRAY, 2);
    Points(OBJ_SCRIBBLE, {{500, 100}, {520, 130}, {510, 170}, {560, 200}});
    OBJ *poly = Points(OBJ_POLYGON, {{500, 300}, {650, 350}, {520, 420}});
    poly->u.pts.brush = BRUSH_HORIZONTAL;
    Points(OBJ_BENT_LINE, {{700, 100}, {750, 250}, {700, 400}}, ARROW_HEAD, ARROW_NONE, 3);
    Points(OBJ_LINE, {{800, 100}, {850, 500}}, ARROW_NONE, ARROW_HEAD);
    Shape(OBJ_WEDGE, 100, 650, 300, 850, BRUSH_BLACK);
    Shape(OBJ_ROUND_RECT, 350, 650, 450, 850, BRUSH_LIGHT_GRAY, 4);
    Rect(500, 650, 600, 850, BRUSH_DIAGONAL_GRID);
    Text(POINT{300, 100}, "abc");
    Text(POINT{330, 100}, "");
    Picture(650, 500, 750, 650);
    OBJ *line = Points(OBJ_LINE, {{900, 600}, {950, 800}}, ARROW_HEAD, ARROW_HEAD, 2);
    SelectOnly({line});
    obj_group();
    deselect_all();
    // Extents as the mapping gives them, as after reading.
    rescale_all();
  }
};

TEST_F(FileFormat, EveryTypeIsWrittenAsTheLayoutGivesIt) {
  MakeEveryType();
  ASSERT_EQ(List(cur_doc->objs).back()->type, OBJ_GROUP);
  FILE_SPEC spec = Spec("EVERY.ARD");
  ASSERT_TRUE(write_file(&spec));
  const std::vector<uint8_t> file = ReadBytes("EVERY.ARD");
  const Ard want = RefDrawing();
  ASSERT_EQ(file.size(), want.b.size());
  for (size_t i = 0; i < file.size(); i++)
    ASSERT_EQ(file[i], want.b[i]) << "first difference at byte " << i;
  // The three-letter text: its length 4, then a, b, c and the zero.
  const uint8_t abc[] = {4, 0, 0, 0, 'a', 'b', 'c', 0};
  EXPECT_NE(std::search(file.begin(), file.end(), abc, abc + 8), file.end());
}

TEST_F(FileFormat, ReadBackItHoldsTheSameObjectsAndDrawsTheSamePixels) {
  MakeEveryType();
  Erase();
  draw_list(cur_doc->win, cur_doc->objs, 1, 0, 1);
  const QImage before = Image().copy();
  FILE_SPEC spec = Spec("BACK.ARD");
  ASSERT_TRUE(write_file(&spec));
  const Ard written = RefDrawing();

  doc_clear(0);
  Open("BACK.ARD", 1);
  ASSERT_NE(cur_doc, nullptr);
  EXPECT_EQ(cur_doc->changed, 0);
  EXPECT_EQ(cur_doc->on_disk, 1);
  EXPECT_EQ(cur_doc->named, 1);
  EXPECT_EQ(Title(cur_doc->win), "QAR-Draw - BACK.ARD");
  // The same records and payloads (the inval rectangles are recomputed at
  // the mapping, which is the same again).
  Map(1);
  rescale_all();
  EXPECT_EQ(RefDrawing().b, written.b);
  OBJ *last = List(cur_doc->objs).back();
  ASSERT_EQ(last->type, OBJ_GROUP);
  ASSERT_EQ(Count(last->u.group.children), 1);
  EXPECT_EQ(last->u.group.children->type, OBJ_LINE);

  Erase();
  draw_list(cur_doc->win, cur_doc->objs, 1, 0, 1);
  const QImage after = Image();
  ASSERT_EQ(after.size(), before.size());
  int differ = 0;
  for (int v = 0; v < after.height(); v++)
    for (int h = 0; h < after.width(); h++) differ += after.pixel(h, v) != before.pixel(h, v);
  EXPECT_EQ(differ, 0);
  int ink = 0;
  for (int v = 0; v < after.height(); v++)
    for (int h = 0; h < after.width(); h++) ink += (after.pixel(h, v) & 0xFFFFFF) == 0;
  EXPECT_GT(ink, 1000) << "the drawing was drawn";
}

TEST_F(FileFormat, TheEmptyDrawingIsHeaderPrintRecordAndOneTerminator) {
  cur_doc->world.snap_on = 1;
  FILE_SPEC spec = Spec("EMPTY.ARD");
  ASSERT_TRUE(write_file(&spec));
  const std::vector<uint8_t> file = ReadBytes("EMPTY.ARD");
  ASSERT_EQ(file.size(), 102u + 1u + 48u);
  const WORLD_BLOCK &w = cur_doc->world;
  Ard want;
  want.magic().settings(w.units, w.page_width, 1000, w.page_height, 1000, w.paper_width,
                        w.paper_height, w.snap_index, 1);
  want.u8(0).end(17);
  EXPECT_EQ(file, want.b);
  EXPECT_EQ(file[0], 0x31);
  EXPECT_EQ(file[1], 0xD4);
  EXPECT_EQ(std::string(spec.type), "ARD");
}

TEST_F(FileFormat, TheSettingsAndTheViewTheyGiveAreRead) {
  Ard a = Ard().magic().settings(1, 20, 1000, 25, 1000, 80, 100, 4, 1).u8(0).end(17);
  ASSERT_TRUE(a.Save("CM.ARD"));
  Open("CM.ARD");
  ASSERT_NE(cur_doc, nullptr);
  const WORLD_BLOCK &w = cur_doc->world;
  EXPECT_EQ(by_value(w.units), 1);
  EXPECT_EQ(by_value(w.page_width), 20);
  EXPECT_EQ(by_value(w.page_height), 25);
  EXPECT_EQ(by_value(w.paper_width), 80);
  EXPECT_EQ(by_value(w.paper_height), 100);
  EXPECT_EQ(by_value(w.snap_on), 1);
  EXPECT_EQ(cur_doc->page_unit_size, 1000);
  EXPECT_EQ(cur_doc->grid_step, 63);
  // Saved again, the same bytes.
  cur_doc->changed = 1;
  FILE_SPEC spec = Spec("CM2.ARD");
  ASSERT_TRUE(write_file(&spec));
  EXPECT_EQ(ReadBytes("CM2.ARD"), a.b);
}

// Records with nothing to draw would make the file unreadable (a point
// shape without points) or vanish on reading (a group without children):
// they are left out, and the file reads back.
TEST_F(FileFormat, ShapesWithNothingToDrawAreLeftOut) {
  OBJ empty;
  memset(&empty, 0, sizeof empty);
  empty.type = OBJ_POLYGON;
  obj_new(&empty, 0, 0);
  empty.type = OBJ_GROUP;
  obj_new(&empty, 0, 0);
  Rect(10, 10, 100, 100);
  ASSERT_EQ(Count(cur_doc->objs), 3);
  FILE_SPEC spec = Spec("HOLLOW.ARD");
  ASSERT_TRUE(write_file(&spec));
  EXPECT_EQ(ReadBytes("HOLLOW.ARD").size(), 151u + 48);
  doc_clear(0);
  Open("HOLLOW.ARD", 1);
  ASSERT_NE(cur_doc, nullptr);
  ASSERT_EQ(Count(cur_doc->objs), 1);
  EXPECT_EQ(cur_doc->objs->type, OBJ_RECT);
}

// The private clipboard format is the same stream in memory: written in
// sizing mode, then into a block of exactly that size, and read back.
TEST_F(FileFormat, TheStreamInMemoryIsTheFilesStream) {
  MakeEveryType();
  OBJ *first = cur_doc->objs->next;  // not the drawing's own list: type 16 ends it
  stream_size = 0;
  ASSERT_TRUE(write_list(STREAM_SIZING, first));
  std::vector<uint8_t> block((size_t)stream_size);
  stream_memory(block.data(), (uint32_t)block.size());
  ASSERT_TRUE(write_list(STREAM_MEMORY, first));
  EXPECT_EQ(stream_memory_used(), block.size());
  Ard want;
  RefList(want, first, TYPE_END_GROUP);
  EXPECT_EQ(block, want.b);
  // One byte less and the writing fails instead of running past the block.
  std::vector<uint8_t> small(block.size() - 1);
  stream_memory(small.data(), (uint32_t)small.size());
  EXPECT_FALSE(write_list(STREAM_MEMORY, first));

  OBJ *copy = NULL;
  stream_memory(block.data(), (uint32_t)block.size());
  ASSERT_TRUE(read_list(STREAM_MEMORY, &copy));
  EXPECT_EQ(Count(copy), Count(first));
  Ard again;
  RefList(again, copy, TYPE_END_GROUP);
  EXPECT_EQ(again.b.size(), want.b.size());
  chain_dispose(&copy);

  // Cut short, the block reads as far as it holds and fails.
  for (size_t cut : {(size_t)0, (size_t)47, block.size() / 2, block.size() - 1}) {
    OBJ *part = NULL;
    stream_memory(block.data(), (uint32_t)cut);
    EXPECT_FALSE(read_list(STREAM_MEMORY, &part)) << cut;
    if (cut < 48) {
      EXPECT_EQ(read_error, RD_RECORD);
    }
    EXPECT_NE(read_error, RD_END);
    chain_dispose(&part);
  }
}

}  // namespace
