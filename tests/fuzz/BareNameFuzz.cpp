// The bare-name check against its definition, and the new names of both renamings through
// the batch planner: none handed on holds a "/" or a NUL or leaves the directory.

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "renaming/BareName.h"
#include "renaming/BatchPlan.h"
#include "renaming/Numbering.h"
#include "renaming/TextNaming.h"

namespace {

// The errno expected for a name, 0 when it is a bare name. EINVAL is settled before the length is
// looked at, so a 300-byte name holding a "/" gives EINVAL, not ENAMETOOLONG. The length counts
// bytes: a name of exactly NAME_MAX bytes passes.
int model(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return EINVAL;
    for (const char c : name) {
        if (c == '/' || c == '\0') return EINVAL;
    }
    return name.size() > NAME_MAX ? ENAMETOOLONG : 0;
}

void checkPlan(const tobrelk::renaming::RenameList& renames) {
    using tobrelk::renaming::Status;
    const auto plan = tobrelk::renaming::planBatch(renames);
    // The moves are indexes into the renames, so a bad old name is caught here as well as a bad
    // new one.
    for (const std::size_t i : plan.moves) {
        if (model(renames[i].from) != 0 || model(renames[i].to) != 0) std::abort();
    }
    for (std::size_t i = 0; i < renames.size(); ++i) {
        // The old name's error wins when both are bad: an empty old name with an overlong new one
        // must report EINVAL.
        const int error =
            model(renames[i].from) != 0 ? model(renames[i].from) : model(renames[i].to);
        const auto& outcome = plan.outcomes[i];
        // Checked one way only: an entry with two good names may still have failed for another
        // reason.
        if (error != 0 && (outcome.status != Status::Failed || outcome.error.number() != error))
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto placement =
        static_cast<tobrelk::renaming::TextPlacement>(input.ConsumeIntegralInRange<int>(0, 2));
    const auto start = input.ConsumeIntegral<std::int32_t>();
    const std::string text = input.ConsumeRandomLengthString(300);
    std::vector<std::string> names;
    // 300 bytes lets a name pass the length limit, so ENAMETOOLONG is reached too.
    while (names.size() < 8 && input.remaining_bytes() > 0) {
        names.push_back(input.ConsumeRandomLengthString(300));
    }

    for (const auto& name : names) {
        if (tobrelk::renaming::bareNameError(name) != model(name)) std::abort();
    }
    if (tobrelk::renaming::bareNameError(text) != model(text)) std::abort();
    checkPlan(tobrelk::renaming::textRenames(names, placement, text));
    checkPlan(tobrelk::renaming::numericRenames(names, start));
    return 0;
}
