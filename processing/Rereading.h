#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Marking.h"

namespace tobrelk::processing {

// What a re-read of the shown directory keeps of the lists shown before it.
struct KeptAcrossReread {
    // One flag per name now listed: on for the names that were marked.
    Marks marks;
    // The places of the processing list's entries that stay, in their order: every entry but
    // those naming a file listed before and no longer there. Other entries (a size line, a
    // name whose file was already gone) are no business of the re-read.
    std::vector<std::uint32_t> entriesKept;
};

KeptAcrossReread keepAcrossReread(const std::vector<std::string>& namesBefore,
                                  const Marks& marksBefore,
                                  const std::vector<std::string>& namesNow,
                                  const std::vector<std::string>& entries);

}  // namespace tobrelk::processing
