#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "ByteSource.h"

namespace tobrelk::platform {

// Called on the thread that called readEachFile, a few times a second and once all files are
// read, with how many are; false stops the reading: the files being read end before their next
// read, no other is begun.
using ReadProgress = std::function<bool(std::size_t done, std::size_t total)>;

// Reads a file: its directory's descriptor, its index, and what to ask before each read of it.
using FileReader = std::function<void(int directory, std::size_t file, const StopAsked& stop)>;

// Calls `read` with a descriptor of `directory` and each index below `count`, by as many threads
// as the machine has cores (at most 8): reading a file's metadata takes longer than the system's
// reading of its start, and a disk serves several reads at once sooner than one after another.
// `read` must never throw. False when `progress` stopped the reading. Throws FileSystemError
// when the directory cannot be opened.
bool readEachFile(const std::string& directory, std::size_t count, const FileReader& read,
                  const ReadProgress& progress);

}  // namespace tobrelk::platform
