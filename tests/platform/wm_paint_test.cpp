// Invalid areas and painting: merging, one WM_PAINT with the union's
// bounding box, the paint clip on the surface, resizing.
#include <QWidget>

#include "platform/internal/surface.h"
#include "platform/internal/wm_auto.h"
#include "platform/pmgpi.h"
#include "wm_fixture.h"

namespace {
class PaintTest : public WmTest {};

RECTL g_paintRect;
bool g_paintClip = false;
QRegion g_paintRegion;
MRESULT PaintingProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_PAINT) {
    HPS hps = WinBeginPaint(hwnd, 0, &g_paintRect);
    PmSurface *s = PmWindowSurface(hwnd);
    g_paintClip = s && s->paintActive;
    g_paintRegion = s ? s->paintRegion : QRegion();
    WinEndPaint(hps);
  }
  return RecordingProc(hwnd, msg, mp1, mp2);
}

TEST_F(PaintTest, TwoInvalidationsGiveOnePaintOfTheUnion) {
  ASSERT_TRUE(WinRegisterClass(hab, "Painting", PaintingProc, 0, 0));
  HWND w = WinCreateWindow(HWND_DESKTOP, "Painting", "", WS_VISIBLE, 0, 0, 100, 80, 0, HWND_TOP, 0,
                           nullptr, nullptr);
  ASSERT_NE(w, 0u);
  Drain();
  RECTL r1{10, 10, 20, 20}, r2{50, 30, 60, 70};
  WinInvalidateRect(w, &r1, FALSE);
  WinInvalidateRect(w, &r2, FALSE);
  RECTL box;
  ASSERT_TRUE(WinQueryUpdateRect(w, &box));
  EXPECT_EQ(box.xLeft, 10);
  EXPECT_EQ(box.yTop, 70);
  Only({WM_PAINT});
  Drain();
  EXPECT_EQ(Take().size(), 1u);
  EXPECT_EQ(g_paintRect.xLeft, 10);
  EXPECT_EQ(g_paintRect.yBottom, 10);
  EXPECT_EQ(g_paintRect.xRight, 60);
  EXPECT_EQ(g_paintRect.yTop, 70);
  EXPECT_TRUE(g_paintClip);
  // The clip is the two rectangles, in image rows (top-down): r1 is at the
  // bottom, rows 60..69.
  EXPECT_TRUE(g_paintRegion.contains(QPoint(15, 65)));
  EXPECT_TRUE(g_paintRegion.contains(QPoint(55, 15)));
  EXPECT_FALSE(g_paintRegion.contains(QPoint(35, 40)));
  EXPECT_FALSE(WinQueryUpdateRect(w, &box));
  EXPECT_FALSE(PmWindowSurface(w)->paintActive);
}

TEST_F(PaintTest, ValidateAndUpdateWindow) {
  HWND w = Window(HWND_DESKTOP, 0, 0, 50, 50);
  Drain();
  RECTL r{0, 0, 10, 10};
  WinInvalidateRect(w, &r, FALSE);
  WinValidateRect(w, &r, FALSE);
  RECTL box;
  EXPECT_FALSE(WinQueryUpdateRect(w, &box));
  WinInvalidateRect(w, nullptr, FALSE);
  Only({WM_PAINT});
  ASSERT_TRUE(WinUpdateWindow(w));
  const std::vector<MsgRow> want = {{w, WM_PAINT, false, 0, 0}};
  EXPECT_EQ(Take(), want);                    // sent at once
  EXPECT_FALSE(WinQueryUpdateRect(w, &box));  // the default procedure validated
}

TEST_F(PaintTest, PaintsOnlyVisibleWindows) {
  HWND w = WinCreateWindow(HWND_DESKTOP, kRecClass, "", 0, 0, 0, 30, 30, 0, HWND_TOP, 0, nullptr,
                           nullptr);
  Only({WM_PAINT});
  Drain();
  EXPECT_TRUE(Take().empty());
  WinShowWindow(w, TRUE);
  Drain();
  EXPECT_EQ(Take().size(), 1u);
}

