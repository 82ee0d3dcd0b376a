// The ratio table after the usual console report.
#include "bench/scene/ratio_reporter.h"

#include <algorithm>
#include <cstdio>

namespace {

// Gathers benchmark times as the runs are reported and prints them side by side at the end.
// ReportRuns lets the console reporter print first, then files each usable run: repetitions with a
// "ratio" counter go to paired_, runs named after one of the two sides go to times_ in
// nanoseconds. Finalize turns these stores into two tables, with timeOf and median choosing the
// figure for each side. A time of -1 stands for no measurement throughout.
double toNs(double t, benchmark::TimeUnit unit) {
  switch (unit) {
  case benchmark::kNanosecond: return t;
  case benchmark::kMicrosecond: return t * 1e3;
  case benchmark::kMillisecond: return t * 1e6;
  case benchmark::kSecond: return t * 1e9;
  }
  return t;
}

std::string humanNs(double ns) {
  char buf[32];
  if (ns >= 1e6)
    snprintf(buf, sizeof buf, "%.2f ms", ns / 1e6);
  else if (ns >= 1e3)
    snprintf(buf, sizeof buf, "%.2f us", ns / 1e3);
  else
    snprintf(buf, sizeof buf, "%.0f ns", ns);
  return buf;
}

// Taken by value because sorting reorders it. An even count averages the middle two: 1, 3, 4, 10
// gives 3.5.
double median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

RatioReporter::RatioReporter(std::string ours, std::string theirs)
    : benchmark::ConsoleReporter(OO_Tabular), ours_(std::move(ours)), theirs_(std::move(theirs)) {}

void RatioReporter::ReportRuns(const std::vector<Run> &runs) {
  benchmark::ConsoleReporter::ReportRuns(runs);
  for (const Run &run : runs) {
    if (run.error_occurred) continue;
    auto ratio = run.counters.find("ratio");
    // Aggregates of paired runs fall through to the name test below, since their values are not
    // further repetitions.
    if (ratio != run.counters.end() && run.run_type != Run::RT_Aggregate) {
      const std::string name = run.run_name.function_name;
      auto it = std::find_if(paired_.begin(), paired_.end(),
                             [&](const Paired &p) { return p.name == name; });
      if (it == paired_.end()) it = paired_.insert(paired_.end(), Paired{name, {}, {}, {}});
      it->ratio.push_back(ratio->second.value);
      // at() throws when the counter is absent, so a run with "ratio" must also carry "ours_ns"
      // and "qpainter_ns".
      it->ours.push_back(run.counters.at("ours_ns").value);
      it->theirs.push_back(run.counters.at("qpainter_ns").value);
      continue;
    }
    const std::string &name = run.run_name.function_name;
    const size_t slash = name.find('/');
    if (slash == std::string::npos) continue;
    // Only the first slash splits the name, so later slashes stay in the case name.
    const std::string side = name.substr(0, slash), what = name.substr(slash + 1);
    if (side != ours_ && side != theirs_) continue;
    const double cpu = toNs(run.GetAdjustedCPUTime(), run.time_unit);
    const double real = toNs(run.GetAdjustedRealTime(), run.time_unit);
    Times &t = times_[name];
    if (run.run_type == Run::RT_Aggregate) {
      // Other aggregates, such as the mean or the deviation, are dropped so they can't pass for
      // repetitions.
      if (run.aggregate_name == "median") {
        t.cpuMedian = cpu;
        t.realMedian = real;
      }
    } else {
      t.cpu.push_back(cpu);
      t.real.push_back(real);
    }
    // Only the reference side adds cases, once each however many repetitions arrive; a case run
    // only on our side gets no row.
    if (side == theirs_ && std::find(cases_.begin(), cases_.end(), what) == cases_.end())
      cases_.push_back(what);
  }
}

double RatioReporter::timeOf(const std::string &name, bool real) const {
  auto it = times_.find(name);
  if (it == times_.end()) return -1;
  const Times &t = it->second;
  const double m = real ? t.realMedian : t.cpuMedian;
  // The reported median wins; without one it is computed from the repetitions, and stays -1 if
  // there are none.
  return m >= 0 ? m : median(real ? t.real : t.cpu);
}

void RatioReporter::Finalize() {
  benchmark::ConsoleReporter::Finalize();
  printf("\n%-28s %12s %12s %8s\n", "case", ours_.c_str(), theirs_.c_str(), "ratio");
  for (const std::string &what : cases_) {
    const size_t at = what.find('@');
    const bool real = at != std::string::npos;
    // Our side has no variant in its name: "oval@pool" is compared with our "oval". Without an
    // '@', at is npos and substr keeps the whole name.
    const double a = timeOf(ours_ + "/" + what.substr(0, at), real);
    const double b = timeOf(theirs_ + "/" + what, real);
    // A missing side skips the row, and so does a zero reference time, which can't be a divisor.
    if (a < 0 || b <= 0) continue;
    printf("%-28s %12s %12s %8.2f%s\n", what.c_str(), humanNs(a).c_str(), humanNs(b).c_str(), a / b,
           real ? "  (real time)" : "");
  }
  if (!paired_.empty()) {
    printf("\n%-28s %12s %12s %8s  (medians over alternating rounds)\n", "paired case",
           ours_.c_str(), theirs_.c_str(), "ratio");
    // The ratio column is the median of the per-round ratios, not the quotient of the two medians
    // beside it, so the columns need not divide exactly.
    for (const Paired &p : paired_)
      printf("%-28s %12s %12s %8.2f\n", p.name.c_str(), humanNs(median(p.ours)).c_str(),
             humanNs(median(p.theirs)).c_str(), median(p.ratio));
  }
  fflush(stdout);
}
