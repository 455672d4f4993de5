// The journal reader on any bytes: what it accepts is exactly what the writer makes of the
// journal it read (one of the version before, once brought to this one), and it refuses with a
// reason. And the writer on any journal: its text reads back equal whenever the journal holds
// only bare names, an absolute directory and no negative errno.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <fuzzer/FuzzedDataProvider.h>

#include "renaming/BareName.h"
#include "renaming/Journal.h"

namespace {

using tobrelk::renaming::bareNameError;
using tobrelk::renaming::formatJournal;
using tobrelk::renaming::parseJournal;
using tobrelk::renaming::RunJournal;

// The text the writer makes of a journal read: a journal of a version before is written as
// this version, with no birth time for its directory (version 1) nor for its files.
std::string asWritten(std::string_view text) {
    constexpr std::string_view magic = "tobrelk journal ";
    std::string written(text);
    if (!text.starts_with(magic) || text.substr(magic.size(), 2) == "3\n") return written;
    const char version = written[magic.size()];
    written[magic.size()] = '3';
    if (version == '1') written.insert(written.find("\nkind ") + 1, "birth 0\n");
    // Each step's inode number is followed by an unknown birth time.
    for (std::size_t step = written.find("\nstep "); step != std::string::npos;
         step = written.find("\nstep ", step + 1)) {
        written.insert(written.find(' ', step + 6), " 0");
    }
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
    journal.directory = input.ConsumeRandomLengthString(64);
    journal.identity = {input.ConsumeIntegral<std::uint64_t>(),
                        input.ConsumeIntegral<std::uint64_t>(),
                        input.ConsumeIntegral<std::uint64_t>()};
    journal.kind = input.ConsumeBool() ? tobrelk::renaming::RunKind::Numbering
                                       : tobrelk::renaming::RunKind::Text;
    journal.startBefore = input.ConsumeIntegral<std::int32_t>();
    journal.startAfter = input.ConsumeIntegral<std::int32_t>();
    for (int steps = input.ConsumeIntegralInRange(0, 6); steps > 0; --steps) {
        auto& step = journal.steps.emplace_back();
        step.from = input.ConsumeRandomLengthString(300);
        step.to = input.ConsumeRandomLengthString(300);
        step.inode = input.ConsumeIntegral<std::uint64_t>();
    }
    for (int failures = input.ConsumeIntegralInRange(0, 3); failures > 0; --failures) {
        auto& failure = journal.failures.emplace_back();
        failure.from = input.ConsumeRandomLengthString(300);
        failure.to = input.ConsumeRandomLengthString(300);
        failure.error = tobrelk::platform::SystemError(input.ConsumeIntegral<int>());
    }
    return journal;
}

bool readable(const RunJournal& journal) {
    if (!journal.directory.starts_with('/') || journal.directory.find('\0') != std::string::npos)
        return false;
    for (const auto& step : journal.steps) {
        if (bareNameError(step.from) != 0 || bareNameError(step.to) != 0) return false;
    }
    if (!journal.finished && !journal.failures.empty()) return false;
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
