// A console reporter that also prints, at the end, each pair of benchmarks
// named "<ours>/<case>" and "<theirs>/<case>" side by side with the ratio of
// their CPU times per iteration (medians when repetitions are asked for).
// A reference case "<theirs>/<case>@<variant>" is set against "<ours>/<case>"
// in real time: a variant that runs on other threads too.  Runs with a
// "ratio" counter ("paired/<case>": both sides measured round by round)
// get a table of their own.
#ifndef BENCH_SCENE_RATIO_REPORTER_H
#define BENCH_SCENE_RATIO_REPORTER_H

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter(std::string ours, std::string theirs);
  void ReportRuns(const std::vector<Run> &runs) override;
  void Finalize() override;

 private:
  struct Times {
    std::vector<double> cpu, real;           // ns per iteration of each repetition
    double cpuMedian = -1, realMedian = -1;  // the median aggregates, when reported
  };
  double timeOf(const std::string &name, bool real) const;
  std::string ours_, theirs_;
  std::map<std::string, Times> times_;
  std::vector<std::string> cases_;  // reference cases in the order first seen
  struct Paired {
    std::string name;
    std::vector<double> ratio, ours, theirs;  // one entry a repetition
  };
  std::vector<Paired> paired_;
};

#endif
