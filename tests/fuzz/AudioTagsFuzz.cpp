// The reading of a song's tags, on whatever bytes a user's file may hold: TagLib runs on files
// from anywhere, and no song may crash the program or keep it reading. The first byte chooses
// the file's name, whose extension the format goes by where the bytes' start shows none.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "platform/AudioTags.h"

namespace {

constexpr const char* kNames[] = {"song.mp3",  "song.flac", "song.ogg",
                                  "song.opus", "song.m4a",  "song"};

// A directory of its own for the file each input is written to, removed at the end: in memory
// where the system has /dev/shm, as writing a disk's file again and again is most of the time.
class FuzzDirectory {
  public:
    FuzzDirectory() {
        if (!mkdtemp(path_.data())) {
            path_ = "/tmp/tobrelk-fuzz-XXXXXX";
            if (!mkdtemp(path_.data())) std::abort();
        }
        descriptor_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    ~FuzzDirectory() {
        for (const char* name : kNames) unlinkat(descriptor_, name, 0);
        close(descriptor_);
        rmdir(path_.c_str());
    }

    int descriptor() const { return descriptor_; }
    void write(const char* name, const std::uint8_t* data, std::size_t size) const {
        const int file = openat(descriptor_, name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (file < 0 || ::write(file, data, size) != static_cast<ssize_t>(size)) std::abort();
        close(file);
    }

  private:
    std::string path_ = "/dev/shm/tobrelk-fuzz-XXXXXX";
    int descriptor_ = -1;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzDirectory directory;
    if (size == 0) return 0;
    const char* name = kNames[data[0] % std::size(kNames)];
    directory.write(name, data + 1, size - 1);
    static_cast<void>(tobrelk::platform::readAudioTags(directory.descriptor(), name));
    return 0;
}
