#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Journal.h"
#include "JournalError.h"
#include "Recovery.h"
#include "RunHistory.h"
#include "platform/FileSystem.h"
#include "platform/JournalFiles.h"
#include "renaming/BatchRun.h"
#include "renaming/Run.h"

namespace tobrelk::history {

// A journal a run left unfinished, as found at start-up, held by this program from its
// question to the end of its recovery: another program meanwhile neither asks about it nor
// touches it.
struct UnfinishedJournal {
    std::string name;
    RunJournal journal;
    // None for a journal taken up without holding it.
    std::unique_ptr<platform::HeldJournal> held{};
};

// What the journals hold at start-up besides the run to take back.
struct StoredJournals {
    std::vector<UnfinishedJournal> unfinished;
    // Journals that could not be read, each with why; they are set aside.
    std::vector<std::string> problems;
    // The directories of the unfinished runs another program holds, asking about them or
    // carrying them out.
    std::vector<std::string> elsewhere;
};

// How far an interrupted run got: files under their new names, those under their old name or
// a temporary one, those under neither (renamed since, gone), and those files of the same size
// keep from being told apart.
struct RunProgress {
    std::size_t done = 0;
    std::size_t notDone = 0;
    std::size_t neither = 0;
    std::size_t indistinguishable = 0;
    // Whether the files were known by name and size alone, the file system giving no inode
    // numbers that tell them apart.
    bool identityUnchecked = false;
};

// A batch that brought the files of a journal to one end.
struct ReturnResult {
    // Per file of the run, for the failure report; then the entries the run's plan refused,
    // for a recovery.
    std::vector<renaming::Rename> renames;
    std::vector<renaming::Outcome> outcomes;
    // Whether the files were known by name and size alone, as in RunProgress.
    bool identityUnchecked = false;
    // Why the journals could not be brought up to date once the files were renamed, if they
    // could not: the next start then finds them as they were.
    std::string journalProblem{};
};

// What tells the file of a batch's entry from another, as a step of its journal records it
// (its names left empty).
using EntryIdentity = std::function<JournalStep(std::size_t entry)>;

// A run carried out with its journal.
struct JournaledResult {
    // The outcomes; the steps carried out are not kept, the store holding what takes them back.
    renaming::BatchResult batch;
    // How many files the run renamed.
    std::size_t renamed = 0;
    // Why the journal could not be marked finished after the renames, if it could not, said
    // after whether every file was renamed. It then stays unfinished for the next start.
    std::string journalProblem{};
};

// The history keeps at most this many runs, and at most this many bytes of their journals: the
// oldest go first. A run of a million files takes some 60 MB.
inline constexpr std::size_t kMostRunsKept = 100;
inline constexpr std::uint64_t kMostJournalBytesKept = 200'000'000;

// How much history a store keeps.
struct HistoryBounds {
    std::size_t runs = kMostRunsKept;
    std::uint64_t bytes = kMostJournalBytesKept;
};

// The one store of runs: what was run and what can be taken back. Each run keeps a journal, so
// that no interruption leaves a user's files scattered, and an undo that outlives the program.
class JournaledRuns {
  public:
    JournaledRuns(platform::FileSystem& fileSystem, platform::JournalFiles journals,
                  HistoryBounds bounds = {});

    // The newest run not yet taken back, which renamed at least one file: what Ctrl+Z takes
    // back, and once it is taken back the one before, across directories and restarts; a run
    // whose undo was stopped on its way stays it. None when there is none.
    const renaming::PerformedRun* newestNotTakenBack() const;

    // Carries out `run` in the current directory once the journal of its plan is on disk, and
    // keeps it as the newest run when it renamed a file; one that renamed nothing leaves the
    // run before it the newest. Throws FileSystemError, renaming nothing, when the journal
    // cannot be written.
    JournaledResult perform(const renaming::PlannedRun& run,
                            const renaming::StepCallback& betweenSteps = {});

