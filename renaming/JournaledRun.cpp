#include "JournaledRun.h"

#include <algorithm>
#include <chrono>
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
platform::BytesSource plannedJournal(RunJournal header, BatchEntries entries,
                                     const std::vector<BatchStep>& steps,
                                     const EntryIdentity& identityOf) {
    return [header = std::move(header), entries, &steps,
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
// to bring to one end, each from the file's name at the other end. The journal of the batch
// starts with them, so that every file keeps its two names through another kill.
std::vector<JournalStep> stepsToTemporaryNames(const FilesOfRun& files, const ReturnPlan& plan,
                                               Direction direction) {
    std::vector<JournalStep> steps;
    for (std::size_t move = 0; move < plan.moves.size(); ++move) {
        const std::string_view from = plan.moves[move].from;
        if (!from.starts_with(kTemporaryNamePrefix)) continue;
        const std::size_t file = plan.fileOfMove[move];
        steps.push_back(
            {platform::FileName(direction == Direction::Back ? files.from(file) : files.to(file)),
             platform::FileName(from), files.inode(file), files.birth(file), files.fileSize(file)});
    }
    return steps;
}

std::int64_t nanosecondsNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The journal's bytes, with the steps and undone steps of `packed`.
platform::BytesSource journalBytes(const RunJournal& journal, const PackedSteps& packed) {
    return [&journal, &packed](const platform::BytesSink& sink) {
        writeJournal(journal, packed, sink);
    };
}

// The journal without its steps, undone steps and failures.
RunJournal headerOf(const RunJournal& journal) {
    RunJournal header{.finished = journal.finished,
                      .state = journal.state,
                      .undoStopped = journal.undoStopped,
                      .ended = journal.ended,
                      .takenBack = journal.takenBack,
                      .directory = journal.directory,
                      .identity = journal.identity,
                      .kind = journal.kind,
                      .placement = journal.placement,
                      .text = journal.text,
                      .startBefore = journal.startBefore,
                      .startAfter = journal.startAfter,
                      .renamed = journal.renamed};
    return header;
}

// Moves the files that reached the end they went to into `reached`, after its own steps, and
// leaves the others in `files`, in order. The longer list stays where it is rather than being
// copied: a million steps take some 50 MB.
void sortOutReached(FilesOfRun& files, const std::vector<Outcome>& outcomes, StepList& reached) {
    const auto done = [&outcomes](std::size_t i) { return outcomes[i].status == Status::Done; };
    StepList left;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!done(i)) left.push_back(files, i);
    }
    files.keepIf(done);
    if (reached.empty()) {
        reached = std::move(files);
    } else {
        for (std::size_t i = 0; i < files.size(); ++i) reached.push_back(files, i);
    }
    files = std::move(left);
}

// Where a run stands by the files it has at each end.
RunState stateOf(const PackedSteps& packed) {
    if (packed.steps.empty()) return RunState::TakenBack;
    return packed.undone.empty() ? RunState::Done : RunState::PartlyTakenBack;
}

// The finished journal of `run`, done, without its steps.
RunJournal headerOfRun(const PerformedRun& run) {
    return {.finished = true,
            .directory = run.directory,
            .identity = run.identity,
            .kind = run.kind,
            .placement = run.placement,
            .text = run.text,
            .startBefore = run.startBefore,
            .startAfter = run.startAfter,
            .renamed = run.undoRenames.size()};
}

// Undo rename `i` of `run` as a step of its journal.
JournalStep undoStep(const PerformedRun& run, std::size_t i) {
    const RenameList::View undo = run.undoRenames[i];
    return {platform::FileName(undo.from), platform::FileName(undo.to), undoInode(run, i),
            undoBirth(run, i), undoSize(run, i)};
}

