// The rules file reader on any bytes: what it accepts it writes back to a text it reads the same,
// and the chain it gives runs on any name without leaving a name it could not read changed. And
// the writer on any chain within the rules' bounds: it reads back equal.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include <fuzzer/FuzzedDataProvider.h>

#include "renaming/rules/ChainNaming.h"
#include "renaming/rules/RulesFile.h"

namespace {

using namespace tobrelk::renaming::rules;

// A refused text ends the check at once; only an accepted one has to survive being written and
// read again.
void checkReading(std::string_view text) {
    const auto read = readRules(text);
    if (!std::holds_alternative<RuleChain>(read)) return;
    const RuleChain& chain = std::get<RuleChain>(read);
    // The chains are compared, not the texts, so the writer is free to lay out the rules
    // differently from the text it was given.
    const auto again = readRules(formatRules(chain));
    if (!std::holds_alternative<RuleChain>(again) || std::get<RuleChain>(again) != chain) {
        std::abort();
    }
    // The names cover an extension in capitals, an apostrophe, accents both combined and
    // precomposed, a leading dot, and last a byte that is never valid UTF-8. The check after the
    // loop relies on that one staying last.
    const ChainNames names =
        nameByChain(chain, {"IMG_0001.JPG", "l'été.mp3", "e\xcc\x81t\xc3\xa9", ".bashrc", "\xff"});
    for (std::size_t i = 0; i < names.renames.size(); ++i) {
        // A problem in the rules holds back every name, a problem of one entry only its own.
        const bool leftAsItIs =
            !names.ruleProblems.empty() || names.problems[i].kind != EntryProblemKind::None;
        if (leftAsItIs && names.renames[i].to != names.renames[i].from) std::abort();
    }
    // When the rules themselves have a problem, the entry need not be marked as not UTF-8.
    if (names.problems.back().kind != EntryProblemKind::NotUtf8 && names.ruleProblems.empty()) {
        std::abort();
    }
}

// A text the writer keeps as it is: printable ASCII, and a few characters beyond.
std::string text(FuzzedDataProvider& input) {
    static constexpr std::string_view kBeyond[] = {"é", "œ", "\U0001F600", "\t", "\""};
    std::string result;
    // The count is of characters, not bytes. Those beyond ASCII are added whole, so the text is
    // always valid UTF-8, as the reading back needs.
    for (int count = input.ConsumeIntegralInRange(0, 12); count > 0; --count) {
        if (input.ConsumeBool()) {
            result += kBeyond[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kBeyond) - 1)];
        } else {
            result += input.ConsumeIntegralInRange<char>(' ', '~');
        }
    }
    return result;
}

// Draws a value from 0 to count - 1, so a count of 3 gives 0, 1 or 2. The counts at the calls must
// follow the enumerations: one too small leaves values untried, one too large makes values that
// are not declared.
template <typename Enum>
Enum choice(FuzzedDataProvider& input, int count) {
    return static_cast<Enum>(input.ConsumeIntegralInRange(0, count - 1));
}

// Both bounds can be drawn, so the largest counter values are tried with either sign.
std::int64_t counter(FuzzedDataProvider& input) {
    return input.ConsumeIntegralInRange(-kMostCounterValue, kMostCounterValue);
}

int characters(FuzzedDataProvider& input) {
    return input.ConsumeIntegralInRange(0, kMostCharacters);
}

// Draws one of seven kinds, the default standing for 6; a new kind needs a wider range as well as
// a case. The braces evaluate their values from left to right, so the same input always builds the
// same rule.
RuleKind kind(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 6)) {
        case 0:
            return Replace{text(input),
                           text(input),
                           input.ConsumeBool(),
                           input.ConsumeBool(),
                           choice<Occurrence>(input, 3),
                           choice<Target>(input, 3)};
        case 1:
            return ChangeCase{choice<CaseStyle>(input, 4), choice<Target>(input, 3)};
        case 2:
            return Insert{{text(input), counter(input), counter(input)},
                          choice<InsertAt>(input, 4),
                          characters(input),
                          choice<Target>(input, 3)};
        case 3:
            return Remove{
                choice<RemoveWhat>(input, 5), characters(input), characters(input),
                choice<CountFrom>(input, 2),  text(input),       choice<Target>(input, 3)};
        case 4:
            return Number{counter(input),
                          counter(input),
                          characters(input),
                          input.ConsumeBool(),
                          choice<NumberPlace>(input, 3),
                          text(input)};
        case 5:
            return ChangeExtension{choice<ExtensionChange>(input, 5), text(input)};
        default:
            return Template{{text(input), counter(input), counter(input)}};
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The same bytes serve twice: raw as a rules file here, then as the source of a generated
    // chain below.
    checkReading(std::string_view(reinterpret_cast<const char*>(data), size));

    FuzzedDataProvider input(data, size);
    RuleChain chain;
    // Up to four rules, so the empty chain must come back equal too.
    for (int count = input.ConsumeIntegralInRange(0, 4); count > 0; --count) {
        chain.push_back({kind(input), input.ConsumeBool()});
    }
    const auto read = readRules(formatRules(chain));
    // Unlike in checkReading, a refusal is a failure here, because the text comes from the writer.
    if (!std::holds_alternative<RuleChain>(read) || std::get<RuleChain>(read) != chain) {
        std::abort();
    }
    return 0;
}
