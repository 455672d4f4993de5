#pragma once

#include <map>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>

namespace tobrelk::bench {

// Prints one table that sets each "ours/<operation>/<n>" beside its "baseline/<operation>/<n>":
// operation, file count, our time, baseline, ratio; then the peak memory that "memory/..."
// benchmarks report. With `raw`, Google Benchmark's usual lines come first.
class TableReporter : public benchmark::ConsoleReporter {
  public:
    explicit TableReporter(bool raw) : raw_(raw) {}
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

  private:
    bool raw_;
    // Seconds per iteration of the fastest repetition, by (operation, count), for our side and
    // the baseline.
    std::map<std::pair<std::string, std::string>, std::pair<double, double>> times_;
    // Peak resident memory in MB, by (operation, count), of the "memory/<operation>" benchmarks.
    std::map<std::pair<std::string, std::string>, double> peakMegabytes_;
};

}  // namespace tobrelk::bench
