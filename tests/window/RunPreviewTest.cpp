/*
 * Holds the renaming preview to what the real run does. Each case fills a fresh temporary
 * directory, plans a numbering or a text run over it, takes a prediction, then performs the plan
 * with renameBatch and compares the two. One parameterised test checks the outcomes and counts
 * shown to the user, the other the exact renames and inodes; a long list and the French summary
 * sentence have tests of their own. Predictions have to be taken before renameBatch, since the run
 * changes the directory they are read from.
 */
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "TempDirectory.h"
#include "platform/PosixFileSystem.h"
#include "renaming/BatchRun.h"
#include "renaming/FailureReason.h"
#include "renaming/Numbering.h"
#include "renaming/RunPreview.h"
#include "window/FailureReport.h"
#include "window/HiddenNamesNotice.h"

namespace tobrelk::renaming {
namespace {

using Names = std::vector<std::string>;

// The top of the 32-bit range. The last case starts two below it, so its third file would need
// this very number, and the case expects that file to be out of range.
constexpr std::int32_t kLastStart = std::numeric_limits<std::int32_t>::max();

// One directory, one run over it and the wording expected for each entry. `predicted` runs
// parallel to `entries`, so both need the same length and order.
struct Case {
    const char* title;
    // Empty files of the directory; a name ending in "/" is a subdirectory.
    Names before;
    // Order matters, as numbers are handed out in list order: {"2.jpg", "1.jpg"} from 1 is a swap,
    // while the reverse order changes nothing. The list may also name missing files, directories
    // or the same file twice.
    Names entries;
    // A numbering run from `start` when `text` is null; otherwise a text run.
    std::int32_t start;
    // Only a pointer is kept, so the characters must outlive the tests: a literal or a static
    // string.
    const char* text;
    // Not read in a numbering run, where the cases leave it as {}.
    TextPlacement placement;
    // What the preview says of each entry.
    Names predicted;
};

// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failing case would be printed as raw bytes instead of its title.
void PrintTo(const Case& previewCase, std::ostream* out) {
    *out << previewCase.title;
}

// Googletest builds a new fixture for each test and case, so both tests below start from an
// untouched directory even though each of them performs its run.
class PreviewCases : public ::testing::TestWithParam<Case> {
  protected:
    // The renames carry bare names and renameBatch is given no directory, so the process has to
    // stand in the temporary one for them to resolve. A failed assertion here is fatal and keeps
    // the test body from running.
    void SetUp() override {
        ASSERT_EQ(chdir(directory.path().c_str()), 0);
        for (const std::string& name : GetParam().before) {
            if (name.ends_with('/')) {
                // The slash is only a marker and is cut off: "dossier/" creates the directory
                // "dossier", the name the entries use.
                directory.makeDirectory(name.substr(0, name.size() - 1));
            } else {
                directory.write(name);
            }
        }
    }

    // Builds the plan without performing it. The null check on `text` is the sole switch between
    // the two kinds of run, so an empty text would still be a text run.
    PlannedRun plannedRun() const {
        const Case& c = GetParam();
        return c.text == nullptr
                   ? planNumbering(directory.path(), c.entries, c.start)
                   : planTextRun(directory.path(), c.entries, c.placement, c.text, c.start);
    }

    testing::TempDirectory directory;
    platform::PosixFileSystem fileSystem;
};

// The preview is the run's promise: with the directory unchanged, every entry ends as
// predicted, and a failing one for the reason the failure report gives.
TEST_P(PreviewCases, PredictTheRunExactly) {
    const Case& c = GetParam();
    const PlannedRun run = plannedRun();
    const auto before = directory.names();
    // The entry count is passed beside the plan because the plan can be shorter than the list when
    // the numbers run out, and the preview still owes an outcome to each entry. The directory
    // comes in as a finished listing.
    const RunPreview preview =
        previewRun(run, c.entries.size(), fileSystem.listEntries(directory.path()));
    ASSERT_EQ(directory.names(), before) << "the preview touched the directory";

    Names predicted;
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
        // Entries past the end of the plan have no rename to show, so an empty view takes its
        // place and `renames` is not indexed out of range.
        predicted.push_back(predictedOutcome(
            i < run.renames.size() ? run.renames[i] : RenameList::View{}, preview.outcomes[i]));
    }
    // Compared as whole lists, so a mismatch prints the wording of all entries side by side.
    EXPECT_EQ(predicted, c.predicted);

