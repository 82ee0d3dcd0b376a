// The Edit commands on the shared benchmark drawings of 1,000, 10,000 and
// 100,000 shapes (QAR_BENCH_DRAWINGS, /work/shared/bench by default), the
// program started in-process (offscreen, no print system) at zoom 1.
//
//   fill_all/N     Fill > Gray with every shape selected (at most the
//                  first 30,000, so the figures stay comparable with the first ones):
//                  each restyled, its area invalidated, its handles made
//                  anew (the repaint that follows is not timed)
//   clear_all/N    Edit > Clear with the same selection
//   copy_400/N     Edit > Copy of the first 400 shapes (what one clipboard
//                  block holds of this mix): gathered, pictured, streamed
//   paste_400/N    Edit > Paste of those 400 onto the drawing of N shapes
//
// Items per second count the shapes the command works on.
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "drawprog/skclip.h"
#include "drawprog/skfile_stream.h"
#include "drawprog/skmain.h"
#include "drawprog/skmenu.h"
#include "drawprog/skobj.h"
#include "drawprog/skwin.h"
#include "platform/internal/wm_auto.h"
#include "program_bench.h"
#include "toolkit/core/internal.h"

namespace {

enum { COPIED = 400, MOST_SELECTED = 30000 };

int64_t selected(int64_t n) { return n < (int64_t)MOST_SELECTED ? n : (int64_t)MOST_SELECTED; }

using bench_program::drawing;
using bench_program::start;

// The untitled drawing holding the benchmark drawing of n shapes, nothing
// selected and nothing waiting to be repainted.
bool load(int64_t n) {
  cur_doc = &docs[0];
  doc_clear(0);
  stream_in = fopen(drawing(n).c_str(), "rb");
  if (stream_in == NULL) return false;
  const bool ok = read_magic() && read_drawing();
  fclose(stream_in);
  stream_in = NULL;
  set_screen_map();
  process_events();
  return ok;
}

void select_first(int n) {
  deselect_all();
  sel_menus_on = 0;
  for (OBJ *o = cur_doc->objs; o != NULL && n > 0; o = o->next, n--) obj_select(o, 0);
  sel_menus_on = 1;
  sel_menus();
}

void BM_FillAll(benchmark::State &state) {
  if (!start() || !load(state.range(0))) return state.SkipWithError("no drawing");
  for (auto _ : state) {
    state.PauseTiming();
    select_first((int)selected(state.range(0)));
    process_events();
    state.ResumeTiming();
    set_brsh(M_FILL_GRAY);
    state.PauseTiming();
    deselect_all();
    process_events();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * selected(state.range(0)));
}

void BM_ClearAll(benchmark::State &state) {
  if (!start()) return state.SkipWithError("the program did not start");
  for (auto _ : state) {
    state.PauseTiming();
    if (!load(state.range(0))) return state.SkipWithError("no drawing");
    select_first((int)selected(state.range(0)));
    process_events();
    state.ResumeTiming();
    clear_sel();
    state.PauseTiming();
    if (cur_doc->nsel != 0) return state.SkipWithError("not cleared");
    process_events();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * selected(state.range(0)));
}

void BM_Copy(benchmark::State &state) {
  if (!start() || !load(state.range(0))) return state.SkipWithError("no drawing");
  select_first(COPIED);
  for (auto _ : state) {
    cut_or_copy(0);
  }
  if (!cb_format_avail(CBK_NAMED, QARD_FORMAT)) state.SkipWithError("nothing copied");
  state.SetItemsProcessed(state.iterations() * COPIED);
}

void BM_Paste(benchmark::State &state) {
  if (!start() || !load(state.range(0))) return state.SkipWithError("no drawing");
  select_first(COPIED);
  cut_or_copy(0);
  for (auto _ : state) {
    obj_paste();
    state.PauseTiming();
    OBJ *last = cur_doc->objs;
    while (last->next != NULL) last = last->next;
    if (last->type != OBJ_GROUP) return state.SkipWithError("nothing pasted");
    obj_del(last, 0);
    process_events();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * COPIED);
}

BENCHMARK(BM_FillAll)
    ->Name("fill_all")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClearAll)
    ->Name("clear_all")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Copy)
    ->Name("copy_400")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paste)
    ->Name("paste_400")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
