#include "RunPreview.h"

#include <cerrno>
#include <unordered_map>
#include <utility>

#include "BatchRun.h"
#include "FailureReason.h"

namespace tobrelk::renaming {
namespace {

using platform::FileName;
using platform::PathKind;

// The names of one directory, renamed in memory the way renameNoReplace renames files.
class NamesInMemory {
  public:
    explicit NamesInMemory(std::vector<platform::DirectoryEntry> directory) {
        kinds_.reserve(directory.size());
        for (auto& entry : directory) kinds_.emplace(std::move(entry.name), entry.kind);
    }

    int renameNoReplace(const FileName& from, const FileName& to) {
        const auto source = kinds_.find(from);
        if (source == kinds_.end()) return ENOENT;
        if (source->second != PathKind::RegularFile) {
            return source->second == PathKind::Directory ? EISDIR : ENOENT;
        }
        if (kinds_.contains(to)) return EEXIST;
        kinds_.erase(source);
        kinds_.emplace(to, PathKind::RegularFile);
        return 0;
    }

  private:
    std::unordered_map<FileName, PathKind> kinds_;
};

std::string counted(std::size_t count, const char* one, const char* several) {
    return std::to_string(count) + (count == 1 ? one : several);
}

}  // namespace

RunPreview previewRun(const PlannedRun& run, std::size_t entries,
                      std::vector<platform::DirectoryEntry> directory) {
    NamesInMemory names(std::move(directory));
    BatchResult result =
        renameBatch([&names](const FileName& from,
                             const FileName& to) { return names.renameNoReplace(from, to); },
                    run.renames);
    RunPreview preview{std::move(result.outcomes), 0, 0, 0};
    preview.outcomes.resize(entries, {Status::Failed, kOutOfNumbers, {}});
    for (std::size_t i = 0; i < preview.outcomes.size(); ++i) {
        const Outcome& outcome = preview.outcomes[i];
        if (outcome.status != Status::Done) {
            ++preview.failing;
        } else if (keepsItsName(run.renames[i], outcome)) {
            ++preview.unchanged;
        } else {
            ++preview.renamed;
        }
    }
    return preview;
}

bool keepsItsName(const Rename& rename, const Outcome& outcome) {
    return outcome.status == Status::Done && rename.from == rename.to;
}

std::string predictedOutcome(const Rename& rename, const Outcome& outcome) {
    if (outcome.status != Status::Done) return failureReason(outcome);
    return keepsItsName(rename, outcome) ? "inchangé" : "renommé";
}

std::string previewSummary(const RunPreview& preview) {
    std::string summary =
        counted(preview.renamed, " fichier sera renommé", " fichiers seront renommés") + ", " +
        counted(preview.failing, " ne le sera pas", " ne le seront pas");
    if (preview.unchanged > 0) {
        summary += ", " + counted(preview.unchanged, " garde son nom", " gardent leur nom");
    }
    return summary + ".";
}

}  // namespace tobrelk::renaming
