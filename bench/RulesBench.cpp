// The new names a chain of rules gives a whole list, with the batch plan a preview makes of them,
// beside the names and plan of today's numbering.

#include <benchmark/benchmark.h>

#include "Baselines.h"
#include "BenchDirectory.h"
#include "Counts.h"
#include "renaming/BatchPlan.h"
#include "renaming/Run.h"
#include "renaming/rules/ChainNaming.h"

namespace tobrelk::bench {
namespace {

using namespace renaming::rules;

// A regular expression with a group, a change of case and a counter: "photo000012.jpg" becomes
// "Img_000012 - 000013.jpg".
const RuleChain kThreeRules{
    {Replace{.find = R"(photo(\d+))", .replacement = "img_$1", .regularExpression = true}},
    {ChangeCase{CaseStyle::EachWord}},
    {Number{.place = NumberPlace::End, .separator = " - "}},
};

void namesAndPlanByRules(benchmark::State& state) {
    BenchDirectory directory(static_cast<int>(state.range(0)), 0);
    const auto names = listWithLstatAndSort(directory.path());
    for (auto _ : state) {
        const ChainNames chained = nameByChain(kThreeRules, names);
        benchmark::DoNotOptimize(renaming::planBatch(chained.renames));
    }
}

// The goal: within 1.5 times the names and plan of a numbering run over the same list.
void requiredNamesAndPlan(benchmark::State& state) {
    BenchDirectory directory(static_cast<int>(state.range(0)), 0);
    const auto names = listWithLstatAndSort(directory.path());
    for (auto _ : state) {
        const auto run = renaming::planNumbering(directory.path(), names, 1);
        benchmark::DoNotOptimize(renaming::planBatch(run.renames));
    }
    state.counters["goal"] = 1.5;
}

BENCHMARK(namesAndPlanByRules)->Name("ours/names and plan by 3 rules")->TOBRELK_COUNTS;
BENCHMARK(requiredNamesAndPlan)->Name("required/names and plan by 3 rules")->TOBRELK_COUNTS;

}  // namespace
}  // namespace tobrelk::bench
