#pragma once

#include <cstdint>
#include <vector>

#include "BatchEntries.h"
#include "NameTable.h"
#include "platform/SystemError.h"

namespace tobrelk::renaming {

// What became of one entry of a batch.
enum class Status : std::uint8_t {
    // The file has its new name (or had it already).
    Done,
    // The file system or the name check refused: `error` says why.
    Failed,
    // An earlier entry of the same batch takes the same new name.
    NameTakenInBatch,
    // The batch stopped before this entry.
    NotAttempted,
};

// The temporary name a file was left under, if any. Kept as its number: a batch of a million
// entries holds an outcome for each, and hardly any has one.
class LeftAs {
  public:
    LeftAs() = default;
    static LeftAs temporary(std::uint32_t number);

    bool empty() const { return numberAfter_ == 0; }
    // Empty for none.
    platform::FileName name() const;
    bool operator==(const LeftAs&) const = default;

  private:
    // The number plus one; 0 for none.
    std::uint32_t numberAfter_ = 0;
};

// Why an entry or a file of a run was left alone where no call failed: what the plan, an undo
// or a recovery found. A call that failed says why by its error alone.
enum class Reason : std::uint8_t {
    // None of these: the error says why, if anything.
    None,
    // The numbers ran out before the entry.
    OutOfNumbers,
    // Another file now holds the name the file of the run had.
    AnotherFile,
    // Found under another name than the run's: renamed since, by hand or by another program.
    RenamedSince,
    // The same, a later run of the history having renamed it.
    RenamedByLaterRun,
    // Known by name and size alone, it could be another file of the run of the same size.
    Indistinguishable,
};

struct Outcome {
    Outcome() = default;
    Outcome(Status status, platform::SystemError error = {}, LeftAs leftAs = {})
        : status(status), error(error), leftAs(leftAs) {}
    // A failure no call made.
    Outcome(Reason reason) : status(Status::Failed), reason(reason) {}

    Status status = Status::NotAttempted;
    Reason reason = Reason::None;
    platform::SystemError error{};
    // Set when the file could be neither given its new name nor put back under its old one:
    // the name it now has.
    LeftAs leftAs;
};
// A batch of a million files keeps an outcome per entry, and the preview and the report a copy.
static_assert(sizeof(Outcome) == 12);

// The entries settled before any file is touched, and those that move.
struct BatchPlan {
    // One per entry; NotAttempted for the entries that move.
    std::vector<Outcome> outcomes;
    // Indexes of the entries that move, in list order.
    std::vector<std::uint32_t> moves;
};

// Refuses the entries whose names are not bare names, settles those whose name does not
// change, and lets only the first of several entries take one new name.
BatchPlan planBatch(BatchEntries entries);
// The same, the new names of the moves met in `newNames`, a table of `entries` the caller
// goes on with rather than a second one.
BatchPlan planBatch(BatchEntries entries, NameTable& newNames);

}  // namespace tobrelk::renaming
