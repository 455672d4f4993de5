#include "FailureReport.h"

#include "platform/ErrorText.h"
#include "platform/Translation.h"

namespace tobrelk::renaming {
namespace {

std::string reason(const Outcome& outcome) {
    switch (outcome.status) {
        case Status::NameTakenInBatch:
            return platform::translate("FailureReport",
                                       "un fichier précédent de la liste prend déjà ce nom");
        case Status::NotAttempted:
        case Status::Done:
        case Status::Failed:
            break;
    }
    std::string text = platform::describeError(outcome.error);
    if (!outcome.leftAs.empty()) {
        text += platform::fillIn(
            platform::translate("FailureReport", " ; il porte maintenant le nom « %1 »"),
            {outcome.leftAs});
    }
    return text;
}

}  // namespace

std::string failureReport(const std::vector<Rename>& entries,
                          const std::vector<Outcome>& outcomes) {
    const std::string line = platform::translate("FailureReport", "« %1 » → « %2 » : %3");
    std::string lines;
    std::size_t failures = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Entries a cancelled run did not reach were not tried: they wait in the list.
        if (outcomes[i].status == Status::Done || outcomes[i].status == Status::NotAttempted) {
            continue;
        }
        if (++failures > kReportedFailures) continue;
        lines +=
            '\n' + platform::fillIn(line, {entries[i].from, entries[i].to, reason(outcomes[i])});
    }
    if (failures == 0) return {};
    std::string report =
        failures == 1
            ? platform::translate("FailureReport", "1 fichier n'a pas été renommé :")
            : platform::fillIn(
                  platform::translate("FailureReport", "%1 fichiers n'ont pas été renommés :"),
                  {std::to_string(failures)});
    report += lines;
    if (failures > kReportedFailures) {
        report += '\n' + platform::fillIn(platform::translate("FailureReport", "… et %1 autres"),
                                          {std::to_string(failures - kReportedFailures)});
    }
    return report;
}

}  // namespace tobrelk::renaming
