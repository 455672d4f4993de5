#include "RunPreview.h"

#include <cerrno>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "BatchRun.h"
#include "FailureReason.h"
#include "HiddenNames.h"
#include "NameTable.h"
#include "TemporaryName.h"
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
        if (source == kinds_.end()) return platform::SystemError(ENOENT);
        if (source->second != PathKind::RegularFile) {
            return platform::SystemError(source->second == PathKind::Directory ? EISDIR : ENOENT);
        }
        if (kinds_.contains(to)) return platform::SystemError(EEXIST);
        kinds_.erase(source);
        kinds_.emplace(to, PathKind::RegularFile);
        return {};
    }

  private:
    std::unordered_map<FileName, PathKind> kinds_;
};

// What one listing says of the names of the renames, each name listed looked up as it is read
// in a table of the old names and in the plan's own table of the new ones: the listing itself
// is never held, nor indexed apart.
class ListedNames {
  public:
    ListedNames(BatchEntries renames, NameTable& newNames, bool withInodes)
        : renames_(renames),
          oldNames_(renames, renames.size()),
          newNames_(newNames),
          sourceKinds_(renames.size(), kUnlisted),
          targetKinds_(renames.size(), kUnlisted),
          inodes_(withInodes ? renames.size() : 0) {
        for (std::size_t i = 0; i < renames.size(); ++i) {
            const NameTable::Key first = oldNames_.insert(NameTable::oldName(i)).first;
            if (first != NameTable::oldName(i)) sameOldName_.push_back({i, first / 2});
        }
    }

    void take(std::string_view name, PathKind kind, std::uint64_t inode) {
        if (const NameTable::Key key = oldNames_.find(name); key != NameTable::kNotFound) {
            sourceKinds_[key / 2] = static_cast<std::uint8_t>(kind);
            if (!inodes_.empty()) inodes_[key / 2] = inode;
        }
        // The plan's table holds the new names of the moves alone.
        if (const NameTable::Key key = newNames_.find(name); key != NameTable::kNotFound) {
            targetKinds_[key / 2] = static_cast<std::uint8_t>(kind);
        }
        if (name.starts_with(kTemporaryNamePrefix)) temporaries_.emplace_back(name, kind);
    }

    // Once the listing is read: entries that name the same file learn what the first one did.
    void complete() {
        for (const auto& [entry, first] : sameOldName_) {
            sourceKinds_[entry] = sourceKinds_[first];
            if (!inodes_.empty()) inodes_[entry] = inodes_[first];
        }
    }

    // Whether the moves meet nothing: each moves a regular file no other move takes, to a name
    // the directory lacks. Each move is then free of every other, and the batch renames them
    // one after the other in list order.
    bool movesAreFree(const BatchPlan& plan) const {
        std::vector<bool> moving(renames_.size());
        auto same = sameOldName_.begin();
        for (const std::uint32_t i : plan.moves) {
            while (same != sameOldName_.end() && same->first < i) ++same;
            const std::size_t file =
                same != sameOldName_.end() && same->first == i ? same->second : i;
            if (sourceKinds_[i] != static_cast<std::uint8_t>(PathKind::RegularFile) ||
                targetKinds_[i] != kUnlisted || moving[file]) {
                return false;
            }
            moving[file] = true;
        }
        return true;
    }

    // The names of the directory the batch can meet, with what each holds: those of the renames
    // and the temporary ones.
    std::vector<platform::DirectoryEntry> namesMet() const {
        std::vector<platform::DirectoryEntry> met;
        for (std::size_t i = 0; i < renames_.size(); ++i) {
            if (sourceKinds_[i] != kUnlisted) {
                met.push_back({FileName(renames_[i].from), PathKind(sourceKinds_[i])});
            }
            if (targetKinds_[i] != kUnlisted) {
                met.push_back({FileName(renames_[i].to), PathKind(targetKinds_[i])});
            }
        }
        for (const auto& [name, kind] : temporaries_) met.push_back({name, kind});
        return met;
    }

    std::vector<std::uint64_t> takeInodes() { return std::move(inodes_); }

  private:
    // What no name of the listing holds.
    static constexpr std::uint8_t kUnlisted = UINT8_MAX;

    BatchEntries renames_;
    NameTable oldNames_;
    NameTable& newNames_;
    // Per entry, what the listing holds under its old name, and under its new name for a move.
    std::vector<std::uint8_t> sourceKinds_;
    std::vector<std::uint8_t> targetKinds_;
    std::vector<std::uint64_t> inodes_;
    // The entries whose old name an earlier entry has, each with the first such entry.
    std::vector<std::pair<std::size_t, std::size_t>> sameOldName_;
    std::vector<std::pair<FileName, PathKind>> temporaries_;
};

