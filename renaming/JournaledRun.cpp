#include "JournaledRun.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "RecordedBatch.h"
#include "RunPreview.h"
#include "Undo.h"
#include "platform/HeapRetention.h"
#include "platform/ShownName.h"
#include "platform/Translation.h"

namespace tobrelk::renaming {
namespace {

// The journal of a batch over `entries` before its first rename: `header`, its steps (those
// that brought files where the batch finds them) first, then every step the batch will make,
// in order, each with what tells the file its entry names.
platform::BytesSource plannedJournal(RunJournal header, const std::vector<Rename>& entries,
                                     const std::vector<BatchStep>& steps,
                                     const EntryIdentity& identityOf) {
    return [header = std::move(header), &entries, &steps,
            &identityOf](const platform::BytesSink& sink) {
        const std::size_t before = header.steps.size();
        writeJournal(
            header, before + steps.size(),
            [&](std::size_t i) {
                if (i < before) return header.steps[i];
                const BatchStep& step = steps[i - before];
                Rename names = stepRename(entries, step);
                JournalStep recorded = identityOf(step.entry);
                recorded.from = std::move(names.from);
                recorded.to = std::move(names.to);
                return recorded;
            },
            sink);
    };
}

// Whether the inode numbers a listing gave the entries tell their files apart: none is -1, not
// all are 0 (the number of a name the listing lacks), and none comes twice.
bool inodesTellEntriesApart(const std::vector<std::uint64_t>& inodes) {
    std::vector<std::uint64_t> numbered;
    numbered.reserve(inodes.size());
    for (const std::uint64_t inode : inodes) {
        if (inode == 0) continue;
        if (!platform::usableInode(inode)) return false;
        numbered.push_back(inode);
    }
    if (numbered.empty()) return inodes.empty();
    std::sort(numbered.begin(), numbered.end());
    return std::adjacent_find(numbered.begin(), numbered.end()) == numbered.end();
}

// The steps an interrupted batch made to the temporary names where `plan` finds files of a run
// to undo, each from the file's new name. The undo's journal starts with them, so that every
// file keeps its two names through another kill.
std::vector<JournalStep> stepsToTemporaryNames(const std::vector<FileOfRun>& files,
                                               const ReturnPlan& plan) {
    std::vector<JournalStep> steps;
    for (std::size_t move = 0; move < plan.moves.size(); ++move) {
        const Rename& rename = plan.moves[move];
        if (!rename.from.starts_with(kTemporaryNamePrefix)) continue;
        const FileOfRun& file = files[plan.fileOfMove[move]];
        steps.push_back({file.final, rename.from, file.inode, file.birth, file.size});
    }
    return steps;
}

// The journal of `run` and its undo, finished: its steps give the files their old names back.
platform::BytesSource finishedJournal(const PerformedRun& run, const std::vector<Rename>& renames,
                                      const std::vector<Outcome>& outcomes) {
    RunJournal journal{.finished = true,
                       .directory = run.directory,
                       .identity = run.identity,
                       .kind = run.kind,
                       .startBefore = run.startBefore,
                       .startAfter = run.startAfter};
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        if (outcomes[i].status == Status::Failed && outcomes[i].error.number() > 0) {
            journal.failures.push_back({renames[i].from, renames[i].to, outcomes[i].error});
        }
    }
    return [&run, journal = std::move(journal)](const platform::BytesSink& sink) {
        writeJournal(
            journal, run.undoRenames.size(),
            [&run](std::size_t i) {
                const RenameList::View undo = run.undoRenames[i];
                return JournalStep{platform::FileName(undo.from), platform::FileName(undo.to),
                                   undoInode(run, i), undoBirth(run, i), undoSize(run, i)};
            },
            sink);
    };
}

// Why the journal of a run that ended stays unfinished, saying first what became of the files.
std::string journalNotFinished(const BatchResult& batch, const std::string& problem) {
    const bool everyFileDone =
        std::all_of(batch.outcomes.begin(), batch.outcomes.end(),
                    [](const Outcome& outcome) { return outcome.status == Status::Done; });
    return platform::fillIn(
        everyFileDone
            ? platform::translate(
                  "Journal",
                  "Chaque fichier a été renommé\u00a0; seul le journal du renommage "
                  "n'a pas pu être marqué terminé\u00a0: %1")
            : platform::translate(
                  "Journal", "Le journal du renommage n'a pas pu être marqué terminé\u00a0: %1"),
        {problem});
}

// Thrown where a run's path now leads to another directory than the one it renamed in.
JournalError anotherDirectory(const std::string& path) {
    return JournalError(platform::fillIn(
        platform::translate("Journal",
                            "«\u00a0%1\u00a0» ne mène plus au répertoire du renommage\u00a0: "
                            "un autre répertoire a pris sa place"),
        {platform::escapedName(path)}));
}

// The run `journal` tells of, kept under the name `name`, before any rename that takes it back.
PerformedRun runOfJournal(const RunJournal& journal, std::string name) {
    return {.directory = journal.directory,
            .kind = journal.kind,
            .startBefore = journal.startBefore,
            .startAfter = journal.startAfter,
            .identity = journal.identity,
            .journal = std::move(name)};
}

PerformedRun performedRunOf(const RunJournal& journal, const std::string& name) {
    PerformedRun run = runOfJournal(journal, name);
    // Sizes only where the run recorded them.
    const bool sized = std::any_of(journal.steps.begin(), journal.steps.end(),
                                   [](const JournalStep& step) { return step.size >= 0; });
    for (const JournalStep& step : journal.steps) {
        run.undoRenames.push_back(step.from, step.to);
        run.undoInodes.push_back(step.inode);
        run.undoBirths.push_back(step.birth);
        if (sized) run.undoSizes.push_back(step.size);
    }
    return run;
}

// The files of `run`, each to go back from the name the run gave it.
std::vector<FileOfRun> filesOfRun(const PerformedRun& run) {
    std::vector<FileOfRun> files;
    files.reserve(run.undoRenames.size());
    for (std::size_t i = 0; i < run.undoRenames.size(); ++i) {
        const RenameList::View undo = run.undoRenames[i];
        files.push_back({platform::FileName(undo.to), platform::FileName(undo.from),
                         undoInode(run, i), undoBirth(run, i), undoSize(run, i)});
    }
    return files;
}

// A run stopped while it was planned: every entry not reached, nothing to take back.
JournaledResult stoppedBeforeRenaming(const PlannedRun& run) {
    JournaledResult result;
    result.batch.outcomes.resize(run.renames.size());
    return result;
}

}  // namespace

