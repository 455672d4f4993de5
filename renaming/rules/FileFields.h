#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Fields.h"
#include "Rules.h"
#include "platform/FileFacts.h"
#include "platform/FileSystem.h"

namespace tobrelk::renaming::rules {

// The values of the fields that come from files, out of what was read of each entry's file
// beforehand, once: naming a list reads nothing more, however often it is named again.
class FileFields : public FieldSource {
  public:
    // `facts` holds one per entry of the list, read as `read` asked.
    FileFields(std::vector<platform::FileFacts> facts, platform::FactsWanted read);

    // None where the file lacks the value, was no regular file when read, or was not read for
    // it. A text is as its file holds it, but for what a name cannot hold (nameSafe).
    std::optional<std::string> value(std::size_t entry, std::string_view name,
                                     const Field& field) const override;
    // Whether what was read holds all `wanted` asks for.
    bool covers(platform::FactsWanted wanted) const;

  private:
    std::vector<platform::FileFacts> facts_;
    platform::FactsWanted read_;
};

// What must be read of files for the fields that the patterns of the chain's enabled rules
// hold; none when none of them comes from files. A pattern that cannot be read holds none.
std::optional<platform::FactsWanted> factsWanted(const RuleChain& chain);

// The values of the fields for the files `names` of the current directory, read as `wanted`
// asks, off the caller's thread; `progress` is told of the reading on the caller's thread. None
// when it stopped the reading. Throws FileSystemError when the directory cannot be opened.
std::optional<FileFields> readFileFields(const platform::FileSystem& fileSystem,
                                         const std::vector<platform::FileName>& names,
                                         platform::FactsWanted wanted,
                                         const platform::ReadProgress& progress);

// `value` with each character a name cannot hold, "/" and the control characters (NUL among
// them), replaced by "_": a song of "AC/DC" never names a path.
std::string nameSafe(std::string value);

}  // namespace tobrelk::renaming::rules
