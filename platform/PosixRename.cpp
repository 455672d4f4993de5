#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Descriptor.h"
#include "PosixFileSystem.h"
#include "StatxBirth.h"

namespace tobrelk::platform {

namespace {

// How many temporary names a change of case tries before it gives up.
constexpr int kTemporaryNameAttempts = 100;

// Some FUSE file systems number every file 0 (fusefat with use_ino): no sign of identity.
bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_ino != 0;
}

// Whether two names differ at most in the case of ASCII letters, which every case-insensitive
// file system folds alike.
bool equalIgnoringAsciiCase(const FileName& a, const FileName& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Whether the name `to`, found taken, is held by the file `from` itself: a case-insensitive
// file system sees one name in both. A kernel file system shows this as one inode under a
// single name; a FUSE one may number its nodes by name, so there two names alike but for case
// that show the same size and time count as one. Either way the guess only decides whether
// a change of case is tried; that change never replaces a file, whatever the guess.
bool takenByItself(const FileName& from, const FileName& to) {
    struct stat source {};
    struct stat target {};
    if (lstat(from.c_str(), &source) != 0 || lstat(to.c_str(), &target) != 0) return false;
    if (sameFile(source, target)) return source.st_nlink == 1;
    return S_ISREG(target.st_mode) && equalIgnoringAsciiCase(from, to) &&
           source.st_size == target.st_size && source.st_mtim.tv_sec == target.st_mtim.tv_sec &&
           source.st_mtim.tv_nsec == target.st_mtim.tv_nsec;
}

// The directory part of a name with its final slash; empty for a bare name.
FileName directoryOf(const FileName& name) {
    const auto slash = name.rfind('/');
    return slash == FileName::npos ? FileName() : name.substr(0, slash + 1);
}

}  // namespace

RenameResult PosixFileSystem::renameNoReplace(const FileName& from, const FileName& to) {
    // A directory or a FIFO that took the name since the file list was read is not the file
    // the user chose. The same call learns the file's birth time, which the journal keeps.
    struct statx status {};
    if (statx(AT_FDCWD, from.c_str(), 0, STATX_TYPE | STATX_BTIME, &status) != 0)
        return SystemError(errno);
    if (!S_ISREG(status.stx_mode)) {
        return SystemError(S_ISDIR(status.stx_mode) ? EISDIR : ENOENT);
    }
    RenameResult moved = moveNoReplace(from, to);
    if (moved.error().number() == EEXIST && from != to && takenByItself(from, to)) {
        moved = changeCase(from, to);
    }
    if (!moved) return moved;
    return Renamed{birthOf(status)};
}

RenameResult PosixFileSystem::moveNoReplace(const FileName& from, const FileName& to) {
    RenameResult moved = renameExclusively(from, to);
    const int error = moved.error().number();
    if (error == EINVAL || error == ENOSYS) return moveOntoPlaceholder(from, to);
    return moved;
}

// For file systems without the no-replace flag (FUSE, NFS, 9p), and without hard links (FAT).
// The new name is first reserved by creating it exclusively, which fails on any existing
// name and so touches no file, and marked as ours by what it holds; the plain rename that
// follows can then replace nothing but that placeholder of ours. The old name is never removed
// by name: the rename moves whatever file holds it then, so a file another program saved there
// in the meantime moves on under the new name rather than being lost. A kill between the steps
// leaves the file under its old name and the placeholder under the new one, which a recovery
// removes by its mark (a kill before the mark is written leaves an empty file, which no
// recovery can tell from a user's and so leaves alone). What remains open is a third program
// that itself replaces our placeholder, a name that did not exist a moment before: before the
// rename, its file is replaced in turn; after a failed rename, between the check that the
// placeholder is still ours and its removal, its file is removed.
RenameResult PosixFileSystem::moveOntoPlaceholder(const FileName& from, const FileName& to) {
    const CallResult<int> placeholder = createExclusively(to);
    if (!placeholder) return placeholder.error();
    // Unmarked, the placeholder is only what a kill might leave: the rename goes on.
    static_cast<void>(
        ::write(placeholder.value(), kPlaceholderMark.data(), kPlaceholderMark.size()));
    struct stat reserved {};
    const bool known = fstat(placeholder.value(), &reserved) == 0;
    const int fstatError = errno;
    // Closed before the rename, so that replacing it needs no hidden copy of an open file
    // (FUSE, NFS).
    close(placeholder.value());
    if (!known) return SystemError(fstatError);
    RenameResult moved = renameReplacing(from, to);
    if (!moved) {
        // Removed only while the name still holds our placeholder; should that fail, the
        // rename's own failure is the one to report.
        struct stat current {};
        if (lstat(to.c_str(), &current) == 0 && sameFile(current, reserved) &&
            S_ISREG(current.st_mode) && current.st_size == reserved.st_size)
            static_cast<void>(removeName(to));
    }
    return moved;
}

// A case-insensitive file system holds the new name under the old one. The file steps aside
// under a temporary name, which frees every case of its name, then takes the new name, both
// without replacing anything; should another file hold the new name after all, it goes back.
// Only if its old name was taken meanwhile too, or on a kill between the steps, does it stay
// under the temporary name.
RenameResult PosixFileSystem::changeCase(const FileName& from, const FileName& to) {
    FileName temporary;
    RenameResult aside;
    // Not a batch's numbered name (renaming/TemporaryName.h): no journal holds this one, so the
    // process's id and another try keep it from any other's; the same hidden prefix lets a
    // recovery find a file a kill left here.
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        temporary = directoryOf(from) + ".tobrelk-case-" + std::to_string(getpid()) + "-" +
                    std::to_string(attempt);
        aside = moveNoReplace(from, temporary);
        if (aside.error().number() != EEXIST) break;
    }
    if (!aside) return aside;
    RenameResult moved = moveNoReplace(temporary, to);
    if (!moved) static_cast<void>(moveNoReplace(temporary, from));
    return moved;
}