JournaledRuns::JournaledRuns(platform::FileSystem& fileSystem, platform::JournalFiles journals)
    : fileSystem_(fileSystem), journals_(std::move(journals)) {}

const PerformedRun* JournaledRuns::newestNotTakenBack() const {
    return newest_ ? &*newest_ : nullptr;
}

void JournaledRuns::relocate(const std::string& was, const std::string& present) {
    if (newest_ && newest_->directory == was) newest_->directory = present;
}

JournaledResult JournaledRuns::perform(const PlannedRun& run, const StepCallback& betweenSteps) {
    const std::size_t entries = run.renames.size();
    const DirectoryIdentity identity = fileSystem_.directoryIdentity(".");
    PredictedBatch predicted =
        predictBatch(run.renames, [this] { return fileSystem_.listEntries("."); });
    // Planning a long run takes seconds: it shows as progress, and stopping it then renames
    // nothing.
    if (betweenSteps && !betweenSteps(0, entries)) return stoppedBeforeRenaming(run);
    std::vector<std::uint64_t> inodes = std::move(predicted.inodes);
    // Where the numbers tell nothing, the journal records none, and each file's size instead.
    std::vector<std::int64_t> sizes;
    if (!inodesTellEntriesApart(inodes)) {
        std::fill(inodes.begin(), inodes.end(), 0);
        sizes = sizesOfMoved(run.renames, predicted.batch.performed);
    }
    const std::string name = platform::JournalFiles::newName();
    const auto held = journals_.writeHeld(
        name,
        plannedJournal(
            {.directory = run.directory,
             .identity = identity,
             .kind = run.kind,
             .startBefore = run.startBefore,
             .startAfter = run.startBefore},
            run.renames, predicted.batch.performed, [&](std::size_t entry) {
                return JournalStep{{}, {}, inodes[entry], 0, sizes.empty() ? -1 : sizes[entry]};
            }));
    // The tables of the prediction are done with.
    platform::returnMemoryFreedByPhase(entries);

    JournaledResult result{.batch = carryOutBatch(renameInRunDirectory(), run.renames,
                                                  std::move(predicted.batch), betweenSteps)};
    std::vector<std::uint64_t> births = std::move(result.batch.births);
    record(performedRun(run, result.batch, std::move(inodes), identity, name, std::move(births),
                        std::move(sizes)),
           run.renames, result);
    // The window reads the directory again next.
    platform::returnMemoryFreedByPhase(entries);
    return result;
}

void JournaledRuns::record(PerformedRun performed, const std::vector<Rename>& renames,
                           JournaledResult& result) {
    // What takes the steps back is kept instead.
    platform::freeNow(result.batch.performed);
    result.renamed = performed.undoRenames.size();
    try {
        keepAsLastRun(performed, renames, result.batch.outcomes);
    } catch (const platform::FileSystemError& error) {
        result.journalProblem = journalNotFinished(result.batch, error.what());
    }
    // Undoable even when its journal could not say so: the program still knows how.
    if (result.renamed > 0) newest_ = std::move(performed);
}

