#include "BatchRun.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

namespace tobrelk::renaming {
namespace {

using platform::FileName;

constexpr int kTemporaryNameAttempts = 100;

class BatchRun {
  public:
    BatchRun(platform::FileSystem& fileSystem, const std::vector<Rename>& entries)
        : fileSystem_(fileSystem), entries_(entries) {
        BatchPlan plan = planBatch(entries);
        result_.outcomes = std::move(plan.outcomes);
        bySource_.reserve(plan.moves.size());
        byTarget_.reserve(plan.moves.size());
        for (const std::size_t i : plan.moves) {
            pending_.insert(i);
            bySource_[entries[i].from].push_back(i);
            byTarget_[entries[i].to] = i;
        }
        for (const std::size_t i : plan.moves) updateReadiness(i);
    }

    BatchResult run(const StepCallback& betweenSteps) {
        while (!pending_.empty()) {
            if (betweenSteps && !betweenSteps(entries_.size() - pending_.size(), entries_.size()))
                break;
            if (!ready_.empty()) {
                move(*ready_.begin());
            } else {
                moveCircle(findCircle());
            }
        }
        return std::move(result_);
    }

  private:
    // A move may go once its file is the first one waiting under its name and no pending
    // move still has to take a file away from its new name.
    void updateReadiness(std::size_t i) {
        const Rename& entry = entries_[i];
        if (bySource_.at(entry.from).front() == i && !bySource_.contains(entry.to)) {
            ready_.insert(i);
        }
    }

    int rename(const FileName& from, const FileName& to) {
        const int error = fileSystem_.renameNoReplace(from, to);
        if (error == 0) result_.performed.push_back({from, to});
        return error;
    }

    void move(std::size_t i) {
        if (const int error = rename(entries_[i].from, entries_[i].to)) {
            settle(i, {Status::Failed, error, {}});
        } else {
            settleDeparted(i, {Status::Done, 0, {}});
        }
    }

    // Records an entry's outcome and lets go the moves that waited for it.
    void settle(std::size_t i, Outcome outcome) {
        result_.outcomes[i] = std::move(outcome);
        pending_.erase(i);
        ready_.erase(i);
        const Rename& entry = entries_[i];
        byTarget_.erase(entry.to);
        const auto sources = bySource_.find(entry.from);
        std::erase(sources->second, i);
        if (!sources->second.empty()) {
            updateReadiness(sources->second.front());
            return;
        }
        bySource_.erase(sources);
        if (const auto taker = byTarget_.find(entry.from); taker != byTarget_.end()) {
            updateReadiness(taker->second);
        }
    }

    // As settle, for a file that has left its old name: the later entries that name it
    // find it gone, as they would one after the other.
    void settleDeparted(std::size_t i, Outcome outcome) {
        const std::vector<std::size_t> sameFile = bySource_.at(entries_[i].from);
        for (const std::size_t other : sameFile) {
            if (other != i) settle(other, {Status::Failed, ENOENT, {}});
        }
        settle(i, std::move(outcome));
    }

    // When no move can go, the first pending one waits, through others, on a circle of
    // moves that each wait for the next to free their new name.
    std::vector<std::size_t> findCircle() const {
        std::vector<std::size_t> path;
        std::map<std::size_t, std::size_t> positionInPath;
        std::size_t i = *pending_.begin();
        while (!positionInPath.contains(i)) {
            positionInPath.emplace(i, path.size());
            path.push_back(i);
            i = bySource_.at(entries_[i].to).front();
        }
        return {path.begin() + static_cast<std::ptrdiff_t>(positionInPath.at(i)), path.end()};
    }

    // The circle's first file steps aside under a temporary name, which turns the others
    // into a chain that moves from its free end; the first file then takes its new name. A
    // move that fails sends the files already moved back, last moved first, so that none
    // keeps a name it was not meant to have; they then wait as an ordinary chain.
    void moveCircle(const std::vector<std::size_t>& circle) {
        const std::size_t first = circle.front();
        auto [error, temporary] = toTemporaryName(entries_[first].from);
        if (error != 0) {
            settle(first, {Status::Failed, error, {}});
            return;
        }
        // Each file's new name is the next one's old name, so the last one's is free now.
        std::size_t unmoved = circle.size();
        while (unmoved > 1 && (error = rename(entries_[circle[unmoved - 1]].from,
                                              entries_[circle[unmoved - 1]].to)) == 0) {
            --unmoved;
        }
        if (error == 0) error = rename(temporary, entries_[first].to);
        if (error == 0) {
            for (const std::size_t i : circle) settleDeparted(i, {Status::Done, 0, {}});
            return;
        }
        std::size_t back = unmoved;
        while (back < circle.size() &&
               rename(entries_[circle[back]].to, entries_[circle[back]].from) == 0) {
            ++back;
        }
        // A file that cannot go back has its new name all the same, and so do those after it.
        for (std::size_t k = back; k < circle.size(); ++k) {
            settleDeparted(circle[k], {Status::Done, 0, {}});
        }
        if (unmoved > 1) settle(circle[unmoved - 1], {Status::Failed, error, {}});
        putBack(first, temporary, unmoved > 1 ? 0 : error);
    }

    std::pair<int, FileName> toTemporaryName(const FileName& from) {
        for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
            FileName temporary = ".tobrelk-" + std::to_string(temporaryCount_++);
            // A name the batch still works with, even one of a missing file, is not free.
            if (bySource_.contains(temporary) || byTarget_.contains(temporary)) continue;
            const int error = rename(from, temporary);
            if (error != EEXIST) return {error, std::move(temporary)};
        }
        return {EEXIST, {}};
    }

    // Gives the file that stepped aside its old name back, after the failure `error` or,
    // with 0, to wait again. Should even that fail, the entry says which name the file kept.
    void putBack(std::size_t i, const FileName& temporary, int error) {
        if (const int backError = rename(temporary, entries_[i].from)) {
            settleDeparted(i, {Status::Failed, error != 0 ? error : backError, temporary});
        } else if (error != 0) {
            settle(i, {Status::Failed, error, {}});
        }
    }

    platform::FileSystem& fileSystem_;
    const std::vector<Rename>& entries_;
    BatchResult result_;
    std::set<std::size_t> pending_;
    std::set<std::size_t> ready_;
    // Pending moves by the name their file has now, in list order; by their new name.
    std::unordered_map<FileName, std::vector<std::size_t>> bySource_;
    std::unordered_map<FileName, std::size_t> byTarget_;
    int temporaryCount_ = 0;
};

}  // namespace

BatchResult renameBatch(platform::FileSystem& fileSystem, const std::vector<Rename>& entries,
                        const StepCallback& betweenSteps) {
    return BatchRun(fileSystem, entries).run(betweenSteps);
}

std::vector<platform::FileName> entriesNotReached(const std::vector<Rename>& entries,
                                                  const BatchResult& result) {
    std::vector<platform::FileName> names;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (result.outcomes[i].status == Status::NotAttempted) names.push_back(entries[i].from);
    }
    return names;
}

std::size_t entriesSettledInOrder(const BatchResult& result) {
    const auto notReached =
        std::find_if(result.outcomes.begin(), result.outcomes.end(),
                     [](const Outcome& outcome) { return outcome.status == Status::NotAttempted; });
    return static_cast<std::size_t>(notReached - result.outcomes.begin());
}

}  // namespace tobrelk::renaming
