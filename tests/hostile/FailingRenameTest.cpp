#include <cerrno>
#include <functional>

#include "HostileTest.h"

namespace tobrelk::testing {
namespace {

// A numeric renaming whose new names are taken by other files of the same batch.
struct Batch {
    const char* label;
    // The files in processing-list order.
    Names order;
    QString start;
    Renames intended;
};

const Batch kBatches[] = {
    {"Chain",
     {"1.jpg", "2.jpg", "3.jpg"},
     "2",
     {{"1.jpg", "2.jpg"}, {"2.jpg", "3.jpg"}, {"3.jpg", "4.jpg"}}},
    {"Swap", {"2.jpg", "1.jpg"}, "1", {{"2.jpg", "1.jpg"}, {"1.jpg", "2.jpg"}}},
    {"Circle",
     {"3.jpg", "1.jpg", "2.jpg"},
     "1",
     {{"3.jpg", "1.jpg"}, {"1.jpg", "2.jpg"}, {"2.jpg", "3.jpg"}}},
};

// The content another program writes.
const std::string kIntruder = "intruder";

// What befalls the file system at its `n`th call of a kind, and whether the fault passes.
struct Fault {
    const char* label;
    std::function<void(FaultyFileSystem&, const TempDirectory&, int n)> plant;
    // A fault that passes leaves no file under a temporary name; one that lasts may, as long
    // as the report says so.
    bool passes;
};

const Fault kFaults[] = {
    {"RenameFailsOnce",
     [](FaultyFileSystem& fs, const TempDirectory&, int n) {
         fs.exclusiveRenameError = [n](int call) { return call == n ? EIO : 0; };
     },
     true},
    {"DiskFullFromThenOn",
     [](FaultyFileSystem& fs, const TempDirectory&, int n) {
         fs.exclusiveRenameError = [n](int call) { return call >= n ? ENOSPC : 0; };
     },
     false},
    {"ReadOnlyFromThenOn",
     [](FaultyFileSystem& fs, const TempDirectory&, int n) {
         fs.exclusiveRenameError = [n](int call) { return call >= n ? EROFS : 0; };
     },
     false},
    // Without the no-replace flag a rename reserves the new name first, then renames onto it;
    // that rename can fail.
    {"NoReplaceFlagAndRenameFailsOnce",
     [](FaultyFileSystem& fs, const TempDirectory&, int n) {
         fs.lackNoReplaceFlag();
         fs.beforeReplacingRename = [n](int call, const auto&, const auto&) {
             return call == n ? EBUSY : 0;
         };
     },
     true},
    {"TargetCreatedByAnotherProgram",
     [](FaultyFileSystem& fs, const TempDirectory& dir, int n) {
         fs.beforeRename = [n, &dir](int call, const auto&, const auto& to) {
             if (call == n) dir.write(to, kIntruder);
             return 0;
         };
     },
     false},
};

void PrintTo(const Batch& batch, std::ostream* out) {
    *out << batch.label;
}

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.label;
}

class FailingRenameTest : public HostileTest,
                          public ::testing::WithParamInterface<std::tuple<Batch, Fault, int>> {};

TEST_P(FailingRenameTest, LosesNothingAndReportsEveryFileItCouldNotRename) {
    const auto& [batch, fault, n] = GetParam();
    createFiles(batch.order, shown);
    FaultyFileSystem fileSystem;
    openWindow(fileSystem);
    fillInOrder(batch.order);
    remember();
    fault.plant(fileSystem, directory, n);
    run({Renaming::Numeric, batch.start});

    std::vector<std::string> added;
    for (const auto& [name, content] : directory.files()) {
        if (content == kIntruder) added.push_back(content);
    }
    expectSafeRenaming(batch.intended, fault.passes, added);
}

INSTANTIATE_TEST_SUITE_P(Faults, FailingRenameTest,
                         ::testing::Combine(::testing::ValuesIn(kBatches),
                                            ::testing::ValuesIn(kFaults), ::testing::Range(1, 7)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).label) +
                                    std::get<1>(info.param).label + "At" +
                                    std::to_string(std::get<2>(info.param));
                         });

}  // namespace
}  // namespace tobrelk::testing
