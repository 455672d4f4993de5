#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <liburing.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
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
bool takenByItself(int directory, const FileName& from, const FileName& to) {
    struct stat source {};
    struct stat target {};
    if (fstatat(directory, from.c_str(), &source, AT_SYMLINK_NOFOLLOW) != 0 ||
        fstatat(directory, to.c_str(), &target, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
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

// Why a file checked before its rename is not renamed: a directory or a FIFO that took the
// name since the file list was read is not the file the user chose. None for a regular file.
SystemError kindRefused(const struct statx& status) {
    if (S_ISREG(status.stx_mode)) return {};
    return SystemError(S_ISDIR(status.stx_mode) ? EISDIR : ENOENT);
}

// Whether the file system of `directory` tells names apart by their bytes alone, so that
// moves without a name in common cannot meet whatever their order: not one blind to case
// (FAT, a case-folding ext4 directory), nor one behind FUSE, whose rules are its own.
bool namesAreBytes(int directory) {
    const Descriptor opened(directory == kCurrentDirectory
                                ? open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                                : fcntl(directory, F_DUPFD_CLOEXEC, 0));
    struct statfs volume {};
    if (opened.get() < 0 || fstatfs(opened.get(), &volume) != 0) return false;
    switch (volume.f_type) {
        case EXT4_SUPER_MAGIC:
        case BTRFS_SUPER_MAGIC:
        case TMPFS_MAGIC:
            break;
        default:
            return false;
    }
    // Without the attribute calls (an older tmpfs), a directory cannot fold case either.
    int attributes = 0;
    if (ioctl(opened.get(), FS_IOC_GETFLAGS, &attributes) != 0) return errno == ENOTTY;
    return (attributes & FS_CASEFOLD_FL) == 0;
}

}  // namespace

PosixFileSystem::PosixFileSystem() = default;
PosixFileSystem::~PosixFileSystem() = default;

RenameResult PosixFileSystem::renameNoReplace(const FileName& from, const FileName& to) {
    return renameIn(kCurrentDirectory, from, to);
}

RenameResult PosixFileSystem::renameIn(int directory, const FileName& from, const FileName& to) {
    // The same call learns the file's birth time, which the journal keeps.
    struct statx status {};
    if (statx(directory, from.c_str(), 0, STATX_TYPE | STATX_BTIME, &status) != 0)
        return SystemError(errno);
    if (const SystemError refused = kindRefused(status)) return refused;
    return afterExclusiveRename(directory, from, to, status,
                                renameExclusively(directory, from, to));
}

RenameResult PosixFileSystem::afterExclusiveRename(int directory, const FileName& from,
                                                   const FileName& to, const struct statx& status,
                                                   RenameResult moved) {
    const int error = moved.error().number();
    if (error == EINVAL || error == ENOSYS) moved = moveOntoPlaceholder(directory, from, to);
    if (moved.error().number() == EEXIST && from != to && takenByItself(directory, from, to)) {
        moved = changeCase(directory, from, to);
    }
    if (!moved) return moved;
    return Renamed{birthOf(status)};
}

std::size_t PosixFileSystem::renamesAtOnce(int directory) {
    return namesAreBytes(directory) && ring() != nullptr ? RenameRing::kCapacity : 1;
}

// Each file is checked by the same statx as one rename makes before it is renamed by the same
// renameat2; the kernel makes the checks of a batch of files, then their renames, and the
// answers come back a batch at a time. A failure the rename alone cannot settle goes on as one
// rename's does.
void PosixFileSystem::renameEachNoReplace(int directory, std::span<const NameMove> moves,
                                          std::span<RenameResult> renamed) {
    RenameRing* const batches = moves.size() > 1 && namesAreBytes(directory) ? ring() : nullptr;
    if (batches == nullptr) {
        for (std::size_t i = 0; i < moves.size(); ++i) {
            renamed[i] = renameIn(directory, moves[i].from, moves[i].to);
        }
        return;
    }
    std::vector<struct statx> statuses(moves.size());
    std::vector<int> answers(moves.size());
    std::vector<NameMove> checked;
    std::vector<std::size_t> checkedMoves;
    std::vector<int> renameAnswers;
    for (std::size_t start = 0; start < moves.size(); start += RenameRing::kCapacity) {
        const std::size_t count = std::min(RenameRing::kCapacity, moves.size() - start);
        batches->examine(directory, moves.subspan(start, count),
                         std::span(statuses).subspan(start, count),
                         std::span(answers).subspan(start, count));
        checked.clear();
        checkedMoves.clear();
        for (std::size_t i = start; i < start + count; ++i) {
            if (answers[i] == RenameRing::kNotMade) {
                renamed[i] = renameIn(directory, moves[i].from, moves[i].to);
            } else if (answers[i] != 0) {
                renamed[i] = SystemError(answers[i]);
            } else if (const SystemError refused = kindRefused(statuses[i])) {
                renamed[i] = refused;
            } else {
                checked.push_back(moves[i]);
                checkedMoves.push_back(i);
            }
        }
        renameAnswers.resize(checked.size());
        batches->rename(directory, checked, renameAnswers);
        for (std::size_t k = 0; k < checked.size(); ++k) {
            const std::size_t i = checkedMoves[k];
            const int answer = renameAnswers[k];
            if (answer == RenameRing::kNotMade) {
                renamed[i] = renameIn(directory, moves[i].from, moves[i].to);
                continue;
            }
            renamed[i] = afterExclusiveRename(
                directory, moves[i].from, moves[i].to, statuses[i],
                answer == 0 ? RenameResult() : RenameResult(SystemError(answer)));
        }
    }
}

int PosixFileSystem::setUpRing(unsigned entries, io_uring& ring) {
    return io_uring_queue_init(entries, &ring, 0);
}

RenameRing* PosixFileSystem::ring() {
    if (!ringTried_) {
        ringTried_ = true;
        ring_ = RenameRing::open(
            [this](unsigned entries, io_uring& ring) { return setUpRing(entries, ring); });
    }
    return ring_.get();
}

RenameResult PosixFileSystem::moveNoReplace(int directory, const FileName& from,
                                            const FileName& to) {
    RenameResult moved = renameExclusively(directory, from, to);
    const int error = moved.error().number();
    if (error == EINVAL || error == ENOSYS) return moveOntoPlaceholder(directory, from, to);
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
RenameResult PosixFileSystem::moveOntoPlaceholder(int directory, const FileName& from,
                                                  const FileName& to) {
    const CallResult<int> placeholder = createExclusively(directory, to);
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
    RenameResult moved = renameReplacing(directory, from, to);
    if (!moved) {
        // Removed only while the name still holds our placeholder; should that fail, the
        // rename's own failure is the one to report.
        struct stat current {};
        if (fstatat(directory, to.c_str(), &current, AT_SYMLINK_NOFOLLOW) == 0 &&
            sameFile(current, reserved) && S_ISREG(current.st_mode) &&
            current.st_size == reserved.st_size)
            static_cast<void>(removeName(directory, to));
    }
    return moved;
}

// A case-insensitive file system holds the new name under the old one. The file steps aside
// under a temporary name, which frees every case of its name, then takes the new name, both
// without replacing anything; should another file hold the new name after all, it goes back.
// Only if its old name was taken meanwhile too, or on a kill between the steps, does it stay
// under the temporary name.
RenameResult PosixFileSystem::changeCase(int directory, const FileName& from, const FileName& to) {
    FileName temporary;
    RenameResult aside;
    // Not a batch's numbered name (renaming/TemporaryName.h): no journal holds this one, so the
    // process's id and another try keep it from any other's; the same hidden prefix lets a
    // recovery find a file a kill left here.
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        temporary = directoryOf(from) + ".tobrelk-case-" + std::to_string(getpid()) + "-" +
                    std::to_string(attempt);
        aside = moveNoReplace(directory, from, temporary);
        if (aside.error().number() != EEXIST) break;
    }
    if (!aside) return aside;
    RenameResult moved = moveNoReplace(directory, temporary, to);
    if (!moved) static_cast<void>(moveNoReplace(directory, temporary, from));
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
    return removeName(kCurrentDirectory, name);
}

RenameResult PosixFileSystem::renameExclusively(int directory, const FileName& from,
                                                const FileName& to) {
    if (renameat2(directory, from.c_str(), directory, to.c_str(), RENAME_NOREPLACE) != 0)
        return SystemError(errno);
    return {};
}

CallResult<int> PosixFileSystem::createExclusively(int directory, const FileName& name) {
    const int descriptor =
        openat(directory, name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) return SystemError(errno);
    return descriptor;
}

RenameResult PosixFileSystem::renameReplacing(int directory, const FileName& from,
                                              const FileName& to) {
    if (renameat(directory, from.c_str(), directory, to.c_str()) != 0) return SystemError(errno);
    return {};
}

RenameResult PosixFileSystem::removeName(int directory, const FileName& name) {
    if (unlinkat(directory, name.c_str(), 0) != 0) return SystemError(errno);
    return {};
}

}  // namespace tobrelk::platform
