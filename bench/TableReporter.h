#pragma once

#include <map>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>

namespace tobrelk::bench {

// Prints Google Benchmark's usual lines, then one table that sets each "ours/<operation>/<n>"
// beside its "baseline/<operation>/<n>": operation, file count, our time, baseline, ratio;
// then the peak memory that "memory/..." benchmarks report.
class TableReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

  private:
    // Seconds per iteration of the fastest repetition, by (operation, count), for our side and
    // the baseline.
    std::map<std::pair<std::string, std::string>, std::pair<double, double>> times_;
    // Peak resident memory in MB, by count, of the "memory/..." benchmarks.
    std::map<std::string, double> peakMegabytes_;
};

}  // namespace tobrelk::bench
