// The numeric sort against a plain stable sort on the converted values, and its comparison.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "platform/ShownName.h"
#include "processing/IntegerConversion.h"
#include "processing/NumericSort.h"

namespace {

using tobrelk::processing::CompareNombres;

// Turns the conversion's exception into an empty value, so that the caller can note a non-integer
// entry and carry on.
std::optional<std::int32_t> valueOf(const std::string& entry) {
    try {
        return tobrelk::processing::strToInt(entry);
    } catch (const tobrelk::processing::ConversionError&) {
        return std::nullopt;
    }
}

// Both orders are tried, and the result must be exactly 1, 0 or -1, not just of the right sign.
// The values span all 32 bits, so a comparison by subtraction would overflow and be caught.
void checkComparison(std::int32_t first, std::int32_t second) {
    const int expected = first > second ? 1 : first < second ? -1 : 0;
    if (CompareNombres(first, second) != expected || CompareNombres(second, first) != -expected) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    checkComparison(input.ConsumeIntegral<std::int32_t>(), input.ConsumeIntegral<std::int32_t>());
    std::vector<std::string> entries;
    while (entries.size() < 64 && input.remaining_bytes() > 0) {
        entries.push_back(input.ConsumeRandomLengthString(16));
    }

    std::vector<std::pair<std::int32_t, std::string>> keyed;
    const std::string* firstNonInteger = nullptr;
    for (const auto& entry : entries) {
        const auto value = valueOf(entry);
        // Points into entries, which must not grow after this loop. Only the first non-integer in
        // list order is kept, since the error must name that one.
        if (!value && !firstNonInteger) firstNonInteger = &entry;
        // The 0 standing in for a non-integer is never compared: such a list returns or aborts
        // before the reference sort.
        keyed.emplace_back(value.value_or(0), entry);
    }
    std::vector<std::string> sorted;
    try {
        for (const std::uint32_t index : tobrelk::processing::valueOrder(entries)) {
            // The index is checked before it is used to read an entry.
            if (index >= entries.size()) std::abort();
            sorted.push_back(entries[index]);
        }
    } catch (const tobrelk::processing::ConversionError& error) {
        // The entry is shown as names are, its control characters escaped.
        const std::string expected = firstNonInteger
                                         ? "'" + tobrelk::platform::escapedName(*firstNonInteger) +
                                               "' n'est pas une valeur entière correcte"
                                         : std::string();
        // A list of fewer than two entries must not throw, even for a lone "abc". If every entry
        // converts, the expected text is empty, so an error with any message aborts.
        if (entries.size() < 2 || error.what() != expected) std::abort();
        return 0;
    }
    if (entries.size() < 2) {
        if (sorted != entries) std::abort();
        return 0;
    }
    // Getting here with a non-integer entry means that valueOrder missed it.
    if (firstNonInteger || sorted.size() != entries.size()) std::abort();
    // Equal values keep their list order: "2", "01", "1" must give "01", "1", "2".
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return CompareNombres(a.first, b.first) < 0;
    });
    // Texts are compared, not values, so a swapped "01" and "1" is seen.
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        if (sorted[i] != keyed[i].second) std::abort();
    }
    return 0;
}
