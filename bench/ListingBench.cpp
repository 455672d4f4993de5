// Reading the file list and the directory list, against readdir, lstat and a sort.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "Baselines.h"
#include "BenchDirectory.h"
#include "Counts.h"
#include "WindowFixture.h"

namespace tobrelk::bench {
namespace {

// Times a window from its opening to its destruction, since `form` dies at the end of each pass.
// The file system and messages are made once, outside the loop, and outlive every window.
void showWindow(benchmark::State& state, const std::string& directory) {
    platform::PosixFileSystem fileSystem;
    testing::RecordingMessages messages;
    for (auto _ : state) {
        auto form = openWindow(directory, fileSystem, messages);
        QApplication::processEvents();
        benchmark::DoNotOptimize(form.get());
    }
}

// Starts one level up, so that entering `directory` is a real change of directory. The search for
// its row has no end test: `directory` must be spelt exactly as the list gives its path.
void openFromParent(benchmark::State& state, const std::string& directory) {
    WindowFixture window(directory + "/..");
    auto& lines = window.form->DirectoryListBox1->lines();
    int row = 0;
    while (lines.pathAt(row) != directory) ++row;
    for (auto _ : state) {
        // Handling the pending events inside the timed part counts the work the change leaves
        // queued.
        emit window.form->DirectoryListBox1->openRequested(row);
        QApplication::processEvents();
        state.PauseTiming();
        // Untimed step back through the line above the current one: the next pass uses the same
        // `row` again, which holds only if the list is as it was before.
        emit window.form->DirectoryListBox1->openRequested(lines.currentRow() - 1);
        state.ResumeTiming();
    }
}

void baselineListing(benchmark::State& state, const std::string& directory) {
    for (auto _ : state) benchmark::DoNotOptimize(listWithLstatAndSort(directory));
}

void startUp(benchmark::State& state) {
    BenchDirectory directory(static_cast<int>(state.range(0)), 0);
    showWindow(state, directory.path());
}

void rereadAfterChangeOfDirectory(benchmark::State& state) {
    BenchDirectory directory(static_cast<int>(state.range(0)), 0);
    openFromParent(state, directory.path());
}

void baselineFileListing(benchmark::State& state) {
    BenchDirectory directory(static_cast<int>(state.range(0)), 0);
    baselineListing(state, directory.path());
}

// With no files in the directory, the count of subdirectories alone sets the load.
void directoryListOfManySubdirectories(benchmark::State& state) {
    BenchDirectory directory(0, static_cast<int>(state.range(0)));
    openFromParent(state, directory.path());
}

void baselineDirectoryListing(benchmark::State& state) {
    BenchDirectory directory(0, static_cast<int>(state.range(0)));
    baselineListing(state, directory.path());
}

BENCHMARK(startUp)->Name("ours/list files at start-up")->TOBRELK_COUNTS;
BENCHMARK(baselineFileListing)->Name("baseline/list files at start-up")->TOBRELK_COUNTS;
BENCHMARK(rereadAfterChangeOfDirectory)->Name("ours/list files after cd")->TOBRELK_COUNTS;
// The same baseline under a second name, so that each of the two file timings has a counterpart
// with a matching label.
BENCHMARK(baselineFileListing)->Name("baseline/list files after cd")->TOBRELK_COUNTS;
BENCHMARK(directoryListOfManySubdirectories)->Name("ours/directory list")->TOBRELK_COUNTS;
BENCHMARK(baselineDirectoryListing)->Name("baseline/directory list")->TOBRELK_COUNTS;

}  // namespace
}  // namespace tobrelk::bench
