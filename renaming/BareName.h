#pragma once

#include <string_view>

namespace tobrelk::renaming {

// 0 when `name` can only name an entry of the current directory itself; otherwise the errno
// that refuses it: EINVAL for an empty name, ".", "..", or one holding "/" or a NUL, and
// ENAMETOOLONG beyond NAME_MAX bytes. Such a name is never handed to the file system.
int bareNameError(std::string_view name);

}  // namespace tobrelk::renaming
