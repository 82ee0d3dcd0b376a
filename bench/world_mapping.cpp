// Speed of the drawing program's world/device conversions: 100,000 points
// converted in place each way with a document's mapping, at the paper's
// true size on a 96 dpi screen with rulers, at zoom 16, and on a 300 dpi
// printer page.  No window is needed: the conversions read the mapping
// block only.
#include <benchmark/benchmark.h>

#include <vector>

#include "drawprog/skdoc.h"
#include "drawprog/skwin.h"

namespace {

enum { POINTS = 100000 };

struct Mapping {
  const char *name;
  int32_t extent_h, extent_v;
  int16_t device_w, device_h, offset_h, offset_v;
};
// Letter (8500 x 11000 world units) as set_screen_map and print_mapping
// make it.
const Mapping kMappings[] = {
    {"screen", 8500, 11000, 816, 1056, -32, -24},
    {"zoom16", 531, 687, 816, 1056, 1200, 900},
    {"printer", 8500, 11000, 2550, 3300, 0, 0},
};

void use(const Mapping &m) {
  cur_doc = &docs[0];
  MAPPING *mp = &cur_doc->mapping;
  mp->extent_h = m.extent_h;
  mp->extent_v = m.extent_v;
  mp->device_w = m.device_w;
  mp->device_h = m.device_h;
  mp->offset_h = m.offset_h;
  mp->offset_v = m.offset_v;
}

// Points spread over the page (world) or the window (device).
std::vector<POINT> spread(int16_t max_v, int16_t max_h) {
  std::vector<POINT> pts(POINTS);
  for (int i = 0; i < POINTS; i++)
    pts[i] = POINT{(int16_t)((int64_t)i * 7919 % max_v), (int16_t)((int64_t)i * 104729 % max_h)};
  return pts;
}

void to_device(benchmark::State &st, const Mapping &m) {
  use(m);
  const std::vector<POINT> world = spread(11000, 8500);
  std::vector<POINT> pts(POINTS);
  for (auto _ : st) {
    st.PauseTiming();
    pts = world;
    st.ResumeTiming();
    for (int i = 0; i < POINTS; i += 10000) world_to_device(&pts[i], 10000);
    benchmark::DoNotOptimize(pts.data());
  }
  st.SetItemsProcessed(st.iterations() * POINTS);
}

void to_world(benchmark::State &st, const Mapping &m) {
  use(m);
  const std::vector<POINT> device = spread(m.device_h, m.device_w);
  std::vector<POINT> pts(POINTS);
  for (auto _ : st) {
    st.PauseTiming();
    pts = device;
    st.ResumeTiming();
    for (int i = 0; i < POINTS; i += 10000) device_to_world(&pts[i], 10000);
    benchmark::DoNotOptimize(pts.data());
  }
  st.SetItemsProcessed(st.iterations() * POINTS);
}

}  // namespace

int main(int argc, char **argv) {
  for (const Mapping &m : kMappings) {
    benchmark::RegisterBenchmark((std::string("world_to_device_100000/") + m.name).c_str(),
                                 [&m](benchmark::State &st) { to_device(st, m); });
    benchmark::RegisterBenchmark((std::string("device_to_world_100000/") + m.name).c_str(),
                                 [&m](benchmark::State &st) { to_world(st, m); });
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
