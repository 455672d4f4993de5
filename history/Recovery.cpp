#include "Recovery.h"

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <unordered_map>

#include "DirectoryIndex.h"
#include "platform/HeapRetention.h"

namespace tobrelk::history {

FilesOfRun filesOfJournal(const RunJournal& journal) {
    FilesOfRun packed;
    packed.reserve(journal.steps.size());
    if (journal.finished) {
        for (const JournalStep& step : journal.steps) packed.push_back(step);
        return packed;
    }
    std::vector<JournalStep> files;
    // A file's steps follow one another: each starts from the name the one before left it.
    std::unordered_map<std::string_view, std::size_t> fileUnderName;
    fileUnderName.reserve(journal.steps.size());
    for (const JournalStep& step : journal.steps) {
        const auto found = fileUnderName.find(step.from);
        std::size_t file = files.size();
        if (found == fileUnderName.end()) {
            files.push_back({step.to, step.from, step.inode, step.birth, step.size});
        } else {
            file = found->second;
            fileUnderName.erase(found);
            files[file].from = step.to;
        }
        fileUnderName[step.to] = file;
    }
    for (const JournalStep& file : files) packed.push_back(file);
    return packed;
}

namespace {

// Whether the files' inode numbers tell them apart: each usable, none twice. `inodes` gets them,
// sorted: a million files' numbers take 8 MB, where a set of them took 40.
bool inodesTellApart(const FilesOfRun& files, std::vector<std::uint64_t>& inodes) {
    inodes.reserve(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!platform::usableInode(files.inode(i))) return false;
        inodes.push_back(files.inode(i));
    }
    std::sort(inodes.begin(), inodes.end());
    return std::adjacent_find(inodes.begin(), inodes.end()) == inodes.end();
}

// The names the steps of a run go to: each file's old and new names, and the temporary names.
template <typename Visit>
void forEachNameOfRun(const FilesOfRun& files,
                      const std::vector<platform::DirectoryEntry>& directory, Visit visit) {
    for (std::size_t i = 0; i < files.size(); ++i) {
        visit(files.to(i));
        visit(files.from(i));
    }
    for (const auto& entry : directory) {
        if (entry.name.starts_with(renaming::kTemporaryNamePrefix))
            visit(std::string_view(entry.name));
    }
}

}  // namespace

