/*
 * Sends texts through one process-wide translator, or returns them as written while none is
 * installed. The pointer is atomic, so it may be replaced while other threads translate, and each
 * call reads it once so that its test and its use see the same function. Filling in a pattern's
 * arguments is separate and touches no shared state.
 */
#include "Translation.h"

#include <algorithm>
#include <atomic>
#include <climits>

namespace tobrelk::platform {
namespace {

std::atomic<Translator> installedTranslator = nullptr;

}  // namespace

void setTranslator(Translator translator) {
    installedTranslator = translator;
}

std::string translate(const char* context, const char* text) {
    const Translator translator = installedTranslator;
    return translator ? translator(context, text, -1) : std::string(text);
}

std::string translate(const char* context, const char* text, std::nullptr_t, std::size_t count) {
    const Translator translator = installedTranslator;
    // Clamped, since a larger count could turn negative as an int, and negative means a text that
    // does not count.
    const int counted = int(std::min<std::size_t>(count, INT_MAX));
    if (translator) return translator(context, text, counted);
    std::string untranslated(text);
    const std::size_t marker = untranslated.find("%Ln");
    if (marker != std::string::npos) untranslated.replace(marker, 3, std::to_string(counted));
    return untranslated;
}

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string result;
    result.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool marker = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                            pattern[i + 1] <= '9';
        const std::size_t argument = marker ? std::size_t(pattern[i + 1] - '1') : 0;
        // A marker without its argument is copied as it stands. One digit is read: "%12" is the
        // first argument, then "2".
        if (marker && argument < arguments.size()) {
            result += arguments.begin()[argument];
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

}  // namespace tobrelk::platform
