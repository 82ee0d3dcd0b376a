// Scrolling a surface area: pixels move inside the area, the uncovered
// strip is reported, nothing outside the area changes.
#include "gpi_fixture.h"
#include "platform/gpi/gpi_internal.h"

namespace {
// Distinct colour per pixel, so moves are checked exactly.
uint32_t tint(int x, int row) { return (uint32_t)(x + 1) << 16 | (uint32_t)(row + 1) << 8 | 0x80; }
}  // namespace

TEST(GpiScroll, PixelsMoveInsideTheAreaAndTheStripIsUncovered) {
  struct Case {
    const char *name;
    int dx, dy;  // image directions: right, down
  } cases[] = {{"right", 3, 0}, {"left", -2, 0},     {"down", 0, 4},
               {"up", 0, -1},   {"diagonal", 2, -3}, {"beyond", 50, 0}};
  const QRect area(2, 3, 10, 8);
  for (const Case &k : cases) {
    GpiCanvas c(16, 16);
    for (int row = 0; row < 16; row++)
      for (int x = 0; x < 16; x++) c.surface.image.setPixel(x, row, 0xFF000000u | tint(x, row));
    c.damage = QRect();
    QRegion uncovered = PmGpiScrollSurface(&c.surface, area, k.dx, k.dy);
    QRegion moved = QRegion(area.translated(k.dx, k.dy) & area);
    EXPECT_EQ(uncovered, QRegion(area) - moved) << k.name;
    for (int row = 0; row < 16; row++)
      for (int x = 0; x < 16; x++) {
        uint32_t p = c.surface.image.pixel(x, row) & 0xFFFFFF;
        if (moved.contains(QPoint(x, row)))
          EXPECT_EQ(p, tint(x - k.dx, row - k.dy)) << k.name << " " << x << "," << row;
        else  // outside the area and in the strip: as before
          EXPECT_EQ(p, tint(x, row)) << k.name << " " << x << "," << row;
      }
    EXPECT_EQ(c.damage, area) << k.name;
  }
}

TEST(GpiScroll, AreaOutsideTheSurfaceIsCut) {
  GpiCanvas c(8, 8);
  QRegion u = PmGpiScrollSurface(&c.surface, QRect(-100, -100, 104, 1000), 1, 0);
  EXPECT_EQ(u, QRegion(0, 0, 1, 8));
  EXPECT_TRUE(PmGpiScrollSurface(&c.surface, QRect(20, 20, 5, 5), 1, 1).isEmpty());
}

TEST(GpiScroll, ScrollingSomethingThatIsNoWindowFails) {
  RECTL r{0, 0, 10, 10};
  EXPECT_EQ(WinScrollWindow(0xDEAD, 1, 1, &r, nullptr, 0, nullptr, 0), RGN_ERROR);
  EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_INVALID_WINDOW);
}
