/*
 * Saves, loads, lists and removes rule chains kept as JSON files, working on real files in
 * temporary directories. The tests built on the fixture hand Presets a fresh directory each, so
 * they share no presets; one test goes through the environment instead, to check the default
 * place. Results come back as values: a PresetProblem equal to the default one means success, and
 * a load carries its chain beside its problem. Several tests write files behind the class's back
 * to see which ones it lists or refuses.
 */
#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "TempDirectory.h"
#include "renaming/rules/Presets.h"

namespace tobrelk::renaming::rules {
namespace {

using Names = std::vector<std::string>;

// RefusesADamagedFileWhole looks for "lower" in the saved text of this chain, so the extension
// rule must keep that value.
const RuleChain kHolidays{{Template{{"Vacances 2026 - {n:3}{ext}"}}},
                          {ChangeExtension{ExtensionChange::Lower, ""}}};

class PresetsTest : public ::testing::Test {
  protected:
    // Must stay declared before presets: members are initialised in the order of their
    // declaration, and presets takes its path from this one.
    testing::TempDirectory config;
    Presets presets{config.path()};
};

TEST_F(PresetsTest, SavesLoadsAndRemovesByName) {
    // Before the first save the list is empty, and that is no error.
    EXPECT_EQ(presets.names().value(), Names{});
    EXPECT_EQ(presets.save("Vacances", kHolidays), PresetProblem{});
    EXPECT_EQ(presets.save("été 2026", {}), PresetProblem{});
    EXPECT_EQ(presets.names().value(), (Names{"Vacances", "été 2026"}));
    const PresetLoading loading = presets.load("Vacances");
    EXPECT_EQ(loading.problem, PresetProblem{});
    EXPECT_EQ(loading.chain, kHolidays);
    // One readable file a preset.
    EXPECT_EQ(config.read("presets/Vacances.json"), formatRules(kHolidays));

    // Saving under a name already used replaces the preset, and a chain without rules is a valid
    // one to save.
    EXPECT_EQ(presets.save("Vacances", {}), PresetProblem{});
    EXPECT_EQ(presets.load("Vacances").chain, RuleChain{});
    EXPECT_EQ(presets.remove("Vacances"), PresetProblem{});
    // Removing a preset that is already gone succeeds, whereas loading it reports Missing.
    EXPECT_EQ(presets.remove("Vacances"), PresetProblem{});
    EXPECT_EQ(presets.load("Vacances").problem.error, PresetError::Missing);
    EXPECT_EQ(presets.names().value(), Names{"été 2026"});
}

TEST_F(PresetsTest, KeepsTheLastChainApart) {
    EXPECT_EQ(presets.loadLast().problem.error, PresetError::Missing);
    EXPECT_EQ(presets.keepLast(kHolidays), PresetProblem{});
    EXPECT_EQ(presets.loadLast().chain, kHolidays);
    // The last chain must not show up among the names the user chose.
    EXPECT_EQ(presets.names().value(), Names{});
}

TEST(Presets, LiveInTheUsersConfigurationDirectory) {
    testing::TempDirectory home;
    const char* before = std::getenv("XDG_CONFIG_HOME");
    // Copied before setenv, which may invalidate the pointer getenv returned. Afterwards that
    // pointer is only compared with null, to tell an unset variable from an empty one.
    const std::string kept = before != nullptr ? before : "";
    ASSERT_EQ(setenv("XDG_CONFIG_HOME", home.path().c_str(), 1), 0);
    // Built once the variable points to the temporary directory, so that the default constructor
    // does not reach the real configuration of whoever runs the tests.
    const Presets presets;
    EXPECT_EQ(presets.save("Vacances", kHolidays), PresetProblem{});
    EXPECT_EQ(presets.keepLast({}), PresetProblem{});
    // The environment belongs to the whole process, so it is put back before the checks below, for
    // the tests that follow.
    if (before != nullptr) {
        setenv("XDG_CONFIG_HOME", kept.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
    EXPECT_TRUE(home.exists("tobrelk/presets/Vacances.json"));
    EXPECT_TRUE(home.exists("tobrelk/last-rules.json"));
    struct stat status {};
    ASSERT_EQ(stat(home.pathOf("tobrelk").c_str(), &status), 0);
    // The mask drops the file type bits; what remains must give access to the owner alone.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST(Presets, TakeOnlyNamesAFileCanHave) {
    // The longest name has 250 bytes, which ".json" brings to 255, the usual limit for a file name
    // on Linux. One byte more, in the list below, gives 256.
    for (const std::string& name :
         Names{"Vacances", "été 2026", "a.b", "a..", std::string(250, 'n')}) {
        EXPECT_TRUE(isPresetName(name)) << name;
    }
    for (const std::string& name :
         Names{"", ".hidden", "a/b", "..", "a\nb", "tab\t", "\xff", std::string(251, 'n')}) {
        EXPECT_FALSE(isPresetName(name)) << name;
    }
}

TEST_F(PresetsTest, RefusesANameNoPresetCanHave) {
    const PresetProblem badName{PresetError::BadName};
    // Under the presets directory this name would lead to escape.json in its parent, which is
    // where the last check looks for it.
    EXPECT_EQ(presets.save("../escape", kHolidays), badName);
    EXPECT_EQ(presets.load(".hidden").problem, badName);
    EXPECT_EQ(presets.remove(""), badName);
    EXPECT_FALSE(config.exists("escape.json"));
}

// Listing goes by name and file type, not by content, so a damaged file still appears. Left out
// are another extension, hidden names, an empty name before ".json", and a directory or a FIFO
// with the right extension. The result is sorted: a comes first although b was written first.
TEST_F(PresetsTest, ListsOnlyThePresetsFiles) {
    config.makeDirectory("presets");
    config.write("presets/b.json", formatRules({}));
    config.write("presets/a.json", "damaged, but a preset all the same");
    config.write("presets/notes.txt");
    config.write("presets/.hidden.json");
    config.write("presets/.json");
    config.makeDirectory("presets/folder.json");
    config.makeFifo("presets/fifo.json");
    EXPECT_EQ(presets.names().value(), (Names{"a", "b"}));
}

// A file damaged or edited by hand is refused whole, and says why.
TEST_F(PresetsTest, RefusesADamagedFileWhole) {
    ASSERT_EQ(presets.save("Vacances", kHolidays), PresetProblem{});
    std::string text = config.read("presets/Vacances.json");
    // Swaps in a value the format does not know while the text stays well-formed JSON; 7 is the
    // length of "lower" with its quotes.
    text.replace(text.find("\"lower\""), 7, "\"lowest\"");
    config.write("presets/Vacances.json", text);
    const PresetLoading loading = presets.load("Vacances");
    EXPECT_EQ(loading.problem.error, PresetError::Damaged);
    EXPECT_EQ(loading.problem.damage, (RulesFileProblem{RulesFileError::BadValue, 1, "how"}));
    // The first rule is still readable, yet no part of the chain is handed over.
    EXPECT_EQ(loading.chain, RuleChain{});
}

// A FIFO without a writer would block a plain open for reading, so a load that waited on it would
// hang this test. The link is refused although its target is a regular file.
TEST_F(PresetsTest, RefusesWhatIsNoRegularFile) {
    config.makeDirectory("presets");
    config.makeFifo("presets/fifo.json");
    ASSERT_EQ(symlink("/etc/passwd", config.pathOf("presets/link.json").c_str()), 0);
    config.write("presets/huge.json");
    // One byte over the limit.
    config.resize("presets/huge.json", kMostRulesFileBytes + 1);
    const auto refused = [](platform::FileRefusal refusal) {
        return PresetProblem{PresetError::Refused, {}, refusal};
    };
    EXPECT_EQ(presets.load("fifo").problem, refused(platform::FileRefusal::NotRegularFile));
    EXPECT_EQ(presets.load("link").problem, refused(platform::FileRefusal::NotRegularFile));
    EXPECT_EQ(presets.load("huge").problem, refused(platform::FileRefusal::TooLarge));
}

TEST_F(PresetsTest, SaysWhichCallFailed) {
    // A file where the presets' directory should be: refused even to root.
    config.write("presets");
    EXPECT_EQ(presets.save("Vacances", kHolidays),
              (PresetProblem{PresetError::SystemError, platform::SystemError(ENOTDIR)}));
    EXPECT_EQ(presets.load("Vacances").problem,
              (PresetProblem{PresetError::SystemError, platform::SystemError(ENOTDIR)}));
    // Unlike a directory that does not exist yet, which lists as empty, this is reported as an
    // error.
    EXPECT_EQ(presets.names().error(), platform::SystemError(ENOTDIR));
}

}  // namespace
}  // namespace tobrelk::renaming::rules
