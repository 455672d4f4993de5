#include "ChainPreview.h"

#include <utility>

namespace tobrelk::renaming::rules {

ChainPreview previewChain(const RuleChain& chain, const std::vector<platform::FileName>& entries,
                          const StreamDirectory& streamDirectory, const FieldSource* fields) {
    ChainPreview result{nameByChain(chain, entries, fields), {}};
    PlannedRun run;
    run.renames = RenameList(result.names.renames);
    result.preview = previewRun(run, entries.size(), streamDirectory);
    return result;
}

}  // namespace tobrelk::renaming::rules
