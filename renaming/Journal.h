#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Run.h"
#include "platform/FileName.h"
#include "platform/FileSystem.h"
#include "platform/JournalFiles.h"
#include "platform/SystemError.h"

namespace tobrelk::renaming {

using platform::DirectoryIdentity;

// One rename of a journal, with what tells the file it moves from another that took its name.
struct JournalStep {
    platform::FileName from;
    platform::FileName to;
    // 0 where the file system gives no usable number.
    std::uint64_t inode = 0;
    // Nanoseconds since the epoch; 0 where unknown, as before the file was first renamed.
    std::uint64_t birth = 0;
    // Recorded only where the file system gives no usable inode numbers; -1 otherwise.
    std::int64_t size = -1;
    bool operator==(const JournalStep&) const = default;
};

// An entry a finished run could not rename, and why.
struct JournalFailure {
    platform::FileName from;
    platform::FileName to;
    platform::SystemError error{};
    bool operator==(const JournalFailure&) const = default;
};

// What the journal of a run holds on disk. Written before the first rename with every step the
// run will make, in order, temporary names included; rewritten once the run ends, with the
// renames that take it back.
struct RunJournal {
    // Unfinished: `steps` is the plan. Finished: `steps` gives every file the run moved its old
    // name back (from the name it has now to the one it had), and `failures` lists what the run
    // could not rename.
    bool finished = false;
    // Absolute.
    std::string directory;
    DirectoryIdentity identity;
    RunKind kind = RunKind::Text;
    std::int32_t startBefore = 0;
    std::int32_t startAfter = 0;
    std::vector<JournalStep> steps{};
    std::vector<JournalFailure> failures{};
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

// How many bytes from its start tell a finished journal, of this version or those before,
// from an unfinished one. A journal file is only ever replaced whole, so its start tells which
// it is without reading a million lines.
std::size_t finishedJournalStartSize();
bool isFinishedJournalStart(std::string_view start);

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

// The journal `name` of `files`, read as `parseJournal` reads; none when there is no such
// journal. Throws FileSystemError where `files` refuses it.
std::optional<JournalReading> readJournal(const platform::JournalFiles& files,
                                          const std::string& name);

}  // namespace tobrelk::renaming
