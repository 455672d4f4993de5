/*
 * Scans the text once, byte by byte, keeping a stack of the objects and arrays still open; a
 * parsed QJsonObject would no longer show that a key came twice. Strings are stepped over whole,
 * so brackets, commas and colons inside them change nothing. The text must already be known as
 * valid JSON, since the stack is popped and closing quotes are sought without any check.
 */
#include "RepeatedKeys.h"

#include <algorithm>
#include <vector>

#include <QJsonArray>
#include <QJsonDocument>

namespace tobrelk::renaming::rules {
namespace {

// An object or an array being read.
struct Level {
    bool object;
    // Of an object: the keys met so far, and whether a key comes next.
    std::vector<std::string> keys{};
    // Tells a key from a string value: a comma sets it, a colon clears it.
    bool keyNext = true;
    // Of an array: the element being read.
    std::size_t element = 0;
};

// The key written between the quotes, its escapes read as JSON reads them.
std::string keyOf(std::string_view written) {
    if (written.find('\\') == std::string_view::npos) return std::string(written);
    const QByteArray array = "[\"" + QByteArray(written.data(), written.size()) + "\"]";
    return QJsonDocument::fromJson(array).array().at(0).toString().toStdString();
}

// Looks from the innermost level outwards. In [{"a":1},{"b":{"c":1,"c":2}}] the repeated "c" gives
// element 1, though its object sits inside another.
std::optional<std::size_t> nearestElement(const std::vector<Level>& levels) {
    const auto array = std::find_if(levels.rbegin(), levels.rend(),
                                    [](const Level& level) { return !level.object; });
    if (array == levels.rend()) return std::nullopt;
    return array->element;
}

}  // namespace

std::optional<RepeatedKey> firstRepeatedKey(std::string_view json) {
    std::vector<Level> levels;
    for (std::size_t at = 0; at < json.size(); ++at) {
        switch (json[at]) {
            case '{':
                levels.push_back({true});
                break;
            case '[':
                levels.push_back({false});
                break;
            case '}':
            case ']':
                levels.pop_back();
                break;
            case ',':
                if (levels.back().object) {
                    levels.back().keyNext = true;
                } else {
                    ++levels.back().element;
                }
                break;
            case ':':
                levels.back().keyNext = false;
                break;
            case '"': {
                // A backslash skips the character after it too, so an escaped quote does not end
                // the string.
                std::size_t end = at + 1;
                while (json[end] != '"') end += json[end] == '\\' ? 2 : 1;
                if (!levels.empty() && levels.back().object && levels.back().keyNext) {
                    std::string key = keyOf(json.substr(at + 1, end - at - 1));
                    std::vector<std::string>& keys = levels.back().keys;
                    if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
                        return RepeatedKey{std::move(key), nearestElement(levels)};
                    }
                    keys.push_back(std::move(key));
                }
                // Leaves `at` on the closing quote, which the loop's own step then passes;
                // otherwise that quote would open a new string.
                at = end;
                break;
            }
            default:
                break;
        }
    }
    return std::nullopt;
}

}  // namespace tobrelk::renaming::rules