// The journal of `run` and its undo, finished: its steps give the files their old names back.
platform::BytesSource finishedJournal(const PerformedRun& run, BatchEntries renames,
                                      const std::vector<Outcome>& outcomes) {
    RunJournal journal = headerOfRun(run);
    journal.ended = nanosecondsNow();
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        if (outcomes[i].status == Status::Failed && outcomes[i].error.number() > 0) {
            journal.failures.push_back({platform::FileName(renames[i].from),
                                        platform::FileName(renames[i].to), outcomes[i].error});
        }
    }
    return [&run, journal = std::move(journal)](const platform::BytesSink& sink) {
        writeJournal(
            journal, run.undoRenames.size(), [&run](std::size_t i) { return undoStep(run, i); },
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

// Why the journal `name` of `files` was refused, `problem` saying what of it.
std::string unreadableJournal(const platform::JournalFiles& files, const std::string& name,
                              const std::string& problem) {
    return platform::fillIn(
        platform::translate("Journal", "Le journal «\u00a0%1\u00a0» n'a pas pu être lu\u00a0: %2"),
        {files.directory() + '/' + name, problem});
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
            .journal = std::move(name),
            .placement = journal.placement,
            .text = journal.text};
}

// The steps of the finished journal of `run`, as the program holds it when its journal could
// not be written.
StepList stepsOfRun(const PerformedRun& run) {
    StepList steps;
    steps.reserve(run.undoRenames.size());
    for (std::size_t i = 0; i < run.undoRenames.size(); ++i) steps.push_back(undoStep(run, i));
    return steps;
}

constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

// When the run of `header` ended; for a journal of a version that does not say, when its file
// was last written.
std::int64_t endedOf(const RunJournal& header, const platform::JournalStatus& status) {
    return header.ended != 0 ? header.ended : status.modified * kNanosecondsPerSecond;
}

RunSummary summaryOf(const std::string& name, const RunJournal& header,
                     const platform::JournalStatus& status) {
    return {.journal = name,
            // A journal of a version that does not say when: when it was last written.
            .time = header.ended > 0 ? header.ended / kNanosecondsPerSecond : status.modified,
            .directory = header.directory,
            .kind = header.kind,
            .placement = header.placement,
            .text = header.text,
            .start = header.startBefore,
            .renamed = header.renamed,
            .state = header.state};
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

// A run stopped while it was planned: every entry not reached, nothing to take back.
JournaledResult stoppedBeforeRenaming(const PlannedRun& run) {
    JournaledResult result;
    result.batch.outcomes.resize(run.renames.size());
    return result;
}

}  // namespace

JournaledRuns::JournaledRuns(platform::FileSystem& fileSystem, platform::JournalFiles journals,
                             HistoryBounds bounds)
    : fileSystem_(fileSystem), journals_(std::move(journals)), bounds_(bounds) {}

const PerformedRun* JournaledRuns::newestNotTakenBack() const {
    return newest_ ? &*newest_ : nullptr;
}

void JournaledRuns::relocate(const std::string& was, const std::string& present) {
    if (newest_ && newest_->directory == was) newest_->directory = present;
}

JournaledResult JournaledRuns::perform(const PlannedRun& run, const StepCallback& betweenSteps) {
    const std::size_t entries = run.renames.size();
    const DirectoryIdentity identity = fileSystem_.directoryIdentity(".");
    PredictedBatch predicted = predictBatch(
        run.renames,
        [this](const platform::EntryVisitor& visit) { fileSystem_.visitEntries(".", visit); });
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
             .placement = run.placement,
             .text = run.text,
             .startBefore = run.startBefore,
             .startAfter = run.startBefore},
            run.renames, predicted.batch.performed, [&](std::size_t entry) {
                return JournalStep{{}, {}, inodes[entry], 0, sizes.empty() ? -1 : sizes[entry]};
            }));
    // The tables of the prediction are done with.
    platform::returnMemoryFreedByPhase(entries);

    JournaledResult result{
        .batch = carryOutBatch(fileSystem_, run.renames, std::move(predicted.batch), betweenSteps)};
    std::vector<std::uint64_t> births = std::move(result.batch.births);
    record(performedRun(run, result.batch, std::move(inodes), identity, name, std::move(births),
                        std::move(sizes)),
           run.renames, result);
    // The window reads the directory again next.
    platform::returnMemoryFreedByPhase(entries);
    return result;
}

void JournaledRuns::record(PerformedRun performed, BatchEntries renames, JournaledResult& result) {
    // What takes the steps back is kept instead.
    platform::freeNow(result.batch.performed);
    result.renamed = performed.undoRenames.size();
    try {
        keep(performed, renames, result.batch.outcomes);
    } catch (const platform::FileSystemError& error) {
        result.journalProblem = journalNotFinished(result.batch, error.what());
    }
    // Undoable even when its journal could not say so: the program still knows how. A run
    // that renamed a file leaves nothing to redo.
    if (result.renamed > 0) {
        newest_ = std::move(performed);
        redo_.reset();
    }
}

