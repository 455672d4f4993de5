// A chain over a whole list: rules in order, counters over the list, names the rules must not
// touch, rules that cannot run, and the new names handed to the batch planner and the batch, which
// refuse or order them as for any run.

#include <cerrno>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "CaseName.h"
#include "PreviewIsTheRun.h"
#include "TempDirectory.h"
#include "platform/PosixFileSystem.h"
#include "renaming/BatchPlan.h"
#include "renaming/BatchRun.h"
#include "renaming/RunPreview.h"
#include "renaming/rules/ChainNaming.h"

namespace tobrelk::renaming::rules {
namespace {

using Names = std::vector<std::string>;

// Keeps the new names alone; tests that care about problems call nameByChain themselves.
Names newNames(const RuleChain& chain, const Names& names) {
    Names result;
    for (const Rename& rename : nameByChain(chain, names).renames) result.push_back(rename.to);
    return result;
}

// Matching case matters to the tests that use it: after an upper-case rule, "a" must no longer
// find "A".
Replace replaceCase(std::string find, std::string replacement) {
    return {.find = std::move(find), .replacement = std::move(replacement), .matchCase = true};
}

TEST(RuleChain, AppliesItsEnabledRulesInOrder) {
    const Rule upper{ChangeCase{CaseStyle::Upper}};
    const Rule aToB{replaceCase("a", "b")};
    // With the replacement first, a.txt becomes b.txt and then B.txt. The other way round, A.txt
    // holds no "a" to replace. The extension is left alone in both.
    EXPECT_EQ(newNames({aToB, upper}, {"a.txt"}), Names{"B.txt"});
    EXPECT_EQ(newNames({upper, aToB}, {"a.txt"}), Names{"A.txt"});
    // A rule turned off is left out, even one that could not run.
    const Rule brokenOff{Replace{.find = "(", .replacement = {}, .regularExpression = true}, false};
    const ChainNames names = nameByChain({Rule{upper.kind, false}, brokenOff, aToB}, {"a.txt"});
    EXPECT_TRUE(names.ruleProblems.empty());
    EXPECT_EQ(names.renames, (std::vector<Rename>{{"a.txt", "b.txt"}}));
    EXPECT_EQ(newNames({}, {"a.txt"}), Names{"a.txt"});
}

// The entry at index i gets start + i * step, and the numbers are padded to the longest one in the
// list. Ten entries from 2 by -3 end at 2 - 27 = -25, and a template counting from 7 by 7 gives 7
// and 14, hence "07" and "14".
TEST(RuleChain, CountsOverTheListInItsOrder) {
    const Rule replaceName{Number{.place = NumberPlace::ReplaceName}};
    Names ten;
    // Ten names, a.jpg to j.jpg: the fewest for which the last number has two digits and the first
    // one needs padding.
    for (char c = 'a'; c < 'k'; ++c) ten.push_back(std::string(1, c) + ".jpg");
    const Names numbered = newNames({replaceName}, ten);
    EXPECT_EQ(numbered.front(), "01.jpg");
    EXPECT_EQ(numbered.back(), "10.jpg");
    // An entry left as it is uses its number all the same.
    EXPECT_EQ(newNames({replaceName}, {"a.jpg", "\xff.jpg", "c.jpg"}),
              (Names{"1.jpg", "\xff.jpg", "3.jpg"}));
    // Padded to the number furthest from zero, the minus sign apart.
    EXPECT_EQ(
        newNames({Rule{Number{.start = 2, .step = -3, .place = NumberPlace::ReplaceName}}}, ten)
            .back(),
        "-25.jpg");
    // Ten entries from 95 end at 104, so the first is padded to three digits.
    EXPECT_EQ(newNames({Rule{Number{.start = 95, .place = NumberPlace::ReplaceName}}}, ten)[0],
              "095.jpg");
    // Without the width of the largest, only the minimum of 2 counts, and 95 already fills it.
    EXPECT_EQ(newNames({Rule{Number{.start = 95,
                                    .minimumWidth = 2,
                                    .widthOfLargest = false,
                                    .place = NumberPlace::ReplaceName}}},
                       ten)[0],
              "95.jpg");
    // A template's counter and the numbering's count alike.
    EXPECT_EQ(newNames({Rule{Template{{"{n}_{name}", 7, 7}}}}, {"a", "b"}),
              (Names{"07_a", "14_b"}));
}

// Numbers and their width must depend on the whole list, however the work on it is divided. One
// chain compiled for the full length serves as the reference, checked at both ends and on either
// side of the middle.
TEST(RuleChain, NamesALongListInPartsAsOneChainWould) {
    Names names;
    for (int i = 0; i < 12'000; ++i) names.push_back("photo " + std::to_string(i) + ".jpg");
    // $0 stands for the whole match. The first rule marks the digits already in the name, and the
    // numbering then adds its own in front, so the first name becomes "00001_photo #0.jpg".
    const RuleChain chain{
        {Replace{.find = R"(\d+)", .replacement = "#$0", .regularExpression = true}},
        {Number{.place = NumberPlace::Start, .separator = "_"}}};
    const ChainNames all = nameByChain(chain, names);
    // Takes the length of the list because the padding depends on it: 12000 names need five
    // digits.
    const CompiledChain one(chain, names.size());
    ASSERT_EQ(all.renames.size(), names.size());
    for (const std::size_t i :
         {std::size_t{0}, std::size_t{5'999}, std::size_t{6'000}, std::size_t{11'999}}) {
        EXPECT_EQ(all.renames[i].to, one.newName(i, names[i]).name) << i;
    }
    // Index 11999 gets the number 12000, since counting starts at 1, while the name keeps its own
    // 11999.
    EXPECT_EQ(all.renames[11'999].to, "12000_photo #11999.jpg");
}

// What a name holds that is not valid UTF-8 is left byte for byte, and said.
TEST(RuleChain, LeavesANameThatIsNotUtf8AsItIs) {
    // One name for each way to be invalid: a byte UTF-8 never uses, a lead byte without its
    // continuation, an overlong form, a surrogate, a sequence cut short and a code point above
    // U+10FFFF.
    const Names notUtf8{"\xff.jpg",    "bad\xc3(.jpg",    "over\xc0\xaf", "surrogate\xed\xa0\x80",
                        "cut\xe2\x82", "\xf4\x90\x80\x80"};
    for (const std::string& name : notUtf8) {
        // Most of these names hold ASCII letters that upper case would change, so an unchanged
        // result shows that the rule was not applied even to the valid part.
        const ChainNames names =
            nameByChain({{ChangeCase{CaseStyle::Upper, Target::Both}}}, {name});
        EXPECT_EQ(names.renames[0].to, name);
        EXPECT_EQ(names.problems[0].kind, EntryProblemKind::NotUtf8) << name;
    }
    // A leading U+FEFF is a character of the name, and stays.
    const ChainNames names = nameByChain({{ChangeCase{CaseStyle::Upper}}}, {"\xef\xbb\xbf"
                                                                            "a.txt"});
    // The literal is split because a hex escape takes in all the hex digits that follow: written
    // in one piece, the A would be read as part of \xbf.
    EXPECT_EQ(names.renames[0].to,
              "\xef\xbb\xbf"
              "A.txt");
    EXPECT_EQ(names.problems[0].kind, EntryProblemKind::None);
}

TEST(RuleChain, GivesUpOnAnExpressionThatBacktracksWithoutEnd) {
    // The "!" keeps $ from matching after the run of a's, and (a+)+ can divide 40 of them in a
    // number of ways that doubles with each letter. The matcher has to stop at a limit.
    const std::string name = std::string(40, 'a') + "!";
    const ChainNames names = nameByChain(
        {{Replace{.find = "(a+)+$", .replacement = "x", .regularExpression = true}}}, {name, "aa"});
    EXPECT_EQ(names.renames[0].to, name);
    EXPECT_EQ(names.problems[0].kind, EntryProblemKind::ExpressionGaveUp);
    // Giving up concerns one entry only; the same expression still renames the next.
    EXPECT_EQ(names.renames[1].to, "x");
}

// One rule that cannot run, with the error and the place expected. The offset counts bytes from
// zero in the text at fault, be it the expression, the replacement or the pattern, and is 0 for
// errors that point at no place in a text.
struct BrokenRule {
    const char* title;
    RuleKind rule;
    RuleError error;
    std::size_t offset;
};

// GoogleTest finds this overload through the type of its argument and prints the title where it
// would otherwise dump the bytes of the struct.
void PrintTo(const BrokenRule& broken, std::ostream* out) {
    *out << broken.title;
}

class BrokenRules : public ::testing::TestWithParam<BrokenRule> {};

// A rule that cannot run is said at its place, and nothing is renamed.
TEST_P(BrokenRules, StopTheWholeChain) {
    // The broken rule stands between two that could run, so its expected place is 1, counting from
    // zero. The names must come back as they were: the upper-case rule before it must leave no
    // trace.
    const BrokenRule& broken = GetParam();
    const ChainNames names = nameByChain(
        {{ChangeCase{CaseStyle::Upper}}, {broken.rule}, {Number{}}}, {"a.jpg", "b.jpg"});
    EXPECT_EQ(names.ruleProblems, (std::vector<RuleProblem>{{1, broken.error, broken.offset}}));
    EXPECT_EQ(names.renames, (std::vector<Rename>{{"a.jpg", "a.jpg"}, {"b.jpg", "b.jpg"}}));
}

// The replacement can be left out by the cases whose expression is itself invalid.
Replace regexRule(std::string find, std::string replacement = {}) {
    return {
        .find = std::move(find), .replacement = std::move(replacement), .regularExpression = true};
}

Remove forbiddenBy(std::string replacement) {
    return {.what = RemoveWhat::ForbiddenCharacters, .replacement = std::move(replacement)};
}

Template templateRule(std::string text) {
    return {{std::move(text)}};
}

// Some offsets traced: in "été*+*" each é takes two bytes, so the last star, which has nothing to
// repeat, is at 7 and not at 5. "(a" is reported at its end, 2. In "$$${1" the first two signs are
// a literal dollar, and the unclosed group name starts at 2.
INSTANTIATE_TEST_SUITE_P(
    RuleChain, BrokenRules,
    ::testing::Values(
        BrokenRule{"unclosed group", regexRule("(a"), RuleError::InvalidRegularExpression, 2},
        BrokenRule{"nothing to repeat", regexRule("été*+*"), RuleError::InvalidRegularExpression,
                   7},
        BrokenRule{"group 2 of 1", regexRule("(a)", "x$2"), RuleError::NoSuchGroup, 1},
        BrokenRule{"unknown named group", regexRule("(?<y>a)", "${z}"), RuleError::NoSuchGroup, 0},
        BrokenRule{"unclosed group name", regexRule("(a)", "$$${1"), RuleError::NoSuchGroup, 2},
        BrokenRule{"line break replacement", Replace{.find = "a", .replacement = "\n"},
                   RuleError::ControlCharacter, 0},
        BrokenRule{"tab inserted", Insert{.text = {"\t"}}, RuleError::ControlCharacter, 0},
        BrokenRule{"escape separator", Number{.separator = "\x1b"}, RuleError::ControlCharacter, 0},
        BrokenRule{"C1 extension", ChangeExtension{ExtensionChange::Add, "\xc2\x85"},
                   RuleError::ControlCharacter, 0},
        BrokenRule{"unknown field", templateRule("x{nom}"), RuleError::UnknownField, 1},
        BrokenRule{"unclosed field", templateRule("ab{n"), RuleError::UnclosedField, 2},
        BrokenRule{"stray brace", templateRule("a}b"), RuleError::StrayBrace, 1},
        BrokenRule{"zero width", templateRule("{n:0}"), RuleError::BadFieldArgument, 0},
        BrokenRule{"field inserted", Insert{.text = {"{ext:2}"}}, RuleError::BadFieldArgument, 0},
        BrokenRule{"two characters for one", forbiddenBy("ab"), RuleError::BadReplacementCharacter,
                   0},
        BrokenRule{"a colon for a colon", forbiddenBy(":"), RuleError::BadReplacementCharacter, 0},
        BrokenRule{"a slash", forbiddenBy("/"), RuleError::BadReplacementCharacter, 0},
        BrokenRule{"negative position",
                   Insert{.text = {}, .at = InsertAt::PositionFromStart, .position = -1},
                   RuleError::OutOfRange, 0},
        BrokenRule{"count past a name", Remove{.count = 256}, RuleError::OutOfRange, 0},
        BrokenRule{"start too far", Number{.start = 1'000'000'000}, RuleError::OutOfRange, 0},
        BrokenRule{"step too far", Template{{"{n}", 1, -1'000'000'000}}, RuleError::OutOfRange, 0},
        BrokenRule{"width too wide", Number{.minimumWidth = 256}, RuleError::OutOfRange, 0}),
    testing::NamedByPrintTo());

// The problems of all the enabled rules are gathered in one go, each with its index in the full
// chain. The last rule is wrong in both its expression and its replacement, but it is turned off
// and so is not reported.
TEST(RuleChain, SaysEachRuleThatCannotRun) {
    const ChainNames names = nameByChain(
        {{regexRule("[")}, {ChangeCase{}}, {templateRule("{")}, {regexRule("[", "$9"), false}},
        {"a"});
    EXPECT_EQ(names.ruleProblems,
              (std::vector<RuleProblem>{{0, RuleError::InvalidRegularExpression, 1},
                                        {2, RuleError::UnclosedField, 0}}));
}

// The names a chain gives are checked by the batch planner as any run's are.
TEST(RuleChain, LeavesToThePlannerTheNamesItRefuses) {
    const Names names{"a.JPG", "A.jpg", "b_c.jpg", "d.jpg", "e.jpg", "f.jpg"};
    // Target::Both lets the expression see the extension too; otherwise "^d\.jpg$" could not match
    // and the name could not become empty.
    const auto wholeName = [](std::string find, std::string replacement) {
        return Rule{Replace{.find = std::move(find),
                            .replacement = std::move(replacement),
                            .regularExpression = true,
                            .target = Target::Both}};
    };
    // In the order of the list the new names are "a.jpg", "a.jpg" again, "b/c.jpg", an empty name,
    // ".." and 252 x's followed by ".jpg".
    const RuleChain chain{{ChangeCase{CaseStyle::Lower, Target::Both}},
                          {Replace{.find = "_", .replacement = "/"}},
                          wholeName(R"(^d\.jpg$)", ""),
                          wholeName(R"(^e\.jpg$)", ".."),
                          wholeName("^f", std::string(252, 'x'))};
    const ChainNames chained = nameByChain(chain, names);
    const BatchPlan plan = planBatch(chained.renames);
    ASSERT_EQ(plan.outcomes.size(), names.size());
    // The planner only judges names and renames nothing, so an entry it accepts is still
    // NotAttempted.
    EXPECT_EQ(plan.outcomes[0].status, Status::NotAttempted);
    // Made equal by a rule: the first one takes the name.
    EXPECT_EQ(plan.outcomes[1].status, Status::NameTakenInBatch);
    // A slash, an empty name and ".." are all refused as invalid names.
    EXPECT_EQ(plan.outcomes[2].error.number(), EINVAL);
    EXPECT_EQ(plan.outcomes[3].error.number(), EINVAL);
    EXPECT_EQ(plan.outcomes[4].error.number(), EINVAL);
    // 252 + 4 = 256 bytes, one more than a file name can have.
    EXPECT_EQ(plan.outcomes[5].error.number(), ENAMETOOLONG);
    // Runs the same chain on real files, which also changes the working directory of the process.
    expectPreviewIsTheRun(chain, names);
}

// Two names a chain swaps: the batch steps one of them aside, and the preview said so.
TEST(RuleChain, SwapsTwoNamesThroughTheBatch) {
    testing::TempDirectory directory;
    // renameBatch receives names without a directory, so they are resolved against the working
    // directory.
    ASSERT_EQ(chdir(directory.path().c_str()), 0);
    directory.write("a.txt", "first");
    directory.write("b.txt", "second");
    directory.write("c.txt", "outside");
    // "x" is a stopover: a goes to x and then to b, after b has gone to a. Replacing a by b
    // directly would have the next rule turn both names into a. The x in "txt" is untouched
    // because these rules leave the extension alone.
    const ChainNames chained = nameByChain({{replaceCase("a", "x")},
                                            {replaceCase("b", "a")},
                                            {replaceCase("x", "b")},
                                            {replaceCase("d", "c")}},
                                           {"a.txt", "b.txt", "d.txt"});
    // Written after the naming, which looks only at the names it is given and not at the disk.
    directory.write("d.txt", "third");
    ASSERT_EQ(chained.renames[0].to, "b.txt");
    ASSERT_EQ(chained.renames[1].to, "a.txt");

    platform::PosixFileSystem fileSystem;
    // Must come before renameBatch, since the prediction lists the directory as the run will find
    // it.
    const PredictedBatch predicted =
        predictBatch(chained.renames, [&] { return fileSystem.listEntries(directory.path()); });
    const BatchResult result = renameBatch(fileSystem, chained.renames);
    // Compares the steps themselves and not just the outcomes, so the step aside that the swap
    // needs must be predicted too.
    EXPECT_EQ(result.performed, predicted.batch.performed);
    EXPECT_EQ(result.outcomes[0].status, Status::Done);
    EXPECT_EQ(result.outcomes[1].status, Status::Done);
    // A name a file outside the list holds is refused.
    EXPECT_EQ(result.outcomes[2].error.number(), EEXIST);
    // The refusal was already foreseen in the preview, with the same error.
    EXPECT_EQ(predicted.batch.outcomes[2].error.number(), EEXIST);
    EXPECT_EQ(
        directory.contents(),
        (std::map<std::string, std::string>{
            {"a.txt", "second"}, {"b.txt", "first"}, {"c.txt", "outside"}, {"d.txt", "third"}}));
}

}  // namespace
}  // namespace tobrelk::renaming::rules
