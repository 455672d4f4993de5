// Properties of the extension of a name and of the digit width, for any bytes.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "processing/DigitWidth.h"
#include "processing/FileNames.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view name(reinterpret_cast<const char*>(data), size);
    const std::string_view extension = tobrelk::processing::extractFileExt(name);
    // Empty, or the name's tail from its last dot with no separator after it.
    if (!extension.empty()) {
        if (!name.ends_with(extension) || extension.front() != '.') std::abort();
        if (extension.find_first_of(".\\:/", 1) != std::string_view::npos) std::abort();
    } else if (const auto last = name.find_last_of(".\\:/");
               last != std::string_view::npos && name[last] == '.') {
        std::abort();
    }

    if (size >= sizeof(std::int64_t)) {
        std::int64_t count = 0;
        std::memcpy(&count, data, sizeof count);
        const int width = tobrelk::processing::NbreChiffres(count);
        const std::size_t expected = count <= 0 ? 1 : std::to_string(count).size();
        if (static_cast<std::size_t>(width) != expected) std::abort();
    }
    return 0;
}
