#include "FaultyFileSystem.h"

#include <cerrno>

#include "platform/ErrorText.h"

namespace tobrelk::testing {

void FaultyFileSystem::changeDirectory(const std::string& path) {
    if (unreadable.contains(path))
        platform::fail("Impossible d'ouvrir le répertoire", path, EACCES);
    PosixFileSystem::changeDirectory(path);
}

std::vector<platform::FileName> FaultyFileSystem::listFiles(const std::string& directory) const {
    refuseUnreadable(directory);
    return PosixFileSystem::listFiles(directory);
}

std::vector<platform::FileName> FaultyFileSystem::listSubdirectories(
    const std::string& directory) const {
    refuseUnreadable(directory);
    return PosixFileSystem::listSubdirectories(directory);
}

int FaultyFileSystem::renameNoReplace(const FileName& from, const FileName& to) {
    const int call = ++renames_;
    if (beforeRename) {
        if (const int error = beforeRename(call, from, to)) return error;
    }
    return PosixFileSystem::renameNoReplace(from, to);
}

int FaultyFileSystem::renameExclusively(const FileName& from, const FileName& to) {
    const int call = ++exclusiveRenames_;
    if (exclusiveRenameError) {
        if (const int error = exclusiveRenameError(call)) return error;
    }
    return PosixFileSystem::renameExclusively(from, to);
}

int FaultyFileSystem::renameReplacing(const FileName& from, const FileName& to) {
    const int call = ++replacingRenames_;
    if (replacingRenameError) {
        if (const int error = replacingRenameError(call)) return error;
    }
    return PosixFileSystem::renameReplacing(from, to);
}

int FaultyFileSystem::openFile(const FileName& name, int flags) {
    if (openError) {
        if (const int error = openError(name, flags)) return -error;
    }
    return PosixFileSystem::openFile(name, flags);
}

void FaultyFileSystem::refuseUnreadable(const std::string& directory) const {
    if (unreadable.contains(directory)) {
        platform::fail("Impossible de lire le répertoire", directory, EACCES);
    }
}

}  // namespace tobrelk::testing
