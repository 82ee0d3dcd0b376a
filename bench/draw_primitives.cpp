// Speed of the toolkit's drawing primitives in a 1600 x 1200 window image:
// each primitive kind on its own and 10,000 mixed primitives in one batch,
// each beside the same primitives drawn by QPainter into a QImage of the
// same size and format (bench/scene/qpainter_scene.h says what differs);
// then the one-pass box (pen and brush of one colour) against the two-pass
// one.  The run ends with a table of each case, ours against QPainter.
//
// "paired/<case>" draws the same primitives again in alternating rounds of
// ours and QPainter's and takes the ratio round by round (see paired_rounds).
//
// The QPainter reference runs on one thread, as the toolkit does;
// "qpainter/mixed_10000@qt_threads" is QPainter as shipped, which hands the
// fills of larger shapes to its thread pool (compared in real time).
#include <benchmark/benchmark.h>

#include <string.h>
#include <time.h>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "bench/scene/qpainter_scene.h"
#include "bench/scene/ratio_reporter.h"
#include "bench/scene/toolkit_scene.h"

namespace {

QpScene qp;

void ours_kind(benchmark::State &st, SceneKind k) {
  scene_tools(k);
  int64_t i = 0;
  for (auto _ : st) scene_draw(k, i++);
  st.SetItemsProcessed(st.iterations());
}

void qpainter_kind(benchmark::State &st, SceneKind k) {
  qp_on_one_thread([&] {
    QPainter p(&qp.image);
    qp_tools(&qp, &p, k);
    int64_t i = 0;
    for (auto _ : st) qp_draw(&qp, &p, k, i++);
    st.SetItemsProcessed(st.iterations());
  });
}

// 10,000 primitives of every kind in turn, tools set per primitive as a
// program's repaint does.
enum { MIXED = 10000 };

void ours_mixed(benchmark::State &st) {
  for (auto _ : st) {
    for (int64_t i = 0; i < MIXED; i++) {
      SceneKind k = (SceneKind)(i % K_MIXED_KINDS);
      scene_tools(k);
      scene_draw(k, i);
    }
  }
  st.SetItemsProcessed(st.iterations() * MIXED);
}

void qpainter_mixed_here(benchmark::State &st) {
  QPainter p(&qp.image);
  for (auto _ : st) {
    for (int64_t i = 0; i < MIXED; i++) {
      SceneKind k = (SceneKind)(i % K_MIXED_KINDS);
      qp_tools(&qp, &p, k);
      qp_draw(&qp, &p, k, i);
    }
  }
  st.SetItemsProcessed(st.iterations() * MIXED);
}

void qpainter_mixed(benchmark::State &st) {
  qp_on_one_thread([&] { qpainter_mixed_here(st); });
}

// ---- Paired rounds ---------------------------------------------------------------
// Separate benchmarks of the two sides can fall into a fast and a slow
// stretch of a shared machine.  Here each round draws the same primitives
// with both, each timed by its own thread's CPU clock, and the ratio is
// taken per pair of rounds: whatever slows the machine for a while slows
// both sides of it.  QPainter draws into the window's own pixels, so both
// sides work on one image (with an image each, every round would begin by
// fetching its image back).  The side that draws second finds the lines the
// first one touched in the caches, which for small primitives is most of
// the cost, so the two take turns going first: one pair of rounds is ours
// then QPainter's, then QPainter's then ours, and its ratio is the sum of
// our two times over the sum of QPainter's.  Reported: the medians over the
// pairs of the ratio and of each side's time per primitive.
double thread_cpu_ns(void) {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e9 + t.tv_nsec;
}

double median_of(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

enum { ROUND = 1000 };  // primitives of one kind a round; the mixed batch is one

// Draws primitives first..first + n - 1 of kind k (K_COUNT: the mixed
// sequence) with ours or with QPainter; answers the CPU time of the drawing.
double draw_round_ours(int k, int64_t first, int64_t n) {
  const double t0 = thread_cpu_ns();
  if (k < K_COUNT) scene_tools((SceneKind)k);
  for (int64_t i = first; i < first + n; i++) {
    const SceneKind kind = k < K_COUNT ? (SceneKind)k : (SceneKind)(i % K_MIXED_KINDS);
    if (k == K_COUNT) scene_tools(kind);
    scene_draw(kind, i);
  }
  return thread_cpu_ns() - t0;
}

double draw_round_qpainter(int k, int64_t first, int64_t n) {
  double spent = 0;
  qp_on_one_thread([&] {
    QImage pixels = qp_window_pixels(scene_window_hwnd());
    QPainter p(&pixels);
    const double t0 = thread_cpu_ns();
    if (k < K_COUNT) qp_tools(&qp, &p, (SceneKind)k);
    for (int64_t i = first; i < first + n; i++) {
      const SceneKind kind = k < K_COUNT ? (SceneKind)k : (SceneKind)(i % K_MIXED_KINDS);
      if (k == K_COUNT) qp_tools(&qp, &p, kind);
      qp_draw(&qp, &p, kind, i);
    }
    spent = thread_cpu_ns() - t0;
  });
  return spent;
}

void paired_rounds(benchmark::State &st, int k) {
  const int64_t n = k < K_COUNT ? (int64_t)ROUND : (int64_t)MIXED;
  std::vector<double> ratios, ours, theirs;
  int64_t first = 0;
  double pairOurs = 0, pairTheirs = 0;
  bool oursFirst = true;
  for (auto _ : st) {
    double a, b;
    if (oursFirst) {
      a = draw_round_ours(k, first, n);
      b = draw_round_qpainter(k, first, n);
    } else {
      b = draw_round_qpainter(k, first, n);
      a = draw_round_ours(k, first, n);
    }
    first += n;
    st.SetIterationTime((a + b) / 1e9);
    pairOurs += a;
    pairTheirs += b;
    oursFirst = !oursFirst;
    if (!oursFirst) continue;  // the pair's second round comes next
    if (pairTheirs > 0) {
      ratios.push_back(pairOurs / pairTheirs);
      ours.push_back(pairOurs / (2 * n));
      theirs.push_back(pairTheirs / (2 * n));
    }
    pairOurs = pairTheirs = 0;
  }
  st.counters["ratio"] = median_of(ratios);
  st.counters["ours_ns"] = median_of(ours);
  st.counters["qpainter_ns"] = median_of(theirs);
}

// The same black box, drawn once with outline and fill together and once in
// two passes (the pen's colour differs from the brush's in its code byte
// only, so both draw the same pixels).
void boxes(benchmark::State &st, COLOR pen_color, bool oval) {
  DRAW_CTOOLS t;
  set_draw_ctools(get_normal_ctools(&t));
  CPEN p{1, PATTERN_SOLID, 0, pen_color};
  set_cpen(&p);
  set_brush(BRUSH_BLACK);
  int size = (int)st.range(0);
  int64_t i = 0;
  for (auto _ : st) {
    RECT r = scene_spot(i++, size);
    oval ? draw_oval(&r) : draw_rect(&r);
  }
  st.SetItemsProcessed(st.iterations());
}
void BM_BoxOnePass(benchmark::State &st) { boxes(st, QAR_COLOR_BLACK, false); }
void BM_BoxTwoPass(benchmark::State &st) { boxes(st, 0x00000000, false); }
void BM_OvalOnePass(benchmark::State &st) { boxes(st, QAR_COLOR_BLACK, true); }
void BM_OvalTwoPass(benchmark::State &st) { boxes(st, 0x00000000, true); }

void register_all(void) {
  for (int k = 0; k < K_COUNT; k++) {
    const std::string name = scene_kind_names[k];
    benchmark::RegisterBenchmark(("ours/" + name).c_str(), ours_kind, (SceneKind)k);
    benchmark::RegisterBenchmark(("qpainter/" + name).c_str(), qpainter_kind, (SceneKind)k);
  }
  for (int k = 0; k <= K_COUNT; k++) {
    const std::string name = k < K_COUNT ? scene_kind_names[k] : "mixed_10000";
    benchmark::RegisterBenchmark(("paired/" + name).c_str(), paired_rounds, k)
        ->UseManualTime()
        ->Iterations(k < K_COUNT ? 42 : 16)  // whole pairs
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("ours/mixed_10000", ours_mixed)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("qpainter/mixed_10000", qpainter_mixed)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("qpainter/mixed_10000@qt_threads", qpainter_mixed_here)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  for (auto *fn : {BM_BoxOnePass, BM_BoxTwoPass}) {
    const char *name = fn == BM_BoxOnePass ? "BM_BoxOnePass" : "BM_BoxTwoPass";
    benchmark::RegisterBenchmark(name, fn)->Arg(20)->Arg(200)->Arg(800);
  }
  for (auto *fn : {BM_OvalOnePass, BM_OvalTwoPass}) {
    const char *name = fn == BM_OvalOnePass ? "BM_OvalOnePass" : "BM_OvalTwoPass";
    benchmark::RegisterBenchmark(name, fn)->Arg(20)->Arg(200)->Arg(800);
  }
}

// --profile=SIDE/CASE[:N] draws N primitives of one case (the mixed batch
// N times; 1000 of a kind, one batch by default) once and ends, for a
// profiler: a fixed amount of work, so instruction counts compare exactly.
// The drawing is in profile_ours / profile_qpainter, kept out of line so a
// profiler can be told to count inside them alone.
__attribute__((noinline)) void profile_ours(const std::string &what, int n) {
  for (int k = 0; k < K_COUNT; k++)
    if (what == scene_kind_names[k]) {
      scene_tools((SceneKind)k);
      for (int64_t i = 0; i < n; i++) scene_draw((SceneKind)k, i);
    }
  if (what == "mixed_10000")
    for (int r = 0; r < n; r++)
      for (int64_t i = 0; i < MIXED; i++) {
        scene_tools((SceneKind)(i % K_MIXED_KINDS));
        scene_draw((SceneKind)(i % K_MIXED_KINDS), i);
      }
}

__attribute__((noinline)) void profile_qpainter(const std::string &what, int n) {
  QPainter p(&qp.image);
  for (int k = 0; k < K_COUNT; k++)
    if (what == scene_kind_names[k]) {
      qp_tools(&qp, &p, (SceneKind)k);
      for (int64_t i = 0; i < n; i++) qp_draw(&qp, &p, (SceneKind)k, i);
    }
  if (what == "mixed_10000")
    for (int r = 0; r < n; r++)
      for (int64_t i = 0; i < MIXED; i++) {
        qp_tools(&qp, &p, (SceneKind)(i % K_MIXED_KINDS));
        qp_draw(&qp, &p, (SceneKind)(i % K_MIXED_KINDS), i);
      }
}

bool profile(const char *arg) {
  std::string spec = arg, side = spec.substr(0, spec.find('/'));
  std::string what = spec.substr(side.size() + 1);
  const size_t colon = what.find(':');
  int n = what.rfind("mixed", 0) == 0 ? 1 : 1000;
  if (colon != std::string::npos) {
    n = atoi(what.c_str() + colon + 1);
    what.resize(colon);
  }
  // One primitive of every kind first, outside the counted functions: the
  // first use of fonts and caches is not what is measured.
  if (side == "ours") {
    for (int k = 0; k < K_COUNT; k++) {
      scene_tools((SceneKind)k);
      scene_draw((SceneKind)k, 0);
    }
    profile_ours(what, n);
  } else if (side == "qpainter") {
    qp_on_one_thread([&] {
      {
        QPainter p(&qp.image);
        for (int k = 0; k < K_COUNT; k++) {
          qp_tools(&qp, &p, (SceneKind)k);
          qp_draw(&qp, &p, (SceneKind)k, 0);
        }
      }
      profile_qpainter(what, n);
    });
  } else {
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char **argv) {
  if (!scene_start()) {
    fprintf(stderr, "toolkit start-up failed\n");
    return 1;
  }
  qp_scene_init(&qp);
  for (int i = 1; i < argc; i++)
    if (strncmp(argv[i], "--profile=", 10) == 0) {
      const bool ok = profile(argv[i] + 10);
      scene_stop();
      return ok ? 0 : 2;
    }
  register_all();
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter("ours", "qpainter");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  scene_stop();
  return 0;
}
