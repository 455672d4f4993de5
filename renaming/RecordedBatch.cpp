#include "RecordedBatch.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "BareName.h"

namespace tobrelk::renaming {
namespace {

constexpr std::uint32_t kNoStep = std::numeric_limits<std::uint32_t>::max();

// Whether a recorded outcome without steps is a move that was to fail, rather than an entry
// settled before any file is touched (a refused name, an unchanged name, a name taken twice).
bool failedMove(const Rename& entry, const Outcome& outcome) {
    return outcome.status == Status::Failed && entry.from != entry.to &&
           bareNameError(entry.from) == 0 && bareNameError(entry.to) == 0;
}

bool fromTemporary(StepKind kind) {
    return kind == StepKind::OnFromAside || kind == StepKind::BackFromAside;
}

}  // namespace

BatchResult carryOutBatch(const RenameNoReplace& rename, const std::vector<Rename>& entries,
                          BatchResult recorded, const StepCallback& betweenSteps) {
    const std::vector<BatchStep> steps = std::move(recorded.performed);
    BatchResult result{std::move(recorded.outcomes), {}};
    result.performed.reserve(steps.size());
    // Per entry, its last step: an entry is settled once that step is behind.
    std::vector<std::uint32_t> lastStep(entries.size(), kNoStep);
    for (std::size_t s = 0; s < steps.size(); ++s) {
        lastStep[steps[s].entry] = static_cast<std::uint32_t>(s);
    }
    std::size_t settled = 0;
    for (const std::uint32_t last : lastStep) settled += last == kNoStep ? 1 : 0;
    std::vector<bool> failed(entries.size());
    // Files under a temporary name now: the batch stops only where there is none.
    std::size_t aside = 0;
    std::size_t s = 0;
    for (; s < steps.size(); ++s) {
        if (aside == 0 && betweenSteps && !betweenSteps(settled, entries.size())) break;
        const BatchStep& step = steps[s];
        if (lastStep[step.entry] == s) ++settled;
        // After a failed step the file is not where the entry's later steps expect it.
        if (failed[step.entry]) continue;
        const Rename names = stepRename(entries, step);
        const platform::RenameResult renamed = rename(names.from, names.to);
        if (fromTemporary(step.kind)) --aside;
        if (renamed) {
            result.performed.push_back(step);
            if (step.kind == StepKind::Aside) ++aside;
            continue;
        }
        failed[step.entry] = true;
        result.outcomes[step.entry] = {
            Status::Failed, renamed.errorNumber(),
            fromTemporary(step.kind) ? LeftAs::temporary(step.temporary) : LeftAs()};
    }
    if (s == steps.size()) return result;
    // Stopped: what the steps left behind was not reached, nor were the failures still to come.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const bool stepsLeft = lastStep[i] != kNoStep && lastStep[i] >= s && !failed[i];
        const bool failureLeft = lastStep[i] == kNoStep && (s == 0 || i > steps[s - 1].entry) &&
                                 failedMove(entries[i], result.outcomes[i]);
        if (stepsLeft || failureLeft) result.outcomes[i] = {};
    }
    return result;
}

}  // namespace tobrelk::renaming
