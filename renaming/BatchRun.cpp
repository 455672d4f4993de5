#include "BatchRun.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include <queue>

namespace tobrelk::renaming {
namespace {

using platform::FileName;

constexpr int kTemporaryNameAttempts = 100;
// Stands for "no move" and "no name" in the links below.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// A name the batch meets, old or new, by its id.
struct Name {
    // The first pending move whose file has this name now.
    std::size_t firstWaiting = kNone;
    // The pending move whose new name this is.
    std::size_t taker = kNone;

    bool inUse() const { return firstWaiting != kNone || taker != kNone; }
};

// An entry the plan moves: the ids of its names, and its neighbours among the moves waiting
// under the same old name, in list order.
struct Move {
    std::size_t source = kNone;
    std::size_t target = kNone;
    std::size_t next = kNone;
    std::size_t previous = kNone;
    bool pending = false;
};

// Names are numbered once, so that following a batch of 100 000 files costs array look-ups
// rather than a hash of a name at every step.
class BatchRun {
  public:
    BatchRun(const RenameNoReplace& renameNoReplace, const std::vector<Rename>& entries)
        : renameNoReplace_(renameNoReplace), entries_(entries), moves_(entries.size()) {
        BatchPlan plan = planBatch(entries);
        result_.outcomes = std::move(plan.outcomes);
        result_.performed.reserve(plan.moves.size());
        nameIds_.reserve(2 * plan.moves.size());
        for (const std::size_t i : plan.moves) {
            moves_[i].source = nameId(entries[i].from);
            moves_[i].target = nameId(entries[i].to);
        }
        std::vector<std::size_t> lastWaiting(names_.size(), kNone);
        for (const std::size_t i : plan.moves) {
            Move& move = moves_[i];
            std::size_t& last = lastWaiting[move.source];
            if (last == kNone) {
                names_[move.source].firstWaiting = i;
            } else {
                moves_[last].next = i;
                move.previous = last;
            }
            last = i;
            names_[move.target].taker = i;
            move.pending = true;
        }
        pendingCount_ = plan.moves.size();
        for (const std::size_t i : plan.moves) updateReadiness(i);
    }

    BatchResult run(const StepCallback& betweenSteps) {
        while (pendingCount_ > 0) {
            if (betweenSteps && !betweenSteps(entries_.size() - pendingCount_, entries_.size()))
                break;
            while (!ready_.empty() && !moves_[ready_.top()].pending) ready_.pop();
            if (!ready_.empty()) {
                moveOne(ready_.top());
            } else {
                moveCircle(findCircle());
            }
        }
        return std::move(result_);
    }

  private:
    std::size_t nameId(const FileName& name) {
        const auto [found, added] = nameIds_.try_emplace(name, names_.size());
        if (added) names_.emplace_back();
        return found->second;
    }

    // A move may go once its file is the first one waiting under its name and no pending
    // move still has to take a file away from its new name. Once true this stays true, since
    // moves only ever leave the queues; the queue of ready moves may thus hold settled ones.
    void updateReadiness(std::size_t i) {
        const Move& move = moves_[i];
        if (names_[move.source].firstWaiting == i && names_[move.target].firstWaiting == kNone) {
            ready_.push(i);
        }
    }

    // The errno of a failed rename, which the outcomes keep; 0 on success.
    int rename(const FileName& from, const FileName& to) {
        const platform::RenameResult renamed = renameNoReplace_(from, to);
        if (renamed) result_.performed.push_back({from, to});
        return renamed.errorNumber();
    }

    void moveOne(std::size_t i) {
        if (const int error = rename(entries_[i].from, entries_[i].to)) {
            settle(i, {Status::Failed, error, {}});
        } else {
            settleDeparted(i, {Status::Done, 0, {}});
        }
    }

    // Records an entry's outcome and lets go the moves that waited for it.
    void settle(std::size_t i, Outcome outcome) {
        result_.outcomes[i] = std::move(outcome);
        Move& move = moves_[i];
        move.pending = false;
        --pendingCount_;
        names_[move.target].taker = kNone;
        Name& source = names_[move.source];
        if (move.previous != kNone) {
            moves_[move.previous].next = move.next;
        } else {
            source.firstWaiting = move.next;
        }
        if (move.next != kNone) moves_[move.next].previous = move.previous;
        if (source.firstWaiting != kNone) {
            updateReadiness(source.firstWaiting);
        } else if (source.taker != kNone) {
            updateReadiness(source.taker);
        }
    }

    // As settle, for a file that has left its old name: the later entries that name it
    // find it gone, as they would one after the other.
    void settleDeparted(std::size_t i, Outcome outcome) {
        std::vector<std::size_t> sameFile;
        for (std::size_t k = names_[moves_[i].source].firstWaiting; k != kNone;
             k = moves_[k].next) {
            if (k != i) sameFile.push_back(k);
        }
        for (const std::size_t other : sameFile) settle(other, {Status::Failed, ENOENT, {}});
        settle(i, std::move(outcome));
    }

    // When no move can go, the first pending one waits, through others, on a circle of
    // moves that each wait for the next to free their new name.
    std::vector<std::size_t> findCircle() {
        while (!moves_[firstPending_].pending) ++firstPending_;
        std::vector<std::size_t> path;
        std::unordered_map<std::size_t, std::size_t> positionInPath;
        std::size_t i = firstPending_;
        while (!positionInPath.contains(i)) {
            positionInPath.emplace(i, path.size());
            path.push_back(i);
            i = names_[moves_[i].target].firstWaiting;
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
            FileName temporary = kTemporaryNamePrefix + std::to_string(temporaryCount_++);
            // A name the batch still works with, even one of a missing file, is not free.
            if (const auto id = nameIds_.find(temporary);
                id != nameIds_.end() && names_[id->second].inUse()) {
                continue;
            }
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

    const RenameNoReplace& renameNoReplace_;
    const std::vector<Rename>& entries_;
    BatchResult result_;
    std::unordered_map<std::string_view, std::size_t> nameIds_;
    std::vector<Name> names_;
    // By entry; only the entries the plan moves take part.
    std::vector<Move> moves_;
    std::size_t pendingCount_ = 0;
    std::size_t firstPending_ = 0;
    std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> ready_;
    int temporaryCount_ = 0;
};

}  // namespace

BatchResult renameBatch(platform::FileSystem& fileSystem, const std::vector<Rename>& entries,
                        const StepCallback& betweenSteps) {
    return renameBatch(
        [&fileSystem](const FileName& from, const FileName& to) {
            return fileSystem.renameNoReplace(from, to);
        },
        entries, betweenSteps);
}

BatchResult renameBatch(const RenameNoReplace& rename, const std::vector<Rename>& entries,
                        const StepCallback& betweenSteps) {
    return BatchRun(rename, entries).run(betweenSteps);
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
