/*
 * Gathers a file's status and, on request, its audio tags and photo data, for one name or a whole
 * list spread over reader threads.
 */
#include "FileFacts.h"

#include <sys/stat.h>

namespace tobrelk::platform {

FileFacts readFileFacts(int directory, const FileName& name, FactsWanted wanted,
                        const StopAsked& stop) {
    FileFacts facts;
    // A status asks nothing of a FIFO's writer nor of a device.
    struct stat status {};
    // Flags of 0 follow links, so a link to a regular file passes; otherwise regular stays false.
    if (fstatat(directory, name.c_str(), &status, 0) != 0 || !S_ISREG(status.st_mode)) {
        return facts;
    }
    facts.regular = true;
    facts.size = static_cast<std::int64_t>(status.st_size);
    facts.modified = momentOf(status.st_mtim);
    if (wanted.audio) facts.tags = readAudioTags(directory, name, stop);
    if (wanted.photo) facts.photo = readPhotoFacts(directory, name, stop);
    return facts;
}

std::optional<std::vector<FileFacts>> readFileFactsOf(const std::string& directory,
                                                      const std::vector<FileName>& names,
                                                      FactsWanted wanted,
                                                      const ReadProgress& progress) {
    // Sized before any thread starts: each index is handed out once, so threads fill separate
    // elements without a lock.
    std::vector<FileFacts> facts(names.size());
    const auto readFile = [&](int opened, std::size_t i, const StopAsked& stop) {
        facts[i] = readFileFacts(opened, names[i], wanted, stop);
    };
    // The threads are joined before this returns, so none still writes to facts when a stopped
    // reading discards it.
    if (!readEachFile(directory, names.size(), readFile, progress)) return std::nullopt;
    return facts;
}

}  // namespace tobrelk::platform