    // Gives the files of the newest run, which there must be, their old names back, each found
    // by its inode number wherever it is, in the directory the run renamed in, once a journal
    // of the undo holds its steps beside the run's. What a stopped undo did not reach
    // stays the newest run; the run is otherwise taken back, and its journal, kept, says so and
    // what a redo moves again. Renaming nothing and keeping the run, throws JournalError when
    // that path now leads to another directory, and FileSystemError when it leads nowhere or
    // the journal cannot be written.
    ReturnResult undoNewest(const renaming::StepCallback& betweenSteps = {});

    // The runs kept, newest first, read from the headers of their journals alone; a journal
    // that cannot be read is left out, and a state directory that cannot be listed holds none.
    std::vector<RunSummary> history() const;
    // The run most recently taken back, wholly or in part, with no run since: what redo
    // carries out again. None when there is none.
    std::optional<RunSummary> newestTakenBack() const;
    // Carries out again, as a new journaled batch that never replaces a file, the renames the
    // undo of the run newestTakenBack names took back; the run is then done again. Throws as
    // undoNewest.
    ReturnResult redoNewest(const renaming::StepCallback& betweenSteps = {});
    // Takes back the run of the journal `journal`, even with later runs after it: each file is
    // found by its identity under the name the run gave it, and one no longer as the run left
    // it (renamed since, replaced, gone) is left alone, its outcome a failure that says so.
    // Throws as undoNewest, and JournalError when the history holds no such run.
    ReturnResult undoRun(const std::string& journal,
                         const renaming::StepCallback& betweenSteps = {});

    // The newest run's directory, found at `present` after another program moved it from `was`.
    void relocate(const std::string& was, const std::string& present);

    // Takes up the journals at start-up: the last finished run becomes the newest, and what
    // else they hold is returned, each unfinished journal held.
    StoredJournals takeUp();
    // The unfinished journals of runs in `directory`, held, as takeUp returns them: what is to
    // be asked again before a run, an undo or a redo there. None when the directory cannot be
    // examined.
    StoredJournals unfinishedIn(const std::string& directory);

    // How far the run of `unfinished` got. Throws FileSystemError when its directory is gone,
    // JournalError when it is another one now.
    RunProgress progress(const UnfinishedJournal& unfinished);
    // Brings every file of the run to one end, without replacing any file, once the
    // placeholders of ours a kill left under the run's names are removed (a file it cannot
    // tell for one, an empty file among them, stays and keeps its name from the run); the
    // journal, unfinished until then, is then done with, and a run carried to its end that
    // renamed a file becomes the newest. The entries the run's plan refused are reported after
    // its files, as the run reports them. Throws, touching nothing, as `progress`, and
    // FileSystemError when the journal must say the recovery's steps first and cannot.
    ReturnResult finish(const UnfinishedJournal& unfinished, Direction direction,
                        const renaming::StepCallback& betweenSteps = {});
    // Sets the journal of a run the user gave up on aside, kept but never asked about again.
    // Throws FileSystemError.
    void forget(const UnfinishedJournal& unfinished);

  private:
    // A journal of the state directory, by its header.
    struct KeptRun {
        std::string name;
        RunJournal header;
        platform::JournalStatus status;
        // The run as the history shows it.
        RunSummary summary() const;
    };
    // A journal the store could not read whole, and why.
    struct Refused {
        std::string name;
        std::string problem;
    };

