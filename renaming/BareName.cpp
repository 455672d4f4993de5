#include "BareName.h"

#include <cerrno>
#include <climits>

namespace tobrelk::renaming {

int bareNameError(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return EINVAL;
    if (name.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos) return EINVAL;
    if (name.size() > NAME_MAX) return ENAMETOOLONG;
    return 0;
}

}  // namespace tobrelk::renaming
