// The benchmarks' scene measures what its kinds name: started as the
// benchmark starts (the program's own resources), every kind draws, and the
// grid rectangle shows the grid of bitmap 9071, not the pattern the
// previous primitive left.
#include <gtest/gtest.h>

#include "bench/scene/toolkit_scene.h"
#include "platform/internal/surface.h"
#include "platform/internal/wm_auto.h"
#include "toolkit/windows/internal.h"

namespace {

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(scene_start()); }
  void TearDown() override { scene_stop(); }
  QImage &image() { return PmWindowSurface(scene_window()->hwnd)->image; }
  bool ink(int x, int row) { return (image().pixel(x, row) & 0xFFFFFF) == 0; }
  int changed() {
    int n = 0;
    for (int y = 0; y < image().height(); y++)
      for (int x = 0; x < image().width(); x++) n += (image().pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return n;
  }
};

TEST_F(SceneTest, EveryKindDraws) {
  ASSERT_EQ(image().width(), SCENE_W);
  ASSERT_EQ(image().height(), SCENE_H);
  for (int k = 0; k < K_COUNT; k++) {
    image().fill(0xFFFFFFFFu);
    scene_tools((SceneKind)k);
    scene_draw((SceneKind)k, 7);
    EXPECT_GT(changed(), 0) << scene_kind_names[k];
  }
}

TEST_F(SceneTest, GridRectShowsTheGrid) {
  const int64_t i = 3;
  image().fill(0xFFFFFFFFu);
  // The hatched rectangle before it leaves its pattern set in the window.
  scene_tools(K_HATCHED_RECT);
  scene_draw(K_HATCHED_RECT, i);
  scene_tools(K_GRID_RECT);
  scene_draw(K_GRID_RECT, i);
  // Inside the outline, the grid's lines are rows 0 and 4 and columns 3 and
  // 7 of every 8 x 8 cell, aligned to the window's top left.
  const RECT r = scene_rect(i);
  int lines = 0;
  for (int row = r.top + 1; row < r.bottom - 2; row++)
    for (int x = r.left + 2; x < r.right - 1; x++) {
      const bool want = row % 4 == 0 || x % 4 == 3;
      ASSERT_EQ(ink(x, row), want) << "column " << x << ", row " << row;
      lines += want;
    }
  EXPECT_GT(lines, 0);
}

}  // namespace