ReturnPlan planReturn(const FilesOfRun& files,
                      const std::vector<platform::DirectoryEntry>& directory, Direction direction,
                      const MarkOf& markOf, const StepsMade* made) {
    std::vector<std::uint64_t> inodesOfRun;
    const bool identified = inodesTellApart(files, inodesOfRun);
    // The regular files of the directory by name, as positions in the listing: a flat table of
    // 32-bit slots rather than a node per name.
    const DirectoryIndex index(directory);
    const auto regularFileAt = [&](std::string_view name) {
        const std::size_t found = index.find(name);
        return found != DirectoryIndex::kNotFound &&
                       directory[found].kind == platform::PathKind::RegularFile
                   ? found
                   : DirectoryIndex::kNotFound;
    };
    const auto markAt = [&](std::string_view name) -> std::optional<platform::FileMark> {
        if (regularFileAt(name) == DirectoryIndex::kNotFound) return std::nullopt;
        return markOf(platform::FileName(name));
    };
    // Without inode numbers, where replaying the steps made puts each file.
    std::optional<ReplayedPlaces> replayed;
    if (!identified && made) replayed = replaySteps(files, *made, markAt);
    // Where an interruption leaves a file that was stepping aside: by inode number, or the
    // names alone where there are none.
    std::unordered_map<std::uint64_t, std::string_view> temporaryOfInode;
    std::vector<std::string_view> temporaries;
    for (const auto& entry : directory) {
        if (entry.kind != platform::PathKind::RegularFile ||
            !entry.name.starts_with(renaming::kTemporaryNamePrefix)) {
            continue;
        }
        if (identified) {
            temporaryOfInode.emplace(entry.inode, entry.name);
        } else {
            temporaries.push_back(entry.name);
        }
    }
    // Without inode numbers, a name is taken by the first file found there; per entry of the
    // listing.
    std::vector<bool> taken(identified ? 0 : directory.size());
    const auto holds = [&](std::string_view name, std::size_t file) {
        const std::size_t found = regularFileAt(name);
        if (found == DirectoryIndex::kNotFound) return false;
        if (identified && directory[found].inode != files.inode(file)) return false;
        if (!identified && taken[found]) return false;
        if (identified && files.birth(file) == 0) return true;
        const auto mark = markOf(platform::FileName(name));
        if (!mark || mark->placeholder) return false;
        if (!identified) return files.fileSize(file) < 0 || mark->size == files.fileSize(file);
        return mark->birth == 0 || mark->birth == files.birth(file);
    };
    const auto temporaryOf = [&](std::size_t file) -> std::string_view {
        if (identified) {
            const auto found = temporaryOfInode.find(files.inode(file));
            return found != temporaryOfInode.end() && holds(found->second, file)
                       ? found->second
                       : std::string_view();
        }
        // Without a size, any file of a temporary name could be it.
        if (files.fileSize(file) < 0) return {};
        for (const std::string_view temporary : temporaries) {
            if (holds(temporary, file)) return temporary;
        }
        return {};
    };
    // Where a file of the run that none of its names holds is now: by its inode number, made
    // only when a file is missing.
    std::unordered_map<std::uint64_t, std::size_t> entryOfInode;
    const auto renamedTo = [&](std::size_t file) -> std::string_view {
        if (!identified) return {};
        if (entryOfInode.empty()) {
            entryOfInode.reserve(directory.size());
            for (std::size_t i = 0; i < directory.size(); ++i) {
                if (directory[i].kind == platform::PathKind::RegularFile)
                    entryOfInode.emplace(directory[i].inode, i);
            }
        }
        const auto found = entryOfInode.find(files.inode(file));
        if (found == entryOfInode.end()) return {};
        const std::string_view name = directory[found->second].name;
        return holds(name, file) ? name : std::string_view();
    };
    ReturnPlan plan;
    plan.identityUnchecked = !identified;
    if (replayed) plan.stepsReplayed = replayed->stepsMade;
    // Room for every file to move, each from the name at one end to the other's, as all do when
    // a run is taken back whole.
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < files.size(); ++i)
        bytes += files.from(i).size() + files.to(i).size();
    plan.moves.reserve(files.size(), bytes);
    plan.fileOfMove.reserve(files.size());
    plan.outcomes.resize(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string_view wanted = direction == Direction::Back ? files.to(i) : files.from(i);
        const std::string_view expected =
            direction == Direction::Back ? files.from(i) : files.to(i);
        std::string_view present;
        if (replayed) {
            present = replayed->names[i];
        } else if (holds(files.from(i), i)) {
            present = files.from(i);
        } else if (holds(files.to(i), i)) {
            present = files.to(i);
        } else {
            present = temporaryOf(i);
        }
        renaming::Outcome& outcome = plan.outcomes[i];
        if (present.empty()) {
            const std::string_view elsewhere = renamedTo(i);
            if (!elsewhere.empty()) {
                outcome = renaming::Outcome(renaming::Reason::RenamedSince);
                plan.settled.push_back(
                    {i, {platform::FileName(elsewhere), platform::FileName(wanted)}});
                continue;
            }
            const bool told = !(replayed && replayed->indistinguishable[i]);
            if (!told) ++plan.indistinguishable;
            outcome =
                !told ? renaming::Outcome(renaming::Reason::Indistinguishable)
                : regularFileAt(expected) != DirectoryIndex::kNotFound
                    ? renaming::Outcome(renaming::Reason::AnotherFile)
                    : renaming::Outcome(renaming::Status::Failed, platform::SystemError(ENOENT));
            plan.settled.push_back({i, {platform::FileName(expected), platform::FileName(wanted)}});
            continue;
        }
        if (!identified) taken[regularFileAt(present)] = true;
        ++plan.found;
        if (present == files.from(i)) ++plan.underNewName;
        if (present == wanted) {
            outcome.status = renaming::Status::Done;
            plan.settled.push_back({i, {platform::FileName(present), platform::FileName(wanted)}});
            continue;
        }
        plan.fileOfMove.push_back(static_cast<std::uint32_t>(i));
        plan.moves.push_back(present, wanted);
    }
    // A name of the run that holds no file of the run, nor without inode numbers one found there,
    // and a placeholder of ours.
    std::vector<bool> considered(directory.size());
    forEachNameOfRun(files, directory, [&](std::string_view name) {
        const std::size_t found = regularFileAt(name);
        if (found == DirectoryIndex::kNotFound || considered[found]) return;
        considered[found] = true;
        const std::uint64_t inode = directory[found].inode;
        if (identified ? std::binary_search(inodesOfRun.begin(), inodesOfRun.end(), inode)
                       : taken[found])
            return;
        const auto mark = markOf(platform::FileName(name));
        if (mark && mark->placeholder) plan.placeholders.emplace_back(name);
    });
    return plan;
}

std::vector<renaming::Outcome> returnOutcomes(ReturnPlan& plan,
                                              const renaming::BatchResult& batch) {
    std::vector<renaming::Outcome> outcomes = std::move(plan.outcomes);
    for (std::size_t move = 0; move < plan.fileOfMove.size(); ++move) {
        outcomes[plan.fileOfMove[move]] = batch.outcomes[move];
    }
    return outcomes;
}

std::vector<renaming::Rename> takeRenames(ReturnPlan& plan) {
    // Each file is either moved or settled.
    std::vector<renaming::Rename> renames(plan.moves.size() + plan.settled.size());
    for (std::size_t move = 0; move < plan.moves.size(); ++move) {
        const renaming::RenameList::View names = plan.moves[move];
        renames[plan.fileOfMove[move]] = {platform::FileName(names.from),
                                          platform::FileName(names.to)};
    }
    platform::freeNow(plan.moves);
    platform::freeNow(plan.fileOfMove);
    for (auto& [file, rename] : plan.settled) renames[file] = std::move(rename);
    platform::freeNow(plan.settled);
    return renames;
}

}  // namespace tobrelk::history
