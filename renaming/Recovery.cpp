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
            files.push_back({step.to, step.from, step.inode});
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
            files.push_back({step.from, step.to, step.inode});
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

// Where the files of a run have inode numbers, the names their steps go to that hold a regular
// file of another number.
void findPlaceholders(const std::vector<FileOfRun>& files,
                      const std::vector<platform::DirectoryEntry>& directory,
                      const std::unordered_map<std::string_view, std::uint64_t>& inodeOfName,
                      std::vector<platform::DirectoryEntry>& placeholders) {
    std::unordered_set<std::uint64_t> inodesOfRun;
    inodesOfRun.reserve(files.size());
    for (const FileOfRun& file : files) {
        if (file.inode == 0) return;
        inodesOfRun.insert(file.inode);
    }
    std::unordered_set<std::string_view> found;
    const auto consider = [&](std::string_view name) {
        const auto entry = inodeOfName.find(name);
        if (entry == inodeOfName.end() || entry->second == 0 ||
            inodesOfRun.contains(entry->second) || !found.insert(name).second)
            return;
        placeholders.push_back(
            {platform::FileName(name), platform::PathKind::RegularFile, entry->second});
    };
    for (const FileOfRun& file : files) {
        consider(file.original);
        consider(file.final);
    }
    for (const auto& entry : directory) {
        if (entry.name.starts_with(kTemporaryNamePrefix)) consider(entry.name);
    }
}

}  // namespace

ReturnPlan planReturn(const std::vector<FileOfRun>& files,
                      const std::vector<platform::DirectoryEntry>& directory, Direction direction) {
    std::unordered_map<std::string_view, std::uint64_t> inodeOfName;
    // Where an interruption leaves a file that was stepping aside.
    std::unordered_map<std::uint64_t, std::string_view> temporaryOfInode;
    inodeOfName.reserve(directory.size());
    for (const auto& entry : directory) {
        if (entry.kind != platform::PathKind::RegularFile) continue;
        inodeOfName.emplace(entry.name, entry.inode);
        if (entry.inode != 0 && entry.name.starts_with(kTemporaryNamePrefix)) {
            temporaryOfInode.emplace(entry.inode, entry.name);
        }
    }
    // A name holds the file when it holds its inode; without one, when it holds anything.
    const auto holds = [&inodeOfName](const platform::FileName& name, std::uint64_t inode) {
        const auto found = inodeOfName.find(name);
        return found != inodeOfName.end() && (inode == 0 || found->second == inode);
    };
    ReturnPlan plan;
    findPlaceholders(files, directory, inodeOfName, plan.placeholders);
    plan.renames.reserve(files.size());
    plan.outcomes.resize(files.size());
    for (const FileOfRun& file : files) {
        const platform::FileName& wanted =
            direction == Direction::Back ? file.original : file.final;
        const platform::FileName& expected =
            direction == Direction::Back ? file.final : file.original;
        std::string_view present;
        if (holds(file.final, file.inode)) {
            present = file.final;
        } else if (holds(file.original, file.inode)) {
            present = file.original;
        } else if (const auto found = temporaryOfInode.find(file.inode);
                   file.inode != 0 && found != temporaryOfInode.end()) {
            present = found->second;
        }
        Outcome& outcome = plan.outcomes[plan.renames.size()];
        if (present.empty()) {
            outcome = {Status::Failed, inodeOfName.contains(expected) ? kAnotherFile : ENOENT, {}};
            plan.renames.push_back({expected, wanted});
            continue;
        }
        if (present == file.final) ++plan.underNewName;
        plan.renames.push_back({platform::FileName(present), wanted});
        if (present == wanted) {
            outcome.status = Status::Done;
        } else {
            plan.fileOfMove.push_back(plan.renames.size() - 1);
            plan.moves.push_back(plan.renames.back());
        }
    }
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
