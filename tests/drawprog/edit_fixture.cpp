// The fixture of the Edit commands' and the clipboard's tests.
#include "edit_fixture.h"

#include <gtest/gtest.h>

#include <string.h>
#include <QClipboard>
#include <QGuiApplication>

#include <string>

#include "drawprog/skfile_stream.h"
#include "drawprog/skscale.h"
#include "support/by_value.h"

// Sets up the state that editing and clipboard tests start from, and gives them both sides of the
// clipboard: the program's private format and the data of other programs. The system clipboard
// outlives a test, so it is emptied first. Changes made through Qt are followed by Pump, so that
// the program has handled them before the test goes on. Stream and PutPrivate make private data,
// ClipboardObjects reads it back into objects, and ExpectMoved compares objects with their
// originals.
void Edit::SetUp() {
  Track::SetUp();
  cur_doc->world.snap_on = 1;
  cur_doc->grid_step = 125;
  QGuiApplication::clipboard()->clear();
  Pump();
}

void Edit::TearDown() {
  // A failed ASSERT returns from the test at once and can leave the clipboard open, which would
  // carry over into the next test.
  if (cur_doc != NULL && cur_doc->win != NULL) cb_close();
  Track::TearDown();
}

// Works at 10 world units a pixel, so it holds for zoom 1 with the view unscrolled. Halving comes
// first, in whole pixels: a client height of 271 gives 135, then 1350 before snapping.
POINT Edit::PasteCorner() {
  RECT client;
  get_client_rect(cur_doc->win, &client);
  POINT c = {(int16_t)(10 * (client.bottom / 2)), (int16_t)(10 * (client.right / 2))};
  snap_point(&c);
  return c;
}

// Gives NULL when the private format is absent. The caller owns the list and frees it with
// chain_dispose.
OBJ *Edit::ClipboardObjects() {
  OBJ *list = NULL;
  cb_open(0);
  uint32_t size = 0;
  const void *data = cb_get(CBK_NAMED, QARD_FORMAT, &size);
  if (data != NULL) {
    EXPECT_EQ(clip_read_private(data, size, &list), 0);
  }
  cb_close();
  return list;
}

// Walks the list twice: the sizing pass adds up stream_size from zero, then the same walk fills a
// buffer of exactly that size. It takes the given object and those chained after it, then the end
// record, so a lone rectangle makes two records of 48 bytes, 96 in all.
std::vector<uint8_t> Edit::Stream(const OBJ *first) {
  stream_size = 0;
  EXPECT_TRUE(write_list(STREAM_SIZING, first));
  std::vector<uint8_t> out((size_t)stream_size);
  stream_memory(out.data(), (uint32_t)out.size());
  EXPECT_TRUE(write_list(STREAM_MEMORY, first));
  // The buffer now goes to the caller, so the stream must stop pointing at it.
  stream_memory(NULL, 0);
  return out;
}

// Puts the bytes unchecked, so that tests can offer damaged streams too.
void Edit::PutPrivate(const std::vector<uint8_t> &bytes) {
  cb_open(1);
  uint8_t *block = (uint8_t *)cb_malloc((uint32_t)bytes.size());
  ASSERT_NE(block, nullptr);
  if (!bytes.empty()) memcpy(block, bytes.data(), bytes.size());
  cb_put(CBK_NAMED, QARD_FORMAT, (uint32_t)bytes.size(), 0);
  cb_free();
  cb_close();
}

// The Qt clipboard takes ownership of the data, so callers must not delete it.
void Edit::OtherProgram(QMimeData *data) {
  QGuiApplication::clipboard()->setMimeData(data);
  Pump();
}

void Edit::OtherText(const QString &text) {
  auto *md = new QMimeData;
  md->setText(text);
  OtherProgram(md);
}

void Edit::OtherImage(const QImage &image) {
  auto *md = new QMimeData;
  md->setImageData(image);
  OtherProgram(md);
}

QImage Edit::ClipboardImage() {
  Pump();
  return QGuiApplication::clipboard()->image();
}

static void expect_point(POINT got, POINT orig, int dv, int dh, const char *what) {
  EXPECT_EQ(got.v, orig.v + dv) << what;
  EXPECT_EQ(got.h, orig.h + dh) << what;
}

