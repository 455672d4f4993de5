#include "BatchRun.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>

#include <queue>

#include "NameTable.h"

namespace tobrelk::renaming {
namespace {

using platform::FileName;
using platform::SystemError;

constexpr int kTemporaryNameAttempts = 100;
// Moves and names by number. 32 bits, as the name table numbers names, so that a batch of a
// million files keeps its links in half the memory.
using Index = std::uint32_t;
// Stands for "no move" and "no name" in the links below.
constexpr Index kNone = std::numeric_limits<Index>::max();

Index indexOf(std::size_t i) {
    return static_cast<Index>(i);
}

// A name the batch meets, old or new, by its key.
struct Name {
    // The first pending move whose file has this name now.
    Index firstWaiting = kNone;
    // The pending move whose new name this is.
    Index taker = kNone;

    bool inUse() const { return firstWaiting != kNone || taker != kNone; }
};

// An entry the plan moves: the keys of its names, and its neighbours among the moves waiting
// under the same old name, in list order. It is pending while it takes its new name.
struct Move {
    Index source = kNone;
    Index target = kNone;
    Index next = kNone;
    Index previous = kNone;
};

// Names are known by key once, so that following a batch of 100 000 files costs array look-ups
// rather than a hash of a name at every step.
class BatchRun {
  public:
    BatchRun(const RenameNoReplace& renameNoReplace, BatchEntries entries)
        : renameNoReplace_(renameNoReplace),
          entries_(entries),
          nameKeys_(entries, NameTable::keysOf(entries.size())),
          names_(NameTable::keysOf(entries.size())),
          moves_(entries.size()) {
        // The plan meets the moves' new names in the batch's own table.
        BatchPlan plan = planBatch(entries, nameKeys_);
        result_.outcomes = std::move(plan.outcomes);
        result_.performed.reserve(plan.moves.size());
        for (const Index i : plan.moves) {
            Move& move = moves_[i];
            move.source = nameKeys_.insert(NameTable::oldName(i)).first;
            // No earlier entry takes a move's new name, so the plan met it first there.
            move.target = NameTable::newName(i);
            names_[move.target].taker = i;
        }
        // From the last move back, so that the moves waiting under each name queue in list order.
        for (auto i = plan.moves.rbegin(); i != plan.moves.rend(); ++i) {
            Move& move = moves_[*i];
            Name& source = names_[move.source];
            move.next = source.firstWaiting;
            if (move.next != kNone) moves_[move.next].previous = *i;
            source.firstWaiting = *i;
        }
        pendingCount_ = plan.moves.size();
        // In list order, which a heap of the least first may keep as it is; made at its size,
        // so that a million moves do not leave the smaller arrays it grew through behind.
        std::vector<Index> ready;
        ready.reserve(plan.moves.size());
        for (const Index i : plan.moves) {
            if (isReady(i)) ready.push_back(i);
        }
        ready_ = ReadyMoves(std::greater<>(), std::move(ready));
    }

    BatchResult run(const StepCallback& betweenSteps) {
        while (pendingCount_ > 0) {
            if (betweenSteps && !betweenSteps(entries_.size() - pendingCount_, entries_.size()))
                break;
            while (!ready_.empty() && !pending(ready_.top())) ready_.pop();
            if (!ready_.empty()) {
                moveOne(ready_.top());
            } else {
                moveCircle(findCircle());
            }
        }
        return std::move(result_);
    }

  private:
    bool pending(std::size_t i) const {
        const Move& move = moves_[i];
        return move.target != kNone && names_[move.target].taker == i;
    }

    // A move may go once its file is the first one waiting under its name and no pending
    // move still has to take a file away from its new name. Once true this stays true, since
    // moves only ever leave the queues; the queue of ready moves may thus hold settled ones.
    bool isReady(std::size_t i) const {
        const Move& move = moves_[i];
        return names_[move.source].firstWaiting == i && names_[move.target].firstWaiting == kNone;
    }

    void updateReadiness(std::size_t i) {
        if (isReady(i)) ready_.push(indexOf(i));
    }

    // Renames the file of `step`'s entry from `from` to `to`, its names for that step. The
    // error of a failed rename, which the outcomes keep; none on success.
    SystemError rename(std::string_view from, std::string_view to, BatchStep step) {
        const platform::RenameResult renamed = renameNoReplace_(FileName(from), FileName(to));
        if (renamed) result_.performed.push_back(step);
        return renamed.error();
    }

    SystemError rename(std::size_t i, StepKind kind) {
        const RenameList::View entry = entries_[i];
        return kind == StepKind::Forward ? rename(entry.from, entry.to, {indexOf(i), kind, 0})
                                         : rename(entry.to, entry.from, {indexOf(i), kind, 0});
    }

    void moveOne(std::size_t i) {
        if (const SystemError error = rename(i, StepKind::Forward)) {
            settle(i, {Status::Failed, error, {}});
        } else {
            settleDeparted(i, {Status::Done, {}, {}});
        }
    }