bool PosixFileSystem::holdsPlaceholderMark(int descriptor) {
    // One byte more than the mark, to see that nothing follows it.
    char bytes[kPlaceholderMark.size() + 1];
    std::size_t filled = 0;
    while (filled < sizeof bytes) {
        const ssize_t got =
            pread(descriptor, bytes + filled, sizeof bytes - filled, static_cast<off_t>(filled));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        filled += static_cast<std::size_t>(got);
    }
    return std::string_view(bytes, filled) == kPlaceholderMark;
}

RenameResult PosixFileSystem::removePlaceholder(const FileName& name) {
    struct stat opened {};
    {
        // Opened without following a link nor waiting for a FIFO's writer, and closed before
        // the name goes: a FUSE file system keeps an open file removed under a hidden name.
        const Descriptor file(open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        if (file.get() < 0) return SystemError(errno == ELOOP ? EEXIST : errno);
        if (fstat(file.get(), &opened) != 0) return SystemError(errno);
        if (!S_ISREG(opened.st_mode) || !holdsPlaceholderMark(file.get()))
            return SystemError(EEXIST);
    }
    // The name still holds the file read, not one put there since.
    struct stat current {};
    if (lstat(name.c_str(), &current) != 0) return SystemError(errno);
    if (!sameFile(current, opened) || current.st_size != opened.st_size ||
        current.st_mtim.tv_sec != opened.st_mtim.tv_sec ||
        current.st_mtim.tv_nsec != opened.st_mtim.tv_nsec)
        return SystemError(EEXIST);
    return removeName(name);
}

RenameResult PosixFileSystem::renameExclusively(const FileName& from, const FileName& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0)
        return SystemError(errno);
    return {};
}

CallResult<int> PosixFileSystem::createExclusively(const FileName& name) {
    const int descriptor =
        open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) return SystemError(errno);
    return descriptor;
}

RenameResult PosixFileSystem::renameReplacing(const FileName& from, const FileName& to) {
    if (rename(from.c_str(), to.c_str()) != 0) return SystemError(errno);
    return {};
}

RenameResult PosixFileSystem::removeName(const FileName& name) {
    if (unlinkat(AT_FDCWD, name.c_str(), 0) != 0) return SystemError(errno);
    return {};
}

}  // namespace tobrelk::platform
