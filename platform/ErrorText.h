#pragma once

#include <string>

#include "SystemError.h"
#include "Translation.h"

namespace tobrelk::platform {

// What a failed call was about: a missing directory is not worded as a missing file.
enum class Subject { File, Directory };

// The reason behind a failed call, in plain words for the user.
std::string describeError(SystemError error, Subject subject = Subject::File);

// Throws the FileSystemError "`what` « `path` » : reason" of the errno a call set, in the user's
// language; `what` is marked QT_TRANSLATE_NOOP("FileSystem", ...).
[[noreturn]] void fail(const char* what, const std::string& path, int errorNumber,
                       Subject subject = Subject::File);

}  // namespace tobrelk::platform
