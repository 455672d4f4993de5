#pragma once

#include <string>

namespace tobrelk::platform {

// The reason behind an errno value, in plain words for the user.
std::string describeError(int errorNumber);

}  // namespace tobrelk::platform
