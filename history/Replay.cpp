#include "Replay.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <utility>

namespace tobrelk::history {
namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
// The size of a name that holds no regular file of the run's, as the replay compares them.
constexpr std::int64_t kNothing = -2;

// The names the run's files and steps go through, each by a number, with what the listing
// shows under it.
class NamesOfRun {
  public:
    std::uint32_t idOf(std::string_view name) {
        const auto [found, added] =
            ids_.try_emplace(name, static_cast<std::uint32_t>(names_.size()));
        if (added) names_.push_back(name);
        return found->second;
    }
    std::size_t size() const { return names_.size(); }
    std::string_view name(std::uint32_t id) const { return names_[id]; }

  private:
    std::unordered_map<std::string_view, std::uint32_t> ids_;
    std::vector<std::string_view> names_;
};

}  // namespace

StepsMade::StepsMade(const RunJournal& journal)
    : journal_(journal),
      planned_(journal.recovery.empty() && journal.recoveredAfter == 0
                   ? journal.steps.size()
                   : static_cast<std::size_t>(journal.recoveredAfter)),
      made_(journal.recovery.empty() && journal.recoveredAfter == 0 ? 0 : planned_) {}

ReplayedPlaces replaySteps(const StepList& files, const StepsMade& steps,
                           const ListedFile& listed) {
    NamesOfRun names;
    std::vector<std::uint32_t> oldName(files.size());
    std::vector<std::uint32_t> newName(files.size());
    for (std::size_t f = 0; f < files.size(); ++f) {
        oldName[f] = names.idOf(files.to(f));
        newName[f] = names.idOf(files.from(f));
    }
    std::vector<std::pair<std::uint32_t, std::uint32_t>> stepNames(steps.size());
    for (std::size_t s = 0; s < steps.size(); ++s) {
        stepNames[s] = {names.idOf(steps[s].from), names.idOf(steps[s].to)};
    }
    // What each name holds now: the size of its regular file, or kNothing for none, anything
    // else, and a placeholder of ours, which is no file of the run.
    std::vector<std::int64_t> listedSize(names.size(), kNothing);
    std::vector<bool> placeholder(names.size());
    for (std::uint32_t id = 0; id < names.size(); ++id) {
        const auto mark = listed(names.name(id));
        if (!mark) continue;
        if (mark->placeholder) {
            placeholder[id] = true;
        } else {
            listedSize[id] = mark->size;
        }
    }
    // The replay: which file each name holds, from every file under its old name on.
    std::vector<std::uint32_t> holder(names.size(), kNone);
    const auto start = [&] {
        std::fill(holder.begin(), holder.end(), kNone);
        for (std::size_t f = 0; f < files.size(); ++f)
            holder[oldName[f]] = static_cast<std::uint32_t>(f);
    };
    const auto fits = [&](std::uint32_t id) {
        const std::uint32_t file = holder[id];
        if (file == kNone) return listedSize[id] == kNothing;
        const std::int64_t size = files.fileSize(file);
        return listedSize[id] != kNothing && (size < 0 || size == listedSize[id]);
    };
    // A step whose file is not where it starts, or whose name is taken, was never made as
    // planned: replaying it would move nothing real.
    const auto apply = [&](std::size_t s) -> std::uint32_t {
        const auto [from, to] = stepNames[s];
        const std::uint32_t file = holder[from];
        if (file == kNone || holder[to] != kNone) return kNone;
        holder[from] = kNone;
        holder[to] = file;
        return file;
    };
    start();
    std::size_t mismatches = 0;
    for (std::uint32_t id = 0; id < names.size(); ++id) mismatches += fits(id) ? 0 : 1;
    // Per state, after `p` steps: how many names the listing does not bear out.
    std::vector<std::uint32_t> mismatchesAfter(steps.size() + 1);
    mismatchesAfter[0] = static_cast<std::uint32_t>(mismatches);
    std::vector<std::uint32_t> fileOfStep(steps.size(), kNone);
    for (std::size_t s = 0; s < steps.size(); ++s) {
        const auto [from, to] = stepNames[s];
        mismatches -= (fits(from) ? 0 : 1) + (fits(to) ? 0 : 1);
        fileOfStep[s] = apply(s);
        mismatches += (fits(from) ? 0 : 1) + (fits(to) ? 0 : 1);
        mismatchesAfter[s + 1] = static_cast<std::uint32_t>(mismatches);
    }
    // The states best borne out; among them, those whose next step's name holds a placeholder
    // of ours, which a kill during that step leaves.
    const auto rank = [&](std::size_t p) {
        const bool stepUnderWay = p < steps.size() && placeholder[stepNames[p].second];
        return std::pair{mismatchesAfter[p], stepUnderWay ? 0 : 1};
    };
    std::size_t first = steps.made();
    for (std::size_t p = steps.made(); p <= steps.size(); ++p) {
        if (rank(p) < rank(first)) first = p;
    }
    std::size_t last = first;
    for (std::size_t p = first; p <= steps.size(); ++p) {
        if (rank(p) == rank(first)) last = p;
    }

    ReplayedPlaces places{std::vector<std::string_view>(files.size()),
                          std::vector<bool>(files.size()), first};
    start();
    for (std::size_t s = 0; s < first; ++s) apply(s);
    // A file the states alike put in different places is in none of them for sure.
    std::vector<bool> unsure(files.size());
    for (std::size_t s = first; s < last; ++s) {
        if (fileOfStep[s] != kNone) unsure[fileOfStep[s]] = true;
    }
    std::vector<bool> claimed(names.size());
    for (std::uint32_t id = 0; id < names.size(); ++id) {
        const std::uint32_t file = holder[id];
        if (file == kNone || unsure[file] || !fits(id)) continue;
        places.names[file] = names.name(id);
        claimed[id] = true;
    }
    // The others: what a name of theirs holds, unclaimed and of their size, is theirs when no
    // other file left without a place could be there; else none of them can be told apart.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> candidates;
    const auto consider = [&](std::uint32_t file, std::uint32_t id) {
        const std::int64_t size = files.fileSize(file);
        if (!places.names[file].empty() || claimed[id] || listedSize[id] == kNothing ||
            (size >= 0 && size != listedSize[id]))
            return;
        candidates.emplace_back(file, id);
    };
    for (std::uint32_t f = 0; f < files.size(); ++f) {
        consider(f, oldName[f]);
        consider(f, newName[f]);
    }
    for (std::size_t s = 0; s < steps.size(); ++s) {
        if (fileOfStep[s] != kNone) consider(fileOfStep[s], stepNames[s].second);
    }
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    std::vector<std::uint32_t> claimants(names.size());
    std::vector<std::uint32_t> namesOfFile(files.size());
    for (const auto& [file, id] : candidates) {
        ++claimants[id];
        ++namesOfFile[file];
    }
    for (const auto& [file, id] : candidates) {
        if (namesOfFile[file] == 1 && claimants[id] == 1) {
            places.names[file] = names.name(id);
        } else {
            places.indistinguishable[file] = true;
        }
    }
    return places;
}

}  // namespace tobrelk::history
