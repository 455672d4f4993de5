#pragma once

#include <vector>

#include "ChainNaming.h"
#include "Rules.h"
#include "platform/FileName.h"
#include "renaming/RunPreview.h"

namespace tobrelk::renaming::rules {

// What a run by a chain will do to each entry of a list, the directory staying as it is: the
// names the chain gives, and what the batch planner says of each of them, as of any run.
struct ChainPreview {
    ChainNames names;
    RunPreview preview;
};

// The chain applied to `entries` in order, `fields` giving the values of the fields from files,
// then the run of its names predicted in the directory as streamDirectory finds it, as a run's
// preview is. What streamDirectory throws reaches the caller.
ChainPreview previewChain(const RuleChain& chain, const std::vector<platform::FileName>& entries,
                          const StreamDirectory& streamDirectory,
                          const FieldSource* fields = nullptr);

}  // namespace tobrelk::renaming::rules