static void expect_rect(const RECT &got, const RECT &orig, int dv, int dh, const char *what) {
  expect_point(POINT{got.top, got.left}, POINT{orig.top, orig.left}, dv, dh, what);
  expect_point(POINT{got.bottom, got.right}, POINT{orig.bottom, orig.right}, dv, dh, what);
}

// The packed data of a picture, for comparing pixels.
static std::vector<uint8_t> picture_bytes(PICTURE pic) {
  uint32_t size = 0;
  const uint8_t *p = (const uint8_t *)picture_lock(pic, &size);
  std::vector<uint8_t> out;
  if (p != NULL) out.assign(p, p + size);
  picture_unlock(pic);
  return out;
}

// Expects a separate, unselected copy of the original, shifted by dv down and dh to the right.
void Edit::ExpectMoved(const OBJ *got, const OBJ *orig, int dv, int dh) {
  ASSERT_NE(got, nullptr);
  ASSERT_EQ(got->type, orig->type);
  EXPECT_EQ(by_value(got->pen.width), orig->pen.width);
  EXPECT_EQ(by_value(got->pen.pattern), orig->pen.pattern);
  EXPECT_EQ(by_value(got->pen.style), orig->pen.style);
  expect_rect(got->bounds, orig->bounds, dv, dh, "bounds");
  EXPECT_EQ(got->sel, 0);
  switch (orig->type) {
  case OBJ_ARC:
  case OBJ_WEDGE:
    expect_rect(got->u.arc.oval, orig->u.arc.oval, dv, dh, "oval");
    expect_point(got->u.arc.start, orig->u.arc.start, dv, dh, "start");
    expect_point(got->u.arc.end, orig->u.arc.end, dv, dh, "end");
    EXPECT_EQ(got->u.arc.brush, orig->u.arc.brush);
    break;
  case OBJ_OVAL:
  case OBJ_RECT: EXPECT_EQ(got->u.fill.brush, orig->u.fill.brush); break;
  case OBJ_SCRIBBLE:
  case OBJ_POLYGON:
  case OBJ_BENT_LINE:
  case OBJ_LINE:
    ASSERT_EQ(got->u.pts.count, orig->u.pts.count);
    // The copy needs its own array; with a shared one, moving or freeing either object would
    // affect the other.
    EXPECT_NE(got->u.pts.points, orig->u.pts.points);
    for (int i = 0; i < orig->u.pts.count; i++)
      expect_point(got->u.pts.points[i], orig->u.pts.points[i], dv, dh, "point");
    EXPECT_EQ(got->u.pts.arrow_start, orig->u.pts.arrow_start);
    EXPECT_EQ(got->u.pts.arrow_end, orig->u.pts.arrow_end);
    EXPECT_EQ(got->u.pts.brush, orig->u.pts.brush);
    break;
  case OBJ_ROUND_RECT:
    EXPECT_EQ(got->u.round.corner_w, orig->u.round.corner_w);
    EXPECT_EQ(got->u.round.corner_h, orig->u.round.corner_h);
    EXPECT_EQ(got->u.round.brush, orig->u.round.brush);
    break;
  case OBJ_TEXT:
    expect_point(got->u.text.anchor, orig->u.text.anchor, dv, dh, "anchor");
    ASSERT_NE(got->u.text.text, nullptr);
    EXPECT_NE(got->u.text.text, orig->u.text.text);
    EXPECT_STREQ(got->u.text.text, orig->u.text.text);
    EXPECT_EQ(memcmp(&got->u.text.font, &orig->u.text.font, sizeof(FONT)), 0);
    break;
  case OBJ_PICTURE:
    EXPECT_NE(got->u.pic.pic, orig->u.pic.pic);
    EXPECT_EQ(picture_bytes(got->u.pic.pic), picture_bytes(orig->u.pic.pic));
    break;
  case OBJ_GROUP: {
    std::vector<OBJ *> g = Children(got), o = Children(orig);
    ASSERT_EQ(g.size(), o.size());
    // Children hold world coordinates, not offsets within the group, so the same shift applies at
    // each depth.
    for (size_t i = 0; i < g.size(); i++) ExpectMoved(g[i], o[i], dv, dh);
    break;
  }
  default: ADD_FAILURE() << "type " << orig->type;
  }
}
