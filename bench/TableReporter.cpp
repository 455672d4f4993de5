#include "TableReporter.h"

#include <cstdio>
#include <sstream>
#include <string>

#include <unistd.h>

namespace tobrelk::bench {

bool TableReporter::ReportContext(const Context& context) {
    if (raw_) return ConsoleReporter::ReportContext(context);
    // Of the machine's description only the warnings stay, and the one that always comes is
    // said plainly.
    std::ostringstream description;
    PrintBasicContext(&description, context);
    std::istringstream lines(description.str());
    for (std::string line; std::getline(lines, line);) {
        if (line.find("built as DEBUG") != std::string::npos) {
            std::printf(
                "note: Google Benchmark says it was built as DEBUG because Debian's package keeps "
                "its assertions; they cost nanoseconds a run, and the code timed is our Release "
                "build\n");
        } else if (line.find("WARNING") != std::string::npos) {
            std::printf("%s\n", line.c_str());
        }
    }
    return true;
}

void TableReporter::ReportRuns(const std::vector<Run>& runs) {
    if (raw_) {
        ConsoleReporter::ReportRuns(runs);
    } else if (!runs.empty() && isatty(STDERR_FILENO)) {
        // A full run takes minutes: show on one line of the terminal how far it has come.
        std::fprintf(stderr, "\r\033[Ktimed %s", runs.front().benchmark_name().c_str());
    }
    for (const Run& run : runs) {
        if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
        // The function name is "ours/<operation>" or "baseline/<operation>"; the count is its
        // argument.
        const std::string name = run.run_name.function_name;
        const auto first = name.find('/');
        const std::string side = name.substr(0, first);
        const std::string operation = name.substr(first + 1);
        const std::string count = run.run_name.args.substr(0, run.run_name.args.find('/'));
        if (side == "memory") {
            peakMegabytes_[{operation, count}] = run.counters.at("peak MB").value;
            continue;
        }
        const double seconds =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        // Interference only ever slows a run down, so the fastest repetition is the truest.
        Times& entry = times_[{operation, count}];
        double& best = side == "ours"       ? entry.ours
                       : side == "baseline" ? entry.baseline
                                            : entry.required;
        if (best == 0 || seconds < best) best = seconds;
        if (const auto goal = run.counters.find("goal"); goal != run.counters.end()) {
            entry.goal = goal->second.value;
        }
        if (const auto goal = run.counters.find("goal s"); goal != run.counters.end()) {
            entry.goalSeconds = goal->second.value;
        }
    }
}

void TableReporter::Finalize() {
    ConsoleReporter::Finalize();
    if (!raw_ && isatty(STDERR_FILENO)) std::fprintf(stderr, "\r\033[K");
    std::printf("\n%-34s %8s %12s %12s %7s\n", "operation", "files", "ours (s)", "baseline (s)",
                "ratio");
    const auto ratio = [](double ours, double other) { return other > 0 ? ours / other : 0.0; };
    for (const auto& [key, times] : times_) {
        // An operation timed only against the work it cannot skip is shown below alone.
        if (times.baseline == 0) continue;
        std::printf("%-34s %8s %12.4f %12.4f %7.2f\n", key.first.c_str(), key.second.c_str(),
                    times.ours, times.baseline, ratio(times.ours, times.baseline));
    }
    std::printf("\n%-34s %8s %12s %12s %7s %5s\n", "against the work it cannot skip", "files",
                "ours (s)", "required (s)", "ratio", "goal");
    for (const auto& [key, times] : times_) {
        if (times.required == 0) continue;
        std::printf("%-34s %8s %12.4f %12.4f %7.2f %5.2f\n", key.first.c_str(), key.second.c_str(),
                    times.ours, times.required, ratio(times.ours, times.required), times.goal);
    }
    std::printf("\n%-34s %8s %12s %12s\n", "against a time", "files", "ours (s)", "goal (s)");
    for (const auto& [key, times] : times_) {
        if (times.goalSeconds == 0) continue;
        std::printf("%-34s %8s %12.4f %12.1f\n", key.first.c_str(), key.second.c_str(), times.ours,
                    times.goalSeconds);
    }
    // How each side's time grows with ten times the files, beside the bare system work's own.
    std::printf("\n%-34s %8s %12s %12s\n", "growth from 10000 to 100000 files", "", "ours",
                "baseline");
    for (const auto& [key, large] : times_) {
        const auto small = times_.find({key.first, "10000"});
        if (key.second != "100000" || small == times_.end()) continue;
        std::printf("%-34s %8s %11.1fx %11.1fx\n", key.first.c_str(), "",
                    ratio(large.ours, small->second.ours),
                    ratio(large.baseline, small->second.baseline));
    }
    std::printf("\n");
    for (const auto& [key, megabytes] : peakMegabytes_) {
        std::printf("%-34s %8s %12.1f MB of memory at its peak\n", key.first.c_str(),
                    key.second.c_str(), megabytes);
    }
}

}  // namespace tobrelk::bench
