#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "Journal.h"
#include "Replay.h"
#include "platform/FileSystem.h"
#include "renaming/BatchPlan.h"
#include "renaming/BatchRun.h"
#include "renaming/Rename.h"
#include "renaming/RenameList.h"

namespace tobrelk::history {

// The files a journal moves, each as the step that gives it back the name it had before the
// run: from the name the run gives it to that name, with what tells it from another file. A
// finished journal's steps are its files as they are.
using FilesOfRun = StepList;

// The files of an unfinished journal, from its plan; of a finished one, from what takes it back.
FilesOfRun filesOfJournal(const RunJournal& journal);

enum class Direction {
    // Every file to the name the run gives it.
    Forward,
    // Every file to the name it had before the run.
    Back,
};

// How to bring the files of a run to one end, from wherever the directory now holds them.
struct ReturnPlan {
    // Per file: Done when already there; Failed when left alone, with Reason::RenamedSince
    // when found under another name, Reason::Indistinguishable when files of its size cannot
    // be told apart, Reason::AnotherFile when another file has its name, else ENOENT when
    // nothing holds it; NotAttempted for those to move.
    std::vector<renaming::Outcome> outcomes;
    // The batch to run, and the file each of its moves is, in the order of the files. Packed: a
    // million moves as two strings each took 64 MB.
    renaming::RenameList moves;
    // 32 bits, as a batch numbers its entries.
    std::vector<std::uint32_t> fileOfMove;
    // The renames of the files that do not move (see takeRenames), each with its file: a
    // million files' renames are held once, as the moves.
    std::vector<std::pair<std::size_t, renaming::Rename>> settled;
    // Files under the name the run gives them, and under any name of theirs (that one, their
    // old name or a temporary name).
    std::size_t underNewName = 0;
    std::size_t found = 0;
    // Files that files of the same size keep from being told apart.
    std::size_t indistinguishable = 0;
    // Names a step of the run goes to (a file's old or new name, a temporary name) that hold a
    // placeholder of ours, which a killed rename without the no-replace flag left.
    std::vector<platform::FileName> placeholders;
    // Whether the files went by name and size, their inode numbers telling them not apart.
    bool identityUnchecked = false;
    // With steps made replayed, how many of them the directory bears out.
    std::size_t stepsReplayed = 0;
};

// The regular file a name of the run's directory holds now, as one call finds it; none when it
// holds no regular file.
using MarkOf = std::function<std::optional<platform::FileMark>(const platform::FileName& name)>;

// Finds each file under the name the run gives it, its old name or a temporary name of the
// batch, wherever that name holds the file's inode number and, where both are known, its birth
// time (one `markOf` of that name), so that no other file that took one of its names, even
// one given its inode number again, is ever moved; failing those, under any other name that
// holds them, as renamed since. Where the inode numbers cannot tell the files apart (0, -1, or
// one number for several), each file is where replaying the steps `made`, when given, puts
// it (see replaySteps); without them, what holds its new name, else its old one, else a
// temporary name, whose size is the file's where recorded and which no file before it took.
// A placeholder of ours is never a file of the run.
ReturnPlan planReturn(const FilesOfRun& files,
                      const std::vector<platform::DirectoryEntry>& directory, Direction direction,
                      const MarkOf& markOf, const StepsMade* made = nullptr);

// Per file, what became of it once the plan's batch returned `batch`. Made of the plan's
// outcomes, which it takes: a million of them take 12 MB.
std::vector<renaming::Outcome> returnOutcomes(ReturnPlan& plan, const renaming::BatchResult& batch);

// Per file: from the name it had (the name it should have, when not found) to its name at that
// end. Made of the plan's moves and settled renames, which it takes with the files of the moves,
// once the batch is done, its listing gone and its outcomes taken by returnOutcomes.
std::vector<renaming::Rename> takeRenames(ReturnPlan& plan);

}  // namespace tobrelk::history
