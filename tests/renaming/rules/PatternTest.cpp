/*
 * Checks how readPattern turns a pattern's text into pieces, either free text or fields, or into
 * one error with its place. The first two tests are tables of texts with the exact result
 * expected, and a reading holds either the pieces or the error, so each test asserts which one it
 * has before taking it out. The last test goes through the table of field descriptions itself, so
 * a field added there is covered without a change here.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "renaming/rules/Fields.h"

namespace tobrelk::renaming::rules {
namespace {

using Pieces = std::vector<PatternPiece>;

// Builds the expected piece. No fallback and an empty fallback are different values: {ext} gives
// nullopt, while {ext|} gives an empty string.
Field field(FieldKind kind, std::string argument = {},
            std::optional<std::string> fallback = std::nullopt) {
    return {kind, std::move(argument), std::move(fallback)};
}

// Doubled braces stand for one literal brace, and literal text that touches is joined into a
// single piece. In "{{name}} {{{n}}}" the first piece is "{name} {", then comes the counter, then
// "}".
TEST(Pattern, ReadsFreeTextAndFields) {
    const struct {
        std::string text;
        Pieces pieces;
    } cases[] = {
        {"", {}},
        {"plain text", {"plain text"}},
        {"Vacances_{n:3}{ext}",
         {"Vacances_", field(FieldKind::Counter, "3"), field(FieldKind::Extension)}},
        {"{name} - {n}", {field(FieldKind::Name), " - ", field(FieldKind::Counter)}},
        {"{{name}} {{{n}}}", {"{name} {", field(FieldKind::Counter), "}"}},
        {"{n:255}", {field(FieldKind::Counter, "255")}},
        // A fallback is read after the first bar, bars and all.
        {"{name|sans nom}", {field(FieldKind::Name, {}, "sans nom")}},
        {"{n:2|a|b}", {field(FieldKind::Counter, "2", "a|b")}},
        {"{ext|}", {field(FieldKind::Extension, {}, "")}},
    };
    for (const auto& [text, pieces] : cases) {
        const PatternReading reading = readPattern(text);
        ASSERT_TRUE(std::holds_alternative<Pieces>(reading)) << text;
        EXPECT_EQ(std::get<Pieces>(reading), pieces) << text;
    }
    // A counter without an argument has width 0, a value no pattern can ask for, since {n:0} is
    // refused.
    EXPECT_EQ(counterWidth(field(FieldKind::Counter, "3")), 3);
    EXPECT_EQ(counterWidth(field(FieldKind::Counter)), 0);
}

// Offsets count from zero. An error in a field is placed at the field's opening brace, so
// "ab{name" gives 2, while a stray closing brace is placed at itself, so "{n}}" gives 3.
TEST(Pattern, SaysWhereItGoesWrong) {
    const struct {
        std::string text;
        PatternError error;
    } cases[] = {
        {"{", {RuleError::UnclosedField, 0}},
        {"ab{name", {RuleError::UnclosedField, 2}},
        {"{na{me}", {RuleError::UnclosedField, 0}},
        {"a}", {RuleError::StrayBrace, 1}},
        {"{n}}", {RuleError::StrayBrace, 3}},
        {"x{}", {RuleError::UnknownField, 1}},
        {"{Name}", {RuleError::UnknownField, 0}},
        {"{ n}", {RuleError::UnknownField, 0}},
        {"{n:}", {RuleError::BadFieldArgument, 0}},
        {"{n:0}", {RuleError::BadFieldArgument, 0}},
        {"{n:256}", {RuleError::BadFieldArgument, 0}},
        {"{n:+3}", {RuleError::BadFieldArgument, 0}},
        {"{n:3x}", {RuleError::BadFieldArgument, 0}},
        {"{name:3}", {RuleError::BadFieldArgument, 0}},
    };
    for (const auto& [text, error] : cases) {
        const PatternReading reading = readPattern(text);
        ASSERT_TRUE(std::holds_alternative<PatternError>(reading)) << text;
        EXPECT_EQ(std::get<PatternError>(reading), error) << text;
    }
}

TEST(Pattern, DescribesEveryFieldOnce) {
    for (const FieldDescription& description : fieldDescriptions()) {
        // Compares addresses, not contents: describe must return the very element of the table.
        // Two entries of the same kind would make one of them fail here.
        EXPECT_EQ(&describe(description.kind), &description);
        const PatternReading reading = readPattern("{" + std::string(description.name) + "}");
        ASSERT_TRUE(std::holds_alternative<Pieces>(reading)) << description.name;
        EXPECT_EQ(std::get<Pieces>(reading), Pieces{field(description.kind)});
    }
}

}  // namespace
}  // namespace tobrelk::renaming::rules
