#include "RunPreview.h"

#include <cerrno>
#include <cstdint>
#include <future>
#include <unordered_map>
#include <utility>

#include "BatchRun.h"
#include "DirectoryIndex.h"
#include "FailureReason.h"
#include "HiddenNames.h"
#include "platform/HeapRetention.h"
#include "platform/Translation.h"

namespace tobrelk::renaming {
namespace {

using platform::FileName;
using platform::PathKind;

constexpr std::size_t kNotFound = DirectoryIndex::kNotFound;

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

// What one listing says of the renames: for each, the entry it moves when it can move freely
// (its file is a regular file there and nothing there holds its new name), kNoSource
// otherwise; and when asked for, the inode number of its file.
struct Listing {
    std::vector<platform::DirectoryEntry> entries;
    std::vector<std::uint32_t> freeSources;
    std::vector<std::uint64_t> inodes;
};

constexpr std::uint32_t kNoSource = UINT32_MAX;

Listing readListing(BatchEntries renames, std::vector<platform::DirectoryEntry> entries,
                    bool withInodes) {
    Listing listing{std::move(entries), std::vector<std::uint32_t>(renames.size(), kNoSource),
                    std::vector<std::uint64_t>(withInodes ? renames.size() : 0)};
    if (listing.entries.size() > DirectoryIndex::kMaxEntries) return listing;
    // Looked up in pairs: each rename's new name, then its file.
    const DirectoryIndex index(listing.entries);
    std::size_t target = kNotFound;
    index.findEach(
        2 * renames.size(),
        [&renames](std::size_t k) -> std::string_view {
            return k % 2 == 0 ? renames[k / 2].to : renames[k / 2].from;
        },
        [&](std::size_t k, std::size_t found) {
            if (k % 2 == 0) {
                target = found;
                return;
            }
            if (found == kNotFound) return;
            if (withInodes) listing.inodes[k / 2] = listing.entries[found].inode;
            if (target == kNotFound && listing.entries[found].kind == PathKind::RegularFile) {
                listing.freeSources[k / 2] = static_cast<std::uint32_t>(found);
            }
        });
    return listing;
}

// Whether the moves meet nothing: each moves a file no other move takes, and moves freely.
// Each move is then free of every other, and the batch renames them one after the other in
// list order.
bool movesAreFree(const BatchPlan& plan, const Listing& listing) {
    std::vector<bool> moving(listing.entries.size());
    for (const std::size_t i : plan.moves) {
        const std::uint32_t source = listing.freeSources[i];
        if (source == kNoSource || moving[source]) return false;
        moving[source] = true;
    }
    return true;
}

// The batch `renames` make in the listed directory. The directory is listed and looked up
// while the batch is planned, the two being of about the same cost. The result is made by
// `freeMoves` from the plan when the moves meet nothing, by `inMemory` from the names of the
// directory otherwise, each given the inode numbers when asked for.
template <typename FreeMoves, typename InMemory>
auto predict(BatchEntries renames, const ListDirectory& listDirectory, bool withInodes,
             FreeMoves freeMoves, InMemory inMemory) {
    const std::launch reads = besidePrediction(renames.size());
    auto reading =
        std::async(reads, [&] { return readListing(renames, listDirectory(), withInodes); });
    // Read first when not beside the plan: the listing's index is then freed before the
    // plan's tables are made.
    if (reads == std::launch::deferred) reading.wait();
    BatchPlan plan = planBatch(renames);
    Listing listing = reading.get();
    if (!movesAreFree(plan, listing)) {
        return inMemory(std::move(listing.entries), std::move(listing.inodes));
    }
    // A million entries' listing is done with here; it need not stay beside the result.
    platform::freeNow(listing.entries);
    platform::freeNow(listing.freeSources);
    for (const std::size_t i : plan.moves) plan.outcomes[i].status = Status::Done;
    return freeMoves(std::move(plan), std::move(listing.inodes));
}

// The run's own batch, carried out on the names of the directory held in memory.
BatchResult batchInMemory(BatchEntries renames, std::vector<platform::DirectoryEntry> directory) {
    NamesInMemory names(std::move(directory));
    return renameBatch([&names](const FileName& from,
                                const FileName& to) { return names.renameNoReplace(from, to); },
                       renames);
}

// Whether the entry keeps its name because its new name is that name.
bool keepsItsName(const Rename& rename, const Outcome& outcome) {
    return outcome.status == Status::Done && rename.from == rename.to;
}

}  // namespace

std::launch besidePrediction(std::size_t entries) {
    // Measured on two cores shared with other work: below this a thread's start and
    // wake-up were a loss.
    constexpr std::size_t kLongList = 5000;
    // For a huge list the work beside and the prediction's own tables would be held at once,
    // some 40 MB at a million entries, for a gain of a few percent of a run that long.
    return entries >= kLongList && !platform::isHugeBatch(entries) ? std::launch::async
                                                                   : std::launch::deferred;
}

PredictedBatch predictBatch(BatchEntries renames, const ListDirectory& listDirectory,
                            WithInodes withInodes) {
    return predict(
        renames, listDirectory, withInodes == WithInodes::Yes,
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
    return previewRun(run, entries, [&directory] { return std::move(directory); });
}

RunPreview previewRun(const PlannedRun& run, std::size_t entries,
                      const ListDirectory& listDirectory) {
    // The renames alone are left out of the batch here: the preview needs only the outcomes.
    RunPreview preview{
        predict(
            run.renames, listDirectory, false,
            [](BatchPlan plan, std::vector<std::uint64_t>) { return std::move(plan.outcomes); },
            [&run](std::vector<platform::DirectoryEntry> directory, std::vector<std::uint64_t>) {
                return batchInMemory(run.renames, std::move(directory)).outcomes;
            }),
        0, 0, 0};
    preview.outcomes.resize(entries, {Status::Failed, kOutOfNumbers, {}});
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

std::string predictedOutcome(const Rename& rename, const Outcome& outcome) {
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
