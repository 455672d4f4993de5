/*
 * Gathers the failure lines in one pass while counting them, then puts the heading in front, since
 * its singular or plural depends on the final count. Outcome i belongs to entry i, so there must
 * be an outcome for each entry.
 */
#include "FailureReport.h"

#include "FailureReason.h"

namespace tobrelk::renaming {
namespace {

std::string reason(const Outcome& outcome) {
    std::string text = failureReason(outcome);
    if (!outcome.leftAs.empty()) text += " ; il porte maintenant le nom « " + outcome.leftAs + " »";
    return text;
}

}  // namespace

std::string failureReport(const std::vector<Rename>& entries,
                          const std::vector<Outcome>& outcomes) {
    std::string lines;
    std::size_t failures = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Entries a cancelled run did not reach were not tried: they wait in the list.
        if (outcomes[i].status == Status::Done || outcomes[i].status == Status::NotAttempted) {
            continue;
        }
        // Counting comes before the limit, so the total stays right: 23 failures give 20 lines,
        // then a last one that says 3 others.
        if (++failures > kReportedFailures) continue;
        lines +=
            "\n« " + entries[i].from + " » → « " + entries[i].to + " » : " + reason(outcomes[i]);
    }
    if (failures == 0) return {};
    const std::string count = std::to_string(failures);
    std::string report = failures == 1 ? "1 fichier n'a pas été renommé :"
                                       : count + " fichiers n'ont pas été renommés :";
    report += lines;
    if (failures > kReportedFailures) {
        report += "\n… et " + std::to_string(failures - kReportedFailures) + " autres";
    }
    return report;
}

}  // namespace tobrelk::renaming
