#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "RunHistory.h"
#include "StepList.h"
#include "platform/FileName.h"
#include "platform/FileSystem.h"
#include "platform/JournalFiles.h"
#include "platform/SystemError.h"
#include "renaming/RunHeader.h"
#include "renaming/TextNaming.h"

namespace tobrelk::history {

using platform::DirectoryIdentity;

// An entry a finished run could not rename, and why.
struct JournalFailure {
    platform::FileName from;
    platform::FileName to;
    platform::SystemError error{};
    bool operator==(const JournalFailure&) const = default;
};

// What the journal of a run holds on disk. Written before the first rename with every step the
// run will make, in order, temporary names included; rewritten once the run ends, with the
// renames that take it back, and again by each undo or redo of the run.
struct RunJournal {
    // Unfinished: `steps` is the plan, and `failures` the entries it refused, which no step
    // moves. Finished: `steps` gives every file the run moved and that is not taken back yet its
    // old name back (from the name it has now to the one it had), `undone` the same for the
    // files taken back, and `failures` lists what the run could not rename.
    bool finished = false;
    RunState state = RunState::Done;
    // Whether the last undo was stopped before it reached every file: Ctrl+Z then goes on with
    // this run rather than the one before.
    bool undoStopped = false;
    // Whether the last undo took back no file, each failing: the run stays done, and Ctrl+Z
    // goes on with the run before.
    bool undoFailed = false;
    // The run's place in the store's sequence (JournalFiles::nextSequence), drawn when its
    // journal was first written, which orders the runs whatever the clock said; 0 for a journal
    // of a version before, which its name orders among those.
    std::uint64_t sequence = 0;
    // When the run ended, and when it was last taken back (wholly or in part), in nanoseconds
    // since the epoch; 0 when unknown or never. For showing only.
    std::int64_t ended = 0;
    std::int64_t takenBack = 0;
    // The number of the sequence drawn when the run was last taken back, which tells whether a
    // run came after that undo; 0 when never, or by a version that kept only the time.
    std::uint64_t takenBackSequence = 0;
    renaming::RunHeader run{};
    // How many files the run renamed, whatever became of them since.
    std::uint64_t renamed = 0;
    std::vector<JournalStep> steps{};
    std::vector<JournalStep> undone{};
    std::vector<JournalFailure> failures{};
    // Unfinished, once a recovery that knew the files by name and size alone began: how many of
    // the plan's steps had been made then, and the recovery's own steps after them, in order.
    // Replayed, they say which file each name holds, which sizes alone cannot.
    std::uint64_t recoveredAfter = 0;
    std::vector<JournalStep> recovery{};
    bool operator==(const RunJournal&) const = default;
};

// The journal as bytes: a line-based text whose names keep their exact bytes.
std::string formatJournal(const RunJournal& journal);

// Makes step `i` of a journal whose steps are not held as such.
using JournalStepAt = std::function<JournalStep(std::size_t i)>;

// The same bytes, handed to `sink` in parts, with the `count` steps `stepAt` makes in place of
// the journal's own: a run of a million files is written without a copy of its steps or its
// whole text.
void writeJournal(const RunJournal& journal, std::size_t count, const JournalStepAt& stepAt,
                  const platform::BytesSink& sink);

// A journal's steps and undone steps packed, as an undo holds them.
struct PackedSteps {
    StepList steps;
    StepList undone;
};

// The same bytes, with `packed`'s steps and undone steps in place of the journal's own.
void writeJournal(const RunJournal& journal, const PackedSteps& packed,
                  const platform::BytesSink& sink);

// How many bytes from its start hold a journal's header: what comes before its steps.
std::size_t journalHeaderSize();

// Whether a journal's header holds `run` whole: a run whose header would not fit, by a chain of
// hundreds of rules, is refused before it starts, since its journal could not be read back.
bool journalHolds(const renaming::RunHeader& run);

// A journal read back, or why it was refused.
struct JournalReading {
    std::optional<RunJournal> journal;
    // Translated; empty when the journal was read.
    std::string problem;
};

// Reads a journal strictly: anything malformed, truncated or hostile (a name that is not a
// bare name, a relative directory, a count beyond reason, a byte out of place) is refused
// whole, so that nothing ever acts on part of a bad journal.
JournalReading parseJournal(std::string_view text);
// The same, reading the bytes as `next` hands them (`size` in all) and no further than the
// first thing refused.
JournalReading parseJournal(const platform::BytesPull& next, std::size_t size);
// The same, the steps and undone steps going to `packed` rather than to the journal read.
JournalReading parseJournal(const platform::BytesPull& next, std::size_t size, PackedSteps& packed);

// The header of a journal from the first `journalHeaderSize()` bytes of its text (or all of
// them, for a shorter one), read as strictly: the journal without its steps, undone steps and
// failures, `renamed` counting its steps for a version that does not say it.
JournalReading parseJournalHeader(std::string_view start);

// The journal `name` of `files`, read as `parseJournal` reads; none when there is no such
// journal. Throws FileSystemError where `files` refuses it.
std::optional<JournalReading> readJournal(const platform::JournalFiles& files,
                                          const std::string& name);
// The same, its steps and undone steps packed in `packed`.
std::optional<JournalReading> readJournal(const platform::JournalFiles& files,
                                          const std::string& name, PackedSteps& packed);

}  // namespace tobrelk::history
