// Printing a drawing to PDF: the program started in-process (offscreen, no
// print system), its printer a file printer with a port (no prompt), the
// shared benchmark drawings of 1,000, 10,000 and 100,000 shapes
// (QAR_BENCH_DRAWINGS, /work/shared/bench by default) opened by File >
// Open, then File > Print: the printer mapping, the print thread, the
// abort dialog, every object drawn as vectors and text into the PDF, the
// file written and the screen mapping back.  The counters give the PDF's
// size and the objects per second.
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "drawprog/skfile.h"
#include "drawprog/skmain.h"
#include "drawprog/skobj.h"
#include "drawprog/skprint.h"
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

std::string work_dir;
bool started = false;

bool start() {
  if (started) return true;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("QAR_CUPS", "0", 1);
  char dir[] = "/tmp/qarbench_XXXXXX";
  if (!mkdtemp(dir) || chdir(dir) != 0) return false;
  work_dir = dir;
  // A printer whose port is a file: the job goes there without asking.
  std::ofstream(work_dir + "/system.ini")
      << "[PM_SPOOLER]\nPRINTER=Bench;\n[PM_SPOOLER_PRINTER]\nBench=" << work_dir
      << "/PRINTED.PDF;PDF;Bench;\n[PM_SPOOLER_QUEUE]\nBench=QARPRINT;\n";
  setenv("QAR_PROFILE", (work_dir + "/system.ini").c_str(), 1);
  PmSetMsgBoxHook(answer_box);
  started = qar_boot(&callback_table, "", &version_record) == 1 && cur_doc != NULL;
  return started;
}

int count(const OBJ *head) {
  int n = 0;
  for (; head != NULL; head = head->next) n++;
  return n;
}

void BM_PrintToPdf(benchmark::State &state) {
  if (!start()) return state.SkipWithError("the program did not start");
  const std::string path = drawings_dir() + "/mix-" + std::to_string(state.range(0)) + ".ard";
  FILE_SPEC spec{};
  snprintf(spec.name, sizeof spec.name, "%s", path.c_str());
  cur_doc = NULL;  // a window of its own
  file_open(&spec, 0);
  DOCUMENT *doc = cur_doc;
  if (doc == NULL || count(doc->objs) != state.range(0))
    return state.SkipWithError(("could not open " + path).c_str());
  process_events();
  const std::string out = work_dir + "/PRINTED.PDF";
  for (auto _ : state) {
    cur_doc = doc;
    print();
  }
  struct stat st {};
  if (stat(out.c_str(), &st) != 0) return state.SkipWithError("no PDF was written");
  state.counters["pdf_bytes"] = (double)st.st_size;
  state.SetItemsProcessed(state.iterations() * state.range(0));
  cur_doc = doc;
  file_close();
  process_events();
  cur_doc = &docs[0];
}

}  // namespace

BENCHMARK(BM_PrintToPdf)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();  // the print thread does the work
BENCHMARK_MAIN();
