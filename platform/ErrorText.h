#pragma once

#include <string>

namespace tobrelk::platform {

// What a failed call was about: a missing directory is not worded as a missing file.
enum class Subject { File, Directory };

// The reason behind an errno value, in plain words for the user.
std::string describeError(int errorNumber, Subject subject = Subject::File);

// Throws the FileSystemError "`what` « `path` » : reason".
[[noreturn]] void fail(const std::string& what, const std::string& path, int errorNumber,
                       Subject subject = Subject::File);

}  // namespace tobrelk::platform
