#include "Run.h"

#include <algorithm>
#include <utility>

#include "Numbering.h"
#include "TextCheck.h"
#include "Undo.h"
#include "processing/DigitWidth.h"

namespace tobrelk::renaming {

PlannedRun planNumbering(std::string directory, const std::vector<platform::FileName>& entries,
                         std::int32_t start, const std::optional<StoppedNumbering>& stopped) {
    const int goOnWidth = stopped ? stopped->width : 0;
    PlannedRun run{
        .directory = std::move(directory),
        .kind = RunKind::Numbering,
        .renames = numericRenames(entries, start, goOnWidth),
        .startBefore = start,
        .width = std::max(processing::NbreChiffres(static_cast<std::int64_t>(entries.size())),
                          goOnWidth)};
    if (run.renames.size() < entries.size()) run.unnumbered = entries[run.renames.size()];
    return run;
}

std::optional<StoppedNumbering> stoppedNumbering(const PlannedRun& run, const BatchResult& result) {
    if (run.kind != RunKind::Numbering || entriesSettledInOrder(result) == run.renames.size()) {
        return std::nullopt;
    }
    return StoppedNumbering{run.width};
}

PlannedRun planTextRun(std::string directory, const std::vector<platform::FileName>& entries,
                       TextPlacement placement, std::string_view text, std::int32_t start) {
    checkNamingText(placement, text);
    return {.directory = std::move(directory),
            .kind = RunKind::Text,
            .renames = textRenames(entries, placement, text),
            .startBefore = start};
}

std::int32_t startNumberAfter(const PlannedRun& run, const BatchResult& result) {
    if (run.kind != RunKind::Numbering) return run.startBefore;
    // The renames stop before the number that would leave no next one, so this fits.
    return static_cast<std::int32_t>(run.startBefore +
                                     static_cast<std::int64_t>(entriesSettledInOrder(result)));
}

PerformedRun performedRun(const PlannedRun& run, const BatchResult& result,
                          const std::vector<std::uint64_t>& inodes,
                          platform::DirectoryIdentity identity, std::string journal) {
    BatchUndo undo = undoBatch(run.renames, result.performed);
    PerformedRun performed{.directory = run.directory,
                           .kind = run.kind,
                           .startBefore = run.startBefore,
                           .startAfter = startNumberAfter(run, result),
                           .undoRenames = std::move(undo.renames),
                           .identity = identity,
                           .journal = std::move(journal)};
    performed.undoInodes.reserve(undo.entries.size());
    for (const std::size_t entry : undo.entries) performed.undoInodes.push_back(inodes[entry]);
    return performed;
}

std::uint64_t undoInode(const PerformedRun& run, std::size_t i) {
    return i < run.undoInodes.size() ? run.undoInodes[i] : 0;
}

std::optional<std::string> numbersRunOutMessage(const PlannedRun& run, const BatchResult& result) {
    if (!run.unnumbered || entriesSettledInOrder(result) < run.renames.size()) return std::nullopt;
    return numberRangeExceeded(*run.unnumbered);
}

}  // namespace tobrelk::renaming
