#include "JournalFiles.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string_view>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Descriptor.h"
#include "ErrorText.h"
#include "FileSystem.h"

namespace tobrelk::platform {
namespace {

constexpr char kJournalSuffix[] = ".journal";
// Followed by the writer's process id and a count of its own: no writer ever opens another's.
constexpr std::string_view kTemporaryInfix = ".new-";
constexpr char kSequenceName[] = "sequence";
constexpr char kRefusedSuffix[] = ".refused";
constexpr char kForgottenSuffix[] = ".forgotten";

[[noreturn]] void failToWrite(const std::string& path, int errorNumber) {
    fail(QT_TRANSLATE_NOOP("FileSystem", "Impossible d'écrire le journal"), path, errorNumber);
}

// Creates the directory and those above it that are missing, private to the user.
void makeDirectories(const std::string& path) {
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        struct stat status;
        const bool isDirectory =
            mkdir(part.c_str(), 0700) == 0 ||
            (errno == EEXIST && stat(part.c_str(), &status) == 0 && S_ISDIR(status.st_mode));
        if (!isDirectory) {
            // A file in the way is named as such, not as a journal that failed.
            fail(QT_TRANSLATE_NOOP("FileSystem", "Impossible de créer le répertoire des journaux"),
                 part, errno == EEXIST ? ENOTDIR : errno);
        }
        if (slash == std::string::npos) return;
    }
}

void writeAll(int descriptor, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            failToWrite(path, errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

constexpr const char* kCannotRead =
    QT_TRANSLATE_NOOP("FileSystem", "Impossible de lire le journal");

// Up to `bytes` bytes of the open file from where it stands, fewer only at its end.
std::size_t readUpTo(int file, char* into, std::size_t bytes, const std::string& path) {
    std::size_t filled = 0;
    while (filled < bytes) {
        const ssize_t got = ::read(file, into + filled, bytes - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) fail(kCannotRead, path, errno);
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    return filled;
}

[[noreturn]] void refuseKindOfFile(const std::string& path) {
    throw FileSystemError(fillIn(translate("FileSystem", "%1 «\u00a0%2\u00a0»\u00a0: %3"),
                                 {translate("FileSystem", kCannotRead), path,
                                  translate("FileSystem", "ce n'est pas un fichier ordinaire")}),
                          // No call failed: the file is refused for what it is.
                          SystemError());
}

// The journal's file opened for reading, and its size; -1 when there is no such journal.
// Refuses anything but a regular file no larger than `maximumBytes`: opened without following
// a link and without waiting for a FIFO's writer, so that no file put there hangs the start.
std::pair<int, std::size_t> openJournal(const std::string& path, std::size_t maximumBytes) {
    Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    if (file.get() < 0) {
        if (errno == ENOENT) return {-1, 0};
        if (errno == ELOOP) refuseKindOfFile(path);
        fail(kCannotRead, path, errno);
    }
    struct stat status {};
    if (fstat(file.get(), &status) != 0) fail(kCannotRead, path, errno);
    if (!S_ISREG(status.st_mode)) refuseKindOfFile(path);
    if (static_cast<std::uint64_t>(status.st_size) > maximumBytes) fail(kCannotRead, path, EFBIG);
    return {file.release(), static_cast<std::size_t>(status.st_size)};
}

bool isJournalName(std::string_view name) {
    return name.size() > sizeof kJournalSuffix - 1 && name.ends_with(kJournalSuffix) &&
           name.front() != '.';
}

}  // namespace

std::string stateDirectory() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && state[0] == '/') return std::string(state) + "/tobrelk";
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : "") + "/.local/state/tobrelk";
}

HeldJournal::HeldJournal(int descriptor) : descriptor_(descriptor) {}

HeldJournal::~HeldJournal() {
    if (descriptor_ >= 0) close(descriptor_);
}

void HeldJournal::moveTo(int descriptor) {
    close(std::exchange(descriptor_, descriptor));
}

JournalFiles::JournalFiles(std::string directory, Clock clock)
    : directory_(std::move(directory)), clock_(std::move(clock)) {}

