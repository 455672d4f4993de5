#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "AudioTags.h"
#include "EachFile.h"
#include "FileName.h"
#include "PhotoDates.h"
#include "PhotoFacts.h"

namespace tobrelk::platform {

// What a reading of files takes from each: their status is always read, their tags and Exif
// data only when asked for.
struct FactsWanted {
    bool audio = false;
    bool photo = false;
};

// What a file of a directory holds that names and orders may be made of.
struct FileFacts {
    // Whether the name held a regular file, links followed, when it was examined; none of the
    // values below is read otherwise.
    bool regular = false;
    std::int64_t size = 0;
    Moment modified = 0;
    // As readAudioTags reads them; none unless asked for.
    std::optional<AudioTags> tags;
    // As readPhotoFacts reads them; none unless asked for.
    std::optional<PhotoFacts> photo;
};

// The facts of `name` in the directory open at `directory`. Never waits on a FIFO or a device.
// Never throws.
// `stop` is asked before each read of the file.
FileFacts readFileFacts(int directory, const FileName& name, FactsWanted wanted,
                        const StopAsked& stop = {});

// The facts of each of `names`, files of `directory`, by readEachFile. None when `progress`
// stopped the reading. Throws FileSystemError when the directory cannot be opened.
std::optional<std::vector<FileFacts>> readFileFactsOf(const std::string& directory,
                                                      const std::vector<FileName>& names,
                                                      FactsWanted wanted,
                                                      const ReadProgress& progress);

}  // namespace tobrelk::platform
