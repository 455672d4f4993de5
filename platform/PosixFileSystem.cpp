/*
 * Lists directories and reads photo data for the program through POSIX calls. The listings share
 * forEachEntry, which owns the open directory, hands its entries one by one to a visitor and
 * reports failures to open or read it. The visitor decides whether to pay for an entry's kind,
 * which may take a stat. Photo dates and file facts are read by name from the current directory,
 * so changeDirectory decides which files they concern.
 */
#include "PosixFileSystem.h"

#include <cerrno>
#include <memory>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ErrorText.h"

namespace tobrelk::platform {
namespace {

// Lets unique_ptr close the directory on every way out of a walk, a throwing visitor included; it
// isn't called for a null pointer, so a failed opendir closes nothing.
struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

enum class Kind { File, Directory, Other };

// Symbolic links count as what they point to, as a file manager shows them.
Kind kindOf(DIR* dir, const dirent& entry) {
    switch (entry.d_type) {
        case DT_REG:
            return Kind::File;
        case DT_DIR:
            return Kind::Directory;
        case DT_LNK:
        case DT_UNKNOWN:
            // The entry itself doesn't settle the kind of a link, and some file systems report no
            // type at all; the stat below does.
            break;
        default:
            return Kind::Other;
    }
    struct stat status {};
    // The name is resolved against the open directory, whatever the current one is. With flags 0
    // links are followed, so a dangling link fails here and counts as Other.
    if (fstatat(dirfd(dir), entry.d_name, &status, 0) != 0) return Kind::Other;
    if (S_ISREG(status.st_mode)) return Kind::File;
    if (S_ISDIR(status.st_mode)) return Kind::Directory;
    return Kind::Other;
}

// Calls `visit` with every entry of the directory but "." and "..", a way to learn its kind,
// its inode number, and the open directory's descriptor.
template <typename Visit>
void forEachEntry(const std::string& directory, Visit visit) {
    std::unique_ptr<DIR, DirCloser> dir(opendir(directory.c_str()));
    if (!dir)
        fail(QT_TRANSLATE_NOOP("FileSystem", "Impossible de lire le répertoire"), directory, errno,
             Subject::Directory);
    errno = 0;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            // The entry and its name belong to the directory stream and last only until the next
            // readdir: a visitor must copy the name and ask for the kind before it returns.
            visit(
                name, [&dir, entry] { return kindOf(dir.get(), *entry); }, entry->d_ino,
                dirfd(dir.get()));
        }
        // A null from readdir means either the end or an error, and errno alone tells which. The
        // visitor's own calls, such as a failed stat of a dangling link, may have set it, so it's
        // cleared again before the next read.
        errno = 0;
    }
    if (errno != 0)
        fail(QT_TRANSLATE_NOOP("FileSystem", "Impossible de lire le répertoire"), directory, errno,
             Subject::Directory);
}

std::vector<FileName> listOfKind(const std::string& directory, Kind wanted) {
    std::vector<FileName> names;
    forEachEntry(directory, [&names, wanted](std::string_view name, const auto& kind, ino_t, int) {
        // Hidden names are ruled out first, which spares them the stat that learning their kind
        // may need.
        if (!isHidden(name) && kind() == wanted) names.emplace_back(name);
    });
    return names;
}

PathKind pathKind(Kind kind) {
    switch (kind) {
        case Kind::File:
            return PathKind::RegularFile;
        case Kind::Directory:
            return PathKind::Directory;
        case Kind::Other:
            break;
    }
    return PathKind::Other;
}

}  // namespace

std::string PosixFileSystem::currentDirectory() const {
    // Given no buffer, getcwd allocates one with malloc, long enough for the path, hence free as
    // the deleter.
    std::unique_ptr<char, decltype(&free)> path(getcwd(nullptr, 0), &free);
    if (!path)
        fail(QT_TRANSLATE_NOOP("FileSystem", "Impossible de connaître le répertoire courant"), ".",
             errno, Subject::Directory);
    return path.get();
}

// The current directory belongs to the whole process, so relative paths in its other threads
// change meaning too.
void PosixFileSystem::changeDirectory(const std::string& path) {
    if (chdir(path.c_str()) != 0)
        fail(QT_TRANSLATE_NOOP("FileSystem", "Impossible d'ouvrir le répertoire"), path, errno,
             Subject::Directory);
}

std::vector<FileName> PosixFileSystem::listFiles(const std::string& directory) const {
    return listOfKind(directory, Kind::File);
}

std::vector<FileName> PosixFileSystem::listSubdirectories(const std::string& directory) const {
    return listOfKind(directory, Kind::Directory);
}

std::vector<DirectoryEntry> PosixFileSystem::listEntries(const std::string& directory) const {
    std::vector<DirectoryEntry> entries;
    visitEntries(directory, [&entries](std::string_view name, PathKind kind, std::uint64_t inode) {
        entries.push_back({FileName(name), kind, inode});
    });
    return entries;
}

void PosixFileSystem::visitEntries(const std::string& directory, const EntryVisitor& visit) const {
    forEachEntry(directory, [&visit](std::string_view name, const auto& kind, ino_t inode, int) {
        // Hidden entries are passed on here, unlike in the lists of files and subdirectories. For
        // a symbolic link the kind is its target's, but the inode number is the link's own.
        visit(name, pathKind(kind()), inode);
    });
}

std::vector<FileDetails> PosixFileSystem::listFileDetails(const std::string& directory) const {
    std::vector<FileDetails> files;
    // The one stat of each file gives its kind, size and time at once.
    forEachEntry(directory, [&files](std::string_view name, const auto&, ino_t, int directoryFd) {
        if (isHidden(name)) return;
        FileName file(name);
        struct stat status {};
        // A file removed since its entry was read, or a dangling link, is left out without failing
        // the whole listing.
        if (fstatat(directoryFd, file.c_str(), &status, 0) != 0 || !S_ISREG(status.st_mode)) {
            return;
        }
        files.push_back(
            {std::move(file), static_cast<std::int64_t>(status.st_size), momentOf(status.st_mtim)});
    });
    return files;
}

std::optional<PhotoDate> PosixFileSystem::photoDate(const FileName& name,
                                                    const StopAsked& stop) const {
    return readPhotoDate(name, stop);
}

std::optional<std::vector<FileFacts>> PosixFileSystem::fileFacts(
    const std::vector<FileName>& names, FactsWanted wanted, const ReadProgress& progress) const {
    // The names are looked up in ".", the directory current at the time of the call.
    return readFileFactsOf(".", names, wanted, progress);
}

}  // namespace tobrelk::platform
