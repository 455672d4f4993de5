#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>

#include "CallResult.h"
#include "FileFacts.h"
#include "FileName.h"
#include "PhotoDates.h"
#include "Volume.h"

namespace tobrelk::platform {

// What a path names, links followed. Missing: nothing by that name; Unreachable: the path could
// not be examined for another reason.
enum class PathKind { RegularFile, Directory, Other, Missing, Unreachable };

struct PathStatus {
    PathKind kind;
    // Why a path is Missing or Unreachable.
    SystemError error{};
};

// An entry of a directory: its name, and what it holds, a link counted as what it points to
// (Other when it points nowhere).
struct DirectoryEntry {
    FileName name;
    PathKind kind;
    // As the listing gives it; 0 where the file system numbers no inodes.
    std::uint64_t inode = 0;
};

// Called with each entry of a listing as it is read: its name, valid during the call alone, what
// it holds and its inode number, as DirectoryEntry has them.
using EntryVisitor = std::function<void(std::string_view name, PathKind kind, std::uint64_t inode)>;

// A regular file of a directory, with what listing it tells.
struct FileDetails {
    FileName name;
    std::int64_t size = 0;
    Moment modified = 0;
};

// Which directory a path led to: a path can come to lead elsewhere, its device and inode
// numbers cannot. A file system may give a removed directory's inode number to the next one
// made, never its birth time.
struct DirectoryIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    // Nanoseconds since the epoch; 0 where the file system keeps no birth time.
    std::uint64_t birth = 0;
    bool operator==(const DirectoryIdentity&) const = default;
};

// Whether `now` is the directory `recorded` was: birth times are compared where both are
// known, the device and inode numbers alone otherwise.
inline bool sameDirectory(const DirectoryIdentity& recorded, const DirectoryIdentity& now) {
    return recorded.device == now.device && recorded.inode == now.inode &&
           (recorded.birth == 0 || now.birth == 0 || recorded.birth == now.birth);
}

// What tells a regular file from another that later took its name: a file system may give a
// removed file's inode number to the next one made, never its birth time. Where it gives no
// usable inode numbers (FAT through FUSE), the size is what is left to go by.
struct FileMark {
    std::uint64_t inode = 0;
    // Nanoseconds since the epoch; 0 where the file system keeps no birth time.
    std::uint64_t birth = 0;
    std::int64_t size = 0;
    // Whether the file holds kPlaceholderMark alone: a name a killed rename reserved.
    bool placeholder = false;
};

// What the file that reserves a name for a rename without the no-replace flag holds, so that
// after a kill a recovery tells it from anyone's file, an empty one included.
inline constexpr std::string_view kPlaceholderMark =
    "Tobrelk: this name was reserved for a file being renamed.\n";

// Whether an inode number a listing gives can tell a file: 0 and -1 (as 32 or 64 bits) are
// what file systems without numbers give every file.
inline bool usableInode(std::uint64_t inode) {
    return inode != 0 && inode != UINT32_MAX && inode != UINT64_MAX;
}

// A file-system call that failed; the message is meant for the user.
class FileSystemError : public std::runtime_error {
  public:
    FileSystemError(const std::string& message, SystemError error)
        : std::runtime_error(message), error_(error) {}
    // None where no call failed but what it found was refused.
    SystemError error() const { return error_; }

  private:
    SystemError error_;
};

// One rename of a batch: the old name and the new one, each ending in a NUL.
struct NameMove {
    const char* from;
    const char* to;
};

// Names given to a call that takes a directory resolve there; kCurrentDirectory stands for the
// process's current directory, as for the *at system calls.
inline constexpr int kCurrentDirectory = AT_FDCWD;

// Outcome of the write test the size report makes before measuring a file.
enum class WriteAccess { Granted, NotFound, Refused };

// Everything the program asks of the file system. Bare names resolve against the process's
// current directory, which the window keeps equal to the directory it shows. A call that can
// fail either throws FileSystemError, when nothing can go on without its answer (listing,
// entering a directory, measuring a file), or returns why it failed, when its caller goes on
// with the next file (renaming, removing): each says which.
class FileSystem {
  public:
    virtual ~FileSystem() = default;

    // Throws FileSystemError when the current directory is gone.
    virtual std::string currentDirectory() const = 0;
    // Throws FileSystemError when the directory cannot be entered.
    virtual void changeDirectory(const std::string& path) = 0;
    // Whether `path` leads to the current directory itself (the same device and inode), which
    // another program may have moved away; false when it leads nowhere. Never throws.
    virtual bool leadsToCurrentDirectory(const std::string& path) const = 0;
    // The directory `path` leads to now, links followed. Throws FileSystemError.
    virtual DirectoryIdentity directoryIdentity(const std::string& path) const = 0;

