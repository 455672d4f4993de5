#include "FileNames.h"

namespace tobrelk::processing {

std::string_view extractFileExt(std::string_view name) {
    const auto delimiter = name.find_last_of(".\\:/");
    if (delimiter == std::string_view::npos || name[delimiter] != '.') return {};
    return name.substr(delimiter);
}

}  // namespace tobrelk::processing
