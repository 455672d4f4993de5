#include "ChainNaming.h"

#include <algorithm>
#include <future>
#include <optional>
#include <utility>

#include "CompiledRule.h"
#include "NameEdits.h"
#include "platform/HeapRetention.h"

namespace tobrelk::renaming::rules {
namespace {

// How the second half of a list of `entries` names is named: on a thread of its own for a long
// list, where it saves time; in the caller's thread for a short one, where starting a thread
// would cost more than the work, and for a huge one, where the memory of both halves' work at
// once would cost more than the time is worth.
std::launch secondHalfLaunch(std::size_t entries) {
    // Measured on two cores shared with other work: below this a thread's start and wake-up
    // were a loss.
    constexpr std::size_t kLongList = 5000;
    return entries >= kLongList && !platform::isHugeBatch(entries) ? std::launch::async
                                                                   : std::launch::deferred;
}

}  // namespace

struct CompiledChain::Compiled {
    std::vector<CompiledRule> rules;
    std::vector<RuleProblem> problems;
    // The name being made, and room for the rules to work in, kept from one entry to the next.
    QString text;
    QString scratch;
};

CompiledChain::CompiledChain(const RuleChain& chain, std::size_t entries)
    : compiled_(std::make_unique<Compiled>()) {
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (!chain[i].enabled) continue;
        auto rule = compileRule(chain[i].kind, entries);
        if (auto* problem = std::get_if<RuleProblem>(&rule)) {
            problem->rule = i;
            compiled_->problems.push_back(*problem);
        } else {
            compiled_->rules.push_back(std::get<CompiledRule>(std::move(rule)));
        }
    }
}

CompiledChain::~CompiledChain() = default;
CompiledChain::CompiledChain(CompiledChain&&) noexcept = default;
CompiledChain& CompiledChain::operator=(CompiledChain&&) noexcept = default;

const std::vector<RuleProblem>& CompiledChain::problems() const {
    return compiled_->problems;
}

EntryNaming CompiledChain::newName(std::size_t entry, std::string_view name,
                                   const FieldSource* fields) const {
    const auto leftAsItIs = [name](EntryProblem problem) {
        return EntryNaming{std::string(name), problem};
    };
    if (!compiled_->problems.empty()) return leftAsItIs({});
    QString& text = compiled_->text;
    if (!decodeName(name, text)) return leftAsItIs({EntryProblemKind::NotUtf8});
    EntryContext context{entry, name, fields, compiled_->scratch};
    for (const CompiledRule& rule : compiled_->rules) {
        applyRule(rule, text, context);
        if (context.problem.kind != EntryProblemKind::None) return leftAsItIs(context.problem);
    }
    return {encodeName(text), {}};
}

ChainNames nameByChain(const RuleChain& chain, const std::vector<platform::FileName>& names,
                       const FieldSource* fields) {
    ChainNames result;
    result.renames.resize(names.size());
    result.problems.resize(names.size());
    // Each part of the list is named by a chain of its own, which keeps its own working memory.
    const auto nameEntries = [&](std::size_t begin, std::size_t end) {
        const CompiledChain compiled(chain, names.size());
        for (std::size_t i = begin; i < end; ++i) {
            EntryNaming naming = compiled.newName(i, names[i], fields);
            result.renames[i] = {names[i], std::move(naming.name)};
            result.problems[i] = naming.problem;
        }
        return compiled.problems();
    };
    // A long list is named in two halves at once.
    const std::launch launch = secondHalfLaunch(names.size());
    const std::size_t half = launch == std::launch::async ? names.size() / 2 : names.size();
    auto secondHalf = std::async(launch, nameEntries, half, names.size());
    result.ruleProblems = nameEntries(0, half);
    secondHalf.get();
    return result;
}

}  // namespace tobrelk::renaming::rules
