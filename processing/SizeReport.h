#pragma once

#include <string>
#include <vector>

#include "Marking.h"
#include "platform/FileSystem.h"

namespace tobrelk::processing {

// Where the size report puts what it finds, as it goes.
class SizeReportOutput {
  public:
    virtual ~SizeReportOutput() = default;
    // A report line for the end of the processing list.
    virtual void appendLine(const std::string& line) = 0;
    // An error box; the text carries the file name's bytes.
    virtual void showError(const std::string& text) = 0;
    // The box that follows every entry of the file list.
    virtual void showOk() = 0;
};

// Goes through the file list's entries in order: a marked entry's file is tested for write
// access and measured, then every entry, marked or not, gets its Ok box. A missing or refused
// file gets an error box instead of a line. A file that cannot be measured ends the report:
// its Ok box is shown, then the FileSystemError goes on to the caller.
void reportSizes(const std::vector<std::string>& names, const Marks& marks,
                 platform::FileSystem& fileSystem, SizeReportOutput& output);

}  // namespace tobrelk::processing
