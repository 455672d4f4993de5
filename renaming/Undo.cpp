#include "Undo.h"

#include <unordered_map>

namespace tobrelk::renaming {

std::vector<Rename> undoRenames(const std::vector<Rename>& performed) {
    // Each file's journey, from its name before the run to its latest one, in the order the
    // files first moved; found again by the name the file has now.
    std::vector<Rename> journeys;
    std::unordered_map<platform::FileName, std::size_t> byLatestName;
    byLatestName.reserve(performed.size());
    for (const Rename& step : performed) {
        const auto moved = byLatestName.extract(step.from);
        const std::size_t i = moved.empty() ? journeys.size() : moved.mapped();
        if (moved.empty()) journeys.push_back({step.from, step.to});
        journeys[i].to = step.to;
        byLatestName.insert_or_assign(step.to, i);
    }
    std::vector<Rename> back;
    for (const Rename& journey : journeys) {
        if (journey.from != journey.to) back.push_back({journey.to, journey.from});
    }
    return back;
}

}  // namespace tobrelk::renaming
