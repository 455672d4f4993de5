// Peak memory of the program holding 100 000 entries in the file list and the processing list,
// and of a numbering run over 1 000 000 files and of its undo.

#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include "BenchDirectory.h"
#include "WindowFixture.h"

namespace tobrelk::bench {
namespace {

// The process's peak resident size in MB since it was last reset.
double peakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

void resetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

void holdEntries(benchmark::State& state) {
    BenchDirectory directory(static_cast<int>(state.range(0)), 0);
    for (auto _ : state) {
        resetPeakResident();
        WindowFixture window(directory.path());
        window.form->CBoxExtension->setEditText("*.*");
        window.form->Button1->click();
        QApplication::processEvents();
        state.counters["peak MB"] = peakResidentMegabytes();
    }
}

// Numbers every file of the window's directory, the entries in both lists first, or with
// `undone` takes that run back; the peak is that of the last step alone, and what the program
// held before it, which --raw shows beside the peak.
void numberEverything(benchmark::State& state, bool undone) {
    BenchDirectory directory(static_cast<int>(state.range(0)), 0);
    for (auto _ : state) {
        WindowFixture window(directory.path());
        window.form->CBoxExtension->setEditText("*.*");
        window.form->Button1->click();
        QApplication::processEvents();
        if (undone) {
            window.form->Button3->click();
            QApplication::processEvents();
        }
        resetPeakResident();
        state.counters["held MB"] = peakResidentMegabytes();
        if (undone) {
            window.form->mnuAnnuler->trigger();
        } else {
            window.form->Button3->click();
        }
        QApplication::processEvents();
        state.counters["peak MB"] = peakResidentMegabytes();
    }
}

BENCHMARK(holdEntries)->Name("memory/hold entries in both lists")->Arg(100000)->Iterations(1);
BENCHMARK_CAPTURE(numberEverything, run, false)
    ->Name("memory/numeric renaming")
    ->Arg(1000000)
    ->Iterations(1);
BENCHMARK_CAPTURE(numberEverything, undo, true)
    ->Name("memory/undo of a numeric renaming")
    ->Arg(1000000)
    ->Iterations(1);

}  // namespace
}  // namespace tobrelk::bench
