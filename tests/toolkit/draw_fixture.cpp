// The drawing tests' window and resources.
#include "draw_fixture.h"

#include <string.h>

#include <vector>

#include "platform/internal/surface.h"
#include "platform/internal/wm_auto.h"
#include "platform/pmres.h"
#include "spine_fixture.h"
#include "toolkit/windows/internal.h"

namespace {

// One-bit bitmap resource bytes: header cx, cy, hot spot, 1 bit, then the
// rows top first, each padded to a byte.
std::vector<BYTE> bitmap_bytes(const char *const *rows, int cx, int cy) {
  // Five two-byte fields, low byte first. The high bytes are fixed at 0, so width and height must
  // stay below 256.
  std::vector<BYTE> b = {(BYTE)cx, 0, (BYTE)cy, 0, 0, 0, 0, 0, 1, 0};
  for (int r = 0; r < cy; r++) {
    // One byte per row is enough for eight columns only; from the ninth on the mask shifts to 0
    // and the pixel would be lost. The icon's row "010" gives 0x40 and "100" gives 0x80.
    BYTE acc = 0;
    for (int c = 0; c < cx; c++)
      if (rows[r][c] == '1') acc |= (BYTE)(0x80 >> c);
    b.push_back(acc);
  }
  return b;
}

const char *const grid_rows[8] = {"00000000", "11101110", "11101110", "11101110",
                                  "00000000", "11101110", "11101110", "11101110"};
const char *const diag_rows[8] = {"11111110", "01111101", "10111011", "11010111",
                                  "11101111", "11010111", "10111011", "01111101"};
const char *const icon_rows[2] = {"010", "100"};

// The bitmap entries in the table point into these vectors, so their bytes must stay in place
// while the table is in use.
std::vector<BYTE> grid_bytes, diag_bytes, icon_bytes;
std::vector<PMRESOURCE> table;

}  // namespace

void draw_register_resources(void) {
  // The resources the start-up needs, as compiled for the toolkit tests.
  static const struct {
    USHORT type, id;
  } kept[] = {{RT_STRING, 9011}, {RT_MENU, 9001}, {RT_ACCELTABLE, 9001}, {RT_ICON, 9001}};
  // SetUp calls this for each test, so the table starts empty instead of gathering the same ids
  // again.
  table.clear();
  for (const auto &k : kept) {
    const BYTE *data = nullptr;
    ULONG size = 0;
    // A lookup that returns 0 adds no entry and raises no error here.
    if (DosGetResource(0, k.type, k.id, &data, &size))
      table.push_back(PMRESOURCE{k.type, k.id, size, data});
  }
  grid_bytes = bitmap_bytes(grid_rows, 8, 8);
  diag_bytes = bitmap_bytes(diag_rows, 8, 8);
  icon_bytes = bitmap_bytes(icon_rows, DRAW_TEST_ICON_W, DRAW_TEST_ICON_H);
  table.push_back(PMRESOURCE{RT_BITMAP, 9071, (ULONG)grid_bytes.size(), grid_bytes.data()});
  table.push_back(PMRESOURCE{RT_BITMAP, 9072, (ULONG)diag_bytes.size(), diag_bytes.data()});
  table.push_back(
      PMRESOURCE{RT_BITMAP, DRAW_TEST_ICON, (ULONG)icon_bytes.size(), icon_bytes.data()});
  PmResRegister(0, table.data(), (ULONG)table.size());
}

RECT draw_rect_of(int16_t left, int16_t top, int16_t right, int16_t bottom) {
  RECT r;
  set_rect(&r, left, top, right, bottom);
  return r;
}

// POINT stores v first, so the arguments change places: draw_point(150, 80) gives {80, 150}.
POINT draw_point(int16_t h, int16_t v) { return POINT{v, h}; }

// The order counts: box answers and resources have to be in place before the toolkit starts, and
// the window has to be current before paint_all draws. The image size is asserted because pixel
// checks rely on W by H.
void DrawTest::SetUp() {
  // In this style a death test's child runs the test program afresh, so it goes through this SetUp
  // again.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  spine_answer_boxes(MBID_OK);
  draw_register_resources();
  spine_start();
  RECT r = draw_rect_of(10, 10, 10 + W, 10 + H);
  win = new_window(&r, "Drawing", WT_DOCUMENT, 0, 0, 0, 0);
  ASSERT_NE(win, nullptr);
  spine_pump();
  set_cur_window(win);
  ASSERT_EQ(image().width(), W);
  ASSERT_EQ(image().height(), H);
  paint_all(QAR_COLOR_WHITE);
}

// Without a surface the result is an empty image, so the size assertions in SetUp fail instead of
// a null pointer being followed.
const QImage &DrawTest::image() const {
  static QImage none;
  PmSurface *s = PmWindowSurface(spine_client(win));
  return s ? s->image : none;
}

// QImage::pixel puts alpha in the top byte; masking it off lets the result compare with plain
// 0xRRGGBB values.
uint32_t DrawTest::pixel(int x, int row) const { return image().pixel(x, row) & 0xFFFFFFu; }

// The caller's pen, brush and mode are lost, so choose them after this call.
void DrawTest::paint_all(COLOR color) {
  RECT all = draw_rect_of(0, 0, W, H);
  set_cpen(&_HOLLOW_CPEN);
  brush(PATTERN_SOLID, color);
  set_draw_mode(DRAW_COPY);
  draw_rect(&all);
  DRAW_CTOOLS normal;
  set_draw_ctools(get_normal_ctools(&normal));
}

// Positions outside the image are skipped, not read, so a range may hang over the edge.
int DrawTest::count(uint32_t rgb, int c0, int r0, int c1, int r1) const {
  int n = 0;
  for (int r = r0; r < r1; r++)
    for (int c = c0; c < c1; c++)
      if (r >= 0 && c >= 0 && r < H && c < W && pixel(c, r) == rgb) n++;
  return n;
}

void DrawTest::pen(int16_t pattern, int16_t width, COLOR color) {
  CPEN p{width, pattern, 0, color};
  set_cpen(&p);
}

void DrawTest::brush(int16_t pattern, COLOR color) {
  CBRUSH b{pattern, color};
  set_cbrush(&b);
}
