/*
 * Walks the file list in order and, for marked names, sends a size line or an error box to the
 * output, the write access test deciding which.
 */
#include "SizeReport.h"

#include <cstdint>
#include <string>

#include "platform/ShownName.h"
#include "platform/Translation.h"

namespace tobrelk::processing {
namespace {

// "name: size", the name's bytes kept.
std::string sizeLine(const std::string& name, std::int64_t size) {
    // The name a.txt with size 120 gives "a.txt: 120".
    return name + ": " + std::to_string(size);
}

void measure(const std::string& name, platform::FileSystem& fileSystem, SizeReportOutput& output) {
    switch (fileSystem.testWriteAccess(name)) {
        case platform::WriteAccess::NotFound:
            output.showError(
                platform::fillIn(platform::translate("SizeReport", "File: %1 not found"),
                                 {platform::escapedName(name)}));
            return;
        case platform::WriteAccess::Refused:
            output.showError(platform::fillIn(
                platform::translate("SizeReport",
                                    "File: %1 cannot be opened with access mode fmOpenWrite."),
                {platform::escapedName(name)}));
            return;
        case platform::WriteAccess::Granted:
            break;
    }
    // The size is read before the output is called, so a throw from `fileSize` appends nothing.
    output.appendLine(sizeLine(name, fileSystem.fileSize(name)));
}

}  // namespace

void reportSizes(const std::vector<std::string>& names, const Marks& marks,
                 platform::FileSystem& fileSystem, SizeReportOutput& output) {
    for (std::size_t k = 0; k < names.size(); ++k) {
        try {
            if (marks[k]) measure(names[k], fileSystem, output);
        } catch (...) {
            // Rethrowing ends the loop, so later names are neither measured nor given a box.
            output.showOk();
            throw;
        }
        // Kept outside the try, so that an exception from `showOk` itself does not bring up the
        // box a second time.
        output.showOk();
    }
}

}  // namespace tobrelk::processing
