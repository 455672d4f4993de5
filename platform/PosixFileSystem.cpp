#include "PosixFileSystem.h"

#include <cerrno>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ErrorText.h"

namespace tobrelk::platform {
namespace {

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
            break;
        default:
            return Kind::Other;
    }
    struct stat status {};
    if (fstatat(dirfd(dir), entry.d_name, &status, 0) != 0) return Kind::Other;
    if (S_ISREG(status.st_mode)) return Kind::File;
    if (S_ISDIR(status.st_mode)) return Kind::Directory;
    return Kind::Other;
}

std::vector<FileName> listOfKind(const std::string& directory, Kind wanted) {
    std::unique_ptr<DIR, DirCloser> dir(opendir(directory.c_str()));
    if (!dir)
        fail(QT_TRANSLATE_NOOP("FileSystem", "Impossible de lire le répertoire"), directory, errno,
             Subject::Directory);
    std::vector<FileName> names;
    errno = 0;
    while (const dirent* entry = readdir(dir.get())) {
        if (!isHidden(entry->d_name) && kindOf(dir.get(), *entry) == wanted) {
            names.emplace_back(entry->d_name);
        }
        errno = 0;
    }
    if (errno != 0)
        fail(QT_TRANSLATE_NOOP("FileSystem", "Impossible de lire le répertoire"), directory, errno,
             Subject::Directory);
    return names;
}

}  // namespace

std::string PosixFileSystem::currentDirectory() const {
    std::unique_ptr<char, decltype(&free)> path(getcwd(nullptr, 0), &free);
    if (!path)
        fail(QT_TRANSLATE_NOOP("FileSystem", "Impossible de connaître le répertoire courant"), ".",
             errno, Subject::Directory);
    return path.get();
}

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

}  // namespace tobrelk::platform