ReturnResult JournaledRuns::undoNewest(const StepCallback& betweenSteps) {
    // A copy: the run held goes while its journal changes.
    const std::string name = newest_->journal;
    return undoRun(name, betweenSteps);
}

ReturnResult JournaledRuns::undoRun(const std::string& journal, const StepCallback& betweenSteps) {
    return carryOutAgain(journal, Direction::Back, betweenSteps);
}

ReturnResult JournaledRuns::redoNewest(const StepCallback& betweenSteps) {
    const std::string name = redo_->journal;
    return carryOutAgain(name, Direction::Forward, betweenSteps);
}

std::vector<RunSummary> JournaledRuns::history() const {
    std::vector<RunSummary> summaries;
    for (const KeptRun& run : keptRuns()) {
        summaries.push_back(summaryOf(run.name, run.header, run.status));
    }
    std::reverse(summaries.begin(), summaries.end());
    return summaries;
}

std::optional<RunSummary> JournaledRuns::newestTakenBack() const {
    return redo_;
}

RunJournal JournaledRuns::journalToChange(const std::string& name, PackedSteps& packed) {
    const bool held = newest_ && newest_->journal == name;
    std::string heldDirectory = held ? newest_->directory : std::string();
    // The run held goes before its journal is read, so that a run of a million files is not
    // in memory twice; it is read again once its journal changed.
    const auto start = name.empty() ? std::nullopt : journals_.readStart(name, journalHeaderSize());
    const bool finishedOnDisk =
        start && parseJournalHeader(*start).journal.value_or(RunJournal{}).finished;
    if (finishedOnDisk) newest_.reset();
    std::optional<JournalReading> reading;
    if (finishedOnDisk) reading = readJournal(journals_, name, packed);
    const bool finished = reading && reading->journal && reading->journal->finished;
    // A run held whose journal said finished was let go for a reading that failed: there is
    // nothing left to take back from.
    if (!finished && (!held || finishedOnDisk)) {
        if (reading && !reading->problem.empty()) {
            throw JournalError(unreadableJournal(journals_, name, reading->problem));
        }
        throw JournalError(platform::fillIn(
            platform::translate("Journal",
                                "Le renommage «\u00a0%1\u00a0» n'est plus dans l'historique"),
            {name}));
    }
    if (!finished) packed = {stepsOfRun(*newest_), {}};
    RunJournal journal = finished ? std::move(*reading->journal) : headerOfRun(*newest_);
    reading.reset();
    newest_.reset();
    if (held) {
        // Where the program last found the run's directory, should it have moved.
        journal.directory = std::move(heldDirectory);
        if (!finished) journal.ended = nanosecondsNow();
    }
    if (journal.ended == 0) {
        // Said once and for all, before the journal is written again.
        const auto status = journals_.status(name);
        if (status) journal.ended = endedOf(journal, *status);
    }
    return journal;
}

ReturnResult JournaledRuns::carryOutAgain(const std::string& name, Direction direction,
                                          const StepCallback& betweenSteps) {
    try {
        PackedSteps packed;
        RunJournal journal = journalToChange(name, packed);
        return carryOutAgain(name, std::move(journal), std::move(packed), direction, betweenSteps);
    } catch (...) {
        // Stopped before the run's journal was written again: the runs are as their journals
        // say, the batch's own left for the next start when it renamed anything.
        refresh();
        throw;
    }
}

