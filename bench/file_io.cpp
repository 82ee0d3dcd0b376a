// Opening and saving drawings: the program started in-process (offscreen,
// no print system), the shared benchmark drawings of 1,000, 10,000 and
// 100,000 shapes (QAR_BENCH_DRAWINGS, /work/shared/bench by default).
//
//   read   the reader alone: magic, settings, print record and every object
//          into the drawing of an open window
//   open   File > Open once the name is chosen: a window, the reading, the
//          screen mapping (the drawing closed again outside the timing)
//   save   File > Save: the whole drawing written beside the old file and
//          put in its place
//
// The objects per second show whether the work grows with the drawing
// alone (the same rate for every size) or faster.
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "drawprog/skfile.h"
#include "drawprog/skfile_stream.h"
#include "drawprog/skmain.h"
#include "drawprog/skobj.h"
#include "platform/internal/wm_auto.h"
#include "toolkit/core/internal.h"

namespace {

USHORT answer_box(const char *text, const char *, USHORT) {
  fprintf(stderr, "message box: %s\n", text ? text : "");
  return MBID_OK;
}

std::string drawings_dir() {
  const char *d = getenv("QAR_BENCH_DRAWINGS");
  return d && *d ? d : "/work/shared/bench";
}

std::string drawing(int64_t n) { return drawings_dir() + "/mix-" + std::to_string(n) + ".ard"; }

bool started = false;

bool start() {
  if (started) return true;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("QAR_CUPS", "0", 1);
  char dir[] = "/tmp/qarbench_XXXXXX";
  if (!mkdtemp(dir) || chdir(dir) != 0) return false;
  setenv("QAR_PROFILE", (std::string(dir) + "/system.ini").c_str(), 1);
  PmSetMsgBoxHook(answer_box);
  started = qar_boot(&callback_table, "", &version_record) == 1 && cur_doc != NULL;
  return started;
}

int count(const OBJ *head) {
  int n = 0;
  for (; head != NULL; head = head->next) n++;
  return n;
}

// The untitled drawing, emptied.
DOCUMENT *empty_doc() {
  cur_doc = &docs[0];
  doc_clear(0);
  return cur_doc;
}

void BM_Read(benchmark::State &state) {
  if (!start()) return state.SkipWithError("the program did not start");
  const std::string path = drawing(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    DOCUMENT *doc = empty_doc();
    stream_in = fopen(path.c_str(), "rb");
    if (stream_in == NULL) return state.SkipWithError(("no " + path).c_str());
    state.ResumeTiming();
    const bool ok = read_magic() && read_drawing();
    state.PauseTiming();
    fclose(stream_in);
    stream_in = NULL;
    if (!ok || count(doc->objs) != state.range(0)) return state.SkipWithError("not read");
    doc_clear(0);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Open(benchmark::State &state) {
  if (!start()) return state.SkipWithError("the program did not start");
  const std::string path = drawing(state.range(0));
  FILE_SPEC spec{};
  snprintf(spec.name, sizeof spec.name, "%s", path.c_str());
  for (auto _ : state) {
    cur_doc = NULL;  // a window of its own, not the untitled one
    file_open(&spec, 0);
    state.PauseTiming();
    DOCUMENT *doc = cur_doc;
    if (doc == NULL || doc == &docs[0] || count(doc->objs) != state.range(0))
      return state.SkipWithError("not opened");
    file_close();
    process_events();
    cur_doc = &docs[0];
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Save(benchmark::State &state) {
  if (!start()) return state.SkipWithError("the program did not start");
  DOCUMENT *doc = empty_doc();
  stream_in = fopen(drawing(state.range(0)).c_str(), "rb");
  if (stream_in == NULL) return state.SkipWithError("no drawing");
  const bool ok = read_magic() && read_drawing();
  fclose(stream_in);
  stream_in = NULL;
  if (!ok) return state.SkipWithError("not read");
  FILE_SPEC spec{};
  snprintf(spec.name, sizeof spec.name, "SAVED.ARD");
  for (auto _ : state) {
    if (!write_file(&spec)) return state.SkipWithError("not saved");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  FILE *f = fopen("SAVED.ARD", "rb");
  if (f != NULL) {
    fseek(f, 0, SEEK_END);
    state.SetBytesProcessed(state.iterations() * (int64_t)ftell(f));
    fclose(f);
  }
  doc->changed = 0;
  doc_clear(0);
}

BENCHMARK(BM_Read)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