    // The journals whose header reads, oldest first: by the sequence, and among those of the
    // versions before it by name.
    std::vector<KeptRun> journalsInOrder() const;
    // The finished ones.
    std::vector<KeptRun> keptRuns() const;
    // The next number of the store's sequence.
    std::uint64_t nextSequence() const;
    // Takes up the unfinished journal `name`, whose header is `header`, into `stored`: held and
    // read whole, or said to be held elsewhere, or refused and set aside.
    void takeUnfinished(const std::string& name, const RunJournal& header, StoredJournals& stored);
    // Gives each file of `result` that a failed move left under a temporary name the name of
    // the other end of `direction`, where it is seen, when that name is free; its outcome still
    // says why it lacks the name it went to.
    void bringBackInSight(const FilesOfRun& files, Direction direction, ReturnResult& result);
    // Says of each file of `result` found renamed since whether later runs of the history, those
    // after the run `header` of journal `name` tells of, gave it its name now.
    void tellLaterRuns(const std::string& name, const RunJournal& header, const FilesOfRun& files,
                       ReturnResult& result) const;
    // Finds again the run Ctrl+Z takes back, from the headers; it is read whole, and returned
    // when it cannot be.
    std::optional<Refused> refresh();
    // Removes the oldest finished journals beyond the bounds, never `newest`.
    void prune(const std::string& newest);
    // The finished journal `name` whole, for an undo or a redo to change: its steps and undone
    // steps in `packed`, the rest returned.
    RunJournal journalToChange(const std::string& name, PackedSteps& packed);
    // Brings the files of the run kept as `name` to one end: back through its steps, or
    // forward again through its undone ones; then keeps its journal saying so.
    ReturnResult carryOutAgain(const std::string& name, Direction direction,
                               const renaming::StepCallback& betweenSteps);
    ReturnResult carryOutAgain(const std::string& name, RunJournal journal, PackedSteps packed,
                               Direction direction, std::unique_ptr<platform::HeldJournal> held,
                               const renaming::StepCallback& betweenSteps);
    // Once `batch`, which carried a kept run again, was finished at a start towards
    // `direction`, its `files` and `result` saying where each went, has the run's journal say
    // where its files are now: a kill kept the batch from writing it.
    void settleKeptRun(const RunJournal& batch, const FilesOfRun& files, const ReturnResult& result,
                       Direction direction);
    // The files of the current directory, as planReturn looks at them.
    MarkOf markOf() const;
    // Per entry, the size of the file its first step moves; -1 for the others.
    std::vector<std::int64_t> sizesOfMoved(renaming::BatchEntries entries,
                                           const std::vector<renaming::BatchStep>& steps) const;
    // Carries out `moves` in the current directory, as listed in `listing`, once the journal
    // `name` holds `header` and every step of their batch, each with `identityOf` its move:
    // the batch makes those steps and no other. `held` then holds that journal. Throws
    // FileSystemError, renaming nothing, when the journal cannot be written.
    renaming::BatchResult carryOutJournaled(const std::string& name, RunJournal header,
                                            renaming::BatchEntries moves,
                                            std::vector<platform::DirectoryEntry> listing,
                                            const EntryIdentity& identityOf,
                                            std::unique_ptr<platform::HeldJournal>& held,
                                            const renaming::StepCallback& betweenSteps);
    // Removes the placeholders of ours a recovery found under names of its run, and leaves
    // them out of `listing`.
    void removePlaceholders(const std::vector<platform::FileName>& placeholders,
                            std::vector<platform::DirectoryEntry>& listing);
    // Enters the directory `run` renamed in, when it is still that directory.
    void enterRunDirectory(const renaming::RunHeader& run);
    // Keeps `performed`, which the batch of `result` over `renames` carried out, as the newest
    // run and writes its journal, `held`, finished; the batch's steps are given up.
    void record(renaming::PerformedRun performed, std::uint64_t sequence,
                renaming::BatchEntries renames, platform::HeldJournal* held,
                JournaledResult& result);
    // Writes the journal of `run`, numbered `sequence` and held, finished, done, and prunes the
    // history; removes it for a run that renamed nothing.
    void keep(const renaming::PerformedRun& run, std::uint64_t sequence,
              renaming::BatchEntries renames, const std::vector<renaming::Outcome>& outcomes,
              platform::HeldJournal* held);
    // Writes the journal `name`, through `held` when it is held.
    void write(const std::string& name, const platform::BytesSource& bytes,
               platform::HeldJournal* held) const;

    platform::FileSystem& fileSystem_;
    platform::JournalFiles journals_;
    HistoryBounds bounds_;
    std::optional<renaming::PerformedRun> newest_;
};

}  // namespace tobrelk::history