ReturnResult JournaledRuns::carryOutAgain(const std::string& name, RunJournal journal,
                                          PackedSteps packed, Direction direction,
                                          const StepCallback& betweenSteps) {
    const bool back = direction == Direction::Back;
    enterRunDirectory(journal.directory, journal.identity);
    std::vector<platform::DirectoryEntry> listing = fileSystem_.listEntries(".");
    // The files are the steps themselves, which get back those not reached.
    FilesOfRun& files = back ? packed.steps : packed.undone;
    ReturnPlan plan = planReturn(files, listing, direction, markOf());
    platform::freeNow(plan.placeholders);
    // The batch keeps a journal of its own, marked as one that carries a kept run again: the
    // run's journal stays as it was until the batch ends, and a kill on the way leaves both,
    // the batch's to be finished or gone back on at the next start.
    RunJournal header = headerOf(journal);
    header.finished = false;
    header.state = RunState::TakenBack;
    header.undoStopped = false;
    header.steps = stepsToTemporaryNames(files, plan, direction);
    if (back) {
        // Undone, the run goes from the start number it left back to the one it had.
        std::swap(header.startBefore, header.startAfter);
    }
    const std::string batchName = platform::JournalFiles::newName();
    BatchResult batch = carryOutJournaled(
        batchName, std::move(header), plan.moves, std::move(listing),
        [&files, &plan](std::size_t move) {
            const std::size_t file = plan.fileOfMove[move];
            return JournalStep{{}, {}, files.inode(file), files.birth(file), files.fileSize(file)};
        },
        betweenSteps);
    std::vector<Outcome> outcomes = returnOutcomes(plan, batch);
    platform::freeNow(batch.outcomes);
    platform::freeNow(batch.performed);
    ReturnResult result{.renames = takeRenames(plan),
                        .outcomes = std::move(outcomes),
                        .identityUnchecked = plan.identityUnchecked};
    const auto hasStatus = [&result](Status status) {
        return std::any_of(result.outcomes.begin(), result.outcomes.end(),
                           [status](const Outcome& outcome) { return outcome.status == status; });
    };
    const bool stopped = hasStatus(Status::NotAttempted);
    const bool moved = hasStatus(Status::Done);
    // Each file at the end it went to joins the steps of that end; the others, failed or not
    // reached, stay where they were, to be tried again.
    sortOutReached(files, result.outcomes, back ? packed.undone : packed.steps);
    journal.undoStopped = false;
    if (packed.steps.empty() || !back || !packed.undone.empty()) {
        journal.state = stateOf(packed);
        // Ctrl+Z goes on with an undo the user stopped, and otherwise with the run before.
        journal.undoStopped = back && stopped && !packed.steps.empty();
    } else {
        // Nothing taken back yet: stopped, the run is still the one to take back; failed
        // throughout, it is left for the run before.
        journal.state = stopped ? RunState::Done : RunState::PartlyTakenBack;
    }
    // Only an undo that took something back is one a redo carries out again.
    if (back && moved) journal.takenBack = nanosecondsNow();
    journals_.write(name, journalBytes(journal, packed));
    journals_.remove(batchName);
    refresh();
    return result;
}

std::vector<JournaledRuns::KeptRun> JournaledRuns::keptRuns() const {
    std::vector<std::string> names;
    try {
        names = journals_.names();
    } catch (const platform::FileSystemError&) {
        return {};
    }
    std::vector<KeptRun> kept;
    for (std::string& name : names) {
        try {
            const auto start = journals_.readStart(name, journalHeaderSize());
            if (!start) continue;
            JournalReading reading = parseJournalHeader(*start);
            if (!reading.journal || !reading.journal->finished) continue;
            const auto status = journals_.status(name);
            if (!status) continue;
            kept.push_back({std::move(name), std::move(*reading.journal), *status});
        } catch (const platform::FileSystemError&) {
            // Not a journal the history can tell: the next start reports it and sets it aside.
        }
    }
    return kept;
}

std::optional<JournaledRuns::Refused> JournaledRuns::refresh() {
    const std::vector<KeptRun> kept = keptRuns();
    // Redo carries out again the run most recently taken back, so long as no run ended since:
    // its undo is later than the end of the newest run, which every new run is. Runs taken back
    // one after the other are then carried out again in the opposite order, each redo leaving
    // the time of the undo before it the latest.
    redo_.reset();
    const KeptRun* redo = nullptr;
    for (const KeptRun& run : kept) {
        const RunJournal& header = run.header;
        if (header.state == RunState::Done || header.takenBack == 0) continue;
        if (!redo || header.takenBack > redo->header.takenBack) redo = &run;
    }
    if (redo && redo->header.takenBack > kept.back().header.ended) {
        redo_ = summaryOf(redo->name, redo->header, redo->status);
    }
    const auto newest = std::find_if(kept.rbegin(), kept.rend(), [](const KeptRun& run) {
        return run.header.state == RunState::Done || run.header.undoStopped;
    });
    if (newest == kept.rend()) {
        newest_.reset();
        return std::nullopt;
    }
    if (newest_ && newest_->journal == newest->name) return std::nullopt;
    newest_.reset();
    std::string problem;
    try {
        auto reading = readJournal(journals_, newest->name);
        if (reading && reading->journal) {
            newest_ = performedRunOf(*reading->journal, newest->name);
            return std::nullopt;
        }
        if (reading) problem = unreadableJournal(journals_, newest->name, reading->problem);
    } catch (const platform::FileSystemError& error) {
        // Its text names the journal and says why already.
        problem = error.what();
    }
    return Refused{newest->name, problem};
}

