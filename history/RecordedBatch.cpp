#include "RecordedBatch.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "renaming/BareName.h"

namespace tobrelk::history {
namespace {

using platform::SystemError;

constexpr std::uint32_t kNoStep = std::numeric_limits<std::uint32_t>::max();

// Whether a recorded outcome without steps is a move that was to fail, rather than an entry
// settled before any file is touched (a refused name, an unchanged name, a name taken twice).
bool failedMove(renaming::RenameList::View entry, const renaming::Outcome& outcome) {
    return outcome.status == renaming::Status::Failed && entry.from != entry.to &&
           renaming::bareNameError(entry.from) == 0 && renaming::bareNameError(entry.to) == 0;
}

bool fromTemporary(renaming::StepKind kind) {
    return kind == renaming::StepKind::OnFromAside || kind == renaming::StepKind::BackFromAside;
}

}  // namespace

renaming::BatchResult carryOutBatch(platform::FileSystem& fileSystem,
                                    renaming::BatchEntries entries, renaming::BatchResult recorded,
                                    const renaming::StepCallback& betweenSteps) {
    const std::vector<renaming::BatchStep> steps = std::move(recorded.performed);
    const std::size_t atOnce = fileSystem.renamesAtOnce(platform::kCurrentDirectory);
    renaming::BatchResult result{
        std::move(recorded.outcomes), {}, std::vector<std::uint64_t>(entries.size())};
    result.performed.reserve(steps.size());
    // Per entry, its last step: an entry is settled once that step is behind.
    std::vector<std::uint32_t> lastStep(entries.size(), kNoStep);
    for (std::size_t s = 0; s < steps.size(); ++s) {
        lastStep[steps[s].entry] = static_cast<std::uint32_t>(s);
    }
    // A move that was to fail has no step, but takes its turn in list order all the same, as
    // it would have were it tried: the stop may come before it.
    const auto failsWithoutStep = [&](std::size_t i) {
        return lastStep[i] == kNoStep && failedMove(entries[i], result.outcomes[i]);
    };
    std::size_t settled = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        settled += lastStep[i] == kNoStep && !failsWithoutStep(i) ? 1 : 0;
    }
    // The first entry whose turn has not come.
    std::size_t turn = 0;
    const auto takeTurnsBefore = [&](std::size_t end) {
        for (; turn < end; ++turn) {
            if (!failsWithoutStep(turn)) continue;
            if (betweenSteps && !betweenSteps(settled, entries.size())) return false;
            ++settled;
        }
        return true;
    };
    std::vector<bool> failed(entries.size());
    // Files under a temporary name now: the batch stops only where there is none.
    std::size_t aside = 0;
    // The circle under way: the step of the file that stepped aside, and the entries whose
    // files have taken their new names since, in order.
    std::size_t circleStart = 0;
    std::vector<std::uint32_t> circleMoved;
    const auto record = [&](const renaming::BatchStep& step,
                            const platform::RenameResult& renamed) {
        if (!renamed) return renamed.error();
        result.performed.push_back(step);
        result.births[step.entry] = renamed.value().birth;
        return SystemError();
    };
    const auto carryOut = [&](const renaming::BatchStep& step) {
        const renaming::Rename names = renaming::stepRename(entries, step);
        return record(step, fileSystem.renameNoReplace(names.from, names.to));
    };
    // The end of the steps from `start` on that may go to the file system together: forward
    // steps, each the last of its entry, whose files no step failed, without a name in common,
    // and without a move that fails without a step taking its turn between them.
    std::unordered_set<std::string_view> namesTogether;
    const auto togetherUntil = [&](std::size_t start) {
        namesTogether.clear();
        std::size_t nextTurn = turn;
        std::size_t end = start;
        for (; end < steps.size() && end - start < atOnce; ++end) {
            const renaming::BatchStep& step = steps[end];
            if (step.kind != renaming::StepKind::Forward || lastStep[step.entry] != end ||
                failed[step.entry]) {
                break;
            }
            bool waiting = false;
            for (std::size_t t = nextTurn; t < step.entry && !waiting; ++t) {
                waiting = failsWithoutStep(t);
            }
            const renaming::RenameList::View names = entries[step.entry];
            if (waiting || !namesTogether.insert(names.from).second ||
                !namesTogether.insert(names.to).second) {
                break;
            }
            nextTurn = std::max<std::size_t>(nextTurn, step.entry + 1);
        }
        return end;
    };
    std::vector<platform::NameMove> moves;
    std::vector<platform::RenameResult> renamed;
    const auto carryOutTogether = [&](std::size_t start, std::size_t end) {
        moves.clear();
        for (std::size_t s = start; s < end; ++s) {
            const renaming::RenameList::View names = entries[steps[s].entry];
            moves.push_back({names.from.data(), names.to.data()});
        }
        renamed.assign(end - start, {});
        fileSystem.renameEachNoReplace(platform::kCurrentDirectory, moves, renamed);
        for (std::size_t s = start; s < end; ++s) {
            const renaming::BatchStep& step = steps[s];
            turn = std::max<std::size_t>(turn, step.entry + 1);
            ++settled;
            if (const SystemError error = record(step, renamed[s - start])) {
                failed[step.entry] = true;
                result.outcomes[step.entry] = {renaming::Status::Failed, error, {}};
            }
        }
    };
    // A step of a circle failed: the files it moved go back, last moved first, so that none
    // keeps a temporary name or a name it was not meant to have; a file that cannot go back
    // keeps its new name, and so do those moved before it. The circle's other steps are left.
    const auto undoCircle = [&](std::size_t failedStep, SystemError error) {
        std::size_t back = circleMoved.size();
        while (back > 0 && !carryOut({circleMoved[back - 1], renaming::StepKind::Back, 0})) {
            result.outcomes[circleMoved[back - 1]] = {renaming::Status::Failed, error, {}};
            --back;
        }
        const renaming::BatchStep& first = steps[circleStart];
        const SystemError backError =
            back > 0 ? SystemError(EEXIST)
                     : carryOut({first.entry, renaming::StepKind::BackFromAside, first.temporary});
        result.outcomes[first.entry] = {
            renaming::Status::Failed, error,
            backError ? renaming::LeftAs::temporary(first.temporary) : renaming::LeftAs()};
        failed[first.entry] = true;
        for (std::size_t later = failedStep + 1; later <= lastStep[first.entry]; ++later) {
            const std::uint32_t entry = steps[later].entry;
            if (failed[entry]) continue;
            failed[entry] = true;
            result.outcomes[entry] = {renaming::Status::Failed, error, {}};
        }
        aside = 0;
    };
    std::size_t s = 0;
    for (; s < steps.size(); ++s) {
        const renaming::BatchStep& step = steps[s];
        if (aside == 0) {
            if (!takeTurnsBefore(step.entry)) break;
            if (betweenSteps && !betweenSteps(settled, entries.size())) break;
            turn = std::max<std::size_t>(turn, step.entry + 1);
            if (const std::size_t end = togetherUntil(s); end > s + 1) {
                carryOutTogether(s, end);
                s = end - 1;
                continue;
            }
        }
        if (lastStep[step.entry] == s) ++settled;
        // After a failed step the file is not where the entry's later steps expect it.
        if (failed[step.entry]) continue;
        const SystemError error = carryOut(step);
        if (!error) {
            if (step.kind == renaming::StepKind::Aside) {
                ++aside;
                circleStart = s;
                circleMoved.clear();
            } else if (step.kind == renaming::StepKind::Forward && aside > 0) {
                circleMoved.push_back(step.entry);
            } else if (fromTemporary(step.kind)) {
                --aside;
            }
            continue;
        }
        failed[step.entry] = true;
        result.outcomes[step.entry] = {renaming::Status::Failed, error, {}};
        if (aside > 0) undoCircle(s, error);
    }
    if (s == steps.size() && takeTurnsBefore(entries.size())) return result;
    // Stopped: what the steps left behind was not reached, nor were the failures still to come.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const bool stepsLeft = lastStep[i] != kNoStep && lastStep[i] >= s && !failed[i];
        const bool failureLeft = i >= turn && failsWithoutStep(i);
        if (stepsLeft || failureLeft) result.outcomes[i] = {};
    }
    return result;
}

}  // namespace tobrelk::history
