#include "FileNames.h"

namespace tobrelk::processing {

std::string_view extractFileExt(std::string_view name) {
    // A plain backward scan: find_last_of searches its set of four once per byte.
    for (std::size_t i = name.size(); i-- > 0;) {
        switch (name[i]) {
            case '.':
                return name.substr(i);
            case '\\':
            case ':':
            case '/':
                return {};
            default:
                break;
        }
    }
    return {};
}

}  // namespace tobrelk::processing
