/*
 * Plans runs, then turns a batch's result into what undoes it and into the start number that
 * follows. The result is read against the plan it came from: entriesSettledInOrder decides the
 * next number, whether a numbering can go on and whether the numbers ran out.
 */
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
    // 0 sets no minimum, so the width then follows from the number of entries alone.
    const int goOnWidth = stopped ? stopped->width : 0;
    PlannedRun run{
        .header = {.directory = std::move(directory),
                   .action = NumberingAction{},
                   .startBefore = start,
                   .startAfter = start},
        .renames = numericRenames(entries, start, goOnWidth),
        .width = std::max(processing::NbreChiffres(static_cast<std::int64_t>(entries.size())),
                          goOnWidth)};
    // With 3 renames for 5 entries, entries[3] is the first one left out.
    if (run.renames.size() < entries.size()) run.unnumbered = entries[run.renames.size()];
    return run;
}

std::optional<StoppedNumbering> stoppedNumbering(const PlannedRun& run, const BatchResult& result) {
    // A plan cut short by the end of the numbers counts as finished once all its renames are
    // settled.
    if (!numbers(run.header) || entriesSettledInOrder(result) == run.renames.size()) {
        return std::nullopt;
    }
    return StoppedNumbering{run.width};
}

PlannedRun planTextRun(std::string directory, const std::vector<platform::FileName>& entries,
                       TextPlacement placement, std::string_view text, std::int32_t start) {
    // Checked first, so that a refused text throws before any plan is built.
    checkNamingText(placement, text);
    return {.header = {.directory = std::move(directory),
                       .action = TextAction{placement, std::string(text)},
                       .startBefore = start,
                       .startAfter = start},
            .renames = textRenames(entries, placement, text)};
}

std::int32_t startNumberAfter(const PlannedRun& run, const BatchResult& result) {
    if (!numbers(run.header)) return run.header.startBefore;
    // The renames stop before the number that would leave no next one, so this fits.
    return static_cast<std::int32_t>(run.header.startBefore +
                                     static_cast<std::int64_t>(entriesSettledInOrder(result)));
}

namespace {

// Keeps of `values`, given per entry, those of `entries` in their order, within the same memory:
// a run of a million files holds no second table of them beside the first. Left empty when
// empty. Each value goes to the one place that takes it, so the places form chains, from one
// whose own value nobody takes, and circles.
template <typename Value>
void gatherInPlace(std::vector<Value>& values, const std::vector<std::uint32_t>& entries) {
    if (values.empty()) return;
    // The entries must be distinct indexes into values, so kept cannot exceed its size.
    const std::size_t kept = entries.size();
    std::vector<bool> taken(values.size());
    for (const std::uint32_t entry : entries) taken[entry] = true;
    std::vector<bool> filled(kept);
    // Goes from each place to the one its value comes from, so that a value is read before it is
    // overwritten. A circle ends at stop, whose old value comes in as last; a chain gets a stop
    // that no entry equals.
    const auto fillFrom = [&](std::size_t place, std::size_t stop, const Value& last) {
        while (true) {
            filled[place] = true;
            const std::size_t source = entries[place];
            if (source == stop) {
                values[place] = last;
                return;
            }
            values[place] = values[source];
            if (source >= kept || filled[source]) return;
            place = source;
        }
    };
    // Chains first, each from a place whose own value can be lost. With values a, b, c and entries
    // 2, 0, place 1 takes a, then place 0 takes c.
    for (std::size_t place = 0; place < kept; ++place) {
        if (!taken[place] && !filled[place]) fillFrom(place, values.size(), Value{});
    }
    // Only circles are left. The starting value is copied because the first step overwrites it:
    // entries 1, 0 turn a, b into b, a.
    for (std::size_t place = 0; place < kept; ++place) {
        if (!filled[place]) fillFrom(place, place, Value(values[place]));
    }
    values.resize(kept);
}

}  // namespace

PerformedRun performedRun(const PlannedRun& run, const BatchResult& result,
                          std::vector<std::uint64_t> inodes, platform::DirectoryIdentity identity,
                          std::string journal, std::vector<std::uint64_t> births,
                          std::vector<std::int64_t> sizes) {
    BatchUndo undo = undoBatch(run.renames, result.performed);
    // undo.entries follows the order of undo.renames, so that value i describes undo rename i.
    gatherInPlace(inodes, undo.entries);
    gatherInPlace(births, undo.entries);
    gatherInPlace(sizes, undo.entries);
    RunHeader header = run.header;
    header.identity = identity;
    header.startAfter = startNumberAfter(run, result);
    return {.header = std::move(header),
            .undoRenames = std::move(undo.renames),
            .undoInodes = std::move(inodes),
            .journal = std::move(journal),
            .undoBirths = std::move(births),
            .undoSizes = std::move(sizes)};
}

std::uint64_t undoInode(const PerformedRun& run, std::size_t i) {
    return i < run.undoInodes.size() ? run.undoInodes[i] : 0;
}

std::uint64_t undoBirth(const PerformedRun& run, std::size_t i) {
    return i < run.undoBirths.size() ? run.undoBirths[i] : 0;
}

// -1 rather than 0, since an empty file has size 0.
std::int64_t undoSize(const PerformedRun& run, std::size_t i) {
    return i < run.undoSizes.size() ? run.undoSizes[i] : -1;
}

std::optional<std::string> numbersRunOutMessage(const PlannedRun& run, const BatchResult& result) {
    // The plan already sets unnumbered, so a run stopped before its last rename has to be told
    // apart here.
    if (!run.unnumbered || entriesSettledInOrder(result) < run.renames.size()) return std::nullopt;
    return numberRangeExceeded(*run.unnumbered);
}

}  // namespace tobrelk::renaming
