// Speed of the graphics layer's primitives on a 1600 x 1200 surface: boxes,
// filled boxes, lines, wide lines, arcs, polygons, text and the
// exclusive-or rubber band.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "platform/internal/surface.h"
#include "platform/pmgpi.h"

namespace {

// The drawing target of one benchmark: a white 1600 x 1200 image, a device context opened on it
// and a presentation space tied to that context. The context is opened on the address of the
// surface member, so a Screen must stay where it was built and not be copied.
struct Screen {
  PmSurface surface;
  HDC hdc;
  HPS hps;
  Screen() {
    PmSurfaceSetImage(&surface, QImage(1600, 1200, QImage::Format_RGB32));
    surface.image.fill(0xFFFFFFFFu);
    hdc = PmGpiOpenSurfaceDC(&surface);
    SIZEL sz{0, 0};
    // A zero page size with PU_PELS takes the device's own size, so coordinates are plain pixels.
    hps = GpiCreatePS(0, hdc, &sz, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
    // RGB mode makes colours literal 0xRRGGBB values, not table indices; BM_FillRect's 0x808080
    // depends on it.
    GpiCreateLogColorTable(hps, LCOL_RESET, LCOLF_RGB, 0, 0, nullptr);
  }
  // Undone in reverse order. The surface, being a member, is destroyed after this body has run.
  ~Screen() {
    GpiDestroyPS(hps);
    DevCloseDC(hdc);
  }
};

// Positions spread over the surface so caches do not flatter the figures.
POINTL spot(int64_t i, int span) {
  // Keeps x below 1600 - span and y below 1200 - span, so span must be under 1200. With i = 20 and
  // span = 201: 1940 % 1399 = 541 and 1220 % 999 = 221.
  return POINTL{(LONG)((i * 97) % (1600 - span)), (LONG)((i * 61) % (1200 - span))};
}

void boxes(benchmark::State &st, LONG control, LONG size, LONG round) {
  Screen s;
  GpiSetPattern(s.hps, PATSYM_SOLID);
  int64_t i = 0;
  for (auto _ : st) {
    // The span is size + 1 because the far corner is drawn too: at size 400 x reaches 1198 and the
    // corner 1598, still inside.
    POINTL a = spot(i++, size + 1), b{a.x + size, a.y + size};
    GpiMove(s.hps, &a);
    GpiBox(s.hps, control, &b, round, round);
  }
  st.SetItemsProcessed(st.iterations());
}

void BM_BoxOutline(benchmark::State &st) { boxes(st, DRO_OUTLINE, (LONG)st.range(0), 0); }
void BM_BoxFill(benchmark::State &st) { boxes(st, DRO_FILL, (LONG)st.range(0), 0); }
void BM_RoundBoxOutlineFill(benchmark::State &st) {
  boxes(st, DRO_OUTLINEFILL, (LONG)st.range(0), (LONG)st.range(0) / 4);
}

void BM_HatchedBoxFill(benchmark::State &st) {
  Screen s;
  GpiSetPattern(s.hps, PATSYM_DIAGRISE);
  // Overpaint also colours the gaps between the hatch lines, which the default mix would leave
  // alone.
  GpiSetBackMix(s.hps, BM_OVERPAINT);
  int64_t i = 0;
  for (auto _ : st) {
    POINTL a = spot(i++, 201), b{a.x + 200, a.y + 200};
    GpiMove(s.hps, &a);
    GpiBox(s.hps, DRO_FILL, &b, 0, 0);
  }
}

void BM_RubberBandBox(benchmark::State &st) {
  // Exclusive-or outline drawn and erased, as while dragging.
  Screen s;
  GpiSetMix(s.hps, FM_NOTXORSRC);
  GpiSetLineType(s.hps, LINETYPE_ALTERNATE);
  int64_t i = 0;
  for (auto _ : st) {
    POINTL a = spot(i++, 401), b{a.x + 400, a.y + 300};
    // The mix stores NOT (pixel XOR pen), which undoes itself: a black pen turns white 0xFF to
    // 0x00, then back to 0xFF. An iteration therefore times two boxes.
    for (int k = 0; k < 2; k++) {
      GpiMove(s.hps, &a);
      GpiBox(s.hps, DRO_OUTLINE, &b, 0, 0);
    }
  }
}

void BM_Lines(benchmark::State &st) {
  Screen s;
  int64_t i = 0;
  for (auto _ : st) {
    POINTL a = spot(i, 1), b = spot(i * 7 + 3, 1);
    i++;
    GpiMove(s.hps, &a);
    GpiLine(s.hps, &b);
  }
}

void BM_LineFarOutside(benchmark::State &st) {
  Screen s;
  for (auto _ : st) {
    // Both differences are 4,000,000,000, beyond a signed 32-bit integer. The line is y = x +
    // 1000, so it crosses the surface only from (0, 1000) to (199, 1199).
    POINTL a{-2000000000, -1999999000}, b{2000000000, 2000001000};
    GpiMove(s.hps, &a);
    GpiLine(s.hps, &b);
  }
}

void BM_WideLines(benchmark::State &st) {
  Screen s;
  GpiSetLineWidthGeom(s.hps, (LONG)st.range(0));
  int64_t i = 0;
  for (auto _ : st) {
    POINTL a = spot(i, 1), b = spot(i * 7 + 3, 1), c = spot(i * 13 + 5, 1);
    i++;
    // The geometric width acts on stroked paths, not on plain GpiLine calls; the two segments also
    // bring in a join.
    GpiBeginPath(s.hps, 1);
    GpiMove(s.hps, &a);
    GpiLine(s.hps, &b);
    GpiLine(s.hps, &c);
    GpiEndPath(s.hps);
    GpiStrokePath(s.hps, 1, 0);
  }
}

void BM_EllipseFill(benchmark::State &st) {
  Screen s;
  // Half-width and half-height: 20 gives 20 x 13 by integer division, 300 gives 300 x 200.
  ARCPARAMS ap{(LONG)st.range(0), (LONG)st.range(0) * 2 / 3, 0, 0};
  GpiSetArcParams(s.hps, &ap);
  int64_t i = 0;
  for (auto _ : st) {
    POINTL c = spot(i++, 1);
    GpiMove(s.hps, &c);
    GpiFullArc(s.hps, DRO_OUTLINEFILL, MAKEFIXED(1, 0));
  }
}

void BM_EllipseOutline(benchmark::State &st) {
  Screen s;
  ARCPARAMS ap{(LONG)st.range(0), (LONG)st.range(0) * 2 / 3, 0, 0};
  GpiSetArcParams(s.hps, &ap);
  int64_t i = 0;
  for (auto _ : st) {
    POINTL c = spot(i++, 1);
    GpiMove(s.hps, &c);
    GpiFullArc(s.hps, DRO_OUTLINE, MAKEFIXED(1, 0));
  }
}

void BM_HugeCircleOutline(benchmark::State &st) {
  Screen s;
  ARCPARAMS ap{65535, 65535, 0, 0};
  GpiSetArcParams(s.hps, &ap);
  for (auto _ : st) {
    // The top of the circle lies at 65535 - 65000 = 535 and drops only about 5 pixels towards x =
    // 0, so a nearly flat arc spans the surface.
    POINTL c{800, -65000};
    GpiMove(s.hps, &c);
    GpiFullArc(s.hps, DRO_OUTLINE, MAKEFIXED(1, 0));
  }
}

void BM_PieFillPath(benchmark::State &st) {
  Screen s;
  ARCPARAMS ap{150, 100, 0, 0};
  GpiSetArcParams(s.hps, &ap);
  int64_t i = 0;
  for (auto _ : st) {
    POINTL c = spot(i++, 1);
    GpiBeginPath(s.hps, 1);
    GpiMove(s.hps, &c);
    // Joins the centre to the arc's start at 30 degrees, then sweeps 250; the line after it
    // returns to the centre.
    GpiPartialArc(s.hps, &c, MAKEFIXED(1, 0), MAKEFIXED(30, 0), MAKEFIXED(250, 0));
    GpiLine(s.hps, &c);
    GpiEndPath(s.hps);
    GpiFillPath(s.hps, 1, FPATH_ALTERNATE);
  }
}

void BM_PolygonFill(benchmark::State &st) {
  Screen s;
  const int n = (int)st.range(0);
  std::vector<POINTL> pts((size_t)n);
  int64_t i = 0;
  for (auto _ : st) {
    POINTL o = spot(i++, 301);
    // Offsets stay below 300 and jump about, (0, 0), (137, 71), (274, 142), (111, 213), so the
    // edges cross and the alternate rule decides what is filled.
    for (int k = 0; k < n; k++)
      pts[(size_t)k] = POINTL{o.x + (LONG)((k * 137) % 300), o.y + (LONG)((k * 71) % 300)};
    GpiBeginPath(s.hps, 1);
    GpiMove(s.hps, &pts[0]);
    GpiPolyLine(s.hps, n - 1, pts.data() + 1);
    GpiCloseFigure(s.hps);
    GpiEndPath(s.hps);
    GpiFillPath(s.hps, 1, FPATH_ALTERNATE);
  }
}

void BM_Text(benchmark::State &st) {
  Screen s;
  const char *text = "The quick brown fox jumps over the lazy dog";
  int64_t i = 0;
  for (auto _ : st) {
    POINTL p = spot(i++, 400);
    // 43 is the length of text and must change with it.
    GpiCharStringAt(s.hps, &p, 43, text);
  }
}

void BM_FillRect(benchmark::State &st) {
  Screen s;
  int64_t i = 0;
  for (auto _ : st) {
    POINTL a = spot(i++, 201);
    RECTL r{a.x, a.y, a.x + 200, a.y + 200};
    WinFillRect(s.hps, &r, 0x808080);
  }
}

}  // namespace

BENCHMARK(BM_BoxOutline)->Arg(20)->Arg(400);
BENCHMARK(BM_BoxFill)->Arg(20)->Arg(400);
BENCHMARK(BM_RoundBoxOutlineFill)->Arg(20)->Arg(400);
BENCHMARK(BM_HatchedBoxFill);
BENCHMARK(BM_RubberBandBox);
BENCHMARK(BM_Lines);
BENCHMARK(BM_LineFarOutside);
BENCHMARK(BM_WideLines)->Arg(3)->Arg(10);
BENCHMARK(BM_EllipseFill)->Arg(20)->Arg(300);
BENCHMARK(BM_EllipseOutline)->Arg(20)->Arg(300);
BENCHMARK(BM_HugeCircleOutline);
BENCHMARK(BM_PieFillPath);
BENCHMARK(BM_PolygonFill)->Arg(8)->Arg(200);
BENCHMARK(BM_Text);
BENCHMARK(BM_FillRect);

int main(int argc, char **argv) {
  // Text needs the window system's font machinery.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Qt reads the platform name while this object is constructed, so the variable is set first; a
  // value already in the environment wins.
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
