/*
 * Compares two listings of one directory by name, to carry the marks over to the new one and to
 * drop processing list entries whose files vanished in between.
 */
#include "Rereading.h"

#include <string_view>
#include <unordered_set>

namespace tobrelk::processing {

KeptAcrossReread keepAcrossReread(const std::vector<std::string>& namesBefore,
                                  const Marks& marksBefore,
                                  const std::vector<std::string>& namesNow,
                                  const std::vector<std::string>& entries) {
    const std::unordered_set<std::string_view> now(namesNow.begin(), namesNow.end());
    std::unordered_set<std::string_view> marked;
    std::unordered_set<std::string_view> gone;
    // Marks pair with names by position, so `marksBefore` needs a flag for every name in
    // `namesBefore`.
    for (std::size_t i = 0; i < namesBefore.size(); ++i) {
        if (marksBefore[i]) marked.insert(namesBefore[i]);
        if (!now.contains(namesBefore[i])) gone.insert(namesBefore[i]);
    }

    KeptAcrossReread kept;
    kept.marks.reserve(namesNow.size());
    for (const std::string& name : namesNow) kept.marks.push_back(marked.contains(name) ? 1 : 0);
    kept.entriesKept.reserve(entries.size());
    // With a and b listed before and only b now, the entries a, "a: 5", b keep places 1 and 2.
    for (std::uint32_t place = 0; place < entries.size(); ++place) {
        if (!gone.contains(entries[place])) kept.entriesKept.push_back(place);
    }
    return kept;
}

}  // namespace tobrelk::processing