ReturnResult JournaledRuns::undoNewest(const StepCallback& betweenSteps) {
    const PerformedRun& run = *newest_;
    enterRunDirectory(run.directory, run.identity);
    std::vector<platform::DirectoryEntry> listing = fileSystem_.listEntries(".");
    const std::vector<FileOfRun> files = filesOfRun(run);
    const ReturnPlan plan = planReturn(files, listing, Direction::Back, markOf());
    // The run's journal becomes the undo's while it goes: a kill leaves it to be taken up.
    const std::string name = run.journal.empty() ? platform::JournalFiles::newName() : run.journal;
    // Undone, the run goes from the start number it left back to the one it had.
    const BatchResult batch = carryOutJournaled(
        name,
        {.directory = run.directory,
         .identity = run.identity,
         .kind = run.kind,
         .startBefore = run.startAfter,
         .startAfter = run.startBefore,
         .steps = stepsToTemporaryNames(files, plan)},
        plan.moves, std::move(listing),
        [&files, &plan](std::size_t move) {
            const FileOfRun& file = files[plan.fileOfMove[move]];
            return JournalStep{{}, {}, file.inode, file.birth, file.size};
        },
        betweenSteps);
    ReturnResult result{.renames = plan.renames,
                        .outcomes = returnOutcomes(plan, batch),
                        .identityUnchecked = plan.identityUnchecked};
    PerformedRun left = leftToUndo(run, {result.outcomes, {}});
    if (run.journal.empty()) {
        journals_.remove(name);
    } else {
        keepAsLastRun(left, {}, {});
    }
    // Never undone twice: what the undo did not reach is all there is left to take back.
    if (left.undoRenames.empty()) {
        newest_.reset();
    } else {
        newest_ = std::move(left);
    }
    return result;
}

StoredJournals JournaledRuns::takeUp() {
    StoredJournals stored;
    for (const std::string& name : journals_.names()) {
        std::string problem;
        try {
            auto reading = readJournal(journals_, name);
            if (!reading) continue;
            if (reading->journal && reading->journal->finished) {
                newest_ = performedRunOf(*reading->journal, name);
            } else if (reading->journal) {
                if (!journals_.heldElsewhere(name)) {
                    stored.unfinished.push_back({name, std::move(*reading->journal)});
                }
            } else {
                problem = platform::fillIn(
                    platform::translate("Journal",
                                        "Le journal «\u00a0%1\u00a0» n'a pas pu être lu\u00a0: %2"),
                    {journals_.directory() + '/' + name, reading->problem});
            }
        } catch (const platform::FileSystemError& error) {
            // Its text names the journal and says why already.
            problem = error.what();
        }
        if (problem.empty()) continue;
        stored.problems.push_back(problem);
        // Told once: out of the way, it neither comes back at each start nor stops the journals
        // of later runs from being tidied.
        try {
            journals_.setAside(name);
        } catch (const platform::FileSystemError& error) {
            stored.problems.push_back(error.what());
        }
    }
    return stored;
}

RunProgress JournaledRuns::progress(const UnfinishedJournal& unfinished) {
    const RunJournal& journal = unfinished.journal;
    if (!platform::sameDirectory(journal.identity,
                                 fileSystem_.directoryIdentity(journal.directory))) {
        throw anotherDirectory(journal.directory);
    }
    const std::vector<FileOfRun> files = filesOfJournal(journal);
    // The names are looked at in the run's directory, which need not be the current one.
    const ReturnPlan plan =
        planReturn(files, fileSystem_.listEntries(journal.directory), Direction::Forward,
                   [this, &journal](const platform::FileName& name) {
                       return fileSystem_.fileMark(journal.directory + '/' + name);
                   });
    return {plan.underNewName, files.size() - plan.underNewName, plan.identityUnchecked};
}

void JournaledRuns::forget(const UnfinishedJournal& unfinished) {
    journals_.setAside(unfinished.name, platform::SetAside::Forgotten);
}

