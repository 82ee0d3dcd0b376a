// A document window to draw into for the drawing tests, its backing image,
// and the pattern and icon bitmaps the drawing layer loads.
//
// Outline primitives put the toolkit point (h, v) on the platform point
// (h, H - v), which is image row v - 1; areas given as a RECT to the
// one-call paths cover image rows [top, bottom).
#ifndef TESTS_TOOLKIT_DRAW_FIXTURE_H
#define TESTS_TOOLKIT_DRAW_FIXTURE_H

#include <gtest/gtest.h>

#include <QImage>
#include <ostream>

#include "toolkit/api.h"

// A one-bit test bitmap: 3 pixels wide, 2 high, rows "010" and "100".
enum { DRAW_TEST_ICON = 9300, DRAW_TEST_ICON_W = 3, DRAW_TEST_ICON_H = 2 };

// Registers the toolkit tests' resources together with the bitmaps 9071,
// 9072 and DRAW_TEST_ICON; call before the toolkit starts.
void draw_register_resources(void);

class DrawTest : public ::testing::Test {
 protected:
  static constexpr int W = 200, H = 160;  // client size
  void SetUp() override;
  // The window's image, a copy of it, and one pixel (0xRRGGBB).
  const QImage &image() const;
  QImage snapshot() const { return image().copy(); }
  uint32_t pixel(int x, int row) const;
  // The pixel of the toolkit point (h, v) as outline primitives place it.
  uint32_t at(int h, int v) const { return pixel(h, v - 1); }
  bool ink(int h, int v) const { return at(h, v) == 0x000000; }
  // Fills the whole client area with a colour (hollow pen, solid brush,
  // copy mode), then restores the normal tools.
  void paint_all(COLOR color);
  // Counts pixels of a colour in image rows [r0, r1) and columns [c0, c1).
  int count(uint32_t rgb, int c0, int r0, int c1, int r1) const;
  // A pen, a solid brush.
  static void pen(int16_t pattern, int16_t width, COLOR color);
  static void brush(int16_t pattern, COLOR color);
  WINDOW win = nullptr;
};

// Table rows print as their name in test listings.
#define DRAW_PRINTS_NAME(T) \
  [[maybe_unused]] void PrintTo(const T &row, std::ostream *os) { *os << row.name; }

RECT draw_rect_of(int16_t left, int16_t top, int16_t right, int16_t bottom);
POINT draw_point(int16_t h, int16_t v);

#endif
