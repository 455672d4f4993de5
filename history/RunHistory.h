#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "renaming/RunHeader.h"

namespace tobrelk::history {

// What became of a run's files since it ended.
enum class RunState { Done, TakenBack, PartlyTakenBack };

// One run of the history, as the header of its journal tells it, without its steps: a history
// of a hundred runs of a million files opens without reading their names.
struct RunSummary {
    // The name of the run's journal, which names the run in the store.
    std::string journal{};
    // When the run ended, in seconds since the epoch.
    std::int64_t time = 0;
    renaming::RunHeader run{};
    // How many files the run renamed.
    std::size_t renamed = 0;
    RunState state = RunState::Done;
};

}  // namespace tobrelk::history
