#include "ListAfterChange.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <utility>

#include "NameOrder.h"

namespace tobrelk::processing {
namespace {

// Names of a list found by their bytes, each at most once: one flat array of places, so that a
// million names cost 8 MB of slots rather than a node each.
class NameClaims {
  public:
    template <typename Names>
    explicit NameClaims(const Names& names)
        : slots_(std::bit_ceil(2 * names.size() + 2)), claimed_(names.size()) {
        names_.reserve(names.size());
        for (const auto& name : names) names_.emplace_back(name);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = 0; i < names_.size(); ++i) {
            std::size_t slot = hashOf(names_[i]) & mask;
            while (slots_[slot] != 0) slot = (slot + 1) & mask;
            slots_[slot] = static_cast<std::uint32_t>(i + 1);
        }
    }

    // Whether a name equal to `name` and not claimed yet is held; it is claimed now.
    bool claim(std::string_view name) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = hashOf(name) & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
            const std::size_t i = slots_[slot] - 1;
            if (!claimed_[i] && names_[i] == name) {
                claimed_[i] = true;
                return true;
            }
        }
        return false;
    }

  private:
    static std::size_t hashOf(std::string_view name) { return std::hash<std::string_view>{}(name); }

    std::vector<std::string_view> names_;
    // Per slot, the place of a name plus one; 0 for an empty slot.
    std::vector<std::uint32_t> slots_;
    std::vector<bool> claimed_;
};

}  // namespace

std::vector<std::string> namesAfterChange(const std::vector<std::string>& shown,
                                          const std::vector<std::string_view>& left,
                                          std::vector<std::string> came) {
    // A numbering's new names come in the order of their numbers, already in the lists' order.
    if (!std::is_sorted(came.begin(), came.end(), nameBefore)) sortNamesIgnoringCase(came);
    NameClaims gone(left);
    std::vector<std::string> names;
    names.reserve(shown.size() + came.size());
    auto next = came.begin();
    for (const std::string& name : shown) {
        if (gone.claim(name)) continue;
        for (; next != came.end() && nameBefore(*next, name); ++next) {
            names.push_back(std::move(*next));
        }
        names.push_back(name);
    }
    std::move(next, came.end(), std::back_inserter(names));
    return names;
}

bool sameNames(const std::vector<std::string>& listed, const std::vector<std::string>& expected) {
    if (listed.size() != expected.size()) return false;
    NameClaims names(expected);
    return std::all_of(listed.begin(), listed.end(),
                       [&names](const std::string& name) { return names.claim(name); });
}

}  // namespace tobrelk::processing