    // From here on the directory is changed. The result has one outcome per rename, while the
    // preview has one per entry, hence the bound of the loop.
    const BatchResult result = renameBatch(fileSystem, run.renames);
    for (std::size_t i = 0; i < run.renames.size(); ++i) {
        EXPECT_EQ(result.outcomes[i].status, preview.outcomes[i].status) << "entry " << i;
        // The status alone would not tell two failures apart; the error number has to agree too,
        // as the reason shown to the user depends on it.
        EXPECT_EQ(result.outcomes[i].error.number(), preview.outcomes[i].error.number())
            << "entry " << i;
        if (result.outcomes[i].status != Status::Done) {
            // The report writes a no-break space before the colon, as French typography asks.
            // Searching with the separator ties the match to the place where the reason stands.
            EXPECT_NE(window::failureReport(run.renames, result.outcomes)
                          .summary.find("\u00a0: " + failureReason(preview.outcomes[i])),
                      std::string::npos);
        }
    }
    // What the numbers do not reach is left alone, as the preview says.
    for (std::size_t i = run.renames.size(); i < c.entries.size(); ++i) {
        // In the case where the start number runs out, this is "c.jpg", which must still have its
        // old name after the other two have moved.
        EXPECT_TRUE(directory.exists(c.entries[i]));
    }
    // The three counts split the entries without overlap, those out of reach of the numbers
    // included. `hidden` stays out of the sum because such files are already counted as renamed.
    EXPECT_EQ(preview.renamed + preview.unchanged + preview.failing, c.entries.size());
    // Counted as the run's notice counts them.
    const std::string notice = window::hiddenNamesNotice(run.renames, result.outcomes);
    // std::stoul reads the leading digits and ignores the words after them, so the notice has to
    // begin with its count. It throws on an empty string, which is why no notice is turned into 0
    // first.
    EXPECT_EQ(notice.empty() ? 0 : std::stoul(notice), preview.hidden);
}

// The renames a run makes, temporary names included, are known before it starts, in order,
// and so is the file each entry moves.
TEST_P(PreviewCases, PredictTheRunsRenamesInOrder) {
    const PlannedRun run = plannedRun();
    // Takes a function that lists the directory, where previewRun takes the listing itself.
    const PredictedBatch prediction =
        predictBatch(run.renames, [this] { return fileSystem.listEntries(directory.path()); });
    // Maps names to inodes as they stand before the run. It must be filled before renameBatch,
    // after which the `from` names may be gone or belong to other files.
    std::map<std::string, std::uint64_t> inodes;
    for (const auto& entry : fileSystem.listEntries(directory.path())) {
        inodes[entry.name] = entry.inode;
    }
    // Fatal, because the loop below indexes `inodes` by rename.
    ASSERT_EQ(prediction.inodes.size(), run.renames.size());
    for (std::size_t i = 0; i < run.renames.size(); ++i) {
        const auto file = inodes.find(std::string(run.renames[i].from));
        // A name absent from the directory is expected as inode 0. A file listed twice is expected
        // with its inode both times, although the first rename will already have moved it.
        EXPECT_EQ(prediction.inodes[i], file == inodes.end() ? 0 : file->second) << "entry " << i;
    }

    const BatchResult& predicted = prediction.batch;
    const BatchResult result = renameBatch(fileSystem, run.renames);
    // Compares the steps and their order, not just where files end up. In the swap of "1.jpg" and
    // "2.jpg" a file has to step aside under a temporary name, so prediction and run must arrive
    // at the same one.
    EXPECT_EQ(predicted.performed, result.performed);
    ASSERT_EQ(predicted.outcomes.size(), result.outcomes.size());
    for (std::size_t i = 0; i < result.outcomes.size(); ++i) {
        EXPECT_EQ(predicted.outcomes[i].status, result.outcomes[i].status) << "entry " << i;
        EXPECT_EQ(predicted.outcomes[i].leftAs, result.outcomes[i].leftAs) << "entry " << i;
    }
}

// Appended to "a" this makes a name of 256 bytes, one over the usual limit of 255. It is a static
// object because the case keeps only its c_str() pointer. The parentheses matter: braces would
// select the initializer-list constructor instead of a repeat count.
const std::string kTooLong(255, 'n');

// Erasing "x" turns "xa.jpg" and "ax.jpg" both into "a.jpg", so the second is a duplicate; it
// leaves nothing of "x" or "xx", which are refused. ".x.rc" becomes "..rc", hidden before and
// after, so it is not announced as newly hidden. In the held-up chain "2.jpg" cannot become
// "3.jpg", stays, and so blocks "1.jpg" as well. Text placed after goes behind the extension:
// "caf\xe9.jpg" becomes "caf\xe9.jpg_v2". Numbering "a.jpg" twice gives two different new names,
// so the second fails for its missing source, not as a duplicate.
INSTANTIATE_TEST_SUITE_P(RunPreview, PreviewCases,
                         ::testing::Values(Case{"plain numbering",
                                                {"a.jpg", "b.jpg", "c.png"},
                                                {"a.jpg", "b.jpg", "c.png"},
                                                1,
                                                nullptr,
                                                {},
                                                {"renommé", "renommé", "renommé"}},
                                           Case{"a numbered set renumbered in place",
                                                {"1.jpg", "2.jpg", "3.jpg"},
                                                {"1.jpg", "2.jpg", "3.jpg"},
                                                2,
                                                nullptr,
                                                {},
                                                {"renommé", "renommé", "renommé"}},
                                           Case{"a numbered set numbered as it is",
                                                {"1.jpg", "2.jpg"},
                                                {"1.jpg", "2.jpg"},
                                                1,
                                                nullptr,
                                                {},
                                                {"inchangé", "inchangé"}},
                                           Case{"a swap",
                                                {"1.jpg", "2.jpg"},
                                                {"2.jpg", "1.jpg"},
                                                1,
                                                nullptr,
                                                {},
                                                {"renommé", "renommé"}},
                                           Case{"two entries with one new name",
                                                {"xa.jpg", "ax.jpg"},
                                                {"xa.jpg", "ax.jpg"},
                                                1,
                                                "x",
                                                TextPlacement::Erase,
                                                {"renommé", "nom en double"}},
                                           Case{"a new name held outside the run",
                                                {"b.jpg", "c.jpg", "1.jpg"},
                                                {"b.jpg", "c.jpg"},
                                                1,
                                                nullptr,
                                                {},
                                                {"existe déjà", "renommé"}},
                                           Case{"a chain held up outside the run",
                                                {"1.jpg", "2.jpg", "3.jpg"},
                                                {"1.jpg", "2.jpg"},
                                                2,
                                                nullptr,
                                                {},
                                                {"existe déjà", "existe déjà"}},
                                           Case{"a new name held by a hidden file",
                                                {"a", "b", ".a"},
                                                {"a", "b"},
                                                1,
                                                ".",
                                                TextPlacement::Before,
                                                {"existe déjà", "renommé, deviendra caché"}},
                                           Case{"names that become hidden or stay so",
                                                {"x.cfg", ".x.rc", "bx"},
                                                {"x.cfg", ".x.rc", "bx"},
                                                1,
                                                "x",
                                                TextPlacement::Erase,
                                                {"renommé, deviendra caché", "renommé", "renommé"}},
                                           Case{"refused names",
                                                {"x", "xx"},
                                                {"x", "xx"},
                                                1,
                                                "x",
                                                TextPlacement::Erase,
                                                {"nom refusé", "nom refusé"}},
                                           Case{"a name too long",
                                                {"a"},
                                                {"a"},
                                                1,
                                                kTooLong.c_str(),
                                                TextPlacement::After,
                                                {"nom refusé"}},
                                           Case{"names that are not UTF-8",
                                                {"caf\xe9.jpg", "caf\xe9.jpg_v2", "\xff.png"},
                                                {"caf\xe9.jpg", "\xff.png"},
                                                1,
                                                "_v2",
                                                TextPlacement::After,
                                                {"existe déjà", "renommé"}},
                                           Case{"entries gone or not files",
                                                {"b.jpg", "dossier/"},
                                                {"a.jpg", "dossier", "b.jpg", "b.jpg"},
                                                1,
                                                "z",
                                                TextPlacement::Before,
                                                {"le fichier n'existe plus", "c'est un répertoire",
                                                 "renommé", "nom en double"}},
                                           Case{"one file listed twice",
                                                {"a.jpg"},
                                                {"a.jpg", "a.jpg"},
                                                1,
                                                nullptr,
                                                {},
                                                {"renommé", "le fichier n'existe plus"}},
                                           Case{"the start number running out",
                                                {"a.jpg", "b.jpg", "c.jpg"},
                                                {"a.jpg", "b.jpg", "c.jpg"},
                                                kLastStart - 2,
                                                nullptr,
                                                {},
                                                {"renommé", "renommé",
                                                 "hors de la plage des numéros"}}));

// A long list: numbered afresh, each file moves freely; numbered on by one, the files form a
// chain.
TEST(LongPreview, PredictsTheRunsOfALongListExactly) {
    constexpr int kFiles = 6000;
    testing::TempDirectory directory;
    ASSERT_EQ(chdir(directory.path().c_str()), 0);
    Names entries;
    for (int i = 1; i <= kFiles; ++i) entries.push_back(numericName(i, 4, ".jpg"));
    for (const std::string& name : entries) directory.write(name);
    platform::PosixFileSystem fileSystem;
    // The files first become 10001 to 16000, names nobody holds. From 10002 each then wants the
    // name of its successor, and only 16001 is free, so the whole list hangs on its last file. The
    // order of the two starts is what sets up the chain.
    for (const std::int32_t start : {10001, 10002}) {
        const PlannedRun run = planNumbering(directory.path(), entries, start);
        // Copied out by value, since the PredictedBatch it belongs to is a temporary that ends
        // with this statement.
        const BatchResult predicted = predictBatch(run.renames, [&] {
                                          return fileSystem.listEntries(directory.path());
                                      }).batch;
        const BatchResult result = renameBatch(fileSystem, run.renames);
        EXPECT_EQ(predicted.performed, result.performed) << "from " << start;
        for (std::size_t i = 0; i < result.outcomes.size(); ++i) {
            // Fatal, so that one early divergence does not print thousands of messages.
            ASSERT_EQ(predicted.outcomes[i].status, result.outcomes[i].status) << "entry " << i;
        }
        // The next pass has to list the files under their new names and in the same order, or they
        // would no longer form a chain. The new names live in the plan, so `entries` can be
        // emptied first.
        entries.clear();
        for (const RenameList::View rename : run.renames) entries.emplace_back(rename.to);
    }
}

// The braces fill RunPreview by position: outcomes, renamed, unchanged, failing, hidden. The
// outcomes stay empty because the sentence is made from the counts alone. With 3, 2 and 1 each
// count differs, so a mix-up would show; the sentence names the failing before the unchanged.
// Parts with a count of zero are dropped, and one file takes the singular.
TEST(PreviewSummary, CountsWhatWillAndWillNotBeRenamed) {
    EXPECT_EQ(previewSummary({{}, 1, 0, 0}), "1 fichier sera renommé.");
    EXPECT_EQ(previewSummary({{}, 3, 2, 1}),
              "3 fichiers seront renommés, 1 ne le sera pas, 2 gardent leur nom.");
    EXPECT_EQ(previewSummary({{}, 1, 0, 0, 1}), "1 fichier sera renommé, 1 deviendra caché.");
    EXPECT_EQ(previewSummary({{}, 3, 0, 0, 2}),
              "3 fichiers seront renommés, 2 deviendront cachés.");
}

}  // namespace
}  // namespace tobrelk::renaming
