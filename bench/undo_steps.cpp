// The cost of the history in the shared drawings of 1,000 and 100,000
// shapes (QAR_BENCH_DRAWINGS, /work/shared/bench by default), opened with
// File > Open into the program started in-process (offscreen, no print
// system).  One object in the middle of the drawing is selected.
//
//   undo/move_and_undo/N  one move of the object as a finished drag makes
//                         it (a step of the history) and Edit > Undo of it
//   undo/undo_redo/N      Edit > Undo and Edit > Redo of that move
//
// Neither may depend on the size of the drawing.  bytes_per_step is what
// the history holds for one move.  The repaints the steps cause are left
// pending, outside the measure.
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "drawprog/skfile.h"
#include "drawprog/skmain.h"
#include "drawprog/skmenu.h"
#include "drawprog/skobj.h"
#include "drawprog/sktrack.h"
#include "drawprog/skundo.h"
#include "platform/internal/wm_auto.h"
#include "program_bench.h"
#include "toolkit/core/internal.h"

namespace {

using bench_program::drawing;
using bench_program::start;

// The drawing of n shapes in a window of its own, its middle object
// selected; NULL when it could not be opened.
OBJ *open_drawing(int64_t n) {
  FILE_SPEC spec{};
  snprintf(spec.name, sizeof spec.name, "%s", drawing(n).c_str());
  cur_doc = NULL;
  file_open(&spec, 0);
  if (cur_doc == NULL || cur_doc == &docs[0] || cur_doc->objs == NULL) return NULL;
  process_events();
  int64_t count = 0;
  for (OBJ *o = cur_doc->objs; o != NULL; o = o->next) count++;
  OBJ *obj = cur_doc->objs;
  for (int64_t k = 0; k < count / 2; k++) obj = obj->next;
  deselect_all();
  obj_select(obj, 0);
  return obj;
}

void close_drawing() {
  cur_doc->changed = 0;
  file_close();
  process_events();
  cur_doc = &docs[0];
}

void move(OBJ *obj) {
  const POINT from = {obj->bounds.top, obj->bounds.left};
  const POINT to = {(int16_t)(from.v + 250), (int16_t)(from.h + 125)};
  undo_begin("Move");
  reshape(obj, TRACK_MOVE, from, to);
  undo_end();
}

void BM_MoveAndUndo(benchmark::State &state) {
  if (!start()) return state.SkipWithError("the program did not start");
  OBJ *obj = open_drawing(state.range(0));
  if (obj == NULL) return state.SkipWithError("not opened");
  move(obj);
  const double bytes = (double)cur_doc->undo.bytes;
  undo_cmd(0);
  for (auto _ : state) {
    move(obj);
    undo_cmd(0);
  }
  state.counters["bytes_per_step"] = bytes;
  state.SetItemsProcessed(state.iterations());
  close_drawing();
}

void BM_UndoRedo(benchmark::State &state) {
  if (!start()) return state.SkipWithError("the program did not start");
  OBJ *obj = open_drawing(state.range(0));
  if (obj == NULL) return state.SkipWithError("not opened");
  move(obj);
  for (auto _ : state) {
    undo_cmd(0);
    undo_cmd(1);
  }
  state.SetItemsProcessed(state.iterations());
  close_drawing();
}

}  // namespace

int main(int argc, char **argv) {
  benchmark::RegisterBenchmark("undo/move_and_undo", BM_MoveAndUndo)
      ->Arg(1000)
      ->Arg(100000)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("undo/undo_redo", BM_UndoRedo)
      ->Arg(1000)
      ->Arg(100000)
      ->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
