/*
 * Makes a temporary name: the hidden prefix, then the number in decimal without padding.
 */
#include "TemporaryName.h"

#include <string>

namespace tobrelk::renaming {

platform::FileName temporaryName(std::uint32_t number) {
    return kTemporaryNamePrefix + std::to_string(number);
}

}  // namespace tobrelk::renaming