void JournaledRuns::prune(const std::string& newest) {
    const std::vector<KeptRun> kept = keptRuns();
    std::uint64_t bytes = 0;
    for (const KeptRun& run : kept) bytes += run.status.bytes;
    std::size_t runs = kept.size();
    for (const KeptRun& run : kept) {
        if (runs <= bounds_.runs && bytes <= bounds_.bytes) return;
        if (run.name == newest) continue;
        try {
            journals_.remove(run.name);
        } catch (const platform::FileSystemError&) {
            // Kept one run longer: the next run tidies it.
            continue;
        }
        --runs;
        bytes -= run.status.bytes;
    }
}

StoredJournals JournaledRuns::takeUp() {
    StoredJournals stored;
    // Told once: out of the way, it neither comes back at each start nor stops the history.
    const auto setAside = [&](const std::string& name) {
        try {
            journals_.setAside(name);
            return true;
        } catch (const platform::FileSystemError& error) {
            stored.problems.push_back(error.what());
            return false;
        }
    };
    for (const std::string& name : journals_.names()) {
        bool refused = false;
        try {
            // Finished journals are read whole only when their run is undone: the start reads a
            // hundred runs' headers, not their millions of steps.
            const auto start = journals_.readStart(name, journalHeaderSize());
            if (!start) continue;
            const JournalReading header = parseJournalHeader(*start);
            if (header.journal && header.journal->finished) continue;
            auto reading = header.journal ? readJournal(journals_, name)
                                          : std::optional<JournalReading>(header);
            if (!reading) continue;
            if (reading->journal) {
                if (!journals_.heldElsewhere(name)) {
                    stored.unfinished.push_back({name, std::move(*reading->journal)});
                }
                continue;
            }
            stored.problems.push_back(unreadableJournal(journals_, name, reading->problem));
            refused = true;
        } catch (const platform::FileSystemError& error) {
            // Its text names the journal and says why already.
            stored.problems.push_back(error.what());
            refused = true;
        }
        if (refused) setAside(name);
    }
    // The run Ctrl+Z takes back is read whole; one that does not read is refused in turn.
    while (const auto refused = refresh()) {
        stored.problems.push_back(refused->problem);
        if (!setAside(refused->name)) break;
    }
    return stored;
}

RunProgress JournaledRuns::progress(const UnfinishedJournal& unfinished) {
    const RunJournal& journal = unfinished.journal;
    if (!platform::sameDirectory(journal.identity,
                                 fileSystem_.directoryIdentity(journal.directory))) {
        throw anotherDirectory(journal.directory);
    }
    const FilesOfRun files = filesOfJournal(journal);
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
    const FilesOfRun files = filesOfJournal(journal);
    std::vector<platform::DirectoryEntry> listing = fileSystem_.listEntries(".");
    ReturnPlan plan = planReturn(files, listing, direction, markOf());
    removePlaceholders(plan.placeholders, listing);
    // The run's own journal stays on disk, unfinished, until every file is at the chosen end:
    // a kill on the way is asked about again, and its recovery finds each file by its inode
    // under either name or a temporary one.
    const BatchResult batch =
        carryOutBatch(fileSystem_, plan.moves,
                      predictBatch(
                          plan.moves, [&listing] { return std::move(listing); }, WithInodes::No)
                          .batch,
                      betweenSteps);
    std::vector<Outcome> outcomes = returnOutcomes(plan, batch);
    ReturnResult result{.renames = takeRenames(plan),
                        .outcomes = std::move(outcomes),
                        .identityUnchecked = plan.identityUnchecked};
    for (const Outcome& outcome : result.outcomes) {
        // Stopped: the journal stays, to be asked about again.
        if (outcome.status == Status::NotAttempted) return result;
    }
    // An undo or a redo brought to one end leaves its run's journal saying where the files
    // now are, and its own is done with: a kill between the two leaves the batch's to be
    // finished again, which finds every file at its end.
    if (direction == Direction::Back || journal.state != RunState::Done) {
        if (journal.state != RunState::Done) settleKeptRun(journal);
        journals_.remove(unfinished.name);
        refresh();
        return result;
    }
    // Carried to its end, the run is the last one, and Ctrl+Z takes it back.
    PerformedRun run = runOfJournal(journal, unfinished.name);
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (result.outcomes[i].status != Status::Done || files.to(i) == files.from(i)) continue;
        run.undoRenames.push_back(files.from(i), files.to(i));
        run.undoInodes.push_back(files.inode(i));
        run.undoBirths.push_back(files.birth(i));
        if (files.sized()) run.undoSizes.push_back(files.fileSize(i));
    }
    keep(run, result.renames, result.outcomes);
    refresh();
    return result;
}

