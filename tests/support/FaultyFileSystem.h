#pragma once

#include <cerrno>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "SteppedClock.h"
#include "platform/PosixFileSystem.h"

namespace tobrelk::testing {

// The real file system with the faults a test plants, for those the machine cannot produce
// on demand. Calls are counted from 1; a hook that answers an errno makes its call fail with
// it, touching nothing; an unset hook or 0 lets the real call go on.
class FaultyFileSystem : public platform::PosixFileSystem {
  public:
    using FileName = platform::FileName;

    // Runs before each renameNoReplace; it may also act as another program would.
    std::function<int(int call, const FileName& from, const FileName& to)> beforeRename;
    // Answers renameat2 with RENAME_NOREPLACE: EINVAL where the file system lacks the flag.
    std::function<int(int call)> exclusiveRenameError;
    // Runs before each plain rename onto a reserved name (how a rename goes without the
    // flag); it may also act as another program would.
    std::function<int(int call, const FileName& from, const FileName& to)> beforeReplacingRename;
    // Runs before each photoDate, on the thread that reads the dates; it may also act as
    // another program would.
    std::function<void(int call)> beforeDateRead;
    // Answers each open of a file for measuring.
    std::function<int(const FileName& name, int flags)> openError;
    // Answers each listing of a directory's files; the directory can still be entered.
    std::function<int(const std::string& directory)> listingError;
    // Directories that can no longer be listed or entered: EACCES.
    std::set<std::string> unreadable;
    // The mounted volumes, in place of the machine's own.
    std::optional<std::vector<platform::Volume>> mountedVolumes;

    // Answers every exclusive rename as FUSE, NFS and 9p mounts do, not knowing the flag.
    void lackNoReplaceFlag(int flagError = EINVAL);
    // The clock the window's progress goes by (WindowTest sets it), which the slow calls below
    // move as they would take their time.
    SteppedClock progressClock;
    // How long a slow call takes on it.
    static constexpr std::chrono::milliseconds kSlowCall{200};

    // Every rename takes a fifth of a second, as on a disk slow enough for the progress
    // dialog to show; before the rename numbered `call`, `act` runs, as the user would.
    void slowRenames(int call, std::function<void()> act);
    // Every reading of a date taken takes a fifth of a second, as on a slow disk, and lets the
    // window's timer see it; before the reading numbered `call`, `act` runs on the
    // application's thread, as the user would, while the reading thread waits.
    void slowDateReads(int call, std::function<void()> act);
    // The photoDate calls so far.
    int dateReads() const { return dateReads_; }
    // The renameNoReplace calls so far.
    int renames() const { return renames_; }

    void changeDirectory(const std::string& path) override;
    std::vector<FileName> listFiles(const std::string& directory) const override;
    std::vector<FileName> listSubdirectories(const std::string& directory) const override;
    std::vector<platform::Volume> volumes() const override;
    platform::RenameResult renameNoReplace(const FileName& from, const FileName& to) override;
    // One renameNoReplace after the other, each with its hooks, in the current directory.
    void renameEachNoReplace(int directory, std::span<const platform::NameMove> moves,
                             std::span<platform::RenameResult> renamed) override;
    std::size_t renamesAtOnce(int directory) override;
    std::optional<platform::PhotoDate> photoDate(const FileName& name,
                                                 const platform::StopAsked& stop) const override;

  protected:
    platform::RenameResult renameExclusively(int directory, const FileName& from,
                                             const FileName& to) override;
    platform::RenameResult renameReplacing(int directory, const FileName& from,
                                           const FileName& to) override;
    platform::CallResult<int> openFile(const FileName& name, int flags) override;

  private:
    void refuseUnreadable(const std::string& directory) const;

    int renames_ = 0;
    // Counted by a reading, which changes nothing of the file system.
    mutable int dateReads_ = 0;
    int exclusiveRenames_ = 0;
    int replacingRenames_ = 0;
};

}  // namespace tobrelk::testing