void JournalFiles::write(const std::string& name, std::string_view bytes) const {
    write(name, [bytes](const BytesSink& sink) { sink(bytes); });
}

void JournalFiles::write(const std::string& name, const BytesSource& bytes) const {
    writeHeld(name, bytes);
}

void JournalFiles::write(const std::string& name, const BytesSource& bytes,
                         HeldJournal& held) const {
    const std::unique_ptr<HeldJournal> written = writeHeld(name, bytes);
    held.moveTo(std::exchange(written->descriptor_, -1));
}

std::unique_ptr<HeldJournal> JournalFiles::writeHeld(const std::string& name,
                                                     const BytesSource& bytes) const {
    static unsigned made = 0;
    makeDirectories(directory_);
    const std::string path = directory_ + '/' + name;
    const std::string temporary = path + std::string(kTemporaryInfix) + std::to_string(getpid()) +
                                  '-' + std::to_string(made++);
    // A name of this writer alone, never one already there.
    Descriptor file(
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file.get() < 0) failToWrite(temporary, errno);
    try {
        // Locked before it has its name, so no other instance ever sees it unlocked.
        if (flock(file.get(), LOCK_EX) != 0) failToWrite(temporary, errno);
        bytes(
            [&file, &temporary](std::string_view part) { writeAll(file.get(), part, temporary); });
        if (fsync(file.get()) != 0) failToWrite(temporary, errno);
        if (rename(temporary.c_str(), path.c_str()) != 0) failToWrite(path, errno);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    const Descriptor directory(open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() < 0 || fsync(directory.get()) != 0) failToWrite(directory_, errno);
    return std::make_unique<HeldJournal>(file.release());
}

JournalTaking JournalFiles::take(const std::string& name) const {
    const std::string path = directory_ + '/' + name;
    // A writer may put a new file in its place between the open and the lock: the lock then
    // holds a file no longer the journal, and is taken again.
    for (int attempt = 0; attempt < 100; ++attempt) {
        Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        if (file.get() < 0) {
            if (errno == ENOENT) return {};
            fail(kCannotRead, path, errno);
        }
        if (flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK) return {nullptr, true};
            fail(kCannotRead, path, errno);
        }
        struct stat locked {};
        struct stat now {};
        if (fstat(file.get(), &locked) != 0) fail(kCannotRead, path, errno);
        if (lstat(path.c_str(), &now) != 0) {
            if (errno == ENOENT) return {};
            fail(kCannotRead, path, errno);
        }
        if (now.st_dev == locked.st_dev && now.st_ino == locked.st_ino) {
            return {std::make_unique<HeldJournal>(file.release()), false};
        }
    }
    // Rewritten without end by another program: it holds it, in effect.
    return {nullptr, true};
}

std::uint64_t JournalFiles::nextSequence(const std::function<std::uint64_t()>& highestHeld) const {
    makeDirectories(directory_);
    const std::string path = directory_ + '/' + kSequenceName;
    const Descriptor file(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (file.get() < 0) failToWrite(path, errno);
    // Held only while the number is read and written again.
    if (flock(file.get(), LOCK_EX) != 0) failToWrite(path, errno);
    char digits[32];
    const std::size_t length = readUpTo(file.get(), digits, sizeof digits - 1, path);
    std::uint64_t last = 0;
    // A count lost or damaged is no count: the journals' own numbers then come first.
    const auto [end, error] = std::from_chars(digits, digits + length, last);
    if (error != std::errc() || end == digits || last == 0) last = highestHeld();
    const std::uint64_t next = last + 1;
    const std::string text = std::to_string(next) + '\n';
    // Never shorter than the number before, so the bytes written are the whole of it.
    if (pwrite(file.get(), text.data(), text.size(), 0) != static_cast<ssize_t>(text.size()) ||
        ftruncate(file.get(), static_cast<off_t>(text.size())) != 0 || fsync(file.get()) != 0) {
        failToWrite(path, errno);
    }
    return next;
}

void JournalFiles::removeLeftovers() const {
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(directory_.c_str()), &closedir);
    if (!dir) return;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        const std::size_t infix =
            name.find(std::string(kJournalSuffix) + std::string(kTemporaryInfix));
        if (infix == std::string_view::npos) continue;
        const std::string_view writer =
            name.substr(infix + sizeof kJournalSuffix - 1 + kTemporaryInfix.size());
        pid_t process = 0;
        const auto [end, error] =
            std::from_chars(writer.data(), writer.data() + writer.size(), process);
        if (error != std::errc() || end == writer.data() || *end != '-') continue;
        // A living writer's file, or one a writer holds, stays.
        if (process <= 0 || kill(process, 0) == 0 || errno != ESRCH) continue;
        const std::string path = directory_ + '/' + std::string(name);
        const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        if (file.get() < 0 || flock(file.get(), LOCK_EX | LOCK_NB) != 0) continue;
        unlink(path.c_str());
    }
}

