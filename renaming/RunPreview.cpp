#include "RunPreview.h"

#include <cerrno>
#include <optional>
#include <unordered_map>
#include <utility>

#include "BatchRun.h"
#include "FailureReason.h"
#include "NameTable.h"
#include "platform/Translation.h"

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

    platform::RenameResult renameNoReplace(const FileName& from, const FileName& to) {
        const auto source = kinds_.find(from);
        if (source == kinds_.end()) return platform::renameFailure(ENOENT, from, to);
        if (source->second != PathKind::RegularFile) {
            return platform::renameFailure(source->second == PathKind::Directory ? EISDIR : ENOENT,
                                           from, to);
        }
        if (kinds_.contains(to)) return platform::renameFailure(EEXIST, from, to);
        kinds_.erase(source);
        kinds_.emplace(to, PathKind::RegularFile);
        return {};
    }

  private:
    std::unordered_map<FileName, PathKind> kinds_;
};

// The outcomes when the moves meet nothing: every file that moves is a file of the directory
// that only one move takes, and no new name is held by anything there. Each move is then free
// of every other, and the batch gives each one its new name, in list order. None otherwise.
std::optional<BatchResult> batchOfFreeMoves(
    const std::vector<Rename>& renames, const std::vector<platform::DirectoryEntry>& directory) {
    struct Entry {
        PathKind kind;
        bool moves = false;
    };
    BatchPlan plan = planBatch(renames);
    NameTable names(directory.size());
    std::vector<Entry> entries;
    entries.reserve(directory.size());
    for (const auto& entry : directory) {
        if (names.insert(entry.name).second) entries.push_back({entry.kind});
    }
    for (const std::size_t i : plan.moves) {
        if (names.find(renames[i].to) != NameTable::kNotFound) return std::nullopt;
        const std::size_t source = names.find(renames[i].from);
        if (source == NameTable::kNotFound || entries[source].kind != PathKind::RegularFile ||
            entries[source].moves) {
            return std::nullopt;
        }
        entries[source].moves = true;
        plan.outcomes[i].status = Status::Done;
    }
    BatchResult result{std::move(plan.outcomes), {}};
    result.performed.reserve(plan.moves.size());
    for (const std::size_t i : plan.moves) result.performed.push_back(renames[i]);
    return result;
}

// `one` or `several` translated, with the count in place of %1.
std::string counted(std::size_t count, const char* one, const char* several) {
    return platform::fillIn(platform::translate("RunPreview", count == 1 ? one : several),
                            {std::to_string(count)});
}

}  // namespace

BatchResult predictBatch(const std::vector<Rename>& renames,
                         std::vector<platform::DirectoryEntry> directory) {
    if (auto result = batchOfFreeMoves(renames, directory)) return std::move(*result);
    NamesInMemory names(std::move(directory));
    return renameBatch([&names](const FileName& from,
                                const FileName& to) { return names.renameNoReplace(from, to); },
                       renames);
}

RunPreview previewRun(const PlannedRun& run, std::size_t entries,
                      std::vector<platform::DirectoryEntry> directory) {
    RunPreview preview{predictBatch(run.renames, std::move(directory)).outcomes, 0, 0, 0};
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
    return keepsItsName(rename, outcome) ? platform::translate("RunPreview", "inchangé")
                                         : platform::translate("RunPreview", "renommé");
}

std::string previewSummary(const RunPreview& preview) {
    std::string summary =
        counted(preview.renamed, QT_TRANSLATE_NOOP("RunPreview", "%1 fichier sera renommé"),
                QT_TRANSLATE_NOOP("RunPreview", "%1 fichiers seront renommés")) +
        ", " +
        counted(preview.failing, QT_TRANSLATE_NOOP("RunPreview", "%1 ne le sera pas"),
                QT_TRANSLATE_NOOP("RunPreview", "%1 ne le seront pas"));
    if (preview.unchanged > 0) {
        summary +=
            ", " + counted(preview.unchanged, QT_TRANSLATE_NOOP("RunPreview", "%1 garde son nom"),
                           QT_TRANSLATE_NOOP("RunPreview", "%1 gardent leur nom"));
    }
    return summary + ".";
}

}  // namespace tobrelk::renaming