void JournaledRuns::settleKeptRun(const RunJournal& batch) {
    std::string name;
    for (const KeptRun& run : keptRuns()) {
        // An old journal's end is its file's time, as the batch's header took it.
        if (endedOf(run.header, run.status) == batch.ended &&
            platform::sameDirectory(run.header.identity, batch.identity)) {
            name = run.name;
        }
    }
    if (name.empty()) return;
    try {
        PackedSteps packed;
        RunJournal journal = journalToChange(name, packed);
        const std::vector<platform::DirectoryEntry> listing = fileSystem_.listEntries(".");
        // Moves the files found at `end`, each by its identity, to the steps of that end.
        const auto reached = [&](FilesOfRun& files, Direction end, StepList& there) {
            const std::size_t before = there.size();
            sortOutReached(files, planReturn(files, listing, end, markOf()).outcomes, there);
            return there.size() > before;
        };
        const bool back = reached(packed.steps, Direction::Back, packed.undone);
        const bool forward = reached(packed.undone, Direction::Forward, packed.steps);
        if (!back && !forward) return;
        journal.state = stateOf(packed);
        journal.undoStopped = false;
        if (back) journal.takenBack = nanosecondsNow();
        journals_.write(name, journalBytes(journal, packed));
    } catch (const JournalError&) {
        // The run's undo says why its journal cannot be read, should the user ask for it.
    } catch (const platform::FileSystemError&) {
        // Left saying where its files were: its next undo finds them where they are.
    }
}

MarkOf JournaledRuns::markOf() const {
    return [this](const platform::FileName& name) { return fileSystem_.fileMark(name); };
}

std::vector<std::int64_t> JournaledRuns::sizesOfMoved(BatchEntries entries,
                                                      const std::vector<BatchStep>& steps) const {
    std::vector<std::int64_t> sizes(entries.size(), -1);
    for (const BatchStep& step : steps) {
        std::int64_t& size = sizes[step.entry];
        if (size >= 0) continue;
        const auto mark = fileSystem_.fileMark(platform::FileName(entries[step.entry].from));
        size = mark ? mark->size : -1;
    }
    return sizes;
}

BatchResult JournaledRuns::carryOutJournaled(const std::string& name, RunJournal header,
                                             BatchEntries moves,
                                             std::vector<platform::DirectoryEntry> listing,
                                             const EntryIdentity& identityOf,
                                             const StepCallback& betweenSteps) {
    if (moves.empty()) return {};
    PredictedBatch predicted = predictBatch(
        moves, [&listing] { return std::move(listing); }, WithInodes::No);
    const auto held = journals_.writeHeld(
        name, plannedJournal(std::move(header), moves, predicted.batch.performed, identityOf));
    return carryOutBatch(fileSystem_, moves, std::move(predicted.batch), betweenSteps);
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

void JournaledRuns::keep(const PerformedRun& run, BatchEntries renames,
                         const std::vector<Outcome>& outcomes) {
    if (run.undoRenames.empty()) {
        // Renamed nothing: the run before stays the one to take back.
        journals_.remove(run.journal);
        return;
    }
    journals_.write(run.journal, finishedJournal(run, renames, outcomes));
    prune(run.journal);
}

}  // namespace tobrelk::renaming
