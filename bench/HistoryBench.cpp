// Opening the history of runs: a state directory of a hundred runs, as many as it keeps, each of
// as many files as the argument, told by the headers of their journals alone.

#include <cstdint>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "BenchDirectory.h"
#include "history/Journal.h"
#include "history/JournaledRun.h"
#include "platform/JournalFiles.h"
#include "platform/PosixFileSystem.h"

namespace tobrelk::bench {
namespace {

// The state directory, written once for every repetition: a hundred journals of a hundred
// thousand files take some 600 MB.
const BenchDirectory& stateDirectory(int files) {
    static std::unique_ptr<BenchDirectory> directory;
    if (directory) return *directory;
    directory = std::make_unique<BenchDirectory>(0, 0);
    const platform::JournalFiles journals(directory->path());
    for (std::size_t run = 0; run < history::kMostRunsKept; ++run) {
        const history::RunJournal header{
            .finished = true,
            .sequence = run + 1,
            .run = {.directory = "/home/ana/Photos",
                    .identity = {1, 2, 3},
                    .action = renaming::TextAction{renaming::TextPlacement::Before, "2024 "},
                    .startBefore = 1,
                    .startAfter = 1},
            .renamed = static_cast<std::uint64_t>(files)};
        journals.write(
            platform::JournalFiles::newName(run + 1), [&](const platform::BytesSink& sink) {
                history::writeJournal(
                    header, static_cast<std::size_t>(files),
                    [](std::size_t i) {
                        const std::string name = BenchDirectory::fileName(static_cast<int>(i));
                        return history::JournalStep{"2024 " + name, name, 1000000 + i, 1};
                    },
                    sink);
            });
    }
    return *directory;
}

void openHistory(benchmark::State& state) {
    const BenchDirectory& directory = stateDirectory(static_cast<int>(state.range(0)));
    platform::PosixFileSystem fileSystem;
    const history::JournaledRuns runs(fileSystem, platform::JournalFiles(directory.path()));
    for (auto _ : state) {
        const auto history = runs.history();
        if (history.size() != history::kMostRunsKept) state.SkipWithError("runs missing");
        benchmark::DoNotOptimize(history);
    }
    state.counters["goal s"] = 0.2;
}

BENCHMARK(openHistory)
    ->Name("ours/open the history of 100 runs")
    ->Arg(100000)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tobrelk::bench
