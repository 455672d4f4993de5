// Filling, sorting, measuring and renaming through the real window, each against the bare
// system work it stands on.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <span>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "Baselines.h"
#include "BenchDirectory.h"
#include "Counts.h"
#include "WindowFixture.h"
#include "history/JournaledRun.h"
#include "platform/JournalFiles.h"
#include "platform/PosixFileSystem.h"
#include "processing/Marking.h"
#include "renaming/BatchPlan.h"
#include "renaming/Run.h"

namespace tobrelk::bench {
namespace {

using Clock = std::chrono::steady_clock;

int countOf(const benchmark::State& state) {
    return static_cast<int>(state.range(0));
}

// Times one click of `button` in a window whose processing list holds every file.
template <typename Prepare>
void timeClick(benchmark::State& state, QPushButton* window::TFormTobrelk::*button, Prepare prepare,
               Renaming renaming = Renaming::Batched) {
    for (auto _ : state) {
        BenchDirectory directory(countOf(state), 0);
        WindowFixture window(directory.path(), renaming);
        prepare(*window.form);
        const auto start = Clock::now();
        (window.form.get()->*button)->click();
        QApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

void fillEverything(window::TFormTobrelk& form) {
    form.CBoxExtension->setEditText("*.*");
    form.Button1->click();
}

// Times clicks of `button` in one window, `reset` putting things back between them.
template <typename Reset>
void timeRepeatedClicks(benchmark::State& state, QPushButton* window::TFormTobrelk::*button,
                        Reset reset) {
    BenchDirectory directory(countOf(state), 0);
    WindowFixture window(directory.path());
    for (auto _ : state) {
        state.PauseTiming();
        reset(*window.form);
        QApplication::processEvents();
        state.ResumeTiming();
        (window.form.get()->*button)->click();
        QApplication::processEvents();
    }
}

void fillHalf(benchmark::State& state) {
    timeRepeatedClicks(state, &window::TFormTobrelk::Button1, [](window::TFormTobrelk& form) {
        form.CBoxExtension->setEditText(".jpg");
        form.ListBox1->items().clear();
    });
}

void baselineFillHalf(benchmark::State& state) {
    BenchDirectory directory(countOf(state), 0);
    const auto names = listWithLstatAndSort(directory.path());
    for (auto _ : state) benchmark::DoNotOptimize(namesEndingWith(names, ".jpg"));
}

std::vector<std::string> integerTexts(int count) {
    std::vector<std::string> entries;
    for (int i = 0; i < count; ++i) entries.push_back(std::to_string((i * 7919L) % count));
    return entries;
}

void sortIntegers(benchmark::State& state) {
    const auto entries = integerTexts(countOf(state));
    timeRepeatedClicks(state, &window::TFormTobrelk::Button4,
                       [&](window::TFormTobrelk& form) { form.ListBox1->items().assign(entries); });
}

void baselineSortIntegers(benchmark::State& state) {
    const auto entries = integerTexts(countOf(state));
    for (auto _ : state) benchmark::DoNotOptimize(parseAndSort(entries));
}

void measureEverything(benchmark::State& state) {
    timeClick(state, &window::TFormTobrelk::Button7, [](window::TFormTobrelk& form) {
        form.CBoxExtension->setEditText("*.*");
        form.FileListBox1->files().markByExtension(processing::kAllFiles);
    });
}

void baselineMeasureEverything(benchmark::State& state) {
    BenchDirectory directory(countOf(state), 0);
    if (chdir(directory.path().c_str()) != 0) throw std::runtime_error("chdir failed");
    const auto names = listWithLstatAndSort(directory.path());
    for (auto _ : state) benchmark::DoNotOptimize(writeTestAndMeasureAll(names));
}

void numberEverything(benchmark::State& state) {
    timeClick(state, &window::TFormTobrelk::Button3, fillEverything);
}

void numberEverythingOneByOne(benchmark::State& state) {
    timeClick(state, &window::TFormTobrelk::Button3, fillEverything, Renaming::OneByOne);
}

void prefixEverything(benchmark::State& state) {
    timeClick(state, &window::TFormTobrelk::Button2, [](window::TFormTobrelk& form) {
        fillEverything(form);
        form.Edit2->setText("2021_");
    });
}

// Every file renamed by `renameEach` to the name `newName` gives it, in the directory.
template <typename NewName, typename RenameEach>
void baselineRenames(benchmark::State& state, NewName newName, RenameEach renameEach) {
    for (auto _ : state) {
        BenchDirectory directory(countOf(state), 0);
        if (chdir(directory.path().c_str()) != 0) throw std::runtime_error("chdir failed");
        std::vector<std::pair<std::string, std::string>> renames;
        for (int i = 0; i < countOf(state); ++i) {
            renames.emplace_back(BenchDirectory::fileName(i), newName(i));
        }
        const auto start = Clock::now();
        renameEach(renames);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

std::string numberedName(int i) {
    char name[32];
    std::snprintf(name, sizeof name, "%06d.%s", i + 1, i % 2 == 0 ? "jpg" : "png");
    return name;
}

void baselineNumberEverything(benchmark::State& state) {
    baselineRenames(state, numberedName, renameAll);
}

// The goal of a numbering run renaming one file after the other: within 1.05 times the checks
// and renames a safe run cannot skip, made the same way.
void requiredNumberOneByOne(benchmark::State& state) {
    baselineRenames(state, numberedName, checkTypeAndRenameAll);
    state.counters["goal"] = 1.05;
}

// With its free moves handed to the kernel together, no slower than that loop.
void requiredNumberEverything(benchmark::State& state) {
    baselineRenames(state, numberedName, checkTypeAndRenameAll);
    state.counters["goal"] = 1.0;
}

// Reports every rename done without touching a file: what a run costs beyond its renames.
class RenamingNothing : public platform::PosixFileSystem {
  public:
    platform::RenameResult renameNoReplace(const platform::FileName&,
                                           const platform::FileName&) override {
        return {};
    }
    void renameEachNoReplace(int, std::span<const platform::NameMove>,
                             std::span<platform::RenameResult> renamed) override {
        std::fill(renamed.begin(), renamed.end(), platform::RenameResult());
    }
};

// A numbering run's journal: the listing, the prediction of the steps, the journal written
// before the renames and rewritten as finished after them (the previous run's removed), with
// the batch's own bookkeeping, which stays the same without a journal.
void journalOfRun(benchmark::State& state) {
    BenchDirectory directory(countOf(state), 0);
    BenchDirectory journals(0, 0);
    const auto run =
        renaming::planNumbering(directory.path(), listWithLstatAndSort(directory.path()), 1);
    RenamingNothing fileSystem;
    history::JournaledRuns runs(fileSystem, platform::JournalFiles(journals.path()));
    if (chdir(directory.path().c_str()) != 0) throw std::runtime_error("chdir failed");
    for (auto _ : state) benchmark::DoNotOptimize(runs.perform(run));
}

// The same number of journal lines written once and flushed.
void baselineJournalOfRun(benchmark::State& state) {
    BenchDirectory journals(0, 0);
    std::string bytes;
    for (int i = 0; i < countOf(state); ++i) {
        bytes += "step " + std::to_string(1000000 + i) + ' ' + BenchDirectory::fileName(i) + ' ' +
                 numberedName(i) + '\n';
    }
    for (auto _ : state) writeAndSync(journals.path() + "/journal", bytes);
}

void baselinePrefixEverything(benchmark::State& state) {
    baselineRenames(
        state, [](int i) { return "2021_" + BenchDirectory::fileName(i); }, renameAll);
}

// From the menu entry to the preview of every file drawn once.
void previewEverything(benchmark::State& state) {
    BenchDirectory directory(countOf(state), 0);
    WindowFixture window(directory.path());
    fillEverything(*window.form);
    for (auto _ : state) {
        Clock::time_point shown;
        QTimer::singleShot(0, [&shown] {
            if (QWidget* preview = QApplication::activeModalWidget()) {
                preview->repaint();
                shown = Clock::now();
                preview->close();
            }
        });
        const auto start = Clock::now();
        window.form->mnuApercuNumerique->trigger();
        state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
    }
}

// The new names and the batch plan of a run over every file, without the window; with
// `listing`, after one listing of the directory as a prediction needs.
void planEveryFile(benchmark::State& state, bool listing) {
    BenchDirectory directory(countOf(state), 0);
    const auto names = listWithLstatAndSort(directory.path());
    for (auto _ : state) {
        if (listing) benchmark::DoNotOptimize(listNames(directory.path()));
        const auto run = renaming::planNumbering(directory.path(), names, 1);
        benchmark::DoNotOptimize(renaming::planBatch(run.renames));
    }
}

void baselinePreviewEverything(benchmark::State& state) {
    planEveryFile(state, false);
}

// The goal of a preview: within 1.2 times the listing, names and plan it cannot skip.
void requiredPreviewEverything(benchmark::State& state) {
    planEveryFile(state, true);
    state.counters["goal"] = 1.2;
}

BENCHMARK(fillHalf)->Name("ours/fill half by extension")->TOBRELK_COUNTS;
BENCHMARK(baselineFillHalf)->Name("baseline/fill half by extension")->TOBRELK_COUNTS;
BENCHMARK(sortIntegers)->Name("ours/numeric sort")->TOBRELK_COUNTS;
BENCHMARK(baselineSortIntegers)->Name("baseline/numeric sort")->TOBRELK_COUNTS;
BENCHMARK(measureEverything)->Name("ours/size report")->TOBRELK_TIMED_ONCE;
BENCHMARK(baselineMeasureEverything)->Name("baseline/size report")->TOBRELK_COUNTS;
BENCHMARK(numberEverything)->Name("ours/numeric renaming")->TOBRELK_TIMED_ONCE;
BENCHMARK(baselineNumberEverything)->Name("baseline/numeric renaming")->TOBRELK_TIMED_ONCE;
BENCHMARK(requiredNumberEverything)->Name("required/numeric renaming")->TOBRELK_TIMED_ONCE;
BENCHMARK(numberEverythingOneByOne)->Name("ours/numeric renaming one by one")->TOBRELK_TIMED_ONCE;
BENCHMARK(requiredNumberOneByOne)->Name("required/numeric renaming one by one")->TOBRELK_TIMED_ONCE;
BENCHMARK(journalOfRun)->Name("ours/journal of a run")->TOBRELK_COUNTS;
BENCHMARK(baselineJournalOfRun)->Name("baseline/journal of a run")->TOBRELK_COUNTS;
BENCHMARK(previewEverything)->Name("ours/preview")->TOBRELK_COUNTS->UseManualTime();
BENCHMARK(baselinePreviewEverything)->Name("baseline/preview")->TOBRELK_COUNTS;
BENCHMARK(requiredPreviewEverything)->Name("required/preview")->TOBRELK_COUNTS;
BENCHMARK(prefixEverything)->Name("ours/text renaming")->TOBRELK_TIMED_ONCE;
BENCHMARK(baselinePrefixEverything)->Name("baseline/text renaming")->TOBRELK_TIMED_ONCE;

}  // namespace
}  // namespace tobrelk::bench
