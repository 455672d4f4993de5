/*
 * Works on the real file system but lets a test refuse or slow down chosen calls. The overrides
 * look at the test's settings first and then hand the call to PosixFileSystem, which a refused
 * rename does not reach. The rename hooks get a running call number and answer 0 to let the call
 * through or an errno value to fail it.
 */
#include "FaultyFileSystem.h"

#include <cerrno>
#include <utility>

#include <QCoreApplication>

#include "platform/ErrorText.h"

namespace tobrelk::testing {
namespace {

constexpr const char* kListingFailure = "Impossible de lire le répertoire";

}  // namespace

// Paths are compared as text, so another spelling of the same directory is not refused.
void FaultyFileSystem::changeDirectory(const std::string& path) {
    if (unreadable.contains(path))
        platform::fail("Impossible d'ouvrir le répertoire", path, EACCES);
    PosixFileSystem::changeDirectory(path);
}

// Gives the same error at each call and replaces a hook set before.
void FaultyFileSystem::lackNoReplaceFlag(int flagError) {
    exclusiveRenameError = [flagError](int) { return flagError; };
}

// Each rename moves the clock on before act can run, and the 0 lets the real rename follow. The
// hook holds this object's address, and call counts from the object's first rename, not from here.
void FaultyFileSystem::slowRenames(int call, std::function<void()> act) {
    beforeRename = [this, call, act = std::move(act)](int renameCall, const FileName&,
                                                      const FileName&) {
        progressClock.advance(kSlowCall);
        if (renameCall == call) act();
        return 0;
    };
}

// The blocking connection holds the reading thread until act has run on the application's thread;
// a read made on that thread itself would deadlock at the chosen call.
void FaultyFileSystem::slowDateReads(int call, std::function<void()> act) {
    beforeDateRead = [this, call, act = std::move(act)](int readCall) {
        progressClock.advance(kSlowCall);
        progressClock.awaitReading();
        // The window reads dates on a thread of its own.
        if (readCall == call) QMetaObject::invokeMethod(qApp, act, Qt::BlockingQueuedConnection);
    };
}

// The hook can delay a read but not fail it.
std::optional<platform::PhotoDate> FaultyFileSystem::photoDate(
    const FileName& name, const platform::StopAsked& stop) const {
    const int call = ++dateReads_;
    if (beforeDateRead) beforeDateRead(call);
    return PosixFileSystem::photoDate(name, stop);
}

std::vector<platform::FileName> FaultyFileSystem::listFiles(const std::string& directory) const {
    refuseUnreadable(directory);
    if (listingError) {
        if (const int error = listingError(directory)) {
            platform::fail(kListingFailure, directory, error, platform::Subject::Directory);
        }
    }
    return PosixFileSystem::listFiles(directory);
}

// Only the unreadable set applies here; listingError is not asked.
std::vector<platform::FileName> FaultyFileSystem::listSubdirectories(
    const std::string& directory) const {
    refuseUnreadable(directory);
    return PosixFileSystem::listSubdirectories(directory);
}

// A list set by the test replaces the real volumes, even when it is empty.
std::vector<platform::Volume> FaultyFileSystem::volumes() const {
    return mountedVolumes ? *mountedVolumes : PosixFileSystem::volumes();
}

platform::RenameResult FaultyFileSystem::renameNoReplace(const FileName& from, const FileName& to) {
    const int call = ++renames_;
    if (beforeRename) {
        if (const int error = beforeRename(call, from, to)) {
            return platform::SystemError(error);
        }
    }
    return PosixFileSystem::renameNoReplace(from, to);
}

// Goes through renameNoReplace one by one, so each move is counted and passes the hook. A failed
// move does not stop the next; renamed needs a place for each move.
void FaultyFileSystem::renameEachNoReplace(int, std::span<const platform::NameMove> moves,
                                           std::span<platform::RenameResult> renamed) {
    for (std::size_t i = 0; i < moves.size(); ++i) {
        renamed[i] = renameNoReplace(moves[i].from, moves[i].to);
    }
}

std::size_t FaultyFileSystem::renamesAtOnce(int) {
    return 1;
}

// Counted apart from renameNoReplace, so call numbers of the two do not compare.
platform::RenameResult FaultyFileSystem::renameExclusively(int directory, const FileName& from,
                                                           const FileName& to) {
    const int call = ++exclusiveRenames_;
    if (exclusiveRenameError) {
        if (const int error = exclusiveRenameError(call)) {
            return platform::SystemError(error);
        }
    }
    return PosixFileSystem::renameExclusively(directory, from, to);
}

platform::RenameResult FaultyFileSystem::renameReplacing(int directory, const FileName& from,
                                                         const FileName& to) {
    const int call = ++replacingRenames_;
    if (beforeReplacingRename) {
        if (const int error = beforeReplacingRename(call, from, to)) {
            return platform::SystemError(error);
        }
    }
    return PosixFileSystem::renameReplacing(directory, from, to);
}

// Has no call number: the hook chooses by name and flags.
platform::CallResult<int> FaultyFileSystem::openFile(const FileName& name, int flags) {
    if (openError) {
        if (const int error = openError(name, flags)) return platform::SystemError(error);
    }
    return PosixFileSystem::openFile(name, flags);
}

void FaultyFileSystem::refuseUnreadable(const std::string& directory) const {
    if (unreadable.contains(directory)) {
        platform::fail(kListingFailure, directory, EACCES);
    }
}

}  // namespace tobrelk::testing
