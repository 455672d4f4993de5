#include "ChainPreview.h"

#include <future>
#include <utility>

namespace tobrelk::renaming::rules {

ChainPreview previewChain(const RuleChain& chain, const std::vector<platform::FileName>& entries,
                          const ListDirectory& listDirectory) {
    auto listing = std::async(besidePrediction(entries.size()), listDirectory);
    ChainPreview result{nameByChain(chain, entries), {}};
    PlannedRun run;
    run.renames = std::move(result.names.renames);
    result.preview = previewRun(run, entries.size(), [&listing] { return listing.get(); });
    result.names.renames = std::move(run.renames);
    return result;
}

}  // namespace tobrelk::renaming::rules
