#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BatchRun.h"
#include "Rename.h"
#include "RenameList.h"
#include "RunHeader.h"
#include "TextNaming.h"
#include "platform/FileSystem.h"

namespace tobrelk::renaming {

// A run as asked for, before any file is touched.
struct PlannedRun {
    RunHeader header{};
    // Packed: a million of them take some 30 MB rather than 64.
    RenameList renames{};
    // The first entry left without a number because the numbers ran out.
    std::optional<platform::FileName> unnumbered{};
    // A numbering run's digit width.
    int width = 0;
};

// A numbering run the user stopped, so that numbering the entries it left, edited or not, goes
// on with its digit width rather than a narrower one.
struct StoppedNumbering {
    int width = 0;
};

// A run that has been carried out, as far as it takes to put it back. Every member has its
// default, so that each place that makes one names only what it sets.
struct PerformedRun {
    RunHeader header{};
    // What gives the run's files their old names again; empty when it renamed nothing.
    RenameList undoRenames{};
    // Per undo rename, the inode number of the file it moves back; 0 when unknown.
    std::vector<std::uint64_t> undoInodes{};
    // The name of the run's journal, which holds the same.
    std::string journal{};
    // Per undo rename, the birth time of the file it moves back (0 when unknown), which tells
    // it from a newcomer that got its inode number; empty when none is known.
    std::vector<std::uint64_t> undoBirths{};
    // Per undo rename, the size of the file, recorded only where the file system gave no
    // usable inode numbers; empty otherwise.
    std::vector<std::int64_t> undoSizes{};
};

// Numbers the entries from `start` on, as far as the numbers go, with at least the digit width
// of `stopped`, which the caller keeps until the list is filled anew.
PlannedRun planNumbering(std::string directory, const std::vector<platform::FileName>& entries,
                         std::int32_t start, const std::optional<StoppedNumbering>& stopped = {});

// What a numbering run stopped before its end leaves to go on with; none for any other run.
std::optional<StoppedNumbering> stoppedNumbering(const PlannedRun& run, const BatchResult& result);

// Throws ControlCharacterInText for a text no new name may hold.
PlannedRun planTextRun(std::string directory, const std::vector<platform::FileName>& entries,
                       TextPlacement placement, std::string_view text, std::int32_t start);

// The start number after the run. A numbering run uses up one number per entry it settled in
// order, renamed or not, so a stopped one leaves it at the first entry it did not reach.
std::int32_t startNumberAfter(const PlannedRun& run, const BatchResult& result);

// What takes `run` back after its batch returned `result`. Per entry, `inodes` gives the inode
// number of the file it names (0 where unknown), `births` its birth time and `sizes` its size,
// the last two when not empty; their memory becomes the run's. The run started in the directory
// `identity` names and keeps its journal under the name `journal`.
PerformedRun performedRun(const PlannedRun& run, const BatchResult& result,
                          std::vector<std::uint64_t> inodes, platform::DirectoryIdentity identity,
                          std::string journal, std::vector<std::uint64_t> births = {},
                          std::vector<std::int64_t> sizes = {});

// The inode number of the file undo rename `i` of `run` moves back; 0 when unknown.
std::uint64_t undoInode(const PerformedRun& run, std::size_t i);
// Its birth time; 0 when unknown.
std::uint64_t undoBirth(const PerformedRun& run, std::size_t i);
// Its size; -1 when not recorded.
std::int64_t undoSize(const PerformedRun& run, std::size_t i);

// The message for a numbering run that reached the end of the numbers without being stopped;
// none otherwise.
std::optional<std::string> numbersRunOutMessage(const PlannedRun& run, const BatchResult& result);

}  // namespace tobrelk::renaming
