/*
 * Lists, reads, replaces and removes files by bare name in one directory, which a write makes when
 * it is missing. A write fills a new temporary file, flushes it to disk and renames it over the
 * old one, so that a reader opening the name finds the old content or the new, not a mix. The
 * object keeps just the directory's path and opens what it needs anew at each call. A failed
 * system call comes back as its errno, and a file that is not regular or is too large as a
 * refusal.
 */
#include "ConfigFiles.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Descriptor.h"

namespace tobrelk::platform {
namespace {

// Keeps a name inside the directory: a slash or ".." could lead out of it, and a NUL would cut the
// path short at the system call.
bool isBareName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// The directory at `path` opened, made first with those above it that are missing, private to
// the user; -1 with errno set when it cannot be.
int openMadeDirectory(const std::string& path) {
    const int directory = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0 || errno != ENOENT) return directory;
    // Climbs until a directory opens: with /home/u/.config missing, /home/u/.config/tobrelk first
    // opens /home/u, then makes .config, then tobrelk. A slash at place 0 ends the climb, as the
    // root needs no making.
    if (const std::size_t slash = path.find_last_of('/'); slash != std::string::npos && slash > 0) {
        const int parent = openMadeDirectory(path.substr(0, slash));
        if (parent < 0) return -1;
        close(parent);
    }
    // EEXIST means that another process made it since the open above, which serves as well; if it
    // is no directory, the next open fails.
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return -1;
    return open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Gives 0 or the errno. A write may take fewer bytes than offered, so the rest is offered again.
int writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// A name for the new file beside the old, hidden so that no listing takes it for one, and of
// this process and this write alone.
std::string temporaryName(const std::string& name) {
    // "keys" in process 412 becomes ".keys.412-0.new", then ".keys.412-1.new"; the atomic count
    // keeps threads writing the same name apart.
    static std::atomic<unsigned> made = 0;
    return "." + name + "." + std::to_string(getpid()) + "-" + std::to_string(made++) + ".new";
}

// Writes the file `name` of the open directory whole under `temporary`, then renames it into
// place; the error of the call that failed.
int replaceWhole(int directory, const std::string& temporary, const std::string& name,
                 std::string_view bytes) {
    Descriptor file(openat(directory, temporary.c_str(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file.get() < 0) return errno;
    if (const int error = writeAll(file.get(), bytes)) return error;
    // The bytes must reach the disk before the rename: otherwise a crash could leave the name on a
    // file still empty or partial.
    if (fsync(file.get()) != 0) return errno;
    if (const int error = file.close()) return error;
    if (renameat(directory, temporary.c_str(), directory, name.c_str()) != 0) return errno;
    return 0;
}

}  // namespace

std::string configDirectory() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') return std::string(config) + "/tobrelk";
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : "") + "/.config/tobrelk";
}

ConfigFiles::ConfigFiles(std::string directory) : directory_(std::move(directory)) {}

CallResult<std::vector<std::string>> ConfigFiles::names(std::string_view suffix) const {
    std::vector<std::string> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(directory_.c_str()), &closedir);
    if (!listing) {
        // A directory not made yet simply holds no files.
        if (errno == ENOENT) return names;
        return SystemError(errno);
    }
    while (const dirent* entry = readdir(listing.get())) {
        const std::string_view name = entry->d_name;
        // The leading dot also leaves out temporary files of a write under way; the size test
        // leaves out a name that is nothing but the suffix.
        if (name.starts_with('.') || !name.ends_with(suffix) || name.size() == suffix.size()) {
            continue;
        }
        struct stat status {};
        // Links are not followed, so a link is not listed, just as read() refuses one.
        if (fstatat(dirfd(listing.get()), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode)) {
            names.emplace_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

FileReading ConfigFiles::read(const std::string& name, std::size_t maximumBytes) const {
    FileReading reading;
    if (!isBareName(name)) {
        reading.error = SystemError(EINVAL);
        return reading;
    }
    const std::string path = directory_ + '/' + name;
    const Descriptor file(
        open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    // With O_NOFOLLOW, open reports a link as ELOOP, which is a refusal here rather than a system
    // error.
    if (file.get() < 0 && errno == ELOOP) {
        reading.refusal = FileRefusal::NotRegularFile;
    } else if (file.get() < 0 || fstat(file.get(), &status) != 0) {
        reading.error = SystemError(errno);
    } else if (!S_ISREG(status.st_mode)) {
        reading.refusal = FileRefusal::NotRegularFile;
    } else if (static_cast<std::uint64_t>(status.st_size) > maximumBytes) {
        reading.refusal = FileRefusal::TooLarge;
    }
    if (!reading.read()) return reading;
    // One byte more than it measured, to see a file that grew since, which is refused: no reader
    // can know where such a file ends.
    reading.bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
    std::size_t filled = 0;
    while (filled < reading.bytes.size()) {
        const ssize_t got =
            ::read(file.get(), reading.bytes.data() + filled, reading.bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            reading.error = SystemError(errno);
            return reading;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    // For a file measured at 100 bytes the buffer has 101: filled stays at 100 if it kept its
    // size, while 101 shows that it grew. One that shrank is trimmed below.
    if (filled == reading.bytes.size()) {
        reading.refusal = FileRefusal::TooLarge;
        reading.bytes.clear();
        return reading;
    }
    reading.bytes.resize(filled);
    return reading;
}

SystemError ConfigFiles::write(const std::string& name, std::string_view bytes) const {
    if (!isBareName(name)) return SystemError(EINVAL);
    const Descriptor directory(openMadeDirectory(directory_));
    if (directory.get() < 0) return SystemError(errno);
    const std::string temporary = temporaryName(name);
    if (const int error = replaceWhole(directory.get(), temporary, name, bytes)) {
        unlinkat(directory.get(), temporary.c_str(), 0);
        return SystemError(error);
    }
    // Makes the rename itself last through a crash. An error here is reported although the new
    // content already stands under the name.
    if (fsync(directory.get()) != 0) return SystemError(errno);
    return {};
}

SystemError ConfigFiles::remove(const std::string& name) const {
    if (!isBareName(name)) return SystemError(EINVAL);
    const std::string path = directory_ + '/' + name;
    // A file already gone counts as removed.
    if (unlink(path.c_str()) != 0 && errno != ENOENT) return SystemError(errno);
    return {};
}

}  // namespace tobrelk::platform
