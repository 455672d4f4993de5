#include "BareName.h"

#include <cerrno>
#include <climits>
#include <cstring>

namespace tobrelk::renaming {

// Runs once per name of a run, twice per file: two memchr calls scan a name at the speed of
// memory rather than byte by byte against a set.
int bareNameError(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return EINVAL;
    if (std::memchr(name.data(), '/', name.size()) != nullptr ||
        std::memchr(name.data(), '\0', name.size()) != nullptr) {
        return EINVAL;
    }
    if (name.size() > NAME_MAX) return ENAMETOOLONG;
    return 0;
}

}  // namespace tobrelk::renaming
