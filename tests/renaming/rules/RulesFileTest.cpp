/*
 * Holds the JSON form of a rule chain to a round trip and to strict reading. formatRules writes a
 * chain in either layout, and readRules gives back a variant that holds the chain or the problem
 * found. A chain of seven kinds of rule goes out and back, and a text with its keys in another
 * order is read. Then a table of damaged texts, many built from shared fragments, runs through one
 * parameterised test that compares the error, the index of the rule and the key.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CaseName.h"
#include "renaming/rules/RulesFile.h"

namespace tobrelk::renaming::rules {
namespace {

// One rule of each kind, every member away from its default, texts that JSON must escape.
const RuleChain kEveryKind{
    {Replace{.find = R"x((\d+)"\ )x"
                     "\t",
             .replacement = "${1}é\\",
             .regularExpression = true,
             .matchCase = true,
             .occurrence = Occurrence::Last,
             .target = Target::Both}},
    {ChangeCase{CaseStyle::FirstLetter, Target::Extension}, false},
    {Insert{.text = {"{n:3}_œ", -5, 3}, .at = InsertAt::PositionFromEnd, .position = 255}},
    {Remove{.what = RemoveWhat::ForbiddenCharacters,
            .count = 0,
            .position = 7,
            .from = CountFrom::End,
            .replacement = "·",
            .target = Target::Both}},
    {Number{.start = -999'999'999,
            .step = 999'999'999,
            .minimumWidth = 12,
            .widthOfLargest = false,
            .place = NumberPlace::ReplaceName,
            .separator = "\U0001F600"}},
    {ChangeExtension{ExtensionChange::Add, ".tar.gz"}},
    {Template{{"Vacances {{{n}}}{ext}", 0, 10}}},
};

TEST(RulesFile, ReadsBackWhatItWrites) {
    // The layout must not change what is read back, for a chain with rules or for an empty one.
    for (const RulesLayout layout : {RulesLayout::Indented, RulesLayout::OneLine}) {
        const std::string text = formatRules(kEveryKind, layout);
        const auto read = readRules(text);
        // Asserted, because std::get throws when the variant holds the problem instead.
        ASSERT_TRUE(std::holds_alternative<RuleChain>(read)) << text;
        EXPECT_EQ(std::get<RuleChain>(read), kEveryKind);
        EXPECT_EQ(std::get<RuleChain>(readRules(formatRules({}, layout))), RuleChain{});
    }
    // With no layout given the text is the indented one, which the searches below need. The
    // one-line form is compared whole, with its keys in alphabetical order, so a new key or
    // another order breaks the test.
    const std::string text = formatRules(kEveryKind);
    // A journal's line holds it: no line break, and no space but in texts.
    EXPECT_EQ(formatRules({{ChangeCase{}}}, RulesLayout::OneLine),
              R"({"format":"tobrelk rules","rules":[{"enabled":true,"kind":"case",)"
              R"("style":"lower","target":"name"}],"version":1})");
    // A person reads it: one key a line, names rather than numbers, accents as they are.
    EXPECT_NE(text.find("\n            \"kind\": \"insert\",\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\"style\": \"first-letter\""), std::string::npos) << text;
    EXPECT_NE(text.find("Vacances"), std::string::npos) << text;
}

// Key order is free: "version" comes first here and "kind" ahead of "enabled", the reverse of what
// the writer does.
TEST(RulesFile, ReadsAFileAsAPersonWritesIt) {
    const auto read = readRules(R"({
        "version": 1, "format": "tobrelk rules",
        "rules": [{"kind": "case", "style": "words", "target": "name", "enabled": true},
                  {"kind": "extension", "how": "lower", "text": "", "enabled": false}]
    })");
    ASSERT_TRUE(std::holds_alternative<RuleChain>(read));
    // The first rule relies on the defaults for its target and enabled flag, the name and true;
    // the second must keep its false.
    EXPECT_EQ(std::get<RuleChain>(read),
              (RuleChain{{ChangeCase{CaseStyle::EachWord}},
                         {ChangeExtension{ExtensionChange::Lower, ""}, false}}));
}

// The problem lists error, rule and key and leaves the offset at its default.
struct Damage {
    const char* title;
    std::string text;
    RulesFileProblem problem;
};

// gtest finds this through argument-dependent lookup. NamedByPrintTo makes the test's name from
// it, so two titles must still differ once signs and spaces have become "_".
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.title;
}

}  // namespace

// Outside the unnamed namespace, because argument-dependent lookup for a type of the enclosing
// namespace does not look into an unnamed one. The rule is an index from 0, or "none" when the
// problem is the file's own.
void PrintTo(const RulesFileProblem& problem, std::ostream* out) {
    *out << "error " << static_cast<int>(problem.error) << " in rule "
         << (problem.rule ? std::to_string(*problem.rule) : "none") << " at '" << problem.key
         << "'";
}

namespace {

class DamagedFiles : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedFiles, AreRefusedWithTheirReason) {
    const auto read = readRules(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<RulesFileProblem>(read));
    // A copy, because the offset is set to 0 before the comparison: equality covers it and the
    // table gives none. It may lie one past the end of the text but no further.
    RulesFileProblem problem = std::get<RulesFileProblem>(read);
    // Where JSON goes wrong is Qt's to say.
    EXPECT_LE(problem.offset, GetParam().text.size() + 1);
    problem.offset = 0;
    EXPECT_EQ(problem, GetParam().problem);
}

// A whole file holding `rules`.
std::string withRules(const std::string& rules) {
    // The rules go in as they are, so the commas between them are the caller's, and "1" gives a
    // list that holds a number.
    return R"({"format": "tobrelk rules", "version": 1, "rules": [)" + rules + "]}";
}

// Lacks its closing brace, so that a case can add keys. "cut short" keeps 70 characters: 52 come
// before the rule, so the text ends 18 into it, at the quote that opens "enabled".
const std::string kCase = R"({"kind": "case", "enabled": true, "style": "upper", "target": "name")";
// Ends in a comma and leaves out "position", so what follows must begin with a key and decides
// that one.
const std::string kInsert =
    R"({"kind": "insert", "enabled": true, "text": "x", "counterStart": 1, "counterStep": 1,
        "at": "start", "target": "name", )";
// The first rule, whole, then one that `kInsert` begins and the case fills in.
std::string secondInsert(const std::string& rest) {
    // The whole rule in front makes the expected index 1, so a reader that always said 0 would
    // fail.
    return withRules(kCase + "}, " + kInsert + rest + "}");
}

constexpr auto kNone = std::nullopt;
using E = RulesFileError;

INSTANTIATE_TEST_SUITE_P(
    RulesFile, DamagedFiles,
    ::testing::Values(
        Damage{"empty", "", {E::NotJson, kNone, {}}},
        Damage{"cut short", withRules(kCase).substr(0, 70), {E::NotJson, kNone, {}}},
        Damage{"text after", withRules("") + "x", {E::NotJson, kNone, {}}},
        Damage{"not UTF-8", withRules(kCase + R"(, "x": ")" + "\xff\"}"), {E::NotJson, kNone, {}}},
        Damage{"an array", "[]", {E::NotRulesFile, kNone, {}}},
        Damage{"another format",
               R"({"format": "rules", "version": 1, "rules": []})",
               {E::NotRulesFile, kNone, {}}},
        Damage{"no format", R"({"version": 1, "rules": []})", {E::NotRulesFile, kNone, {}}},
        Damage{"a later version",
               R"({"format": "tobrelk rules", "version": 2, "rules": [], "new": 1})",
               {E::LaterVersion, kNone, "version"}},
        Damage{"version 0",
               R"({"format": "tobrelk rules", "version": 0, "rules": []})",
               {E::BadValue, kNone, "version"}},
        Damage{"version as text",
               R"({"format": "tobrelk rules", "version": "1", "rules": []})",
               {E::WrongType, kNone, "version"}},
        Damage{"no version",
               R"({"format": "tobrelk rules", "rules": []})",
               {E::MissingKey, kNone, "version"}},
        Damage{"no rules",
               R"({"format": "tobrelk rules", "version": 1})",
               {E::MissingKey, kNone, "rules"}},
        Damage{"rules not a list",
               R"({"format": "tobrelk rules", "version": 1, "rules": {}})",
               {E::WrongType, kNone, "rules"}},
        Damage{"a key of its own",
               R"({"format": "tobrelk rules", "version": 1, "rules": [], "comment": ""})",
               {E::UnknownKey, kNone, "comment"}},
        Damage{"version twice",
               R"({"format": "tobrelk rules", "version": 1, "version": 1, "rules": []})",
               {E::RepeatedKey, kNone, "version"}},
        Damage{"a rule not an object", withRules("1"), {E::WrongType, 0, {}}},
        Damage{"no kind", withRules(R"({"enabled": true})"), {E::MissingKey, 0, "kind"}},
        Damage{"unknown kind",
               withRules(R"({"kind": "shuffle", "enabled": true})"),
               {E::BadValue, 0, "kind"}},
        Damage{
            "enabled as text",
            withRules(R"({"kind": "case", "enabled": "yes", "style": "upper", "target": "name"})"),
            {E::WrongType, 0, "enabled"}},
        Damage{"a key missing", secondInsert(R"("place": 0)"), {E::MissingKey, 1, "position"}},
        Damage{"a key too many",
               secondInsert(R"("position": 0, "count": 1)"),
               {E::UnknownKey, 1, "count"}},
        Damage{"a key twice in a rule",
               withRules(kCase + "}, " + kCase + R"(, "style": "lower"})"),
               {E::RepeatedKey, 1, "style"}},
        Damage{"a key twice, once escaped",
               withRules(kCase + R"(, "st\u0079le": "lower"})"),
               {E::RepeatedKey, 0, "style"}},
        Damage{"unknown target",
               withRules(R"({"kind": "case", "enabled": true, "style": "upper",
                                                "target": "stem"})"),
               {E::BadValue, 0, "target"}},
        Damage{
            "negative position", secondInsert(R"("position": -1)"), {E::BadValue, 1, "position"}},
        Damage{"position past a name",
               secondInsert(R"("position": 256)"),
               {E::BadValue, 1, "position"}},
        Damage{"half a position", secondInsert(R"("position": 2.5)"), {E::BadValue, 1, "position"}},
        Damage{
            "position as text", secondInsert(R"("position": "2")"), {E::WrongType, 1, "position"}},
        Damage{"counter too far",
               withRules(R"({"kind": "template", "enabled": true, "pattern": "{n}",
                             "counterStart": 1000000000, "counterStep": 1})"),
               {E::BadValue, 0, "counterStart"}},
        Damage{
            "half a character",
            withRules(R"({"kind": "extension", "enabled": true, "how": "add", "text": "\ud800"})"),
            {E::BadValue, 0, "text"}}),
    testing::NamedByPrintTo());

}  // namespace
}  // namespace tobrelk::renaming::rules