// Growing a window keeps the content at its bottom-up place; only the new
// area is invalid (without CS_SIZEREDRAW).
TEST_F(PaintTest, ResizeKeepsContentAndInvalidatesTheNewArea) {
  ASSERT_TRUE(WinRegisterClass(hab, "Plain", RecordingProc, 0, 0));
  HWND w = WinCreateWindow(HWND_DESKTOP, "Plain", "", WS_VISIBLE, 0, 0, 20, 10, 0, HWND_TOP, 0,
                           nullptr, nullptr);
  Drain();
  PmSurface *s = PmWindowSurface(w);
  ASSERT_EQ(s->image.height(), 10);
  s->image.setPixel(3, 9, 0xFF000000u);  // bottom-up (3, 0)
  ASSERT_TRUE(WinSetWindowPos(w, 0, 0, 0, 30, 25, SWP_SIZE));
  s = PmWindowSurface(w);
  ASSERT_EQ(s->image.height(), 25);
  EXPECT_EQ(s->image.pixel(3, 24) & 0xFFFFFFu, 0u);
  RECTL box;
  ASSERT_TRUE(WinQueryUpdateRect(w, &box));
  EXPECT_EQ(box.xLeft, 0);
  EXPECT_EQ(box.yBottom, 0);  // the strip on the right starts at the bottom
  EXPECT_EQ(box.xRight, 30);
  EXPECT_EQ(box.yTop, 25);
  RECTL right{20, 0, 30, 25}, above{0, 10, 20, 25};
  WinValidateRect(w, &right, FALSE);
  WinValidateRect(w, &above, FALSE);
  EXPECT_FALSE(WinQueryUpdateRect(w, &box));  // the old 20 x 10 was never invalid
}

TEST_F(PaintTest, SizeRedrawClassInvalidatesEverything) {
  HWND w = Window(HWND_DESKTOP, 0, 0, 20, 10);  // the recording class has CS_SIZEREDRAW
  Drain();
  WinSetWindowPos(w, 0, 0, 0, 30, 12, SWP_SIZE);
  RECTL box;
  ASSERT_TRUE(WinQueryUpdateRect(w, &box));
  EXPECT_EQ(box.xLeft, 0);
  EXPECT_EQ(box.yBottom, 0);
  EXPECT_EQ(box.xRight, 30);
  EXPECT_EQ(box.yTop, 12);
}

TEST_F(PaintTest, SurfaceStartsWhiteAndEndPaintChecksItsPresentationSpace) {
  HWND w = Window(HWND_DESKTOP, 0, 0, 8, 8);
  PmSurface *s = PmWindowSurface(w);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->image.format(), QImage::Format_RGB32);
  EXPECT_EQ(s->image.pixel(7, 7) & 0xFFFFFFu, 0xFFFFFFu);
  EXPECT_FALSE(WinEndPaint(12345));
  EXPECT_EQ(WinGetLastError(hab), ULONG(PMERR_NOT_PAINTING));
  EXPECT_NE(WinOpenWindowDC(w), 0u);
}
}  // namespace

namespace {
// Counts the notices of drawing that reach the window manager.
int g_notices = 0;
void (*g_windowNotice)(PmSurface *, const QRect &) = nullptr;
void CountingNotice(PmSurface *s, const QRect &r) {
  g_notices++;
  g_windowNotice(s, r);
}

TEST_F(PaintTest, DrawingReachesTheScreenWithOneNoticePerPaint) {
  // Damage inside what the screen was already asked to repaint needs no
  // second notice; once the widget has painted, drawing is reported again.
  HWND w = Window(HWND_DESKTOP, 0, 0, 40, 30);
  Drain();
  PmSurface *s = PmWindowSurface(w);
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->pending.isValid()) << "the first paint leaves nothing pending";
  g_windowNotice = s->damaged;
  s->damaged = CountingNotice;
  g_notices = 0;
  SIZEL size{0, 0};
  HPS hps = GpiCreatePS(hab, WinOpenWindowDC(w), &size, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
  ASSERT_NE(hps, 0u);
  ASSERT_TRUE(GpiCreateLogColorTable(hps, LCOL_RESET, LCOLF_RGB, 0, 0, nullptr));
  RECTL big{5, 5, 25, 20}, inside{10, 10, 15, 15};
  ASSERT_TRUE(WinFillRect(hps, &big, 0));
  EXPECT_EQ(g_notices, 1);
  EXPECT_EQ(s->pending, QRect(5, 10, 20, 15)) << "image rows run top-down";
  ASSERT_TRUE(WinFillRect(hps, &inside, 0xFF0000));
  EXPECT_EQ(g_notices, 1);
  const QImage shown = PmWindowWidget(w)->grab().toImage();
  EXPECT_EQ(shown.pixel(12, 17) & 0xFFFFFFu, 0xFF0000u);
  EXPECT_EQ(shown.pixel(6, 22) & 0xFFFFFFu, 0u);
  EXPECT_FALSE(s->pending.isValid()) << "a paint empties it";
  ASSERT_TRUE(WinFillRect(hps, &inside, 0));
  EXPECT_EQ(g_notices, 2);
  s->damaged = g_windowNotice;
  GpiDestroyPS(hps);
}
}  // namespace
