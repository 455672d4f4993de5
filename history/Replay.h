#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "Journal.h"
#include "StepList.h"
#include "platform/FileSystem.h"

namespace tobrelk::history {

// The steps an unfinished journal says were made since each file of its run was under its old
// name, in order: its plan, or once a recovery began, the plan's steps made by then followed by
// the recovery's own.
class StepsMade {
  public:
    explicit StepsMade(const RunJournal& journal);

    std::size_t size() const { return planned_ + journal_.recovery.size(); }
    const JournalStep& operator[](std::size_t i) const {
        return i < planned_ ? journal_.steps[i] : journal_.recovery[i - planned_];
    }
    // How many of them were made at least: all those before the recovery.
    std::size_t made() const { return made_; }
    // How many of them are the plan's, the recovery's coming after.
    std::size_t planned() const { return planned_; }

  private:
    const RunJournal& journal_;
    std::size_t planned_;
    std::size_t made_;
};

// Where replaying the steps made puts each file of a run, where inode numbers tell the files
// nothing: of the states the steps went through, the one the directory bears out (each name
// holding a file of the size the replay puts there, or none), a placeholder of ours under the
// name the next step goes to telling apart states alike. Each file is then what that state puts
// under its name, where the listing agrees.
struct ReplayedPlaces {
    // Per file, the name that holds it, empty where the listing bears out no one name. Views of
    // the files' and the steps' names.
    std::vector<std::string_view> names;
    // Per file without a name, whether files of its size hold names it may have: none of them
    // can be told from the others.
    std::vector<bool> indistinguishable;
    // How many of the steps made the state chosen had made.
    std::size_t stepsMade = 0;
};

// What a name of the run's directory holds as the replay compares it: the regular file there,
// none for anything else.
using ListedFile = std::function<std::optional<platform::FileMark>(std::string_view name)>;

// `files` are the run's, as FilesOfRun in Recovery.h holds them: from the new name to the old.
ReplayedPlaces replaySteps(const StepList& files, const StepsMade& steps, const ListedFile& listed);

}  // namespace tobrelk::history