    // Regular, non-hidden files of the directory, unsorted. Throws FileSystemError.
    virtual std::vector<FileName> listFiles(const std::string& directory) const = 0;
    // Non-hidden subdirectories of the directory, unsorted. Throws FileSystemError.
    virtual std::vector<FileName> listSubdirectories(const std::string& directory) const = 0;
    // Every entry of the directory but "." and "..", hidden ones included, unsorted: what a
    // batch of renames meets there. Throws FileSystemError.
    virtual std::vector<DirectoryEntry> listEntries(const std::string& directory) const = 0;
    // The entries listEntries gives, each handed to `visit` as it is read rather than held:
    // a million of them take 50 MB. Throws FileSystemError.
    virtual void visitEntries(const std::string& directory, const EntryVisitor& visit) const {
        for (const DirectoryEntry& entry : listEntries(directory)) {
            visit(entry.name, entry.kind, entry.inode);
        }
    }
    // The files listFiles gives, each with its size and modification time, unsorted. Throws
    // FileSystemError.
    virtual std::vector<FileDetails> listFileDetails(const std::string& directory) const = 0;
    // When the photo or scan in the file was taken, by its Exif metadata, and when the file was
    // modified, as readPhotoDate reads them, asking `stop` between its reads. Never throws.
    virtual std::optional<PhotoDate> photoDate(const FileName& name,
                                               const StopAsked& stop) const = 0;
    // The facts of each of the files, as readFileFactsOf reads them. None when `progress`
    // stopped the reading. Throws FileSystemError when the current directory cannot be opened.
    virtual std::optional<std::vector<FileFacts>> fileFacts(const std::vector<FileName>& names,
                                                            FactsWanted wanted,
                                                            const ReadProgress& progress) const = 0;

    // The mounted volumes; a mount table that cannot be read gives the root alone. Never throws.
    virtual std::vector<Volume> volumes() const = 0;

    // Never throws: a path that cannot be examined is Missing or Unreachable, with its error.
    virtual PathStatus examinePath(const std::string& path) const = 0;
    // The absolute path of an existing directory, without links, "." or "..". Throws
    // FileSystemError.
    virtual std::string absoluteDirectory(const std::string& path) const = 0;

    // Renames a file of the current directory unless the new name is taken: an existing
    // file is never replaced. Only a regular file (or a link to one) is renamed: a name that
    // holds a directory fails with EISDIR, one that holds anything else with ENOENT. A change
    // of case alone works on case-insensitive file systems too. Where the file system lacks
    // the no-replace flag, the new name is first reserved by a file holding kPlaceholderMark,
    // which a process killed during the rename may leave behind. A success gives the file's birth
    // time, which the check of its kind learns. Never throws: a failure is returned with its error.
    virtual RenameResult renameNoReplace(const FileName& from, const FileName& to) = 0;
    // Renames each of `moves`, names of `directory`, as renameNoReplace renames one file, with
    // the same checks and outcomes: `renamed[i]` receives the outcome of moves[i]. The moves
    // must depend on no other: no name comes twice among them, so that they may go to the
    // system together, in any order. Never throws.
    virtual void renameEachNoReplace(int directory, std::span<const NameMove> moves,
                                     std::span<RenameResult> renamed) = 0;
    // How many moves of `directory` renameEachNoReplace takes together; 1 where it renames one
    // file after the other, so that a batch asks whether to go on between any two. Never
    // throws.
    virtual std::size_t renamesAtOnce(int directory) = 0;

    // The regular file `name` holds, a link followed as renameNoReplace follows it, as one call
    // finds it now; none when the name holds anything else or cannot be examined. Never throws.
    virtual std::optional<FileMark> fileMark(const FileName& name) const = 0;

    // Removes `name` only while it holds a regular file of kPlaceholderMark alone, the
    // placeholder a rename without the no-replace flag leaves when it is killed; anything else
    // under that name, an empty file too, fails with EEXIST and stays. Never throws: a failure
    // is returned with its error.
    virtual RenameResult removePlaceholder(const FileName& name) = 0;

    // Whether the file could be opened for writing by this program alone. Touches nothing and
    // never blocks. A name that holds no regular file is NotFound; a file whose permission
    // bits grant no write, that cannot be opened for writing or that another open holds
    // locked is Refused. Never throws.
    virtual WriteAccess testWriteAccess(const FileName& name) = 0;
    // Size in bytes of the regular file, opened for reading and writing and closed again.
    // Throws FileSystemError when it cannot be opened, measured or closed.
    virtual std::int64_t fileSize(const FileName& name) = 0;
};

}  // namespace tobrelk::platform
