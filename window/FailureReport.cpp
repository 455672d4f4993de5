/*
 * Turns the outcomes of a rename run into the two texts of a report. One pass over the entries
 * builds a short list and a full list side by side with the same line builder, which differ only
 * in the name length allowed and in how many failures they take. The counted header goes in front
 * once the number of failures is known.
 */
#include "FailureReport.h"

#include "ElideMiddle.h"
#include "platform/ShownName.h"
#include "platform/Translation.h"
#include "renaming/FailureReason.h"

namespace tobrelk::window {
namespace {

std::string quoted(std::string_view name, std::size_t characters) {
    // The raw name is shortened before it is escaped, so the cut can't fall inside an escape
    // sequence. The shown text may therefore run longer than `characters`.
    return platform::fillIn(platform::translate("FailureReport", "«\u00a0%1\u00a0»"),
                            {platform::escapedName(elideMiddle(name, characters))});
}

std::string reason(const renaming::Outcome& outcome, std::size_t nameCharacters) {
    std::string text = renaming::failureReason(outcome);
    if (!outcome.leftAs.empty()) {
        text += platform::fillIn(
            platform::translate("FailureReport", "\u00a0; il porte maintenant le nom %1"),
            {quoted(outcome.leftAs.name(), nameCharacters)});
    }
    return text;
}

std::string line(renaming::RenameList::View entry, const renaming::Outcome& outcome,
                 std::size_t nameCharacters) {
    // The line break leads, so that lines can follow the header directly and the text ends without
    // an empty line.
    return '\n' +
           platform::fillIn(platform::translate("FailureReport", "%1 → %2\u00a0: %3"),
                            {quoted(entry.from, nameCharacters), quoted(entry.to, nameCharacters),
                             reason(outcome, nameCharacters)});
}

}  // namespace

FailureReport failureReport(renaming::BatchEntries entries,
                            const std::vector<renaming::Outcome>& outcomes) {
    std::string shortLines;
    std::string fullLines;
    std::size_t failures = 0;
    // `outcomes` is read by the entry's index: it must hold at least one outcome per entry, in the
    // same order.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Entries a cancelled run did not reach were not tried: they wait in the list.
        if (outcomes[i].status == renaming::Status::Done ||
            outcomes[i].status == renaming::Status::NotAttempted) {
            continue;
        }
        fullLines += line(entries[i], outcomes[i], kAnyLength);
        // Counts every failure, listed or not: the 20th still enters the summary, the 21st only
        // the full list.
        if (++failures <= kReportedFailures) {
            shortLines += line(entries[i], outcomes[i], kSummaryNameCharacters);
        }
    }
    if (failures == 0) return {};
    const std::string header = platform::translate(
        "FailureReport", "%Ln fichier(s) n'a (n'ont) pas été renommé(s)\u00a0:", nullptr, failures);
    FailureReport report{header + shortLines, {}};
    if (failures > kReportedFailures) {
        // With 23 failures, 20 are listed and this line counts the other 3.
        report.summary += '\n' + platform::translate("FailureReport", "… et %Ln autre(s)", nullptr,
                                                     failures - kReportedFailures);
    }
    // Comparing the texts catches both causes of a difference, failures left out and names
    // shortened.
    if (report.summary != header + fullLines) report.details = header + fullLines;
    return report;
}

}  // namespace tobrelk::window
