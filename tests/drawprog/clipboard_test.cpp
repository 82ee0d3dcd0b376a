// The clipboard exchange: the private format both ways, text and images of
// other programs, the image other programs see, the Paste item, and every
// failure the clipboard's data or its size can cause.
#include <gtest/gtest.h>

#include <string.h>
#include <QClipboard>
#include <QGuiApplication>

#include <string>

#include "drawprog/skfile_record.h"
#include "drawprog/skfile_stream.h"
#include "drawprog/skmenu.h"
#include "drawprog/skscale.h"
#include "drawprog/skwin.h"
#include "edit_fixture.h"
#include "platform/pmwin.h"
#include "support/by_value.h"
#include "toolkit/windows/internal.h"

namespace {

bool PasteEnabled() {
  HWND bar = WinWindowFromID(qar_task_win->frame, FID_MENU);
  return !WinSendMsg(bar, MM_QUERYITEMATTR, MPFROM2SHORT(M_EDIT_PASTE, TRUE),
                     MPFROMSHORT(MIA_DISABLED));
}

// ---- Text of other programs ------------------------------------------------

struct TextRow {
  const char *name;
  std::string text;
  std::vector<std::string> lines;  // the objects' strings, top to bottom
  std::vector<int> rows;           // the line each lies on, from 0
};
const std::string long_line = std::string(150, 'a') + std::string(100, 'b');
const TextRow text_rows[] = {
    {"three lines", "one\r\ntwo\r\nthree\r\n", {"one", "two", "three"}, {0, 1, 2}},
    {"last line without its end", "one\r\ntwo\r\nthree", {"one", "two", "three"}, {0, 1, 2}},
    {"line feeds alone", "one\ntwo", {"onetwo"}, {0}},
    {"a long line keeps 200", long_line + "\r\nnext", {long_line.substr(0, 200), "next"}, {0, 1}},
    {"an empty line keeps its place", "above\r\n\r\nbelow", {"above", "below"}, {0, 2}},
    {"nothing but line ends", "\r\n\r\n", {}, {}},
    {"empty", "", {}, {}},
    {"a zero byte is left out", std::string("a\0b", 3), {"ab"}, {0}},
};
OBJECTS_PRINTS_NAME(TextRow)

class PastedText : public Edit, public ::testing::WithParamInterface<TextRow> {};

TEST_P(PastedText, OneTextObjectPerLineInTheDocumentsFont) {
  const TextRow &row = GetParam();
  OBJ *list = NULL;
  ASSERT_EQ(clip_read_text(row.text.data(), (uint32_t)row.text.size(), &list), 0);
  std::vector<OBJ *> objs = List(list);
  ASSERT_EQ(objs.size(), row.lines.size());
  // Lines lie one line height apart, as Enter while typing puts them.
  OBJ probe;
  memset(&probe, 0, sizeof probe);
  probe.type = OBJ_TEXT;
  const int16_t line_height = next_line_start(&probe).v;
  ASSERT_GT(line_height, 0);
  for (size_t i = 0; i < objs.size(); i++) {
    OBJ *o = objs[i];
    ASSERT_EQ(o->type, OBJ_TEXT);
    EXPECT_EQ(o->u.text.text, row.lines[i]);
    EXPECT_EQ(memcmp(&o->u.text.font, &cur_doc->tools.font, sizeof(FONT)), 0);
    EXPECT_EQ(o->u.text.anchor.h, 0);
    EXPECT_EQ(o->u.text.anchor.v, row.rows[i] * line_height);
    // Its box is the text's: from the anchor to the right, round the base
    // line.
    EXPECT_EQ(o->bounds.left, 0);
    EXPECT_GT(o->bounds.right, 0);
    EXPECT_LT(o->bounds.top, o->u.text.anchor.v);
    EXPECT_GT(o->bounds.bottom, o->u.text.anchor.v);
  }
  chain_dispose(&list);
}
INSTANTIATE_TEST_SUITE_P(Texts, PastedText, ::testing::ValuesIn(text_rows), OBJECTS_CASE_NAME);

TEST_F(Edit, TextOfAnotherProgramPastesAsOneGroupOfLines) {
  OtherText(QString::fromUtf8("first\nsecond €\nthird"));
  EXPECT_TRUE(cb_format_avail(CBK_TEXT, NULL));
  Menu(M_EDIT_PASTE);
  ASSERT_EQ(Count(cur_doc->objs), 1);
  OBJ *g = cur_doc->objs;
  ASSERT_EQ(g->type, OBJ_GROUP);
  std::vector<OBJ *> lines = Children(g);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_STREQ(lines[0]->u.text.text, "first");
  // Code page 850 has no euro sign.
  EXPECT_STREQ(lines[1]->u.text.text, "second ?");
  EXPECT_STREQ(lines[2]->u.text.text, "third");
  // The box of the lines, not the first base line, starts at the centre.
  const POINT c = PasteCorner();
  EXPECT_EQ(g->bounds.top, c.v);
  EXPECT_EQ(g->bounds.left, c.h);
  EXPECT_EQ(lines[0]->bounds.top, c.v);
  EXPECT_TRUE(g->sel);
}

TEST_F(Edit, ThePrivateFormatIsChosenOverTextAndPicture) {
  OBJ *r = Rect(1000, 1000, 2000, 2000, BRUSH_GRAY);
  SelectOnly({r});
  Menu(M_EDIT_COPY);
  // What Copy put: the stream of the rectangle from (0, 0), and its image.
  EXPECT_TRUE(cb_format_avail(CBK_NAMED, QARD_FORMAT));
  EXPECT_TRUE(cb_format_avail(CBK_PICTURE, NULL));
  Menu(M_EDIT_PASTE);
  OBJ *g = Last();
  ASSERT_EQ(g->type, OBJ_GROUP);
  std::vector<OBJ *> kids = Children(g);
  ASSERT_EQ(kids.size(), 1u);
  EXPECT_EQ(kids[0]->type, OBJ_RECT);
  EXPECT_EQ(kids[0]->u.fill.brush, BRUSH_GRAY);
}

// ---- Images of other programs ----------------------------------------------

TEST_F(Edit, AnImagePastesAsOnePictureItsSizeIndependentOfTheZoom) {
  QImage img(40, 24, QImage::Format_RGB32);
  img.fill(Qt::white);
  for (int x = 0; x < 40; x++) img.setPixel(x, 10, qRgb(0, 0, 0));
  RECT at_zoom[2];
  for (int z = 0; z < 2; z++) {
    Map(z == 0 ? 1 : 2);
    OtherImage(img);
    Menu(M_EDIT_PASTE);
    OBJ *g = Last();
    ASSERT_EQ(g->type, OBJ_GROUP);
    std::vector<OBJ *> kids = Children(g);
    ASSERT_EQ(kids.size(), 1u);
    ASSERT_EQ(kids[0]->type, OBJ_PICTURE);
    at_zoom[z] = kids[0]->bounds;
    // Its top-left corner at the centre of what the window shows.
    RECT client;
    get_client_rect(cur_doc->win, &client);
    POINT c = {(int16_t)(client.bottom / 2), (int16_t)(client.right / 2)};
    device_to_world(&c, 1);
    snap_point(&c);
    EXPECT_EQ(kids[0]->bounds.top, c.v);
    EXPECT_EQ(kids[0]->bounds.left, c.h);
    // The picture holds the image's pixels.
    uint32_t size = 0;
    const uint8_t *d = (const uint8_t *)picture_lock(kids[0]->u.pic.pic, &size);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(get16(d + 4), 40);
    EXPECT_EQ(get16(d + 6), 24);
    picture_unlock(kids[0]->u.pic.pic);
  }
  // 40 x 24 pixels at 10 world units each at zoom 1, whatever the zoom.
  for (const RECT &r : at_zoom) {
    EXPECT_EQ(r.right - r.left, 400);
    EXPECT_EQ(r.bottom - r.top, 240);
  }
}

TEST_F(Edit, AnImageTooLargeForAPictureIsOutOfMemory) {
  QImage img(900, 900, QImage::Format_RGB32);
  img.fill(Qt::black);
  OtherImage(img);
  EXPECT_TRUE(RunWith([] { obj_paste(); }, ErrorAlert("Out of memory [b3]."))) << ScenarioMessage();
  EXPECT_EQ(cur_doc->objs, nullptr);
  // The clipboard is closed again: it opens as before.
  cb_open(0);
  cb_close();
}

// ---- Nothing to paste --------------------------------------------------------

struct UnusableRow {
  const char *name;
  const char *mime;  // NULL: an empty clipboard
};
const UnusableRow unusable_rows[] = {{"an empty clipboard", NULL},
                                     {"a type the program cannot use", "application/x-other"}};
OBJECTS_PRINTS_NAME(UnusableRow)
class Unusable : public Edit, public ::testing::WithParamInterface<UnusableRow> {};

TEST_P(Unusable, ClipboardContainsNothingUsable) {
  OBJ *r = Rect(1000, 1000, 2000, 2000);
  SelectOnly({r});
  Menu(M_EDIT_COPY);
  EXPECT_TRUE(PasteEnabled());
  // Another program takes the clipboard; Paste is still enabled.
  auto *md = new QMimeData;
  if (GetParam().mime) md->setData(GetParam().mime, "data");
  OtherProgram(md);
  EXPECT_TRUE(PasteEnabled());
  EXPECT_TRUE(RunWith([] { obj_paste(); }, ErrorAlert("Clipboard contains nothing usable.")))
      << ScenarioMessage();
  EXPECT_EQ(Count(cur_doc->objs), 1);
  EXPECT_TRUE(r->sel);
  // The next refresh of the item sees it.
  paste_menu();
  EXPECT_FALSE(PasteEnabled());
}
INSTANTIATE_TEST_SUITE_P(Clipboards, Unusable, ::testing::ValuesIn(unusable_rows),
                         OBJECTS_CASE_NAME);

TEST_F(Edit, PasteFollowsTheClipboardWhenTheDrawingIsActivated) {
  paste_menu();
  EXPECT_FALSE(PasteEnabled());
  OtherText("from elsewhere");
  doc_menus(1);
  EXPECT_TRUE(PasteEnabled());
}

// ---- The private format from outside ----------------------------------------

// A packed record of a type, its bounds, the rest zero.
std::vector<uint8_t> Record(int16_t type, RECT b = RECT{0, 0, 100, 100}) {
  OBJ o;
  memset(&o, 0, sizeof o);
  o.type = type;
  o.pen = _BLACK_PEN;
  o.bounds = b;
  std::vector<uint8_t> rec(OBJ_PACKED_SIZE);
  pack_record(&o, rec.data());
  return rec;
}
std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto &p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
std::vector<uint8_t> Word(int32_t v) {
  std::vector<uint8_t> w(4);
  put32(w.data(), v);
  return w;
}
std::vector<uint8_t> Points(int16_t count) {
  std::vector<uint8_t> rec = Record(OBJ_POLYGON);
  put16(rec.data() + 34, count);
  return rec;
}

struct PrivateRow {
  const char *name;
  std::vector<uint8_t> bytes;
  int code;  // 0: read
};
const std::vector<uint8_t> rect = Record(OBJ_RECT), end16 = Record(TYPE_END_GROUP);
const PrivateRow private_rows[] = {
    {"no terminator", Join({rect, rect}), RD_RECORD},
    {"nothing at all", {}, RD_RECORD},
    {"a record cut short", Join({rect, std::vector<uint8_t>(rect.begin(), rect.begin() + 20)}),
     RD_RECORD},
    {"a handle record", Join({Record(OBJ_HANDLE), end16}), RD_ADD},
    {"an unknown type", Join({Record(99), end16}), RD_ADD},
    {"too many points", Join({Points(8001), end16}), RD_POINTS_COUNT},
    {"points cut short", Join({Points(3), std::vector<uint8_t>(8, 0)}), RD_POINTS_READ},
    {"text too long", Join({Record(OBJ_TEXT), Word(5001), end16}), RD_TEXT_LENGTH},
    {"text cut short", Join({Record(OBJ_TEXT), Word(20), std::vector<uint8_t>(5, 'x')}),
     RD_TEXT_READ},
    {"picture data cut short", Join({Record(OBJ_PICTURE), Word(400), rect}), RD_PICTURE_READ},
    {"a group without its end", Join({Record(OBJ_GROUP), rect}), RD_GROUP},
    {"a list without its end after a group", Join({Record(OBJ_GROUP), rect, end16}), RD_RECORD},
    {"two rectangles", Join({rect, rect, end16}), 0},
};
OBJECTS_PRINTS_NAME(PrivateRow)
class PrivateFormat : public Edit, public ::testing::WithParamInterface<PrivateRow> {};

// Another copy of the program's data is read within the block the
// clipboard gave, each fault its reading error; nothing is pasted then.
TEST_P(PrivateFormat, IsReadWithinTheDataOrRefusedWithItsCode) {
  const PrivateRow &row = GetParam();
  PutPrivate(row.bytes);
  if (row.code == 0) {
    Menu(M_EDIT_PASTE);
    ASSERT_EQ(Count(cur_doc->objs), 1);
    EXPECT_EQ(Count(cur_doc->objs->u.group.children), 2);
    return;
  }
  const std::string alert = "Clipboard reading error [" + std::to_string(row.code) + "].";
  EXPECT_TRUE(RunWith([] { obj_paste(); }, ErrorAlert(alert.c_str()))) << ScenarioMessage();
  EXPECT_EQ(cur_doc->objs, nullptr);
  // Read alone, in a block of exactly its size.
  std::vector<uint8_t> exact(row.bytes);
  OBJ *list = NULL;
  EXPECT_EQ(clip_read_private(exact.empty() ? NULL : exact.data(), (uint32_t)exact.size(), &list),
            row.code);
  chain_dispose(&list);
}
INSTANTIATE_TEST_SUITE_P(Streams, PrivateFormat, ::testing::ValuesIn(private_rows),
                         OBJECTS_CASE_NAME);

// A picture larger than a file's block still goes through the clipboard.
TEST_F(Edit, APictureLargerThanAFileBlockCopiesAndPastes) {
  OBJ *p = Picture(0, 0, 4000, 6000);  // 600 x 400 pixels: 30,400 bytes
  uint32_t size = 0;
  picture_lock(p->u.pic.pic, &size);
  picture_unlock(p->u.pic.pic);
  OBJ *q = Picture(0, 6500, 1500, 9500);
  SelectOnly({p, q});
  ASSERT_GT(size, (uint32_t)BLOCK_MAX / 2);
  const std::vector<uint8_t> stream = Stream(p);  // both, and the end
  ASSERT_GT(stream.size(), (size_t)BLOCK_MAX);
  Menu(M_EDIT_COPY);
  Menu(M_EDIT_PASTE);
  OBJ *g = Last();
  ASSERT_EQ(g->type, OBJ_GROUP);
  std::vector<OBJ *> kids = Children(g);
  ASSERT_EQ(kids.size(), 2u);
  EXPECT_EQ(kids[0]->type, OBJ_PICTURE);
  EXPECT_EQ(kids[1]->type, OBJ_PICTURE);
}

// ---- What Copy puts --------------------------------------------------------------

TEST_F(Edit, OtherProgramsSeeAnImageOfTheCopiedObjectsAsTheScreenShowsThem) {
  Rect(1030, 1070, 2110, 3040, BRUSH_GRAY, 1);
  Shape(OBJ_OVAL, 1500, 2000, 2870, 3550, BRUSH_RISING, 2);
  Points(OBJ_LINE, {{2900, 1100}, {1200, 3400}}, ARROW_HEAD, ARROW_HEAD);
  select_all();
  Menu(M_EDIT_COPY);
  deselect_all();
  RECT all;
  set_rect_empty(&all);
  for (OBJ *o = cur_doc->objs; o; o = o->next) rect_union(&all, &o->bounds);
  Erase();
  draw_list(cur_doc->win, cur_doc->objs, 1, 0, 1);
  const RECT d = Device(all);
  QImage img = ClipboardImage();
  ASSERT_EQ(img.width(), d.right - d.left);
  ASSERT_EQ(img.height(), d.bottom - d.top);
  int differ = 0, ink = 0;
  for (int y = 0; y < img.height(); y++)
    for (int x = 0; x < img.width(); x++) {
      const uint32_t shot = Pixel(d.left + x, d.top + y);
      differ += (img.pixel(x, y) & 0xFFFFFF) != shot;
      ink += shot == 0;
    }
  EXPECT_EQ(differ, 0);
  EXPECT_GT(ink, 100);
}

TEST_F(Edit, ASelectionTooLargeForTheClipboardIsAnAllocationError) {
  // 1400 records of 48 bytes: beyond the 65,535 bytes of a clipboard block.
  for (int i = 0; i < 1400; i++) {
    const int16_t v = (int16_t)(100 + (i / 40) * 60), h = (int16_t)(100 + (i % 40) * 60);
    Rect(v, h, (int16_t)(v + 40), (int16_t)(h + 40));
  }
  select_all();
  EXPECT_TRUE(RunWith([] { cut_or_copy(0); }, ErrorAlert("Clipboard allocation error [1].")))
      << ScenarioMessage();
  EXPECT_FALSE(cb_format_avail(CBK_NAMED, QARD_FORMAT));
  // The drawing is as it was; the clipboard is closed again.
  EXPECT_EQ(Count(cur_doc->objs), 1400);
  EXPECT_EQ(cur_doc->nsel, 1400);
  cb_open(0);
  cb_close();
}

TEST_F(Edit, ThePrivateFormatIsTheStreamOfTheObjectsFromTheTopLeftCorner) {
  OBJ *a = Rect(1000, 2000, 1500, 2600, BRUSH_BLACK);
  OBJ *b = Points(OBJ_POLYGON, {{1200, 2100}, {1800, 2300}, {1600, 2900}});
  SelectOnly({a, b});
  Menu(M_EDIT_COPY);
  cb_open(0);
  uint32_t size = 0;
  const uint8_t *data = (const uint8_t *)cb_get(CBK_NAMED, QARD_FORMAT, &size);
  ASSERT_NE(data, nullptr);
  // Two records, three points, a type-16 terminator (and the zero byte the
  // clipboard's block has beyond it).
  ASSERT_GE(size, 3u * OBJ_PACKED_SIZE + 12);
  EXPECT_EQ(get16(data), OBJ_RECT);
  EXPECT_EQ(get16(data + 8), 0);   // top
  EXPECT_EQ(get16(data + 10), 0);  // left
  EXPECT_EQ(get16(data + OBJ_PACKED_SIZE), OBJ_POLYGON);
  EXPECT_EQ(get16(data + 2 * OBJ_PACKED_SIZE + 12), TYPE_END_GROUP);
  cb_close();
}

}  // namespace