// The batch `renames` make in the listed directory. The result is made by `freeMoves` from the
// plan when the moves meet nothing, by `inMemory` from the names of the directory the batch can
// meet otherwise, each given the inode numbers when asked for.
template <typename FreeMoves, typename InMemory>
auto predict(BatchEntries renames, const StreamDirectory& streamDirectory, bool withInodes,
             FreeMoves freeMoves, InMemory inMemory) {
    NameTable newNames(renames, renames.size());
    BatchPlan plan = planBatch(renames, newNames);
    ListedNames listed(renames, newNames, withInodes);
    streamDirectory([&listed](std::string_view name, PathKind kind, std::uint64_t inode) {
        listed.take(name, kind, inode);
    });
    listed.complete();
    if (!listed.movesAreFree(plan)) return inMemory(listed.namesMet(), listed.takeInodes());
    for (const std::size_t i : plan.moves) plan.outcomes[i].status = Status::Done;
    return freeMoves(std::move(plan), listed.takeInodes());
}

// A listing already held, streamed.
StreamDirectory streamed(const ListDirectory& listDirectory) {
    return [&listDirectory](const platform::EntryVisitor& visit) {
        for (const platform::DirectoryEntry& entry : listDirectory()) {
            visit(entry.name, entry.kind, entry.inode);
        }
    };
}

// The run's own batch, carried out on the names of the directory held in memory.
BatchResult batchInMemory(BatchEntries renames, std::vector<platform::DirectoryEntry> directory) {
    NamesInMemory names(std::move(directory));
    return renameBatch([&names](const FileName& from,
                                const FileName& to) { return names.renameNoReplace(from, to); },
                       renames);
}

// Whether the entry keeps its name because its new name is that name.
bool keepsItsName(RenameList::View rename, const Outcome& outcome) {
    return outcome.status == Status::Done && rename.from == rename.to;
}

}  // namespace

PredictedBatch predictBatch(BatchEntries renames, const ListDirectory& listDirectory,
                            WithInodes withInodes) {
    return predictBatch(renames, streamed(listDirectory), withInodes);
}

PredictedBatch predictBatch(BatchEntries renames, const StreamDirectory& streamDirectory,
                            WithInodes withInodes) {
    return predict(
        renames, streamDirectory, withInodes == WithInodes::Yes,
        [](BatchPlan plan, std::vector<std::uint64_t> inodes) {
            PredictedBatch predicted{{std::move(plan.outcomes), {}}, std::move(inodes)};
            predicted.batch.performed.reserve(plan.moves.size());
            for (const std::size_t i : plan.moves) {
                predicted.batch.performed.push_back(
                    {static_cast<std::uint32_t>(i), StepKind::Forward, 0});
            }
            return predicted;
        },
        [&renames](std::vector<platform::DirectoryEntry> directory,
                   std::vector<std::uint64_t> inodes) {
            return PredictedBatch{batchInMemory(renames, std::move(directory)), std::move(inodes)};
        });
}

RunPreview previewRun(const PlannedRun& run, std::size_t entries,
                      std::vector<platform::DirectoryEntry> directory) {
    return previewRun(run, entries, streamed([&directory] { return std::move(directory); }));
}

RunPreview previewRun(const PlannedRun& run, std::size_t entries,
                      const StreamDirectory& streamDirectory) {
    // The renames alone are left out of the batch here: the preview needs only the outcomes.
    RunPreview preview{
        predict(
            run.renames, streamDirectory, false,
            [](BatchPlan plan, std::vector<std::uint64_t>) { return std::move(plan.outcomes); },
            [&run](std::vector<platform::DirectoryEntry> directory, std::vector<std::uint64_t>) {
                return batchInMemory(run.renames, std::move(directory)).outcomes;
            }),
        0, 0, 0};
    preview.outcomes.resize(entries, Outcome(Reason::OutOfNumbers));
    for (std::size_t i = 0; i < preview.outcomes.size(); ++i) {
        const Outcome& outcome = preview.outcomes[i];
        if (outcome.status != Status::Done) {
            ++preview.failing;
        } else if (keepsItsName(run.renames[i], outcome)) {
            ++preview.unchanged;
        } else {
            ++preview.renamed;
            if (becomesHidden(run.renames[i], outcome)) ++preview.hidden;
        }
    }
    return preview;
}

std::string predictedOutcome(RenameList::View rename, const Outcome& outcome) {
    if (outcome.status != Status::Done) return failureReason(outcome);
    if (keepsItsName(rename, outcome)) return platform::translate("RunPreview", "inchangé");
    return becomesHidden(rename, outcome)
               ? platform::translate("RunPreview", "renommé, deviendra caché")
               : platform::translate("RunPreview", "renommé");
}

std::string previewSummary(const RunPreview& preview) {
    std::string summary = platform::translate(
        "RunPreview", "%Ln fichier(s) sera (seront) renommé(s)", nullptr, preview.renamed);
    if (preview.failing > 0) {
        summary += ", " + platform::translate("RunPreview", "%Ln ne le sera (seront) pas", nullptr,
                                              preview.failing);
    }
    if (preview.unchanged > 0) {
        summary += ", " + platform::translate("RunPreview", "%Ln garde(nt) son (leur) nom", nullptr,
                                              preview.unchanged);
    }
    // As the run's own notice will say: those files leave the file list.
    if (preview.hidden > 0) {
        summary += ", " + platform::translate("RunPreview", "%Ln deviendra (deviendront) caché(s)",
                                              nullptr, preview.hidden);
    }
    return summary + ".";
}

}  // namespace tobrelk::renaming
