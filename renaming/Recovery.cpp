#include "Recovery.h"

#include <cerrno>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace tobrelk::renaming {

std::vector<FileOfRun> filesOfJournal(const RunJournal& journal) {
    std::vector<FileOfRun> files;
    if (journal.finished) {
        files.reserve(journal.steps.size());
        for (const JournalStep& step : journal.steps) {
            files.push_back({step.to, step.from, step.inode, step.birth, step.size});
        }
        return files;
    }
    // A file's steps follow one another: each starts from the name the one before left it.
    std::unordered_map<std::string_view, std::size_t> fileUnderName;
    fileUnderName.reserve(journal.steps.size());
    for (const JournalStep& step : journal.steps) {
        const auto found = fileUnderName.find(step.from);
        std::size_t file = files.size();
        if (found == fileUnderName.end()) {
            files.push_back({step.from, step.to, step.inode, step.birth, step.size});
        } else {
            file = found->second;
            fileUnderName.erase(found);
            files[file].final = step.to;
        }
        fileUnderName[step.to] = file;
    }
    return files;
}

namespace {

// Whether the files' inode numbers tell them apart: each usable, none twice. `inodes` gets them.
bool inodesTellApart(const std::vector<FileOfRun>& files,
                     std::unordered_set<std::uint64_t>& inodes) {
    inodes.reserve(files.size());
    for (const FileOfRun& file : files) {
        if (!platform::usableInode(file.inode) || !inodes.insert(file.inode).second) return false;
    }
    return true;
}

// The names the steps of a run go to: each file's old and new names, and the temporary names.
template <typename Visit>
void forEachNameOfRun(const std::vector<FileOfRun>& files,
                      const std::vector<platform::DirectoryEntry>& directory, Visit visit) {
    for (const FileOfRun& file : files) {
        visit(std::string_view(file.original));
        visit(std::string_view(file.final));
    }
    for (const auto& entry : directory) {
        if (entry.name.starts_with(kTemporaryNamePrefix)) visit(std::string_view(entry.name));
    }
}

}  // namespace

ReturnPlan planReturn(const std::vector<FileOfRun>& files,
                      const std::vector<platform::DirectoryEntry>& directory, Direction direction,
                      const MarkOf& markOf) {
    std::unordered_set<std::uint64_t> inodesOfRun;
    const bool identified = inodesTellApart(files, inodesOfRun);
    std::unordered_map<std::string_view, std::uint64_t> inodeOfName;
    // Where an interruption leaves a file that was stepping aside: by inode number, or the
    // names alone where there are none.
    std::unordered_map<std::uint64_t, std::string_view> temporaryOfInode;
    std::vector<std::string_view> temporaries;
    inodeOfName.reserve(directory.size());
    for (const auto& entry : directory) {
        if (entry.kind != platform::PathKind::RegularFile) continue;
        inodeOfName.emplace(entry.name, entry.inode);
        if (!entry.name.starts_with(kTemporaryNamePrefix)) continue;
        if (identified) {
            temporaryOfInode.emplace(entry.inode, entry.name);
        } else {
            temporaries.push_back(entry.name);
        }
    }
    // Without inode numbers, a name is taken by the first file found there.
    std::unordered_set<std::string_view> taken;
    const auto holds = [&](std::string_view name, const FileOfRun& file) {
        const auto found = inodeOfName.find(name);
        if (found == inodeOfName.end()) return false;
        if (identified && found->second != file.inode) return false;
        if (!identified && taken.contains(name)) return false;
        if (identified ? file.birth == 0 : file.size < 0) return true;
        const auto mark = markOf(platform::FileName(name));
        if (!mark) return false;
        return identified ? mark->birth == 0 || mark->birth == file.birth : mark->size == file.size;
    };
    const auto temporaryOf = [&](const FileOfRun& file) -> std::string_view {
        if (identified) {
            const auto found = temporaryOfInode.find(file.inode);
            return found != temporaryOfInode.end() && holds(found->second, file)
                       ? found->second
                       : std::string_view();
        }
        // Without a size, any file of a temporary name could be it.
        if (file.size < 0) return {};
        for (const std::string_view temporary : temporaries) {
            if (holds(temporary, file)) return temporary;
        }
        return {};
    };
    ReturnPlan plan;
    plan.identityUnchecked = !identified;
    plan.renames.reserve(files.size());
    plan.outcomes.resize(files.size());
    for (const FileOfRun& file : files) {
        const platform::FileName& wanted =
            direction == Direction::Back ? file.original : file.final;
        const platform::FileName& expected =
            direction == Direction::Back ? file.final : file.original;
        std::string_view present;
        if (holds(file.final, file)) {
            present = file.final;
        } else if (holds(file.original, file)) {
            present = file.original;
        } else {
            present = temporaryOf(file);
        }
        Outcome& outcome = plan.outcomes[plan.renames.size()];
        if (present.empty()) {
            outcome = {
                Status::Failed,
                inodeOfName.contains(expected) ? kAnotherFile : platform::SystemError(ENOENT),
                {}};
            plan.renames.push_back({expected, wanted});
            continue;
        }
        if (!identified) taken.insert(present);
        if (present == file.final) ++plan.underNewName;
        plan.renames.push_back({platform::FileName(present), wanted});
        if (present == wanted) {
            outcome.status = Status::Done;
        } else {
            plan.fileOfMove.push_back(plan.renames.size() - 1);
            plan.moves.push_back(plan.renames.back());
        }
    }
    // A name of the run that holds a regular file of no number of the run, or without numbers
    // an empty one no file of the run was found in.
    std::unordered_set<std::string_view> considered;
    forEachNameOfRun(files, directory, [&](std::string_view name) {
        const auto entry = inodeOfName.find(name);
        if (entry == inodeOfName.end() || !considered.insert(name).second) return;
        if (identified ? entry->second == 0 || inodesOfRun.contains(entry->second)
                       : taken.contains(name)) {
            return;
        }
        if (!identified) {
            const auto mark = markOf(platform::FileName(name));
            if (!mark || mark->size != 0) return;
        }
        plan.placeholders.push_back({platform::FileName(name), platform::PathKind::RegularFile,
                                     identified ? entry->second : 0});
    });
    return plan;
}

std::vector<Outcome> returnOutcomes(const ReturnPlan& plan, const BatchResult& batch) {
    std::vector<Outcome> outcomes = plan.outcomes;
    for (std::size_t move = 0; move < plan.moves.size(); ++move) {
        outcomes[plan.fileOfMove[move]] = batch.outcomes[move];
    }
    return outcomes;
}

}  // namespace tobrelk::renaming
