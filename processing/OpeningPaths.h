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

// The text of the one box that tells which paths were left out and why.
std::string leftOutMessage(const std::vector<LeftOutPath>& leftOut);

}  // namespace tobrelk::processing
