#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "CallResult.h"
#include "SystemError.h"

namespace tobrelk::platform {

// $XDG_CONFIG_HOME/tobrelk, or ~/.config/tobrelk when it is unset or not absolute.
std::string configDirectory();

// Why a file is refused for what it is rather than for a call that failed.
enum class FileRefusal : std::uint8_t {
    None,
    // A link, a directory, a FIFO, a device…
    NotRegularFile,
    // Beyond the bytes the reader allows.
    TooLarge,
};

struct FileReading {
    // The whole file, when it was read.
    std::string bytes;
    // The call that failed; ENOENT when there is no such file.
    SystemError error;
    FileRefusal refusal = FileRefusal::None;

    bool read() const { return !error && refusal == FileRefusal::None; }
};

// Small files of the program's own, such as the rules' presets, in one directory: each read
// whole and bounded, and written whole, so that no reader ever meets one half written, even
// after a power cut. A name holding "/", empty, "." or ".." is refused with EINVAL.
class ConfigFiles {
  public:
    explicit ConfigFiles(std::string directory);

    const std::string& directory() const { return directory_; }

    // The names of the regular files whose names end with `suffix`, hidden ones left out,
    // sorted by their bytes; none when the directory is missing.
    CallResult<std::vector<std::string>> names(std::string_view suffix) const;
    // Never blocks and never follows a link: anything but a regular file of at most
    // `maximumBytes` bytes is refused.
    FileReading read(const std::string& name, std::size_t maximumBytes) const;
    // Replaces the file, or creates it and the directories above it, private to the user:
    // written beside it, flushed to disk, renamed into place, the directory flushed. A failure
    // leaves the file as it was.
    SystemError write(const std::string& name, std::string_view bytes) const;
    // A file already gone is no error.
    SystemError remove(const std::string& name) const;

  private:
    std::string directory_;
};

}  // namespace tobrelk::platform
