// Pictures recorded from a document window: drawing goes into the picture
// and not the window, the packed rows, lending out and making back, drawing
// a picture stretched in the text colours, text inside a picture, and the
// internal errors of the calls.
#include <string.h>
#include <QImage>

#include <vector>

#include "draw_fixture.h"
#include "platform/pmgpi.h"
#include "spine_fixture.h"

namespace {

const uint32_t BLACK = 0x000000, WHITE = 0xFFFFFF;

// Lent-out data of a picture, copied, and its pixels (x, row from the top).
struct Packed {
  std::vector<uint8_t> bytes;
  uint32_t size = 0;
  int w = 0, h = 0;
  uint32_t row() const { return PICTURE_ROW_BYTES(w); }
  bool ink(int x, int top_row) const {
    const size_t at = PICTURE_HEADER_SIZE + (size_t)(h - 1 - top_row) * row() + (size_t)x / 8;
    return !((bytes[at] >> (7 - x % 8)) & 1);
  }
  int ink_count() const {
    int n = 0;
    for (int r = 0; r < h; r++)
      for (int x = 0; x < w; x++) n += ink(x, r);
    return n;
  }
};

uint16_t get16(const uint8_t *p) { return (uint16_t)(p[0] | p[1] << 8); }

Packed lend(PICTURE pic) {
  Packed p;
  const uint8_t *data = (const uint8_t *)picture_lock(pic, &p.size);
  EXPECT_NE(data, nullptr);
  if (!data) return p;
  p.w = get16(data + 4);
  p.h = get16(data + 6);
  p.bytes.assign(data, data + PICTURE_HEADER_SIZE + (size_t)p.row() * p.h);
  picture_unlock(pic);
  return p;
}

// A picture of r with black ink drawn by draw.
template <typename F>
PICTURE record(RECT r, F draw) {
  EXPECT_EQ(picture_open(&r), 1);
  draw();
  return picture_close();
}

// A bitmap of 24 bits a pixel, which no picture is.
HBITMAP colour_bitmap() {
  BITMAPINFOHEADER bih{12, 4, 4, 1, 24};
  return GpiCreateBitmap(0, &bih, 0, nullptr, nullptr);
}

using PictureTest = DrawTest;

TEST_F(PictureTest, RecordingGoesIntoThePictureNotTheWindow) {
  const QImage before = snapshot();
  PICTURE pic = record(draw_rect_of(20, 10, 60, 30), [] {
    move_to(draw_point(20, 10));
    draw_line(draw_point(59, 29));
  });
  ASSERT_NE(pic, 0u);
  EXPECT_EQ(image(), before);
  Packed p = lend(pic);
  EXPECT_EQ(p.w, 40);
  EXPECT_EQ(p.h, 20);
  // Header: 12, planes 1, bits 1, black 0 bits, white 1 bits.
  EXPECT_EQ(p.bytes[0], 12);
  EXPECT_EQ(get16(&p.bytes[8]), 1);
  EXPECT_EQ(get16(&p.bytes[10]), 1);
  for (int i = 12; i < 15; i++) EXPECT_EQ(p.bytes[i], 0x00);
  for (int i = 15; i < 18; i++) EXPECT_EQ(p.bytes[i], 0xFF);
  // The line runs from the top-left corner to the bottom-right one (a line
  // point at v lies on the pixel row above v, so the line starts half a
  // pixel above the picture): one pixel a column, descending, from the top
  // row near the left edge to the bottom rows at the right edge.
  int last_row = -1, first_column = -1;
  for (int x = 0; x < 40; x++) {
    int row = -1;
    for (int r = 0; r < 20; r++)
      if (p.ink(x, r)) row = r;
    if (row < 0) {
      EXPECT_LT(x, 3) << "a gap at " << x;
      continue;
    }
    if (first_column < 0) {
      first_column = x;
      EXPECT_EQ(row, 0);
    }
    EXPECT_GE(row, last_row) << x;
    last_row = row;
  }
  EXPECT_GE(last_row, 18);
  EXPECT_EQ(p.ink_count(), 40 - first_column);
  picture_free(pic);
}

TEST_F(PictureTest, AreasLandOnTheSamePixelsAsInTheWindow) {
  // A filled rectangle of window rows [12, 18) and columns [25, 35).
  auto fill = [] {
    set_pen(&_HOLLOW_PEN);
    set_brush(BRUSH_BLACK);
    RECT r = draw_rect_of(25, 12, 35, 18);
    draw_rect(&r);
  };
  PICTURE pic = record(draw_rect_of(20, 10, 60, 30), fill);
  Packed p = lend(pic);
  for (int r = 0; r < 20; r++)
    for (int x = 0; x < 40; x++)
      EXPECT_EQ(p.ink(x, r), x >= 5 && x < 15 && r >= 2 && r < 8) << x << "," << r;
  picture_free(pic);
  // A hatched brush keeps its place in the pattern too: drawing the
  // picture back where it was recorded changes nothing.
  set_brush(BRUSH_GRID);
  RECT all = draw_rect_of(20, 10, 60, 30);
  draw_rect(&all);
  set_brush(BRUSH_WHITE);
  const QImage window = snapshot();
  PICTURE grid = record(all, [&] {
    set_brush(BRUSH_GRID);
    draw_rect(&all);
  });
  paint_all(QAR_COLOR_WHITE);
  picture_draw(grid, &all);
  EXPECT_EQ(image().copy(20, 10, 40, 20), window.copy(20, 10, 40, 20));
  picture_free(grid);
}

TEST_F(PictureTest, RowsArePaddedToFourBytes) {
  struct {
    int16_t width;
    uint32_t row;
  } rows[] = {{40, 8}, {33, 8}, {32, 4}, {1, 4}, {65, 12}};
  for (const auto &c : rows) {
    PICTURE pic = record(draw_rect_of(0, 0, c.width, 3), [] {});
    uint32_t size = 0;
    const uint8_t *data = (const uint8_t *)picture_lock(pic, &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(PICTURE_ROW_BYTES(c.width), c.row);
    EXPECT_GE(size, PICTURE_HEADER_SIZE + 3 * c.row) << c.width;
    // White paper, padding zero.
    for (int r = 0; r < 3; r++)
      for (uint32_t k = 0; k < c.row; k++) {
        const uint8_t b = data[PICTURE_HEADER_SIZE + r * c.row + k];
        const int used = (int)c.width - (int)k * 8;
        const uint8_t expect = used >= 8 ? 0xFF : used <= 0 ? 0 : (uint8_t)(0xFF << (8 - used));
        EXPECT_EQ(b, expect) << c.width << " row " << r << " byte " << k;
      }
    picture_unlock(pic);
    picture_free(pic);
  }
}

TEST_F(PictureTest, LockThenMakeGivesTheSamePicture) {
  PICTURE pic = record(draw_rect_of(20, 10, 53, 30), [] {
    set_brush(BRUSH_BLACK);
    RECT r = draw_rect_of(22, 12, 40, 25);
    draw_oval(&r);
  });
  uint32_t size = 0;
  const void *data = picture_lock(pic, &size);
  ASSERT_NE(data, nullptr);
  RECT frame;
  set_rect(&frame, 5, 5, 5, 5);
  PICTURE copy = picture_make(data, size, &frame);
  picture_unlock(pic);
  ASSERT_NE(copy, 0u);
  EXPECT_EQ(frame.top, 0);
  EXPECT_EQ(frame.left, 0);
  EXPECT_EQ(frame.bottom, 20);
  EXPECT_EQ(frame.right, 33);
  const Packed a = lend(pic), b = lend(copy);
  EXPECT_GT(a.ink_count(), 50);
  EXPECT_EQ(a.bytes, b.bytes);
  PICTURE again = picture_make(a.bytes.data(), (uint32_t)a.bytes.size(), nullptr);  // r may be NULL
  EXPECT_NE(again, 0u);
  picture_free(again);
  picture_free(pic);
  picture_free(copy);
}

TEST_F(PictureTest, OpeningAndClosingOutOfTurn) {
  EXPECT_EQ(picture_close(), 0u);  // never opened
  RECT r = draw_rect_of(0, 0, 10, 10);
  ASSERT_EQ(picture_open(&r), 1);
  EXPECT_EQ(picture_open(&r), 0);  // one recording at a time
  PICTURE pic = picture_close();
  EXPECT_NE(pic, 0u);
  EXPECT_EQ(picture_close(), 0u);
  RECT empty = draw_rect_of(10, 10, 10, 20), inverted = draw_rect_of(30, 30, 20, 40);
  EXPECT_EQ(picture_open(&empty), 0);
  EXPECT_EQ(picture_open(&inverted), 0);
  EXPECT_EQ(picture_open(nullptr), 0);
  // Drawing goes to the window again after each of them.
  set_brush(BRUSH_BLACK);
  RECT box = draw_rect_of(0, 0, 5, 5);
  draw_rect(&box);
  EXPECT_EQ(pixel(2, 2), BLACK);
  picture_free(pic);
}

TEST_F(PictureTest, FreeingTheRecordedPictureEndsTheRecording) {
  RECT r = draw_rect_of(0, 0, 10, 10);
  ASSERT_EQ(picture_open(&r), 1);
  PICTURE pic = picture_close();
  ASSERT_EQ(picture_open(&r), 1);
  picture_free(pic);  // another picture: the recording goes on
  set_brush(BRUSH_BLACK);
  draw_rect(&r);
  EXPECT_EQ(pixel(2, 2), WHITE);
  PICTURE second = picture_close();
  ASSERT_EQ(picture_open(&r), 1);
  // The one being recorded: recording ends, drawing reaches the window.
  PICTURE third = picture_close();
  picture_free(second);
  picture_free(third);
  picture_free(0);  // nothing
  draw_rect(&r);
  EXPECT_EQ(pixel(2, 2), BLACK);
}

TEST_F(PictureTest, DrawnStretchedWithTheTextColours) {
  // 4 x 2: top row ink, paper, ink, paper; bottom row all ink.
  const uint8_t data[PICTURE_HEADER_SIZE + 8] = {
      12,   0, 0, 0, 4,    0,    2,    0,    1, 0, 1,
      0,    0, 0, 0, 0xFF, 0xFF, 0xFF, 0x00, 0, 0, 0,  // bottom row
      0x50, 0, 0, 0};                                  // top row: 0101
  RECT frame;
  PICTURE pic = picture_make(data, sizeof data, &frame);
  ASSERT_NE(pic, 0u);
  set_fore_color(0x00FF0000);
  set_back_color(0x000000FF);
  RECT at = draw_rect_of(10, 20, 18, 24);  // twice the size
  picture_draw(pic, &at);
  for (int row = 20; row < 24; row++)
    for (int x = 10; x < 18; x++) {
      const bool top = row < 22;
      const bool paper = top && ((x - 10) / 2) % 2 == 1;
      EXPECT_EQ(pixel(x, row), paper ? 0x0000FFu : 0xFF0000u) << x << "," << row;
    }
  EXPECT_EQ(count(WHITE, 0, 0, W, H), W * H - 32);  // nothing beyond
  picture_free(pic);
}

TEST_F(PictureTest, PicturesDrawIntoARecordingToo) {
  const uint8_t black[PICTURE_HEADER_SIZE + 4] = {12, 0, 0, 0, 2,    0,    1,    0, 1, 0, 1,
                                                  0,  0, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
  PICTURE dot = picture_make(black, sizeof black, nullptr);
  PICTURE outer = record(draw_rect_of(20, 10, 60, 30), [&] {
    RECT at = draw_rect_of(30, 15, 32, 16);
    picture_draw(dot, &at);
  });
  Packed p = lend(outer);
  EXPECT_EQ(p.ink_count(), 2);
  EXPECT_TRUE(p.ink(10, 5) && p.ink(11, 5));
  EXPECT_EQ(count(BLACK, 0, 0, W, H), 0);
  picture_free(dot);
  picture_free(outer);
}

TEST_F(PictureTest, TextRecordedInAPictureKeepsItsFontAndMetrics) {
  FONT times{0, 0, 0, FAMILY_TIMES, 18};
  set_font(&times, 0);
  const int16_t width = text_width("Hamburg");
  int16_t ascent, descent;
  get_font_metrics(nullptr, &ascent, &descent);
  draw_text(20, 50, "Hamburg", -1);
  const QImage in_window = image().copy(20, 20, 150, 40);
  paint_all(QAR_COLOR_WHITE);
  set_font(&times, 0);
  int16_t width_inside = 0, ascent_inside = 0, descent_inside = 0;
  PICTURE pic = record(draw_rect_of(20, 20, 170, 60), [&] {
    width_inside = text_width("Hamburg");
    get_font_metrics(nullptr, &ascent_inside, &descent_inside);
    draw_text(20, 50, "Hamburg", -1);
  });
  EXPECT_EQ(width_inside, width);
  EXPECT_EQ(ascent_inside, ascent);
  EXPECT_EQ(descent_inside, descent);
  EXPECT_EQ(count(BLACK, 0, 0, W, H), 0);
  RECT back = draw_rect_of(20, 20, 170, 60);
  picture_draw(pic, &back);
  EXPECT_EQ(image().copy(20, 20, 150, 40), in_window);
  picture_free(pic);
}

TEST_F(PictureTest, PicturesBeyondASegmentAreNotLent) {
  PICTURE big = record(draw_rect_of(0, 0, 200, 160), [] {});
  Packed ok = lend(big);  // 28 bytes x 160 rows fit
  EXPECT_EQ(ok.h, 160);
  picture_free(big);
  // 600 x 900: 76 bytes x 900 rows do not.
  std::vector<uint8_t> data(PICTURE_HEADER_SIZE + 76 * 900, 0xFF);
  const uint8_t header[PICTURE_HEADER_SIZE] = {12, 0, 0, 0, 0x58, 0x02, 0x84, 0x03, 1, 0, 1, 0};
  memcpy(data.data(), header, sizeof header);
  PICTURE huge = picture_make(data.data(), (uint32_t)data.size(), nullptr);
  ASSERT_NE(huge, 0u);
  uint32_t size = 7;
  EXPECT_EQ(picture_lock(huge, &size), nullptr);
  EXPECT_EQ(size, 7u);
  EXPECT_EQ(picture_lock(0, nullptr), nullptr);  // no picture, nothing lent
  picture_free(huge);
}

TEST_F(PictureTest, InternalErrors) {
  PICTURE pic = record(draw_rect_of(0, 0, 8, 8), [] {});
  EXPECT_EXIT(
      {
        picture_lock(pic, nullptr);
        picture_lock(pic, nullptr);
      },
      ::testing::ExitedWithCode(1), "Internal QAR Error: 35041");
  EXPECT_EXIT(picture_lock(colour_bitmap(), nullptr), ::testing::ExitedWithCode(1),
              "Internal QAR Error: 35052");
  RECT r = draw_rect_of(0, 0, 8, 8);
  EXPECT_EXIT(
      {
        set_cur_window(nullptr);
        picture_open(&r);
      },
      ::testing::ExitedWithCode(1), "Internal QAR Error: 35040");
  EXPECT_EXIT(
      {
        set_cur_window(nullptr);
        picture_draw(pic, &r);
      },
      ::testing::ExitedWithCode(1), "Internal QAR Error: 35051");
  picture_free(pic);
}

}  // namespace
