// The drawing's world on the real program: the page and units from the
// printer's metrics, the grid, the mapping to the screen and the printer,
// the tablet and ruler bands, origins and scroll ranges, and grid snap.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "drawprog/skdoc.h"
#include "drawprog/skscale.h"
#include "drawprog/skwin.h"
#include "platform/internal/surface.h"
#include "platform/internal/wm_auto.h"
#include "platform/pmwin.h"
#include "toolkit/windows/internal.h"
#include "world_fixture.h"

namespace {

// Starts the real program on a chosen paper, changes the view or units of cur_doc, has the mapping
// computed again and checks where world points land in device pixels. PageW and PageH give the
// page in world units, 85 * 100 = 8500 for Letter in inches, in 32 bits so that a page too large
// for a 16-bit coordinate shows as such. ToDevice and ToWorld use whatever mapping is current, so
// a change of zoom, rulers or full view counts only after set_screen_map. Points are written
// vertical first.
int32_t PageW() { return (int32_t)cur_doc->world.page_width * cur_doc->page_unit_size; }
int32_t PageH() { return (int32_t)cur_doc->world.page_height * cur_doc->page_unit_size; }

// Within a pixel of a multiple of 8 (the round trip through world units
// may land one pixel off).
bool NearGrid(int16_t x) {
  // The remainder of a negative number is negative in C++, so 8 is added and the remainder taken
  // again: -3 gives 5, which is off the grid, and -1 gives 7, which is a pixel from it.
  int r = ((x % 8) + 8) % 8;
  return r <= 1 || r == 7;
}

// The conversion works in place; p is a copy, so the caller's point stays as it was.
POINT ToDevice(POINT p) {
  world_to_device(&p, 1);
  return p;
}
POINT ToWorld(POINT p) {
  device_to_world(&p, 1);
  return p;
}

// ---- The page from the printer ----------------------------------------------------

TEST_F(World, APrinterOf2550By3300At300GivesLetterInInchesAndCentimetres) {
  ASSERT_TRUE(StartOn(kLetter300));
  struct Case {
    int16_t units;
    int16_t page_w, page_h, page_unit;
    int32_t world_w, world_h;
  } cases[] = {
      {0, 85, 110, 100, 8500, 11000},
      {1, 21, 27, 1000, 21000, 27000},  // 21.59 x 27.94 cm, truncated
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.units);
    default_world(c.units, 3);
    EXPECT_EQ(cur_doc->world.units, c.units);
    // The paper stays in tenths of an inch whatever the units: 2550 pixels at 300 per inch are 8.5
    // inches, so 85.
    EXPECT_EQ(cur_doc->world.paper_width, 85);
    EXPECT_EQ(cur_doc->world.paper_height, 110);
    EXPECT_EQ(cur_doc->world.page_width, c.page_w);
    EXPECT_EQ(cur_doc->world.page_height, c.page_h);
    EXPECT_EQ(cur_doc->page_unit_size, c.page_unit);
    EXPECT_EQ(PageW(), c.world_w);
    EXPECT_EQ(PageH(), c.world_h);
    EXPECT_EQ(cur_doc->world.unit_size_h, 1000);
    EXPECT_EQ(cur_doc->world.unit_size_v, 1000);
    EXPECT_EQ(cur_doc->unit_decimals, 3);
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(World, TheFiveGridChoices) {
  ASSERT_TRUE(StartOn(kLetter300));
  // Each step is 1000 world units halved once more; the last, 62.5, is rounded up to 63.
  const int16_t steps[] = {1000, 500, 250, 125, 63};
  for (int16_t i = 0; i < 5; i++) {
    default_world(0, i);
    EXPECT_EQ(cur_doc->world.snap_index, i);
    EXPECT_EQ(cur_doc->grid_step, steps[i]) << "1/" << (1 << i) << " unit";
  }
}

TEST_F(World, OtherUnitsAreInchesWithANote) {
  ASSERT_TRUE(StartOn(kLetter300));
  // Centimetres come first, so that the inches found below must come from the bad value 2 and not
  // from the start.
  default_world(1, 3);
  default_world(2, 3);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find(": Bad units - inches assumed."), std::string::npos) << boxes[0];
  EXPECT_EQ(cur_doc->world.units, 0);
  EXPECT_EQ(cur_doc->world.page_width, 85);
  EXPECT_EQ(cur_doc->page_unit_size, 100);
}

TEST_F(World, ANewDrawingHasTheViewOfItsPrinter) {
  ASSERT_TRUE(StartOn(kLetter300));
  const DOCUMENT *d = cur_doc;
  EXPECT_EQ(d->world.units, 0);
  EXPECT_EQ(d->world.page_width, 85);
  EXPECT_EQ(d->world.page_height, 110);
  EXPECT_EQ(d->world.snap_index, 3);
  EXPECT_EQ(d->world.snap_on, 0);
  EXPECT_EQ(d->grid_step, 125);
  EXPECT_EQ(d->zoom, 1);
  EXPECT_EQ(d->full_view, 0);
  EXPECT_EQ(d->rulers_on, 0);
  EXPECT_EQ(d->scale_num, 1);
  EXPECT_EQ(d->scale_den, 1);
  // Mapped at the paper's true size: an inch is dpi pixels.
  EXPECT_EQ(d->mapping.device_w, 85 * _SYS_METRICS.dpi_h / 10);
  // In inches 1000 world units are one inch, so the distance from world 0 is the screen's dots per
  // inch in each direction.
  POINT inch = ToDevice(POINT{1000, 1000});
  POINT zero = ToDevice(POINT{0, 0});
  EXPECT_EQ(inch.h - zero.h, _SYS_METRICS.dpi_h);
  EXPECT_EQ(inch.v - zero.v, _SYS_METRICS.dpi_v);
  EXPECT_EQ(zero.h, 0);
  EXPECT_EQ(zero.v, 0);
  EXPECT_TRUE(boxes.empty());
}

// World coordinates are 16-bit, so a page may reach 32767 at most. In centimetres a unit is 1000:
// 32 give 32000 and 33 would be too many. In inches a unit is 100: the 40-inch roll is cut from
// 400 to 327, which gives 32700.
TEST_F(World, PagesPast16BitsAreCutToTheWholeUnitsThatFit) {
  struct Case {
    const char *name;
    PmPrinterMedia paper;
    int16_t units;
    int16_t paper_h, page_h;
  } cases[] = {
      // Legal is 35.56 cm: 35 cm would be 35000 world units.
      {"legal in centimetres", {21590, 35560, 0, 0, 0, 0, true, 300, 300, false}, 1, 140, 32},
      {"legal in inches fits", {21590, 35560, 0, 0, 0, 0, true, 300, 300, false}, 0, 140, 140},
      {"a 40-inch roll in inches", {21590, 101600, 0, 0, 0, 0, true, 300, 300, false}, 0, 400, 327},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Paper(c.paper);
    // The program starts once, on the first paper; in later rounds default_world picks up the new
    // paper by itself.
    if (!started_) {
      ASSERT_TRUE(Start());
    }
    default_world(c.units, 3);
    EXPECT_EQ(cur_doc->world.paper_height, c.paper_h) << "the paper keeps its size";
    EXPECT_EQ(cur_doc->world.page_height, c.page_h);
    EXPECT_LE(PageH(), 32767);
    set_screen_map();
    // The whole page is reachable: its far corner maps inside 16 bits and
    // back onto itself.
    POINT corner = {(int16_t)PageH(), (int16_t)PageW()};
    POINT back = ToWorld(ToDevice(corner));
    EXPECT_NEAR(back.v, corner.v, 20);
    EXPECT_NEAR(back.h, corner.h, 20);
  }
}

// ---- The mapping -------------------------------------------------------------------

TEST_F(World, WithRulersWorldZeroIsTheInnerCornerOfTheBands) {
  ASSERT_TRUE(StartOn(kLetter300));
  EXPECT_GT(ruler_w, 0);
  EXPECT_GT(ruler_h, 0);
  // Bands of whole multiples of 8 pixels keep the tablet's corner on the grid that scrolling uses.
  EXPECT_EQ(ruler_w % 8, 0);
  EXPECT_EQ(ruler_h % 8, 0);
  cur_doc->rulers_on = 1;
  set_screen_map();
  POINT d = ToDevice(POINT{0, 0});
  EXPECT_EQ(d.v, ruler_h);
  EXPECT_EQ(d.h, ruler_w);
  // The vertical part comes first, so the height of the top band stands before the width of the
  // left one.
  POINT w = ToWorld(POINT{ruler_h, ruler_w});
  EXPECT_EQ(w.v, 0);
  EXPECT_EQ(w.h, 0);
}

// Every zoom, the whole-page view, with and without rulers.
struct View {
  const char *name;
  int16_t zoom, full, rulers;
};
// The last view has zoom 8 and the whole page on together, so the two settings are also tried
// against each other.
const View kViews[] = {
    {"zoom 1", 1, 0, 0},
    {"zoom 2", 2, 0, 0},
    {"zoom 4", 4, 0, 1},
    {"zoom 8", 8, 0, 0},
    {"zoom 16", 16, 0, 1},
    {"whole page", 1, 1, 0},
    {"whole page with rulers", 8, 1, 1},
};

TEST_F(World, WorldToDeviceAndBackIsWithinOnePixelsWorldSize) {
  ASSERT_TRUE(StartOn(kLetter300));
  for (int16_t units : {0, 1}) {
    default_world(units, 3);
    for (const View &v : kViews) {
      SCOPED_TRACE(std::string(v.name) + (units ? " cm" : " in"));
      cur_doc->zoom = v.zoom;
      cur_doc->full_view = v.full;
      cur_doc->rulers_on = v.rulers;
      set_screen_map();
      const MAPPING &m = cur_doc->mapping;
      int failures = 0;
      // Steps of 37 and 53 share no factor with the round sizes of the page, so the points fall at
      // many different places within a pixel.
      for (int32_t wv = 0; wv <= PageH(); wv += 37) {
        for (int32_t wh = 0; wh <= PageW(); wh += 53) {
          POINT p = {(int16_t)wv, (int16_t)wh};
          POINT back = ToWorld(ToDevice(p));
          // |back - p| less than a pixel's world size (extent / device),
          // or exact where a pixel is less than one world unit.
          int64_t dv = abs(back.v - p.v), dh = abs(back.h - p.h);
          // The test dv < extent / device, multiplied out so that no fraction is lost. With 1000
          // units on 96 pixels a pixel is about 10.4 units: 10 passes as 960 < 1000 and 11 fails
          // as 1056. The 64-bit distances keep the product from overflowing.
          bool ok_v = dv == 0 || dv * m.device_h < m.extent_v;
          bool ok_h = dh == 0 || dh * m.device_w < m.extent_h;
          // Only the first three misses of a view are reported, as a wrong mapping would miss at
          // thousands of points.
          if ((!ok_v || !ok_h) && failures++ < 3)
            ADD_FAILURE() << "(" << p.v << ", " << p.h << ") came back as (" << back.v << ", "
                          << back.h << ")";
        }
      }
    }
  }
}

TEST_F(World, Zoom2DoublesThePixelsOfAWorldUnitAndScalesBy2) {
  ASSERT_TRUE(StartOn(kLetter300));
  // Taken at zoom 1, which a new drawing has, before the zoom changes.
  POINT one = ToDevice(POINT{1000, 1000});
  cur_doc->zoom = 2;
  set_screen_map();
  POINT two = ToDevice(POINT{1000, 1000});
  EXPECT_NEAR(two.h, 2 * one.h, 1);
  EXPECT_NEAR(two.v, 2 * one.v, 1);
  EXPECT_EQ(cur_doc->scale_num, 2);
  EXPECT_EQ(cur_doc->scale_den, 1);
}

TEST_F(World, TheWholePageViewFitsThePageIntoTheDocumentSize) {
  ASSERT_TRUE(StartOn(kLetter300));
  cur_doc->full_view = 1;
  set_screen_map();
  POINT corner = ToDevice(POINT{(int16_t)PageH(), (int16_t)PageW()});
  EXPECT_LE(corner.h, _SYS_METRICS.doc_width);
  EXPECT_LE(corner.v, _SYS_METRICS.doc_height);
  // The page keeps its shape, so only the tighter direction is filled; the one pixel allows for
  // rounding.
  EXPECT_TRUE(corner.h >= _SYS_METRICS.doc_width - 1 || corner.v >= _SYS_METRICS.doc_height - 1)
      << "the page fills one of the two directions";
  // One world unit as long across as down.
  POINT inch = ToDevice(POINT{1000, 1000});
  // Compares inch.h / dpi_h with inch.v / dpi_v, multiplied out. One pixel more or less in inch.v
  // moves the product by dpi_h, so the slack is a single pixel.
  EXPECT_NEAR(inch.h * _SYS_METRICS.dpi_v, inch.v * _SYS_METRICS.dpi_h, _SYS_METRICS.dpi_h);
  EXPECT_LT(cur_doc->scale_num, cur_doc->scale_den) << "pens and text shrink with the page";
}

TEST_F(World, PrintingMapsThePageOntoThePrintableAreaAndComesBack) {
  ASSERT_TRUE(StartOn(kLetter300));
  // A zoom and rulers that printing has to put aside, so that their return afterwards can be seen.
  cur_doc->zoom = 4;
  cur_doc->rulers_on = 1;
  set_screen_map();
  // A copy and not a reference, because print_mapping overwrites the document's mapping.
  const MAPPING screen = cur_doc->mapping;

  print_mapping();
  EXPECT_EQ(print_mapped, 1);
  EXPECT_EQ(cur_doc->full_view, 1);
  POINT zero = ToDevice(POINT{0, 0});
  EXPECT_EQ(zero.v, 0) << "no ruler bands on paper";
  EXPECT_EQ(zero.h, 0);
  POINT corner = ToDevice(POINT{(int16_t)PageH(), (int16_t)PageW()});
  // The page's 8500 by 11000 world units fill the 2550 by 3300 pixels of a paper without margins.
  EXPECT_NEAR(corner.h, 2550, 1);
  EXPECT_NEAR(corner.v, 3300, 1);
  EXPECT_EQ(cur_doc->scale_num, cur_doc->scale_den) << "the page at its size: pens unscaled";

  screen_mapping();
  EXPECT_EQ(print_mapped, 0);
  EXPECT_EQ(cur_doc->full_view, 0);
  EXPECT_EQ(cur_doc->zoom, 4);
  EXPECT_EQ(cur_doc->mapping.origin.v, 0);
  EXPECT_EQ(cur_doc->mapping.origin.h, 0);
  EXPECT_EQ(cur_doc->mapping.extent_h, screen.extent_h);
  EXPECT_EQ(cur_doc->mapping.extent_v, screen.extent_v);
  EXPECT_EQ(cur_doc->mapping.offset_h, screen.offset_h);
  EXPECT_EQ(cur_doc->scale_num, 4);
}

// ---- Tablet, origins, scroll ranges --------------------------------------------------

TEST_F(World, TheTabletEndsAtThePageAndItsSizeIsInWorldUnits) {
  ASSERT_TRUE(StartOn(kLetter300));
  cur_doc->rulers_on = 1;
  cur_doc->full_view = 1;  // the whole page, smaller than the window
  set_screen_map();
  RECT tablet, client;
  get_tablet_rect(&tablet, &client);
  EXPECT_EQ(client.top, 0);
  EXPECT_EQ(client.left, 0);
  EXPECT_EQ(tablet.top, ruler_h);
  EXPECT_EQ(tablet.left, ruler_w);
  POINT corner = ToDevice(POINT{(int16_t)PageH(), (int16_t)PageW()});
  EXPECT_LE(tablet.right, corner.h);
  EXPECT_LE(tablet.bottom, corner.v);
  // The tablet stops at the page's edge or the window's, whichever comes first.
  EXPECT_TRUE(tablet.right == corner.h || tablet.right == client.right);

  int16_t w, h;
  get_tablet_size(&w, &h);
  POINT far = ToWorld(POINT{client.bottom, client.right});
  EXPECT_EQ(w, far.h) << "from world 0 at the bands' corner to the client's edge";
  EXPECT_EQ(h, far.v);
}

// The reply packs the first position in the low 16 bits and the last in the high 16, so the shift
// leaves the last: a range of 0 to 4000 gives 4000.
int16_t ScrollMax(WINDOW win, USHORT id) {
  HWND bar = WinWindowFromID(win->frame, id);
  return (int16_t)((ULONG)WinSendMsg(bar, SBM_QUERYRANGE, 0, 0) >> 16);
}
// The position is in the low 16 bits, so the casts alone cut it out.
int16_t ScrollPos(WINDOW win, USHORT id) {
  return (int16_t)(ULONG)WinSendMsg(WinWindowFromID(win->frame, id), SBM_QUERYPOS, 0, 0);
}

TEST_F(World, ScrollRangesReachThePageEdgeOnThe8PixelGrid) {
  ASSERT_TRUE(StartOn(kLetter300));
  for (int16_t zoom : {1, 2, 16}) {
    SCOPED_TRACE(zoom);
    cur_doc->zoom = zoom;
    set_screen_map();
    int16_t tw, th;
    get_tablet_size(&tw, &th);
    int16_t max_h = ScrollMax(cur_doc->win, FID_HORZSCROLL);
    int16_t max_v = ScrollMax(cur_doc->win, FID_VERTSCROLL);
    EXPECT_LE(max_h, PageW());
    EXPECT_LE(max_v, PageH());
    EXPECT_GT(max_h, 0);
    EXPECT_GT(max_v, 0);
    // The farthest position leaves the page's last part in the tablet. Putting it on the grid may
    // move it by up to 8 pixels, here turned into world units: 8500 units on 816 pixels make that
    // 83, and 2 more allow for rounding.
    EXPECT_NEAR(max_h, PageW() - tw, (PageW() * 8) / cur_doc->mapping.device_w + 2);
    // Its device position lies on the grid.
    POINT d = ToDevice(POINT{max_v, max_h});
    EXPECT_TRUE(NearGrid(d.h)) << d.h;
    EXPECT_TRUE(NearGrid(d.v)) << d.v;
  }
  // With nothing out of sight there is nowhere to scroll, so both ranges shrink to 0.
  cur_doc->full_view = 1;  // the page smaller than the window
  set_screen_map();
  EXPECT_EQ(ScrollMax(cur_doc->win, FID_HORZSCROLL), 0);
  EXPECT_EQ(ScrollMax(cur_doc->win, FID_VERTSCROLL), 0);
}

TEST_F(World, OriginsStayOnThePageAndOnTheGrid) {
  ASSERT_TRUE(StartOn(kLetter300));
  cur_doc->zoom = 2;
  cur_doc->rulers_on = 1;
  set_screen_map();
  struct Case {
    const char *name;
    POINT origin;
  } cases[] = {{"inside", {2005, 3001}},
               {"beyond the far edge", {30000, 30000}},
               {"before the page", {-500, -40}}};
  int16_t tw, th;
  get_tablet_size(&tw, &th);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // An origin is only a request until origins has brought it onto the page and the grid.
    cur_doc->mapping.origin = c.origin;
    origins(0);
    const POINT o = cur_doc->mapping.origin;
    EXPECT_GE(o.v, 0);
    EXPECT_GE(o.h, 0);
    // The limit is the page less the tablet, plus 8 pixels in world units, because rounding to the
    // grid may carry the origin a little past it.
    EXPECT_LE(o.h, PageW() - tw + 8 * cur_doc->mapping.extent_h / cur_doc->mapping.device_w);
    EXPECT_LE(o.v, PageH() - th + 8 * cur_doc->mapping.extent_v / cur_doc->mapping.device_h);
    // The origin shows at the tablet's corner, a multiple of 8 pixels from
    // the page's own device position.
    POINT d = ToDevice(o);
    EXPECT_NEAR(d.h, ruler_w, 1);
    EXPECT_NEAR(d.v, ruler_h, 1);
    POINT page = ToDevice(POINT{0, 0});
    // Once scrolled, world 0 lies left of the tablet's corner, and the distance between them is
    // how far the view has moved. With a band of 24 and page.h at -136 that is 160, a multiple of
    // 8.
    EXPECT_TRUE(NearGrid((int16_t)(ruler_w - page.h))) << page.h;
    EXPECT_TRUE(NearGrid((int16_t)(ruler_h - page.v))) << page.v;
    EXPECT_EQ(ScrollPos(cur_doc->win, FID_HORZSCROLL), o.h);
    EXPECT_EQ(ScrollPos(cur_doc->win, FID_VERTSCROLL), o.v);
    EXPECT_EQ(cur_doc->mapping.old_origin.h, o.h);
  }
}

