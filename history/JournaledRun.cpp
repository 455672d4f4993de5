#include "JournaledRun.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "RecordedBatch.h"
#include "platform/HeapRetention.h"
#include "platform/ShownName.h"
#include "platform/Translation.h"
#include "renaming/RunPreview.h"
#include "renaming/Undo.h"

namespace tobrelk::history {
namespace {

// The journal of a batch over `entries` before its first rename: `header`, its steps (those
// that brought files where the batch finds them) first, then every step the batch will make,
// in order, each with what tells the file its entry names, and the entries `predicted` refuses
// without a step.
platform::BytesSource plannedJournal(RunJournal header, renaming::BatchEntries entries,
                                     const renaming::BatchResult& predicted,
                                     const EntryIdentity& identityOf) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const renaming::Outcome& outcome = predicted.outcomes[i];
        if (outcome.status != renaming::Status::Failed &&
            outcome.status != renaming::Status::NameTakenInBatch)
            continue;
        // No errno tells a name another entry takes.
        header.failures.push_back({platform::FileName(entries[i].from),
                                   platform::FileName(entries[i].to), outcome.error});
    }
    const std::vector<renaming::BatchStep>& steps = predicted.performed;
    return [header = std::move(header), entries, &steps,
            &identityOf](const platform::BytesSink& sink) {
        const std::size_t before = header.steps.size();
        writeJournal(
            header, before + steps.size(),
            [&](std::size_t i) {
                if (i < before) return header.steps[i];
                const renaming::BatchStep& step = steps[i - before];
                renaming::Rename names = renaming::stepRename(entries, step);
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
        if (!from.starts_with(renaming::kTemporaryNamePrefix)) continue;
        const std::size_t file = plan.fileOfMove[move];
        steps.push_back(
            {platform::FileName(direction == Direction::Back ? files.from(file) : files.to(file)),
             platform::FileName(from), files.inode(file), files.birth(file), files.fileSize(file)});
    }
    return steps;
}

// The journal's bytes, with the steps and undone steps of `packed`.
platform::BytesSource journalBytes(const RunJournal& journal, const PackedSteps& packed) {
    return [&journal, &packed](const platform::BytesSink& sink) {
        writeJournal(journal, packed, sink);
    };
}

// Moves the files that reached the end they went to into `reached`, after its own steps, and
// leaves the others in `files`, in order. The longer list stays where it is rather than being
// copied: a million steps take some 50 MB.
void sortOutReached(FilesOfRun& files, const std::vector<renaming::Outcome>& outcomes,
                    StepList& reached) {
    const auto done = [&outcomes](std::size_t i) {
        return outcomes[i].status == renaming::Status::Done;
    };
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

// The finished journal of `run`, numbered `sequence`, done, without its steps.
RunJournal finishedHeader(const renaming::PerformedRun& run, std::uint64_t sequence) {
    return {.finished = true,
            .sequence = sequence,
            .run = run.header,
            .renamed = run.undoRenames.size()};
}

// Undo rename `i` of `run` as a step of its journal.
JournalStep undoStep(const renaming::PerformedRun& run, std::size_t i) {
    const renaming::RenameList::View undo = run.undoRenames[i];
    return {platform::FileName(undo.from), platform::FileName(undo.to), renaming::undoInode(run, i),
            renaming::undoBirth(run, i), renaming::undoSize(run, i)};
}

// The journal of `run` and its undo, finished at `ended`: its steps give the files their old
// names back.
platform::BytesSource finishedJournal(const renaming::PerformedRun& run, std::uint64_t sequence,
                                      std::int64_t ended, renaming::BatchEntries renames,
                                      const std::vector<renaming::Outcome>& outcomes) {
    RunJournal journal = finishedHeader(run, sequence);
    journal.ended = ended;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        if (outcomes[i].status == renaming::Status::Failed && outcomes[i].error.number() > 0) {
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
std::string journalNotFinished(const renaming::BatchResult& batch, const std::string& problem) {
    const bool everyFileDone = std::all_of(
        batch.outcomes.begin(), batch.outcomes.end(),
        [](const renaming::Outcome& outcome) { return outcome.status == renaming::Status::Done; });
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

// Why an undo or a redo of a run another program holds does not go on.
std::string heldElsewhere() {
    return platform::translate("Journal",
                               "Un autre Tobrelk ouvert s'occupe déjà de ce renommage : il "
                               "n'est pas repris ici");
}

// Thrown where a run's path now leads to another directory than the one it renamed in.
JournalError anotherDirectory(const std::string& path) {
    return JournalError(platform::fillIn(
        platform::translate("Journal",
                            "«\u00a0%1\u00a0» ne mène plus au répertoire du renommage\u00a0: "
                            "un autre répertoire a pris sa place"),
        {platform::escapedName(path)}));
}

// The steps of the finished journal of `run`, as the program holds it when its journal could
// not be written.
StepList stepsOfRun(const renaming::PerformedRun& run) {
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

// The run the finished journal `journal` keeps under the name `name`, with what takes it back.
renaming::PerformedRun performedRunOf(const RunJournal& journal, const std::string& name) {
    renaming::PerformedRun run{.header = journal.run, .journal = name};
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

}  // namespace

RunSummary JournaledRuns::KeptRun::summary() const {
    return {.journal = name,
            .time = endedOf(header, status) / kNanosecondsPerSecond,
            .run = header.run,
            .renamed = header.renamed,
            .state = header.state};
}

namespace {

// Where `header` stands among the journals: by the sequence, and among journals of the versions
// before it, which all come first, by their names, which their times begin.
std::pair<std::uint64_t, std::string_view> placeOf(const RunJournal& header,
                                                   const std::string& name) {
    return {header.sequence, name};
}

// Whether the undo of `undone` came after the run `newest` ended: by the sequence where the
// undo drew a number, by the times where both come from versions that kept only those.
bool takenBackAfter(const RunJournal& undone, const RunJournal& newest,
                    const platform::JournalStatus& newestStatus) {
    if (undone.takenBackSequence > 0) return undone.takenBackSequence > newest.sequence;
    return newest.sequence == 0 && undone.takenBack > endedOf(newest, newestStatus);
}

// Whether `a` was taken back after `b`.
bool takenBackLater(const RunJournal& a, const RunJournal& b) {
    return std::pair{a.takenBackSequence, a.takenBack} >
           std::pair{b.takenBackSequence, b.takenBack};
}

// The entries the plan of `journal` refused, appended to `result` as the run reports them.
void reportRefused(const RunJournal& journal, ReturnResult& result) {
    for (const JournalFailure& refused : journal.failures) {
        result.renames.push_back({refused.from, refused.to});
        // No errno: the name another entry took first.
        result.outcomes.push_back(refused.error
                                      ? renaming::Outcome(renaming::Status::Failed, refused.error)
                                      : renaming::Outcome(renaming::Status::NameTakenInBatch));
    }
}

// A run stopped while it was planned: every entry not reached, nothing to take back.
JournaledResult stoppedBeforeRenaming(const renaming::PlannedRun& run) {
    JournaledResult result;
    result.batch.outcomes.resize(run.renames.size());
    return result;
}

}  // namespace

JournaledRuns::JournaledRuns(platform::FileSystem& fileSystem, platform::JournalFiles journals,
                             HistoryBounds bounds)
    : fileSystem_(fileSystem), journals_(std::move(journals)), bounds_(bounds) {}

const renaming::PerformedRun* JournaledRuns::newestNotTakenBack() const {
    return newest_ ? &*newest_ : nullptr;
}

void JournaledRuns::relocate(const std::string& was, const std::string& present) {
    if (newest_ && newest_->header.directory == was) newest_->header.directory = present;
}

JournaledResult JournaledRuns::perform(const renaming::PlannedRun& run,
                                       const renaming::StepCallback& betweenSteps) {
    const std::size_t entries = run.renames.size();
    renaming::RunHeader header = run.header;
    header.identity = fileSystem_.directoryIdentity(".");
    // Until the run ends, it has left the start number as it was.
    header.startAfter = header.startBefore;
    renaming::PredictedBatch predicted = renaming::predictBatch(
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
    const std::uint64_t sequence = nextSequence();
    const std::string name = platform::JournalFiles::newName(sequence);
    const auto held = journals_.writeHeld(
        name,
        plannedJournal(
            {.sequence = sequence, .run = header}, run.renames, predicted.batch,
            [&](std::size_t entry) {
                return JournalStep{{}, {}, inodes[entry], 0, sizes.empty() ? -1 : sizes[entry]};
            }));
    // The tables of the prediction are done with.
    platform::returnMemoryFreedByPhase(entries);

    JournaledResult result{
        .batch = carryOutBatch(fileSystem_, run.renames, std::move(predicted.batch), betweenSteps)};
    std::vector<std::uint64_t> births = std::move(result.batch.births);
    record(renaming::performedRun(run, result.batch, std::move(inodes), header.identity, name,
                                  std::move(births), std::move(sizes)),
           sequence, run.renames, held.get(), result);
    // The window reads the directory again next.
    platform::returnMemoryFreedByPhase(entries);
    return result;
}

void JournaledRuns::record(renaming::PerformedRun performed, std::uint64_t sequence,
                           renaming::BatchEntries renames, platform::HeldJournal* held,
                           JournaledResult& result) {
    // What takes the steps back is kept instead.
    platform::freeNow(result.batch.performed);
    result.renamed = performed.undoRenames.size();
    try {
        keep(performed, sequence, renames, result.batch.outcomes, held);
    } catch (const platform::FileSystemError& error) {
        result.journalProblem = journalNotFinished(result.batch, error.what());
    }
    // Undoable even when its journal could not say so: the program still knows how.
    if (result.renamed > 0) newest_ = std::move(performed);
}

ReturnResult JournaledRuns::undoNewest(const renaming::StepCallback& betweenSteps) {
    // A copy: the run held goes while its journal changes.
    const std::string name = newest_->journal;
    return undoRun(name, betweenSteps);
}

ReturnResult JournaledRuns::undoRun(const std::string& journal,
                                    const renaming::StepCallback& betweenSteps) {
    return carryOutAgain(journal, Direction::Back, betweenSteps);
}

ReturnResult JournaledRuns::redoNewest(const renaming::StepCallback& betweenSteps) {
    const std::string name = newestTakenBack()->journal;
    return carryOutAgain(name, Direction::Forward, betweenSteps);
}

std::vector<RunSummary> JournaledRuns::history() const {
    std::vector<RunSummary> summaries;
    for (const KeptRun& run : keptRuns()) {
        summaries.push_back(run.summary());
    }
    std::reverse(summaries.begin(), summaries.end());
    return summaries;
}

std::optional<RunSummary> JournaledRuns::newestTakenBack() const {
    const std::vector<KeptRun> kept = keptRuns();
    // A run this program carried out whose journal could not say it finished came after any
    // undo, and leaves nothing to redo.
    if (kept.empty() || (newest_ && std::none_of(kept.begin(), kept.end(), [this](const auto& run) {
                             return run.name == newest_->journal;
                         }))) {
        return std::nullopt;
    }
    // Redo carries out again the run most recently taken back, so long as no run came since:
    // its undo drew a later number of the sequence than the newest run, which every new run
    // draws. Runs taken back one after the other are then carried out again in the opposite
    // order, each redo leaving the undo before it the latest.
    const KeptRun* redo = nullptr;
    for (const KeptRun& run : kept) {
        const RunJournal& header = run.header;
        if (header.state == RunState::Done ||
            (header.takenBack == 0 && header.takenBackSequence == 0)) {
            continue;
        }
        if (!redo || takenBackLater(header, redo->header)) redo = &run;
    }
    if (!redo || !takenBackAfter(redo->header, kept.back().header, kept.back().status)) {
        return std::nullopt;
    }
    return redo->summary();
}

RunJournal JournaledRuns::journalToChange(const std::string& name, PackedSteps& packed) {
    const bool held = newest_ && newest_->journal == name;
    std::string heldDirectory = held ? newest_->header.directory : std::string();
    // The run held goes before its journal is read, so that a run of a million files is not
    // in memory twice; it is read again once its journal changed.
    const auto start = name.empty() ? std::nullopt : journals_.readStart(name, journalHeaderSize());
    // A run whose journal could not be marked finished has its plan's there, and its number.
    const std::optional<RunJournal> onDisk =
        start ? parseJournalHeader(*start).journal : std::nullopt;
    const bool finishedOnDisk = onDisk && onDisk->finished;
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
    RunJournal journal = finished ? std::move(*reading->journal)
                                  : finishedHeader(*newest_, onDisk ? onDisk->sequence : 0);
    reading.reset();
    newest_.reset();
    if (held) {
        // Where the program last found the run's directory, should it have moved.
        journal.run.directory = std::move(heldDirectory);
        if (!finished) journal.ended = journals_.now();
    }
    if (journal.ended == 0) {
        // Said once and for all, before the journal is written again.
        const auto status = journals_.status(name);
        if (status) journal.ended = endedOf(journal, *status);
    }
    return journal;
}

ReturnResult JournaledRuns::carryOutAgain(const std::string& name, Direction direction,
                                          const renaming::StepCallback& betweenSteps) {
    try {
        // The run's journal is this program's until the batch has said where its files are.
        platform::JournalTaking taking = journals_.take(name);
        if (taking.elsewhere) throw JournalError(heldElsewhere());
        PackedSteps packed;
        RunJournal journal = journalToChange(name, packed);
        return carryOutAgain(name, std::move(journal), std::move(packed), direction,
                             std::move(taking.held), betweenSteps);
    } catch (...) {
        // Stopped before the run's journal was written again: the runs are as their journals
        // say, the batch's own left for the next start when it renamed anything.
        refresh();
        throw;
    }
}

ReturnResult JournaledRuns::carryOutAgain(const std::string& name, RunJournal journal,
                                          PackedSteps packed, Direction direction,
                                          std::unique_ptr<platform::HeldJournal> held,
                                          const renaming::StepCallback& betweenSteps) {
    const bool back = direction == Direction::Back;
    enterRunDirectory(journal.run);
    std::vector<platform::DirectoryEntry> listing = fileSystem_.listEntries(".");
    // The files are the steps themselves, which get back those not reached.
    FilesOfRun& files = back ? packed.steps : packed.undone;
    ReturnPlan plan = planReturn(files, listing, direction, markOf());
    platform::freeNow(plan.placeholders);
    // The batch keeps a journal of its own, marked as one that carries a kept run again: the
    // run's journal stays as it was until the batch ends, and a kill on the way leaves both,
    // the batch's to be finished or gone back on at the next start.
    RunJournal header = journal;
    header.failures.clear();
    header.finished = false;
    header.state = RunState::TakenBack;
    header.undoStopped = false;
    header.steps = stepsToTemporaryNames(files, plan, direction);
    if (back) {
        // Undone, the run goes from the start number it left back to the one it had.
        std::swap(header.run.startBefore, header.run.startAfter);
    }
    // The undo's number: what tells whether a run came after it.
    const std::uint64_t sequence = nextSequence();
    const std::string batchName = platform::JournalFiles::newName(sequence);
    std::unique_ptr<platform::HeldJournal> batchHeld;
    renaming::BatchResult batch = carryOutJournaled(
        batchName, std::move(header), plan.moves, std::move(listing),
        [&files, &plan](std::size_t move) {
            const std::size_t file = plan.fileOfMove[move];
            return JournalStep{{}, {}, files.inode(file), files.birth(file), files.fileSize(file)};
        },
        batchHeld, betweenSteps);
    std::vector<renaming::Outcome> outcomes = returnOutcomes(plan, batch);
    platform::freeNow(batch.outcomes);
    platform::freeNow(batch.performed);
    ReturnResult result{.renames = takeRenames(plan),
                        .outcomes = std::move(outcomes),
                        .identityUnchecked = plan.identityUnchecked};
    const auto hasStatus = [&result](renaming::Status status) {
        return std::any_of(
            result.outcomes.begin(), result.outcomes.end(),
            [status](const renaming::Outcome& outcome) { return outcome.status == status; });
    };
    const bool stopped = hasStatus(renaming::Status::NotAttempted);
    const bool moved = hasStatus(renaming::Status::Done);
    bringBackInSight(files, direction, result);
    tellLaterRuns(name, journal, files, result);
    // Each file at the end it went to joins the steps of that end; the others, failed or not
    // reached, stay where they were, to be tried again.
    sortOutReached(files, result.outcomes, back ? packed.undone : packed.steps);
    journal.undoStopped = false;
    journal.undoFailed = false;
    if (packed.steps.empty() || !back || !packed.undone.empty()) {
        journal.state = stateOf(packed);
        // Ctrl+Z goes on with an undo the user stopped, and otherwise with the run before.
        journal.undoStopped = back && stopped && !packed.steps.empty();
    } else {
        // Nothing taken back yet, the run is still done: stopped, it is still the one to take
        // back; failed throughout, it is left for the run before.
        journal.state = RunState::Done;
        journal.undoFailed = !stopped;
    }
    // Only an undo that took something back is one a redo carries out again.
    if (back && moved) {
        journal.takenBack = journals_.now();
        journal.takenBackSequence = sequence;
    }
    try {
        write(name, journalBytes(journal, packed), held.get());
        // Only once the run's journal says where the files are is the batch's done with.
        journals_.remove(batchName);
    } catch (const platform::FileSystemError& error) {
        result.journalProblem = error.what();
    }
    refresh();
    return result;
}

std::vector<JournaledRuns::KeptRun> JournaledRuns::journalsInOrder() const {
    std::vector<std::string> names;
    try {
        names = journals_.names();
    } catch (const platform::FileSystemError&) {
        return {};
    }
    std::vector<KeptRun> journals;
    for (std::string& name : names) {
        try {
            const auto start = journals_.readStart(name, journalHeaderSize());
            if (!start) continue;
            JournalReading reading = parseJournalHeader(*start);
            if (!reading.journal) continue;
            const auto status = journals_.status(name);
            if (!status) continue;
            journals.push_back({std::move(name), std::move(*reading.journal), *status});
        } catch (const platform::FileSystemError&) {
            // Not a journal the history can tell: the next start reports it and sets it aside.
        }
    }
    std::sort(journals.begin(), journals.end(), [](const KeptRun& a, const KeptRun& b) {
        return placeOf(a.header, a.name) < placeOf(b.header, b.name);
    });
    return journals;
}

std::vector<JournaledRuns::KeptRun> JournaledRuns::keptRuns() const {
    std::vector<KeptRun> kept = journalsInOrder();
    std::erase_if(kept, [](const KeptRun& run) { return !run.header.finished; });
    return kept;
}

std::uint64_t JournaledRuns::nextSequence() const {
    // Should the store's own count be lost, its journals' numbers still come first.
    return journals_.nextSequence([this] {
        std::uint64_t highest = 0;
        for (const KeptRun& run : journalsInOrder()) {
            highest = std::max({highest, run.header.sequence, run.header.takenBackSequence});
        }
        return highest;
    });
}

std::optional<JournaledRuns::Refused> JournaledRuns::refresh() {
    const std::vector<KeptRun> kept = keptRuns();
    const auto newest = std::find_if(kept.rbegin(), kept.rend(), [](const KeptRun& run) {
        return (run.header.state == RunState::Done && !run.header.undoFailed) ||
               run.header.undoStopped;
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
            // A run another program is taking back stays one run longer.
            const platform::JournalTaking taking = journals_.take(run.name);
            if (!taking.held) continue;
            journals_.remove(run.name);
        } catch (const platform::FileSystemError&) {
            // Kept one run longer: the next run tidies it.
            continue;
        }
        --runs;
        bytes -= run.status.bytes;
    }
}

void JournaledRuns::takeUnfinished(const std::string& name, const RunJournal& header,
                                   StoredJournals& stored) {
    platform::JournalTaking taking = journals_.take(name);
    if (taking.elsewhere) {
        stored.elsewhere.push_back(header.run.directory);
        return;
    }
    if (!taking.held) return;
    // Read again now that it is held: another program may have changed it meanwhile.
    auto reading = readJournal(journals_, name);
    if (!reading) return;
    if (reading->journal && !reading->journal->finished) {
        stored.unfinished.push_back({name, std::move(*reading->journal), std::move(taking.held)});
        return;
    }
    if (reading->journal) return;
    stored.problems.push_back(unreadableJournal(journals_, name, reading->problem));
    journals_.setAside(name);
}

StoredJournals JournaledRuns::takeUp() {
    StoredJournals stored;
    journals_.removeLeftovers();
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
        try {
            // Finished journals are read whole only when their run is undone: the start reads a
            // hundred runs' headers, not their millions of steps.
            const auto start = journals_.readStart(name, journalHeaderSize());
            if (!start) continue;
            const JournalReading header = parseJournalHeader(*start);
            if (header.journal && header.journal->finished) continue;
            if (header.journal) {
                takeUnfinished(name, *header.journal, stored);
                continue;
            }
            stored.problems.push_back(unreadableJournal(journals_, name, header.problem));
        } catch (const platform::FileSystemError& error) {
            // Its text names the journal and says why already.
            stored.problems.push_back(error.what());
        }
        setAside(name);
    }
    // The run Ctrl+Z takes back is read whole; one that does not read is refused in turn.
    while (const auto refused = refresh()) {
        stored.problems.push_back(refused->problem);
        if (!setAside(refused->name)) break;
    }
    return stored;
}

StoredJournals JournaledRuns::unfinishedIn(const std::string& directory) {
    StoredJournals stored;
    DirectoryIdentity identity;
    try {
        identity = fileSystem_.directoryIdentity(directory);
    } catch (const platform::FileSystemError&) {
        return stored;
    }
    for (const KeptRun& journal : journalsInOrder()) {
        const RunJournal& header = journal.header;
        if (header.finished || !(header.run.directory == directory ||
                                 platform::sameDirectory(header.run.identity, identity)))
            continue;
        try {
            takeUnfinished(journal.name, header, stored);
        } catch (const platform::FileSystemError&) {
            // Left for the next start, which reports it.
        }
    }
    return stored;
}

RunProgress JournaledRuns::progress(const UnfinishedJournal& unfinished) {
    const RunJournal& journal = unfinished.journal;
    const std::string& directory = journal.run.directory;
    if (!platform::sameDirectory(journal.run.identity, fileSystem_.directoryIdentity(directory))) {
        throw anotherDirectory(directory);
    }
    const FilesOfRun files = filesOfJournal(journal);
    const StepsMade made(journal);
    // The names are looked at in the run's directory, which need not be the current one.
    const ReturnPlan plan = planReturn(
        files, fileSystem_.listEntries(directory), Direction::Forward,
        [this, &directory](const platform::FileName& name) {
            return fileSystem_.fileMark(directory + '/' + name);
        },
        &made);
    return {.done = plan.underNewName,
            .notDone = plan.found - plan.underNewName,
            .neither = files.size() - plan.found - plan.indistinguishable,
            .indistinguishable = plan.indistinguishable,
            .identityUnchecked = plan.identityUnchecked};
}

void JournaledRuns::forget(const UnfinishedJournal& unfinished) {
    journals_.setAside(unfinished.name, platform::SetAside::Forgotten);
}

ReturnResult JournaledRuns::finish(const UnfinishedJournal& unfinished, Direction direction,
                                   const renaming::StepCallback& betweenSteps) {
    const RunJournal& journal = unfinished.journal;
    enterRunDirectory(journal.run);
    const FilesOfRun files = filesOfJournal(journal);
    std::vector<platform::DirectoryEntry> listing = fileSystem_.listEntries(".");
    const StepsMade made(journal);
    ReturnPlan plan = planReturn(files, listing, direction, markOf(), &made);
    removePlaceholders(plan.placeholders, listing);
    renaming::PredictedBatch predicted = renaming::predictBatch(
        plan.moves, [&listing] { return std::move(listing); }, renaming::WithInodes::No);
    if (plan.identityUnchecked && !plan.moves.empty()) {
        // Known by name and size alone, the files are found after another kill only by
        // replaying every step made: the journal says the recovery's before it makes them.
        RunJournal recovering = journal;
        if (plan.stepsReplayed <= made.planned()) {
            recovering.recoveredAfter = plan.stepsReplayed;
            recovering.recovery.clear();
        } else {
            recovering.recovery.resize(plan.stepsReplayed - made.planned());
        }
        for (const renaming::BatchStep& step : predicted.batch.performed) {
            renaming::Rename names = renaming::stepRename(plan.moves, step);
            const std::size_t file = plan.fileOfMove[step.entry];
            recovering.recovery.push_back({std::move(names.from), std::move(names.to),
                                           files.inode(file), files.birth(file),
                                           files.fileSize(file)});
        }
        write(
            unfinished.name,
            [&recovering](const platform::BytesSink& sink) {
                writeJournal(
                    recovering, recovering.steps.size(),
                    [&recovering](std::size_t i) { return recovering.steps[i]; }, sink);
            },
            unfinished.held.get());
    }
    // The run's own journal stays on disk, unfinished, until every file is at the chosen end:
    // a kill on the way is asked about again, and its recovery finds each file by its inode
    // under either name or a temporary one, or by replaying the steps made.
    const renaming::BatchResult batch =
        carryOutBatch(fileSystem_, plan.moves, std::move(predicted.batch), betweenSteps);
    std::vector<renaming::Outcome> outcomes = returnOutcomes(plan, batch);
    ReturnResult result{.renames = takeRenames(plan),
                        .outcomes = std::move(outcomes),
                        .identityUnchecked = plan.identityUnchecked};
    bringBackInSight(files, direction, result);
    tellLaterRuns(unfinished.name, journal, files, result);
    for (const renaming::Outcome& outcome : result.outcomes) {
        // Stopped: the journal stays, to be asked about again.
        if (outcome.status == renaming::Status::NotAttempted) return result;
    }
    reportRefused(journal, result);
    try {
        // An undo or a redo brought to one end leaves its run's journal saying where the files
        // now are, and its own is done with: a kill between the two leaves the batch's to be
        // finished again, which finds every file at its end.
        if (direction == Direction::Back || journal.state != RunState::Done) {
            if (journal.state != RunState::Done) settleKeptRun(journal, files, result, direction);
            journals_.remove(unfinished.name);
            refresh();
            return result;
        }
        // Carried to its end, the run is the last one, and Ctrl+Z takes it back.
        renaming::PerformedRun run{.header = journal.run, .journal = unfinished.name};
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (result.outcomes[i].status != renaming::Status::Done || files.to(i) == files.from(i))
                continue;
            run.undoRenames.push_back(files.from(i), files.to(i));
            run.undoInodes.push_back(files.inode(i));
            run.undoBirths.push_back(files.birth(i));
            if (files.sized()) run.undoSizes.push_back(files.fileSize(i));
        }
        try {
            // A journal of a version before, ordered before every numbered run, takes its place
            // as the run that ended last.
            const std::uint64_t sequence = journal.sequence > 0 ? journal.sequence : nextSequence();
            keep(run, sequence, result.renames, result.outcomes, unfinished.held.get());
        } catch (const platform::FileSystemError& error) {
            result.journalProblem = error.what();
            refresh();
            // Taken back as the program holds it, its journal unfinished on disk.
            if (!run.undoRenames.empty()) newest_ = std::move(run);
            return result;
        }
    } catch (const platform::FileSystemError& error) {
        result.journalProblem = error.what();
    }
    refresh();
    return result;
}

void JournaledRuns::settleKeptRun(const RunJournal& batch, const FilesOfRun& files,
                                  const ReturnResult& result, Direction direction) {
    std::string name;
    for (const KeptRun& run : keptRuns()) {
        // The batch's header is its run's; an old journal's end is its file's time, as the
        // batch's header took it.
        const bool ofRun = batch.sequence > 0 ? run.header.sequence == batch.sequence
                                              : run.header.sequence == 0 &&
                                                    endedOf(run.header, run.status) == batch.ended;
        if (ofRun && platform::sameDirectory(run.header.run.identity, batch.run.identity))
            name = run.name;
    }
    if (name.empty()) return;
    try {
        const platform::JournalTaking taking = journals_.take(name);
        if (!taking.held) return;
        PackedSteps packed;
        RunJournal journal = journalToChange(name, packed);
        // Where the batch brought each of its files, by the names it went from and to: those of
        // a file of the run, which the batch took back or carried out again. The batch found
        // them as the recovery does, by identity or by replaying its steps.
        std::map<std::pair<std::string_view, std::string_view>, std::string_view> broughtTo;
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (result.outcomes[i].status != renaming::Status::Done) continue;
            broughtTo[{files.to(i), files.from(i)}] =
                direction == Direction::Forward ? files.from(i) : files.to(i);
        }
        // Per file of the run, whether the batch brought it from one end to the other: from its
        // new name to its old for a file not taken back, the other way for one taken back.
        const auto reachedOtherEnd = [&](const FilesOfRun& of, bool takenBack) {
            std::vector<renaming::Outcome> outcomes(of.size());
            for (std::size_t k = 0; k < of.size(); ++k) {
                const std::string_view from = takenBack ? of.to(k) : of.from(k);
                const std::string_view to = takenBack ? of.from(k) : of.to(k);
                const auto found = broughtTo.find({from, to});
                if (found != broughtTo.end() && found->second == to)
                    outcomes[k].status = renaming::Status::Done;
            }
            return outcomes;
        };
        const std::vector<renaming::Outcome> takenBack = reachedOtherEnd(packed.steps, false);
        const std::vector<renaming::Outcome> doneAgain = reachedOtherEnd(packed.undone, true);
        StepList toUndone;
        StepList toSteps;
        sortOutReached(packed.steps, takenBack, toUndone);
        sortOutReached(packed.undone, doneAgain, toSteps);
        const bool back = !toUndone.empty();
        const bool forward = !toSteps.empty();
        for (std::size_t k = 0; k < toUndone.size(); ++k) packed.undone.push_back(toUndone, k);
        for (std::size_t k = 0; k < toSteps.size(); ++k) packed.steps.push_back(toSteps, k);
        if (!back && !forward) return;
        journal.state = stateOf(packed);
        journal.undoStopped = false;
        journal.undoFailed = false;
        if (back) {
            journal.takenBack = journals_.now();
            journal.takenBackSequence = nextSequence();
        }
        journals_.write(name, journalBytes(journal, packed), *taking.held);
    } catch (const JournalError&) {
        // The run's undo says why its journal cannot be read, should the user ask for it.
    } catch (const platform::FileSystemError&) {
        // Left saying where its files were: its next undo finds them where they are.
    }
}

void JournaledRuns::bringBackInSight(const FilesOfRun& files, Direction direction,
                                     ReturnResult& result) {
    for (std::size_t i = 0; i < files.size(); ++i) {
        renaming::Outcome& outcome = result.outcomes[i];
        if (outcome.status != renaming::Status::Failed) continue;
        platform::FileName& from = result.renames[i].from;
        const platform::FileName hidden = outcome.leftAs.empty() ? from : outcome.leftAs.name();
        if (!hidden.starts_with(renaming::kTemporaryNamePrefix)) continue;
        platform::FileName other(direction == Direction::Back ? files.from(i) : files.to(i));
        if (!fileSystem_.renameNoReplace(hidden, other)) continue;
        from = std::move(other);
        outcome.leftAs = {};
    }
}

void JournaledRuns::tellLaterRuns(const std::string& name, const RunJournal& header,
                                  const FilesOfRun& files, ReturnResult& result) const {
    std::vector<std::size_t> renamedSince;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (result.outcomes[i].reason == renaming::Reason::RenamedSince) renamedSince.push_back(i);
    }
    if (renamedSince.empty()) return;
    // Per file, the names it may have had after each later run, from both its names on.
    std::vector<std::pair<std::string, std::string>> names;
    for (const std::size_t i : renamedSince)
        names.emplace_back(std::string(files.from(i)), std::string(files.to(i)));
    for (const KeptRun& later : keptRuns()) {
        if (placeOf(later.header, later.name) <= placeOf(header, name) ||
            later.header.state == RunState::TakenBack ||
            !platform::sameDirectory(later.header.run.identity, header.run.identity))
            continue;
        PackedSteps packed;
        std::optional<JournalReading> reading;
        try {
            reading = readJournal(journals_, later.name, packed);
        } catch (const platform::FileSystemError&) {
            continue;
        }
        if (!reading || !reading->journal) continue;
        // Each step of a later run gives a file from the name it has now back the one it had.
        std::unordered_map<std::string_view, std::size_t> stepOfName;
        for (std::size_t s = 0; s < packed.steps.size(); ++s)
            stepOfName.emplace(packed.steps.to(s), s);
        for (std::size_t k = 0; k < renamedSince.size(); ++k) {
            const std::uint64_t inode = files.inode(renamedSince[k]);
            for (std::string* had : {&names[k].first, &names[k].second}) {
                const auto step = stepOfName.find(*had);
                if (step == stepOfName.end()) continue;
                const std::uint64_t moved = packed.steps.inode(step->second);
                if (inode != 0 && moved != 0 && moved != inode) continue;
                *had = packed.steps.from(step->second);
            }
        }
    }
    for (std::size_t k = 0; k < renamedSince.size(); ++k) {
        const std::size_t i = renamedSince[k];
        const std::string& now = result.renames[i].from;
        if (names[k].first == now || names[k].second == now)
            result.outcomes[i] = renaming::Outcome(renaming::Reason::RenamedByLaterRun);
    }
}

MarkOf JournaledRuns::markOf() const {
    return [this](const platform::FileName& name) { return fileSystem_.fileMark(name); };
}

std::vector<std::int64_t> JournaledRuns::sizesOfMoved(
    renaming::BatchEntries entries, const std::vector<renaming::BatchStep>& steps) const {
    std::vector<std::int64_t> sizes(entries.size(), -1);
    for (const renaming::BatchStep& step : steps) {
        std::int64_t& size = sizes[step.entry];
        if (size >= 0) continue;
        const auto mark = fileSystem_.fileMark(platform::FileName(entries[step.entry].from));
        size = mark ? mark->size : -1;
    }
    return sizes;
}

renaming::BatchResult JournaledRuns::carryOutJournaled(
    const std::string& name, RunJournal header, renaming::BatchEntries moves,
    std::vector<platform::DirectoryEntry> listing, const EntryIdentity& identityOf,
    std::unique_ptr<platform::HeldJournal>& held, const renaming::StepCallback& betweenSteps) {
    if (moves.empty()) return {};
    renaming::PredictedBatch predicted = renaming::predictBatch(
        moves, [&listing] { return std::move(listing); }, renaming::WithInodes::No);
    held = journals_.writeHeld(
        name, plannedJournal(std::move(header), moves, predicted.batch, identityOf));
    return carryOutBatch(fileSystem_, moves, std::move(predicted.batch), betweenSteps);
}

void JournaledRuns::removePlaceholders(const std::vector<platform::FileName>& placeholders,
                                       std::vector<platform::DirectoryEntry>& listing) {
    std::unordered_set<std::string_view> removed;
    for (const platform::FileName& placeholder : placeholders) {
        if (fileSystem_.removePlaceholder(placeholder)) removed.insert(placeholder);
    }
    std::erase_if(listing, [&removed](const platform::DirectoryEntry& entry) {
        return removed.contains(entry.name);
    });
}

void JournaledRuns::enterRunDirectory(const renaming::RunHeader& run) {
    // The directory shown may itself be gone; there is then nowhere to come back to.
    std::string shown;
    try {
        shown = fileSystem_.currentDirectory();
    } catch (const platform::FileSystemError&) {
    }
    fileSystem_.changeDirectory(run.directory);
    if (platform::sameDirectory(run.identity, fileSystem_.directoryIdentity("."))) return;
    if (!shown.empty()) fileSystem_.changeDirectory(shown);
    throw anotherDirectory(run.directory);
}

void JournaledRuns::keep(const renaming::PerformedRun& run, std::uint64_t sequence,
                         renaming::BatchEntries renames,
                         const std::vector<renaming::Outcome>& outcomes,
                         platform::HeldJournal* held) {
    if (run.undoRenames.empty()) {
        // Renamed nothing: the run before stays the one to take back.
        journals_.remove(run.journal);
        return;
    }
    write(run.journal, finishedJournal(run, sequence, journals_.now(), renames, outcomes), held);
    prune(run.journal);
}

void JournaledRuns::write(const std::string& name, const platform::BytesSource& bytes,
                          platform::HeldJournal* held) const {
    if (held) {
        journals_.write(name, bytes, *held);
    } else {
        journals_.write(name, bytes);
    }
}

}  // namespace tobrelk::history
