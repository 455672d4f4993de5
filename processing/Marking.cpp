#include "Marking.h"

#include <algorithm>

#include "FileNames.h"

namespace tobrelk::processing {

void markByExtension(const std::vector<std::string>& names, Marks& marks,
                     std::string_view extension) {
    if (extension == kAllFiles) {
        std::fill(marks.begin(), marks.end(), 1);
        return;
    }
    // An extension of one dot and no delimiter after it is a name's extension exactly when
    // the name ends with it, which spares finding each name's last dot.
    const bool plain = extension.starts_with('.') &&
                       extension.find_first_of(".\\:/", 1) == std::string_view::npos;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool matches = plain ? std::string_view(names[i]).ends_with(extension)
                                   : extractFileExt(names[i]) == extension;
        if (matches) marks[i] = 1;
    }
}

std::vector<std::string> markedNames(const std::vector<std::string>& names, const Marks& marks) {
    std::vector<std::string> marked;
    marked.reserve(static_cast<std::size_t>(std::count(marks.begin(), marks.end(), 1)));
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (marks[i]) marked.push_back(names[i]);
    }
    return marked;
}

}  // namespace tobrelk::processing