TEST_F(World, ScrollingMovesTheContentsByMultiplesOf8) {
  ASSERT_TRUE(StartOn(kLetter300));
  cur_doc->zoom = 4;
  set_screen_map();
  cur_doc->mapping.origin = POINT{1000, 700};
  // Settles the first origin, so that the next one is measured as a move from it.
  origins(1);
  int16_t dh, dv;
  cur_doc->mapping.origin = POINT{1500, 900};
  align_origins(&dh, &dv);
  EXPECT_EQ(dh % 8, 0);
  EXPECT_EQ(dv % 8, 0);
  EXPECT_LT(dh, 0) << "moving the view right moves the contents left";
  EXPECT_LT(dv, 0);
  // Rounds to the nearest multiple of 8, halves away from zero. 32767 has to go down to 32760,
  // since 32768 does not fit in 16 bits.
  EXPECT_EQ(round8(12), 16);
  EXPECT_EQ(round8(-12), -16);
  EXPECT_EQ(round8(11), 8);
  EXPECT_EQ(round8(-3), 0);
  EXPECT_EQ(round8(32767), 32760);
}

// Takes the horizontal position first, unlike POINT. Without a surface or outside it the result is
// 0xFFFFFFFF, which no real pixel can give because the mask clears the top byte.
uint32_t Pixel(int h, int v) {
  const PmSurface *s = PmWindowSurface(cur_doc->win->hwnd);
  if (!s || h < 0 || v < 0 || h >= s->image.width() || v >= s->image.height()) return 0xFFFFFFFFu;
  return s->image.pixel(h, v) & 0xFFFFFFu;
}

