#include "Marking.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_set>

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

// Tells whether a name ends with an ending of at most eight bytes by one masked comparison
// of the name's last eight bytes, where a name has that many.
class ShortEnding {
  public:
    static constexpr std::size_t kWidth = sizeof(std::uint64_t);

    explicit ShortEnding(std::string_view ending) : ending_(ending) {
        char pattern[kWidth] = {};
        char mask[kWidth] = {};
        std::memcpy(pattern + kWidth - ending.size(), ending.data(), ending.size());
        std::memset(mask + kWidth - ending.size(), 0xFF, ending.size());
        std::memcpy(&pattern_, pattern, kWidth);
        std::memcpy(&mask_, mask, kWidth);
    }

    bool endOf(std::string_view name) const {
        if (name.size() < kWidth) return endsWith(name, ending_);
        std::uint64_t last;
        std::memcpy(&last, name.data() + name.size() - kWidth, kWidth);
        return (last & mask_) == pattern_;
    }

  private:
    std::string_view ending_;
    std::uint64_t pattern_ = 0;
    std::uint64_t mask_ = 0;
};

template <typename Matches>
void markWhere(const std::vector<std::string>& names, Marks& marks, Matches matches) {
    char* mark = marks.data();
    for (const std::string& name : names) *mark++ |= static_cast<char>(matches(name));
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
    if (plain && extension.size() <= ShortEnding::kWidth) {
        const ShortEnding ending(extension);
        markWhere(names, marks, [&](const std::string& name) { return ending.endOf(name); });
    } else if (plain) {
        markWhere(names, marks, [&](const std::string& name) { return endsWith(name, extension); });
    } else {
        markWhere(names, marks,
                  [&](const std::string& name) { return extractFileExt(name) == extension; });
    }
}

void markNamed(const std::vector<std::string>& names, Marks& marks,
               const std::vector<std::string>& wanted) {
    const std::unordered_set<std::string_view> lookedFor(wanted.begin(), wanted.end());
    markWhere(names, marks, [&](const std::string& name) { return lookedFor.contains(name); });
}

std::size_t markedCount(const Marks& marks) {
    // Summed as plain integers, which the compiler turns into vector code; std::count is not.
    std::size_t count = 0;
    for (const char mark : marks) count += mark != 0;
    return count;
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