bool JournalFiles::read(const std::string& name, std::size_t maximumBytes,
                        const BytesReader& reader) const {
    // Read in parts of this size: a journal of a million files is never held whole.
    constexpr std::size_t kPartBytes = 1 << 20;
    const std::string path = directory_ + '/' + name;
    const auto [descriptor, size] = openJournal(path, maximumBytes);
    const Descriptor file(descriptor);
    if (file.get() < 0) return false;
    std::string part(std::min(size, kPartBytes), '\0');
    std::size_t left = size;
    reader(
        [&]() -> std::string_view {
            // Never past the size measured, should the file grow meanwhile.
            const std::size_t got =
                readUpTo(file.get(), part.data(), std::min(left, part.size()), path);
            left -= got;
            return {part.data(), got};
        },
        size);
    return true;
}

std::optional<std::string> JournalFiles::readStart(const std::string& name,
                                                   std::size_t bytes) const {
    const std::string path = directory_ + '/' + name;
    const auto [descriptor, size] = openJournal(path, std::numeric_limits<std::size_t>::max());
    const Descriptor file(descriptor);
    if (file.get() < 0) return std::nullopt;
    std::string start(std::min(size, bytes), '\0');
    start.resize(readUpTo(file.get(), start.data(), start.size(), path));
    return start;
}

std::optional<JournalStatus> JournalFiles::status(const std::string& name) const {
    const std::string path = directory_ + '/' + name;
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT) return std::nullopt;
        fail(kCannotRead, path, errno);
    }
    return JournalStatus{static_cast<std::uint64_t>(status.st_size),
                         static_cast<std::int64_t>(status.st_mtim.tv_sec)};
}

std::vector<std::string> JournalFiles::names() const {
    std::vector<std::string> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(directory_.c_str()), &closedir);
    if (!dir) {
        if (errno == ENOENT) return names;
        fail(QT_TRANSLATE_NOOP("FileSystem", "Impossible de lire le répertoire"), directory_, errno,
             Subject::Directory);
    }
    while (const dirent* entry = readdir(dir.get())) {
        if (isJournalName(entry->d_name)) names.emplace_back(entry->d_name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

void JournalFiles::remove(const std::string& name) const {
    const std::string path = directory_ + '/' + name;
    if (unlink(path.c_str()) != 0 && errno != ENOENT)
        fail(QT_TRANSLATE_NOOP("FileSystem", "Impossible de supprimer le journal"), path, errno);
}

void JournalFiles::setAside(const std::string& name, SetAside why) const {
    const std::string path = directory_ + '/' + name;
    const std::string aside = path + (why == SetAside::Refused ? kRefusedSuffix : kForgottenSuffix);
    if (rename(path.c_str(), aside.c_str()) != 0 && errno != ENOENT)
        fail(QT_TRANSLATE_NOOP("FileSystem", "Impossible de renommer le journal"), path, errno);
}

std::string JournalFiles::newName(std::uint64_t sequence) {
    static int made = 0;
    char name[80];
    std::snprintf(name, sizeof name, "run-s%020llu-%d-%d%s",
                  static_cast<unsigned long long>(sequence), static_cast<int>(getpid()), made++,
                  kJournalSuffix);
    return name;
}

}  // namespace tobrelk::platform
