#pragma once

#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace tobrelk::processing {

// Why a path given to open the window on was left out.
enum class LeftOutReason {
    Missing,
    // Could not be examined; `error` says why.
    Unreachable,
    // The file list never shows hidden files, so such a file could not be marked.
    HiddenFile,
    NeitherFileNorDirectory,
    // A directory is opened only when it is the one path given.
    DirectoryAmongOthers,
    FilesOfSeveralDirectories,
};

struct LeftOutPath {
    std::string path;
    LeftOutReason reason;
    // Why an Unreachable path could not be examined.
    platform::SystemError error{};
    bool operator==(const LeftOutPath&) const = default;
};

// Where the window opens for paths given on the command line or dropped on it: on a directory
// given alone, or on the directory of files given together, with those files marked. When
// any path is left out, none is used and the window stays where it is.
struct Opening {
    // Absolute; empty when the window stays where it is.
    std::string directory;
    // Bare names of files of `directory`, in the order given.
    std::vector<platform::FileName> namesToMark;
    // In the order given.
    std::vector<LeftOutPath> leftOut;
};

// Paths are bytes, relative ones resolved against the process's current directory.
Opening sortPathsToOpen(const platform::FileSystem& fileSystem,
                        const std::vector<std::string>& paths);

// What goes into a processing list holding `entries` when files named `given` are opened on
// or dropped, in a file list of `listed`.
struct FilesTaken {
    // Each name given that the file list shows and the processing list lacks, once, in the
    // order given.
    std::vector<platform::FileName> names;
    // How many other names given, each counted once, the processing list held already.
    std::size_t alreadyListed = 0;
};
FilesTaken filesToTake(const std::vector<platform::FileName>& given,
                       const std::vector<std::string>& listed,
                       const std::vector<std::string>& entries);

// The text of the one box that tells which paths were left out and why.
std::string leftOutMessage(const std::vector<LeftOutPath>& leftOut);

}  // namespace tobrelk::processing