    // Records an entry's outcome and lets go the moves that waited for it.
    void settle(std::size_t i, Outcome outcome) {
        result_.outcomes[i] = std::move(outcome);
        Move& move = moves_[i];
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
        for (Index k = names_[moves_[i].source].firstWaiting; k != kNone; k = moves_[k].next) {
            if (k != i) sameFile.push_back(k);
        }
        for (const std::size_t other : sameFile) {
            settle(other, {Status::Failed, SystemError(ENOENT), {}});
        }
        settle(i, std::move(outcome));
    }

    // When no move can go, the first pending one waits, through others, on a circle of
    // moves that each wait for the next to free their new name.
    std::vector<std::size_t> findCircle() {
        while (!pending(firstPending_)) ++firstPending_;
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
        auto [error, aside] = stepAside(first);
        if (error) {
            settle(first, {Status::Failed, error, {}});
            return;
        }
        // Each file's new name is the next one's old name, so the last one's is free now.
        std::size_t unmoved = circle.size();
        while (unmoved > 1 && !(error = rename(circle[unmoved - 1], StepKind::Forward))) {
            --unmoved;
        }
        const FileName temporary = temporaryName(aside);
        if (!error) {
            error = rename(temporary, entries_[first].to,
                           {indexOf(first), StepKind::OnFromAside, aside});
        }
        if (!error) {
            for (const std::size_t i : circle) settleDeparted(i, {Status::Done, {}, {}});
            return;
        }
        std::size_t back = unmoved;
        while (back < circle.size() && !rename(circle[back], StepKind::Back)) ++back;
        // A file that cannot go back has its new name all the same, and so do those after it.
        for (std::size_t k = back; k < circle.size(); ++k) {
            settleDeparted(circle[k], {Status::Done, {}, {}});
        }
        if (unmoved > 1) settle(circle[unmoved - 1], {Status::Failed, error, {}});
        putBack(first, aside, unmoved > 1 ? SystemError() : error);
    }

    // Moves the file of entry `i` to a temporary name: the error of the failure, or none and
    // the name's number.
    std::pair<SystemError, std::uint32_t> stepAside(std::size_t i) {
        for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
            const std::uint32_t number = temporaryCount_++;
            const FileName temporary = temporaryName(number);
            // A name the batch still works with, even one of a missing file, is not free.
            if (const NameTable::Key key = nameKeys_.find(temporary);
                key != NameTable::kNotFound && names_[key].inUse()) {
                continue;
            }
            const SystemError error =
                rename(entries_[i].from, temporary, {indexOf(i), StepKind::Aside, number});
            if (error.number() != EEXIST) return {error, number};
        }
        return {SystemError(EEXIST), 0};
    }

    // Gives the file that stepped aside under temporary name `aside` its old name back, after
    // the failure `error` or, with none, to wait again. Should even that fail, the entry says
    // which name the file kept.
    void putBack(std::size_t i, std::uint32_t aside, SystemError error) {
        const FileName temporary = temporaryName(aside);
        if (const SystemError backError =
                rename(temporary, entries_[i].from, {indexOf(i), StepKind::BackFromAside, aside})) {
            settleDeparted(i,
                           {Status::Failed, error ? error : backError, LeftAs::temporary(aside)});
        } else if (error) {
            settle(i, {Status::Failed, error, {}});
        }
    }

    const RenameNoReplace& renameNoReplace_;
    BatchEntries entries_;
    BatchResult result_;
    NameTable nameKeys_;
    std::vector<Name> names_;
    // By entry; only the entries the plan moves take part.
    std::vector<Move> moves_;
    std::size_t pendingCount_ = 0;
    std::size_t firstPending_ = 0;
    using ReadyMoves = std::priority_queue<Index, std::vector<Index>, std::greater<>>;
    ReadyMoves ready_;
    std::uint32_t temporaryCount_ = 0;
};

}  // namespace

Rename stepRename(BatchEntries entries, const BatchStep& step) {
    const RenameList::View entry = entries[step.entry];
    switch (step.kind) {
        case StepKind::Forward:
            break;
        case StepKind::Back:
            return {FileName(entry.to), FileName(entry.from)};
        case StepKind::Aside:
            return {FileName(entry.from), temporaryName(step.temporary)};
        case StepKind::OnFromAside:
            return {temporaryName(step.temporary), FileName(entry.to)};
        case StepKind::BackFromAside:
            return {temporaryName(step.temporary), FileName(entry.from)};
    }
    return {FileName(entry.from), FileName(entry.to)};
}

BatchResult renameBatch(platform::FileSystem& fileSystem, BatchEntries entries,
                        const StepCallback& betweenSteps) {
    return renameBatch(
        [&fileSystem](const FileName& from, const FileName& to) {
            return fileSystem.renameNoReplace(from, to);
        },
        entries, betweenSteps);
}

BatchResult renameBatch(const RenameNoReplace& rename, BatchEntries entries,
                        const StepCallback& betweenSteps) {
    return BatchRun(rename, entries).run(betweenSteps);
}

std::vector<platform::FileName> entriesNotReached(BatchEntries entries, const BatchResult& result) {
    std::vector<platform::FileName> names;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (result.outcomes[i].status == Status::NotAttempted) names.emplace_back(entries[i].from);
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
