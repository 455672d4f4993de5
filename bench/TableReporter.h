#pragma once

#include <map>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>

namespace tobrelk::bench {

// Prints one table that sets each "ours/<operation>/<n>" beside its "baseline/<operation>/<n>":
// operation, file count, our time, baseline, ratio; then, for operations that have one, ours
// beside "required/<operation>/<n>", the work the operation cannot skip, with the ratio its
// "goal" counter sets; then ours beside the time in seconds its "goal s" counter sets, for
// operations that must stay under a time; then the peak memory that "memory/..." benchmarks report.
// With `raw`, Google Benchmark's usual lines come first.
class TableReporter : public benchmark::ConsoleReporter {
  public:
    explicit TableReporter(bool raw) : raw_(raw) {}
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

  private:
    bool raw_;
    // Seconds per iteration of the fastest repetition of each side, by (operation, count).
    struct Times {
        double ours = 0;
        double baseline = 0;
        double required = 0;
        // The ratio to the required work that the operation must stay within, if it has one.
        double goal = 0;
        // The seconds the operation must stay under, if it must.
        double goalSeconds = 0;
    };
    std::map<std::pair<std::string, std::string>, Times> times_;
    // Peak resident memory in MB, by (operation, count), of the "memory/<operation>" benchmarks.
    std::map<std::pair<std::string, std::string>, double> peakMegabytes_;
};

}  // namespace tobrelk::bench
