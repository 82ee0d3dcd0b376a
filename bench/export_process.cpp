// Exporting the shared drawings of 1,000, 10,000 and 100,000 shapes to PNG
// at 96 dpi as a user does: `qardraw --export` as a whole process, from its
// start to its exit, with no display.  Reports the wall time, the process's
// peak memory (its maximum resident set, as /usr/bin/time -v gives it), and
// at the end the cost of each shape beyond the first thousand.  The same
// for PDF and SVG (BM_ExportPdf, BM_ExportSvg).
//   export_process [--benchmark_repetitions=N]
// The drawings are QAR_BENCH_DRAWINGS (default /work/shared/bench).
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

extern char **environ;

namespace {

std::string Drawing(int shapes) {
  const char *d = getenv("QAR_BENCH_DRAWINGS");
  return std::string(d && *d ? d : "/work/shared/bench") + "/mix-" + std::to_string(shapes) +
         ".ard";
}

// The environment of a headless run: no display, no print system.
std::vector<std::string> ChildEnvironment() {
  std::vector<std::string> vars;
  for (char **e = environ; *e; e++) {
    std::string v = *e;
    if (v.rfind("DISPLAY=", 0) == 0 || v.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
        v.rfind("QT_QPA_PLATFORM=", 0) == 0)
      continue;
    vars.push_back(v);
  }
  vars.push_back("QAR_CUPS=0");
  return vars;
}

// One export (the format by out's extension); its peak resident set in KiB,
// or -1 when it failed.
long ExportOnce(const std::string &drawing, const std::string &out) {
  static std::vector<std::string> vars = ChildEnvironment();
  std::vector<char *> envp;
  for (std::string &v : vars) envp.push_back(v.data());
  envp.push_back(nullptr);
  std::string program = QARDRAW_PROGRAM, a1 = "--export", a2 = out, a3 = drawing;
  char *argv[] = {program.data(), a1.data(), a2.data(), a3.data(), nullptr};
  pid_t pid = fork();
  if (pid == 0) {
    execve(argv[0], argv, envp.data());
    _exit(127);
  }
  int status = 0;
  struct rusage ru = {};
  if (pid < 0 || wait4(pid, &status, 0, &ru) != pid || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0)
    return -1;
  return ru.ru_maxrss;
}

// The mean of each drawing's runs, by format.
std::map<std::string, std::map<int, double>> seconds;

void Export(benchmark::State &state, const std::string &format) {
  const int shapes = (int)state.range(0);
  const std::string drawing = Drawing(shapes);
  if (access(drawing.c_str(), R_OK) != 0) {
    state.SkipWithError(("no drawing " + drawing).c_str());
    return;
  }
  char dir[] = "/tmp/qarbench_XXXXXX";
  if (!mkdtemp(dir)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string out = std::string(dir) + "/page." + format;
  long peak = 0;
  double total = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    long kib = ExportOnce(drawing, out);
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (kib < 0) {
      state.SkipWithError("qardraw --export failed");
      break;
    }
    state.SetIterationTime(s);
    total += s;
    if (kib > peak) peak = kib;
  }
  if (state.iterations() > 0) seconds[format][shapes] = total / (double)state.iterations();
  state.counters["peak_MiB"] = (double)peak / 1024.0;
  state.counters["shapes"] = shapes;
  unlink(out.c_str());
  rmdir(dir);
}
void BM_ExportPng(benchmark::State &state) { Export(state, "png"); }
void BM_ExportPdf(benchmark::State &state) { Export(state, "pdf"); }
void BM_ExportSvg(benchmark::State &state) { Export(state, "svg"); }
BENCHMARK(BM_ExportPng)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK(BM_ExportPdf)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
// An SVG of 100,000 shapes takes some 20 s: one run of each size.
BENCHMARK(BM_ExportSvg)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // What each shape beyond the first thousand costs, from the runs above.
  for (auto &[format, s] : seconds) {
    if (!s.count(1000) || !s.count(10000) || !s.count(100000)) continue;
    printf("%s: cost per extra shape: %.2f us (1,000 to 10,000), %.2f us (10,000 to 100,000)\n",
           format.c_str(), (s[10000] - s[1000]) / 9000.0 * 1e6,
           (s[100000] - s[10000]) / 90000.0 * 1e6);
  }
  return 0;
}