TEST_F(World, ScrollingShiftsTheWindowsPixelsByTheOriginsMove) {
  ASSERT_TRUE(StartOn(kLetter300));
  cur_doc->zoom = 4;
  set_screen_map();
  Pump();
  // A black square at device (200, 300) .. (208, 308).
  set_cur_window(cur_doc->win);
  set_pen(&_HOLLOW_PEN);
  set_brush(BRUSH_BLACK);
  RECT square = {200, 300, 208, 308};
  draw_rect(&square);
  // The middle of the square, four pixels in from its top and left edges.
  ASSERT_EQ(Pixel(304, 204), 0x000000u);

  // The view moves 40 pixels right and 24 down.
  const MAPPING before = cur_doc->mapping;
  // With no rulers the window's corner shows the origin, so the world point now at (24, 40)
  // becomes the corner. Both distances are multiples of 8, so aligning to the grid leaves them as
  // they are.
  cur_doc->mapping.origin = ToWorld(POINT{24, 40});
  origins(1);
  const int dh = cur_doc->mapping.offset_h - before.offset_h;
  const int dv = cur_doc->mapping.offset_v - before.offset_v;
  EXPECT_EQ(dh, 40);
  EXPECT_EQ(dv, 24);
  // The middle is now at 304 - 40 = 264 across and 204 - 24 = 180 down. The move is longer than
  // the square's 8 pixels, so the old place is wholly uncovered.
  EXPECT_EQ(Pixel(304 - dh, 204 - dv), 0x000000u) << "the square moved with the contents";
  EXPECT_NE(Pixel(304, 204), 0x000000u) << "and is no longer where it was";
}