ReturnResult JournaledRuns::finish(const UnfinishedJournal& unfinished, Direction direction,
                                   const StepCallback& betweenSteps) {
    const RunJournal& journal = unfinished.journal;
    enterRunDirectory(journal.directory, journal.identity);
    const std::vector<FileOfRun> files = filesOfJournal(journal);
    std::vector<platform::DirectoryEntry> listing = fileSystem_.listEntries(".");
    const ReturnPlan plan = planReturn(files, listing, direction, markOf());
    removePlaceholders(plan.placeholders, listing);
    // The run's own journal stays on disk, unfinished, until every file is at the chosen end:
    // a kill on the way is asked about again, and its recovery finds each file by its inode
    // under either name or a temporary one.
    const BatchResult batch = carryOutBatch(
        renameInRunDirectory(), plan.moves,
        predictBatch(plan.moves, [&listing] { return std::move(listing); }).batch, betweenSteps);
    ReturnResult result{.renames = plan.renames,
                        .outcomes = returnOutcomes(plan, batch),
                        .identityUnchecked = plan.identityUnchecked};
    for (const Outcome& outcome : result.outcomes) {
        // Stopped: the journal stays, to be asked about again.
        if (outcome.status == Status::NotAttempted) return result;
    }
    if (direction == Direction::Back) {
        journals_.remove(unfinished.name);
        return result;
    }
    // Carried to its end, the run is the last one, and Ctrl+Z takes it back.
    const bool sized = std::any_of(files.begin(), files.end(),
                                   [](const FileOfRun& file) { return file.size >= 0; });
    PerformedRun run = runOfJournal(journal, unfinished.name);
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (result.outcomes[i].status != Status::Done || files[i].original == files[i].final) {
            continue;
        }
        run.undoRenames.push_back(files[i].final, files[i].original);
        run.undoInodes.push_back(files[i].inode);
        run.undoBirths.push_back(files[i].birth);
        if (sized) run.undoSizes.push_back(files[i].size);
    }
    keepAsLastRun(run, result.renames, result.outcomes);
    if (!run.undoRenames.empty()) newest_ = std::move(run);
    return result;
}

MarkOf JournaledRuns::markOf() const {
    return [this](const platform::FileName& name) { return fileSystem_.fileMark(name); };
}

std::vector<std::int64_t> JournaledRuns::sizesOfMoved(const std::vector<Rename>& entries,
                                                      const std::vector<BatchStep>& steps) const {
    std::vector<std::int64_t> sizes(entries.size(), -1);
    for (const BatchStep& step : steps) {
        std::int64_t& size = sizes[step.entry];
        if (size >= 0) continue;
        const auto mark = fileSystem_.fileMark(entries[step.entry].from);
        size = mark ? mark->size : -1;
    }
    return sizes;
}

RenameNoReplace JournaledRuns::renameInRunDirectory() {
    return [this](const platform::FileName& from, const platform::FileName& to) {
        return fileSystem_.renameNoReplace(from, to);
    };
}

BatchResult JournaledRuns::carryOutJournaled(const std::string& name, RunJournal header,
                                             const std::vector<Rename>& moves,
                                             std::vector<platform::DirectoryEntry> listing,
                                             const EntryIdentity& identityOf,
                                             const StepCallback& betweenSteps) {
    if (moves.empty()) return {};
    PredictedBatch predicted = predictBatch(moves, [&listing] { return std::move(listing); });
    const auto held = journals_.writeHeld(
        name, plannedJournal(std::move(header), moves, predicted.batch.performed, identityOf));
    return carryOutBatch(renameInRunDirectory(), moves, std::move(predicted.batch), betweenSteps);
}

void JournaledRuns::removePlaceholders(const std::vector<platform::DirectoryEntry>& placeholders,
                                       std::vector<platform::DirectoryEntry>& listing) {
    std::unordered_set<std::string_view> removed;
    for (const platform::DirectoryEntry& placeholder : placeholders) {
        if (fileSystem_.removeEmptyFile(placeholder.name, placeholder.inode)) {
            removed.insert(placeholder.name);
        }
    }
    std::erase_if(listing, [&removed](const platform::DirectoryEntry& entry) {
        return removed.contains(entry.name);
    });
}

void JournaledRuns::enterRunDirectory(const std::string& directory,
                                      const DirectoryIdentity& identity) {
    // The directory shown may itself be gone; there is then nowhere to come back to.
    std::string shown;
    try {
        shown = fileSystem_.currentDirectory();
    } catch (const platform::FileSystemError&) {
    }
    fileSystem_.changeDirectory(directory);
    if (platform::sameDirectory(identity, fileSystem_.directoryIdentity("."))) return;
    if (!shown.empty()) fileSystem_.changeDirectory(shown);
    throw anotherDirectory(directory);
}

void JournaledRuns::keepAsLastRun(const PerformedRun& run, const std::vector<Rename>& renames,
                                  const std::vector<Outcome>& outcomes) {
    if (run.undoRenames.empty()) {
        // Renamed nothing: the run before stays the one to take back.
        journals_.remove(run.journal);
        return;
    }
    journals_.write(run.journal, finishedJournal(run, renames, outcomes));
    // The run before is done with; unfinished journals stay for the next start to take up.
    for (const std::string& name : journals_.names()) {
        if (name == run.journal) continue;
        std::optional<std::string> start;
        try {
            start = journals_.readStart(name, finishedJournalStartSize());
        } catch (const platform::FileSystemError&) {
            // Not a journal this run can tell: the next start reports it and sets it aside.
        }
        if (start && isFinishedJournalStart(*start)) journals_.remove(name);
    }
}

}  // namespace tobrelk::renaming
