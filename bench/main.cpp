#include <algorithm>
#include <cstring>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "TableReporter.h"
#include "platform/HeapRetention.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // --raw puts Google Benchmark's own lines before the table.
    bool raw = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--raw") == 0) {
            raw = true;
            std::copy(argv + i + 1, argv + argc + 1, argv + i);
            --argc;
            break;
        }
    }
    // The program's own memory settings, so that ours is timed as users meet it.
    tobrelk::platform::keepFreedMemoryForReuse();
    QApplication application(argc, argv);
    // The runs timed here keep journals like any other; they must never reach the user's.
    const QTemporaryDir state;
    qputenv("XDG_STATE_HOME", state.path().toUtf8());
    benchmark::Initialize(&argc, argv);
    tobrelk::bench::TableReporter reporter(raw);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