// ---- Snapping ----------------------------------------------------------------------

TEST_F(World, PointsSnapToTheGridWithinThePage) {
  ASSERT_TRUE(StartOn(kLetter300));
  // With steps of 125, 190 lies past the half at 187.5 and goes to 250, while 187 goes to 125. A
  // page edge need not be a grid line: 11100 would round to 11125 and is cut to 11000.
  struct Case {
    const char *name;
    int16_t units, snap_index, snap_on;
    POINT in, out;
  } cases[] = {
      {"nearest grid line, halves upward", 0, 3, 1, {190, 63}, {250, 125}},
      {"just below the halves", 0, 3, 1, {187, 62}, {125, 0}},
      {"beyond the page: its edge", 0, 3, 1, {11100, 8600}, {11000, 8500}},
      {"beyond a centimetre page", 1, 4, 1, {27100, 21100}, {27000, 21000}},
      {"1/16 cm steps of 63", 1, 4, 1, {100, 31}, {126, 0}},
      {"no lower limit", 0, 0, 1, {-400, -600}, {0, 0}},
      {"snap off: unchanged", 0, 3, 0, {190, 63}, {190, 63}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    default_world(c.units, c.snap_index);
    cur_doc->world.snap_on = c.snap_on;
    POINT p = c.in;
    // Snaps in place, so each case works on a copy of its input.
    snap_point(&p);
    EXPECT_EQ(p.v, c.out.v);
    EXPECT_EQ(p.h, c.out.h);
  }
}

}  // namespace
