#pragma once

#include <benchmark/benchmark.h>

// The file counts every operation is timed at (subdirectories for the directory list). Every run is
// repeated, as one run can meet another process's writeback or the writeback of the disk work run
// before it; the table keeps the fastest.
#define TOBRELK_COUNTS \
    Arg(1000)->Arg(10000)->Arg(100000)->Repetitions(5)->Unit(benchmark::kMillisecond)
// The same, for runs of seconds of disk work that are timed once per repetition.
#define TOBRELK_TIMED_ONCE TOBRELK_COUNTS->Iterations(1)->UseManualTime()
