// The preview of a chain: its names, handed to the batch planner and looked up in one listing
// of the directory, as a run's are.

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TempDirectory.h"
#include "platform/PosixFileSystem.h"
#include "renaming/rules/ChainPreview.h"

namespace tobrelk::renaming::rules {
namespace {

using Names = std::vector<std::string>;

// The chain gives a.txt and b.txt the same new name, c.txt, through its first rule, and turns
// d.txt into e.txt through its second. Each entry of the list therefore ends in a different
// outcome: name held on disk, name used twice, renamed, unchanged.
TEST(ChainPreview, TellsEachEntrysNewNameAndWhatTheRunWillDo) {
    testing::TempDirectory directory;
    const Names entries{"a.txt", "b.txt", "d.txt", "caf\xe9.txt"};
    for (const std::string& name : entries) directory.write(name);
    // Present in the directory but absent from the list, so that the name a.txt asks for is held
    // by a file the run does not move.
    directory.write("c.txt");
    const RuleChain chain{{Replace{.find = "^[ab]", .replacement = "c", .regularExpression = true}},
                          {Replace{.find = "d", .replacement = "e"}}};
    platform::PosixFileSystem fileSystem;
    const ChainPreview result =
        previewChain(chain, entries, [&](const platform::EntryVisitor& visit) {
            fileSystem.visitEntries(directory.path(), visit);
        });

    Names newNames, outcomes;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Rename& rename = result.names.renames[i];
        EXPECT_EQ(rename.from, entries[i]);
        newNames.push_back(rename.to);
        outcomes.push_back(predictedOutcome({rename.from, rename.to}, result.preview.outcomes[i]));
    }
    EXPECT_EQ(newNames, (Names{"c.txt", "c.txt", "e.txt", "caf\xe9.txt"}));
    EXPECT_EQ(outcomes, (Names{"existe déjà", "nom en double", "renommé", "inchangé"}));
    // In UTF-8 the byte 0xE9 must be followed by continuation bytes; here a dot follows, so the
    // name is invalid and no rule touches it.
    EXPECT_EQ(result.names.problems[3].kind, EntryProblemKind::NotUtf8);
    // The two that will not be renamed are a.txt and b.txt. The entry left unchanged is counted
    // apart from them, although it carries a problem of its own.
    EXPECT_EQ(previewSummary(result.preview),
              "1 fichier sera renommé, 2 ne le seront pas, 1 garde son nom.");
}

// The directory is read once, whatever the list's length, and what the listing throws reaches
// the caller.
TEST(ChainPreview, ListsTheDirectoryOnceWhateverTheListsLength) {
    const RuleChain chain{{Replace{.find = "f", .replacement = "g"}}};
    for (const std::size_t length : {3, 6000}) {
        Names entries;
        // The directory holds g0 from the start and the list does not name it, so f0 cannot become
        // g0. The other entries, f1 to g1 and so on, find their names free, which leaves one
        // failure and length - 1 renames.
        std::vector<platform::DirectoryEntry> listing{{"g0", platform::PathKind::RegularFile}};
        for (std::size_t i = 0; i < length; ++i) {
            entries.push_back("f" + std::to_string(i));
            listing.push_back({entries.back(), platform::PathKind::RegularFile});
        }
        int listings = 0;
        const ChainPreview result =
            previewChain(chain, entries, [&](const platform::EntryVisitor& visit) {
                ++listings;
                for (const platform::DirectoryEntry& entry : listing) {
                    visit(entry.name, entry.kind, entry.inode);
                }
            });
        EXPECT_EQ(listings, 1) << length;
        EXPECT_EQ(result.preview.failing, 1U) << "g0 is taken";
        EXPECT_EQ(result.preview.renamed, length - 1);
        // The callback throws before it visits an entry; the exception must come out of
        // previewChain instead of being taken for an empty directory.
        EXPECT_THROW(
            previewChain(chain, entries,
                         [](const platform::EntryVisitor&) { throw std::runtime_error("gone"); }),
            std::runtime_error);
    }
}

}  // namespace
}  // namespace tobrelk::renaming::rules
