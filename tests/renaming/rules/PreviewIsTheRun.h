#pragma once

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "TempDirectory.h"
#include "platform/PosixFileSystem.h"
#include "renaming/BatchRun.h"
#include "renaming/rules/ChainPreview.h"

namespace tobrelk::renaming::rules {

// Files named `names`, each holding its name, in a directory of their own: the chain's preview
// tells of each entry what the run of the chain then does to it, and the files end under the
// names the preview showed renamed.
inline void expectPreviewIsTheRun(const RuleChain& chain, const std::vector<std::string>& names) {
    testing::TempDirectory directory;
    for (const std::string& name : names) directory.write(name, name);
    platform::PosixFileSystem fileSystem;
    const ChainPreview preview =
        previewChain(chain, names, [&](const platform::EntryVisitor& visit) {
            fileSystem.visitEntries(directory.path(), visit);
        });
    const PlannedRun run = planChainRun(directory.path(), chain, names, 1);
    EXPECT_EQ(run.header.action, RunAction(ChainAction{chain}));
    ASSERT_EQ(chdir(directory.path().c_str()), 0);
    const BatchResult result = renameBatch(fileSystem, run.renames);
    ASSERT_EQ(result.outcomes.size(), names.size());
    std::map<std::string, std::string> expected;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Outcome& shown = preview.preview.outcomes[i];
        const Outcome& done = result.outcomes[i];
        EXPECT_EQ(predictedOutcome({names[i], preview.names.renames[i].to}, shown),
                  predictedOutcome({names[i], run.renames[i].to}, done))
            << "'" << names[i] << "'";
        EXPECT_EQ(shown.status, done.status) << "'" << names[i] << "'";
        EXPECT_EQ(shown.error, done.error) << "'" << names[i] << "'";
        const bool renamed = shown.status == Status::Done;
        expected[renamed ? preview.names.renames[i].to : names[i]] = names[i];
    }
    EXPECT_EQ(directory.contents(), expected);
}

}  // namespace tobrelk::renaming::rules
