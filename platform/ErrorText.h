#pragma once

#include <string>

namespace tobrelk::platform {

// The reason behind an errno value, in plain words for the user.
std::string describeError(int errorNumber);

// Throws the FileSystemError "`what` « `path` » : reason".
[[noreturn]] void fail(const std::string& what, const std::string& path, int errorNumber);

}  // namespace tobrelk::platform
