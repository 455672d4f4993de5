#include "Marking.h"

#include <algorithm>

#include "FileNames.h"

namespace tobrelk::processing {
namespace {

// Compared byte by byte from the end: an extension is a few bytes, fewer than a call to
// memcmp costs, and the last bytes tell most names apart.
bool endsWith(std::string_view name, std::string_view ending) {
    if (name.size() < ending.size()) return false;
    const char* tail = name.data() + (name.size() - ending.size());
    for (std::size_t k = ending.size(); k-- > 0;) {
        if (tail[k] != ending[k]) return false;
    }
    return true;
}

}  // namespace

void markByExtension(const std::vector<std::string>& names, Marks& marks,
                     std::string_view extension) {
    if (extension == kAllFiles) {
        std::fill(marks.begin(), marks.end(), 1);
        return;
    }
    // An extension of one dot and no delimiter after it is a name's extension exactly when
    // the name ends with it, which spares finding each name's last dot.
    const bool plain =
        extension.starts_with('.') && extension.find_first_of(".\\:/", 1) == std::string_view::npos;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool matches =
            plain ? endsWith(names[i], extension) : extractFileExt(names[i]) == extension;
        if (matches) marks[i] = 1;
    }
}

std::size_t markedCount(const Marks& marks) {
    return marks.size() - static_cast<std::size_t>(std::count(marks.begin(), marks.end(), 0));
}

void appendMarkedNames(const std::vector<std::string>& names, const Marks& marks,
                       std::vector<std::string>& entries) {
    // Grows geometrically, so that many small additions stay linear overall.
    const std::size_t needed = entries.size() + markedCount(marks);
    if (needed > entries.capacity()) entries.reserve(std::max(needed, 2 * entries.capacity()));
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (marks[i]) entries.push_back(names[i]);
    }
}

}  // namespace tobrelk::processing
