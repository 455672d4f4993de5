// The journal reader on any bytes: what it accepts is exactly what the writer makes of the
// journal it read (one of the version before, once brought to this one), and it refuses with a
// reason. And the writer on any journal: its text reads back equal whenever the journal holds
// only bare names, an absolute directory and no negative errno.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <fuzzer/FuzzedDataProvider.h>

#include "history/Journal.h"
#include "renaming/BareName.h"
#include "renaming/rules/RulesFile.h"

namespace {

using tobrelk::history::formatJournal;
using tobrelk::history::parseJournal;
using tobrelk::history::RunJournal;
using tobrelk::history::RunState;
using tobrelk::renaming::bareNameError;
using tobrelk::renaming::TextPlacement;

// The text the writer makes of a journal read: a journal of a version before is written as
// this version, with no birth time for its directory (version 1) nor for its files (before
// version 3), a header that says the run is done, renamed what its steps hold, at no known
// time nor text (before version 4), and no number of the sequence nor steps of a recovery
// (before version 5).
std::string asWritten(std::string_view text) {
    constexpr std::string_view magic = "tobrelk journal ";
    std::string written(text);
    if (!text.starts_with(magic) || text.substr(magic.size(), 2) == "5\n") return written;
    const char version = written[magic.size()];
    written[magic.size()] = '5';
    written.insert(written.rfind("end\n"), "recovered-after 0\nrecovery 0\n");
    if (version == '4') {
        written.insert(written.find('\n', written.find("\nrun ") + 1) + 1, "sequence 0\n");
        written.insert(written.find('\n', written.find("\ntaken-back ") + 1) + 1,
                       "taken-back-sequence 0\n");
        return written;
    }
    if (version == '1') written.insert(written.find("\nkind ") + 1, "birth 0\n");
    if (version != '3') {
        // Each step's inode number is followed by an unknown birth time.
        for (std::size_t step = written.find("\nstep "); step != std::string::npos;
             step = written.find("\nstep ", step + 1)) {
            written.insert(written.find(' ', step + 6), " 0");
        }
    }
    written.insert(written.find("\ndirectory ") + 1,
                   "run done\nsequence 0\nended 0\ntaken-back 0\ntaken-back-sequence 0\n");
    written.insert(written.find('\n', written.find("\nkind ") + 1) + 1,
                   "placement before\ntext \n");
    const std::size_t steps = written.find("\nsteps ") + 1;
    const std::string count = written.substr(steps + 6, written.find('\n', steps) - steps - 6);
    written.insert(steps, "renamed " + count + "\n");
    written.insert(written.find("\nfailures ") + 1, "undone 0\n");
    return written;
}

void checkReading(std::string_view text) {
    const auto reading = parseJournal(text);
    if (!reading.journal) {
        if (reading.problem.empty()) std::abort();
        return;
    }
    if (!reading.problem.empty()) std::abort();
    const std::string written = formatJournal(*reading.journal);
    if (written != asWritten(text)) std::abort();
    const auto again = parseJournal(written);
    if (!again.journal || *again.journal != *reading.journal) std::abort();
}

RunJournal generated(FuzzedDataProvider& input) {
    RunJournal journal;
    journal.finished = input.ConsumeBool();
    journal.state = static_cast<RunState>(input.ConsumeIntegralInRange(0, 2));
    // Only an undo that took part of the run back is said to be stopped, only one of a run
    // still done to have failed.
    journal.undoStopped = journal.state == RunState::PartlyTakenBack && input.ConsumeBool();
    journal.undoFailed = journal.state == RunState::Done && input.ConsumeBool();
    journal.sequence = input.ConsumeIntegral<std::uint64_t>();
    journal.ended = input.ConsumeIntegral<std::int64_t>();
    journal.takenBack = input.ConsumeIntegral<std::int64_t>();
    journal.takenBackSequence = input.ConsumeIntegral<std::uint64_t>();
    journal.run.directory = input.ConsumeRandomLengthString(64);
    journal.run.identity = {input.ConsumeIntegral<std::uint64_t>(),
                            input.ConsumeIntegral<std::uint64_t>(),
                            input.ConsumeIntegral<std::uint64_t>()};
    switch (input.ConsumeIntegralInRange(0, 2)) {
        case 0:
            journal.run.action = tobrelk::renaming::NumberingAction{};
            break;
        case 1:
            journal.run.action = tobrelk::renaming::TextAction{
                static_cast<TextPlacement>(input.ConsumeIntegralInRange(0, 2)),
                input.ConsumeRandomLengthString(64)};
            break;
        default: {
            // A replacement's texts, whole Unicode or not, stand for every text a rule holds.
            tobrelk::renaming::rules::Replace replace;
            replace.find = input.ConsumeRandomLengthString(64);
            replace.replacement = input.ConsumeRandomLengthString(64);
            journal.run.action = tobrelk::renaming::ChainAction{{{replace, input.ConsumeBool()}}};
        }
    }
    journal.run.startBefore = input.ConsumeIntegral<std::int32_t>();
    journal.run.startAfter = input.ConsumeIntegral<std::int32_t>();
    journal.renamed = input.ConsumeIntegralInRange<std::uint64_t>(0, 20'000'000);
    for (auto* steps : {&journal.steps, &journal.undone, &journal.recovery}) {
        for (int count = input.ConsumeIntegralInRange(0, 6); count > 0; --count) {
            auto& step = steps->emplace_back();
            step.from = input.ConsumeRandomLengthString(300);
            step.to = input.ConsumeRandomLengthString(300);
            step.inode = input.ConsumeIntegral<std::uint64_t>();
        }
    }
    for (int failures = input.ConsumeIntegralInRange(0, 3); failures > 0; --failures) {
        auto& failure = journal.failures.emplace_back();
        failure.from = input.ConsumeRandomLengthString(300);
        failure.to = input.ConsumeRandomLengthString(300);
        failure.error = tobrelk::platform::SystemError(input.ConsumeIntegral<int>());
    }
    journal.recoveredAfter = input.ConsumeIntegralInRange<std::uint64_t>(0, 8);
    return journal;
}

bool readable(const RunJournal& journal) {
    if (!journal.run.directory.starts_with('/') ||
        journal.run.directory.find('\0') != std::string::npos)
        return false;
    if (journal.ended < 0 || journal.takenBack < 0 || journal.renamed > 10'000'000) return false;
    for (const auto* steps : {&journal.steps, &journal.undone, &journal.recovery}) {
        for (const auto& step : *steps) {
            if (bareNameError(step.from) != 0 || bareNameError(step.to) != 0) return false;
        }
    }
    if (!journal.finished && !journal.undone.empty()) return false;
    // A rules file holds whole Unicode texts only.
    if (const auto* chain = std::get_if<tobrelk::renaming::ChainAction>(&journal.run.action)) {
        namespace rules = tobrelk::renaming::rules;
        const auto read = rules::readRules(rules::formatRules(chain->chain));
        const auto* back = std::get_if<rules::RuleChain>(&read);
        if (!back || *back != chain->chain) return false;
    }
    if (journal.finished && (journal.recoveredAfter > 0 || !journal.recovery.empty())) return false;
    if (journal.recoveredAfter > journal.steps.size()) return false;
    for (const auto& failure : journal.failures) {
        if (bareNameError(failure.from) != 0 || failure.error.number() < 0) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    checkReading(std::string_view(reinterpret_cast<const char*>(data), size));

    FuzzedDataProvider input(data, size);
    const RunJournal journal = generated(input);
    const auto reading = parseJournal(formatJournal(journal));
    if (readable(journal) != reading.journal.has_value()) std::abort();
    if (reading.journal && *reading.journal != journal) std::abort();
    return 0;
}
