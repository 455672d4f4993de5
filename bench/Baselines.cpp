/*
 * Reproduces the work of timed operations with direct system calls and standard containers, so
 * that a benchmark can set a bare cost beside the program's own. The functions stand alone and
 * share only the process's current directory: bare names are resolved against it, so a caller
 * passing them must chdir there first. Listing, writing, renaming and reading throw when a
 * required call fails, so no time is given for work left undone; the size report skips such a
 * name.
 */
#include "Baselines.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tobrelk::bench {

std::vector<std::string> listWithLstatAndSort(const std::string& directory) {
    DIR* dir = opendir(directory.c_str());
    if (!dir) throw std::runtime_error("opendir failed");
    std::vector<std::string> names;
    while (const dirent* entry = readdir(dir)) {
        struct stat status {};
        // Resolved against the open directory, so no path is built per entry. An entry gone since
        // readdir is left out; "." and ".." stay in.
        if (fstatat(dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
            names.emplace_back(entry->d_name);
        }
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> listNames(const std::string& directory) {
    DIR* dir = opendir(directory.c_str());
    if (!dir) throw std::runtime_error("opendir failed");
    std::vector<std::string> names;
    while (const dirent* entry = readdir(dir)) names.emplace_back(entry->d_name);
    closedir(dir);
    return names;
}

void writeAndSync(const std::string& path, const std::string& bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error("open failed");
    // A short write counts as a failure, as nothing here writes the remainder.
    const bool written =
        write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    if (!written || fsync(fd) != 0) throw std::runtime_error("write failed");
    close(fd);
}

void renameAll(const std::vector<std::pair<std::string, std::string>>& renames) {
    for (const auto& [from, to] : renames) {
        // An existing target makes the call fail, which ends the batch with the earlier renames
        // still in place.
        if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
            throw std::runtime_error("renameat2 failed");
        }
    }
}

void checkTypeAndRenameAll(const std::vector<std::pair<std::string, std::string>>& renames) {
    for (const auto& [from, to] : renames) {
        struct statx status {};
        // The birth time is requested for its cost alone; only the type is looked at.
        if (statx(AT_FDCWD, from.c_str(), 0, STATX_TYPE | STATX_BTIME, &status) != 0 ||
            !S_ISREG(status.stx_mode)) {
            throw std::runtime_error("not a regular file");
        }
        if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
            throw std::runtime_error("renameat2 failed");
        }
    }
}

long long writeTestAndMeasureAll(const std::vector<std::string>& names) {
    // Without O_NONBLOCK, opening a FIFO that has no reader would wait forever; with it the open
    // fails and the name is skipped.
    constexpr int kFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    long long total = 0;
    for (const auto& name : names) {
        struct stat status {};
        if (stat(name.c_str(), &status) != 0) continue;
        int fd = open(name.c_str(), O_WRONLY | kFlags);
        if (fd < 0) continue;
        fstat(fd, &status);
        flock(fd, LOCK_EX | LOCK_NB);
        // Zeroed start and length make the probe cover the whole file, and F_OFD_GETLK requires
        // the zero l_pid.
        struct flock probe {};
        probe.l_type = F_WRLCK;
        fcntl(fd, F_OFD_GETLK, &probe);
        close(fd);
        fd = open(name.c_str(), O_RDWR | kFlags);
        if (fd < 0) continue;
        if (fstat(fd, &status) == 0) total += status.st_size;
        close(fd);
    }
    return total;
}

long long readStartOfAll(const std::vector<std::string>& names, std::size_t bytes) {
    std::vector<char> buffer(bytes);
    long long total = 0;
    for (const std::string& name : names) {
        const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) throw std::runtime_error("open failed");
        // A single read per file: with 65536 asked, a 10-byte file adds 10 and an empty one 0.
        const ssize_t got = read(fd, buffer.data(), buffer.size());
        close(fd);
        if (got < 0) throw std::runtime_error("read failed");
        total += got;
    }
    return total;
}

std::vector<long> parseAndSort(const std::vector<std::string>& entries) {
    std::vector<long> values;
    values.reserve(entries.size());
    // Text that starts with no number counts as 0, and "12a" as 12.
    for (const auto& entry : entries) values.push_back(std::strtol(entry.c_str(), nullptr, 10));
    std::sort(values.begin(), values.end());
    return values;
}

std::vector<std::string> namesEndingWith(const std::vector<std::string>& names,
                                         const std::string& extension) {
    std::vector<std::string> matching;
    for (const auto& name : names) {
        if (name.ends_with(extension)) matching.push_back(name);
    }
    return matching;
}

}  // namespace tobrelk::bench
