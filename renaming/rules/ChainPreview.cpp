/*
 * Turns a rule chain into an ordinary planned run, to be carried out or predicted. Both entry
 * points name the whole list with nameByChain, then wrap the names with the chain as the run's
 * action. The preview also keeps the names and their problems beside the predicted outcomes.
 */
#include "ChainPreview.h"

#include <utility>

namespace tobrelk::renaming::rules {
namespace {

// The run of the names `names` gives, as the chain that gave them.
PlannedRun chainRun(std::string directory, const RuleChain& chain, const ChainNames& names,
                    std::int32_t start) {
    return {.header = {.directory = std::move(directory),
                       .action = ChainAction{chain},
                       .startBefore = start,
                       .startAfter = start},
            .renames = RenameList(names.renames)};
}

}  // namespace

PlannedRun planChainRun(std::string directory, const RuleChain& chain,
                        const std::vector<platform::FileName>& entries, std::int32_t start,
                        const FieldSource* fields) {
    return chainRun(std::move(directory), chain, nameByChain(chain, entries, fields), start);
}

ChainPreview previewChain(const RuleChain& chain, const std::vector<platform::FileName>& entries,
                          const StreamDirectory& streamDirectory, const FieldSource* fields) {
    ChainPreview result{nameByChain(chain, entries, fields), {}};
    // The directory is left empty and the start number 0: this run is only predicted, against the
    // listing streamDirectory gives.
    const PlannedRun run = chainRun({}, chain, result.names, 0);
    result.preview = previewRun(run, entries.size(), streamDirectory);
    return result;
}

}  // namespace tobrelk::renaming::rules
