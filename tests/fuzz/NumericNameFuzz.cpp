// The numeric new name against "%.*d" and the extension rule, and a run's names against them.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "renaming/Numbering.h"

namespace {

std::string padded(std::int32_t number, int width) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.*d", width, number);
    return digits;
}

// From the last dot, unless a separator follows it.
std::string extension(const std::string& name) {
    const auto dot = name.rfind('.');
    if (dot == std::string::npos || name.find_first_of("\\:/", dot) != std::string::npos) return {};
    return name.substr(dot);
}

int widthFor(std::size_t count) {
    return count < 10 ? 1 : static_cast<int>(std::to_string(count).size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto number = input.ConsumeIntegral<std::int32_t>();
    const int width = input.ConsumeIntegralInRange<int>(1, 12);
    // Near the end of the range, so that runs reach the largest number.
    const std::int32_t start = input.ConsumeBool() ? std::numeric_limits<std::int32_t>::max() -
                                                         input.ConsumeIntegralInRange<int>(0, 20)
                                                   : input.ConsumeIntegral<std::int32_t>();
    const auto count = input.ConsumeIntegralInRange<std::size_t>(0, 1200);
    std::vector<std::string> pool;
    while (pool.size() < 4 && input.remaining_bytes() > 0) {
        pool.push_back(input.ConsumeRandomLengthString(40));
    }
    if (pool.empty()) pool.emplace_back();

    const std::string& oldName = pool.front();
    if (tobrelk::renaming::numericName(number, width, oldName) !=
        padded(number, width) + extension(oldName)) {
        std::abort();
    }

    std::vector<std::string> names(count);
    for (std::size_t i = 0; i < count; ++i) names[i] = pool[i % pool.size()];
    const auto renames = tobrelk::renaming::numericRenames(names, start);
    // Every number used leaves the next one to the start number.
    const std::int64_t room = std::int64_t{std::numeric_limits<std::int32_t>::max()} - start;
    if (static_cast<std::int64_t>(renames.size()) != std::min<std::int64_t>(count, room))
        std::abort();
    for (std::size_t i = 0; i < renames.size(); ++i) {
        const auto value = static_cast<std::int32_t>(start + static_cast<std::int64_t>(i));
        if (renames[i].from != names[i] ||
            renames[i].to != padded(value, widthFor(count)) + extension(names[i])) {
            std::abort();
        }
    }
    return 0;
}
