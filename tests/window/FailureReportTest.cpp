/*
 * Checks the French text failureReport makes from a batch's renames and their outcomes, matched by
 * position. The tests compare whole strings, so the order of files, the no-break spaces and the
 * singular or plural wording all count. The report has a summary, shortened for long batches and
 * long names, and details that stay empty unless the summary had to leave something out.
 */
#include <cerrno>
#include <string>

#include <gtest/gtest.h>

#include "window/FailureReport.h"

namespace tobrelk::window {
namespace {

using platform::SystemError;
using renaming::LeftAs;
using renaming::Outcome;
using renaming::Rename;
using renaming::Status;

const Outcome kDone{Status::Done, {}, {}};

// For reports short enough to be shown whole. The check on the details is not fatal, so the caller
// still compares the summary after it fails.
std::string summary(const std::vector<Rename>& entries, const std::vector<Outcome>& outcomes) {
    const FailureReport report = failureReport(entries, outcomes);
    EXPECT_EQ(report.details, "") << "the summary leaves nothing out";
    return report.summary;
}

TEST(FailureReport, IsEmptyWhenEveryFileWasRenamed) {
    EXPECT_EQ(summary({{"a", "1"}}, {kDone}), "");
    EXPECT_EQ(summary({}, {}), "");
}

TEST(FailureReport, ListsEachFileTriedWithItsNewNameAndReason) {
    EXPECT_EQ(summary({{"b.jpg", "1.jpg"}, {"c.jpg", "2.jpg"}},
                      {{Status::Failed, SystemError(EEXIST), {}}, kDone}),
              "1 fichier n'a pas été renommé\u00a0:\n"
              "«\u00a0b.jpg\u00a0» → «\u00a01.jpg\u00a0»\u00a0: existe déjà");
    // Five entries give three lines: the file that was renamed and the one not attempted are
    // neither counted nor listed. A file left under a temporary name also gets that name in its
    // line, here ".tobrelk-3" for number 3, so that the user can find it.
    EXPECT_EQ(summary({{"a", "x"}, {"b", "x"}, {"c", "sub/c"}, {"d", "e"}, {"f", "g"}},
                      {kDone,
                       {Status::NameTakenInBatch, {}, {}},
                       {Status::Failed, SystemError(EINVAL), {}},
                       {Status::Failed, SystemError(EACCES), LeftAs::temporary(3)},
                       {Status::NotAttempted, {}, {}}}),
              "3 fichiers n'ont pas été renommés\u00a0:\n"
              "«\u00a0b\u00a0» → «\u00a0x\u00a0»\u00a0: nom en double\n"
              "«\u00a0c\u00a0» → «\u00a0sub/c\u00a0»\u00a0: nom refusé\n"
              "«\u00a0d\u00a0» → «\u00a0e\u00a0»\u00a0: accès refusé\u00a0; il porte maintenant le "
              "nom «\u00a0.tobrelk-3\u00a0»");
}

TEST(FailureReport, ListsTwentyFilesThenCountsTheRestAndDetailsEveryOne) {
    std::vector<Rename> entries;
    std::string summary = "25 fichiers n'ont pas été renommés\u00a0:";
    // Copied while it holds just the heading, so both texts start alike and still count all 25
    // files.
    std::string details = summary;
    for (int i = 0; i < 25; ++i) {
        entries.push_back({"f" + std::to_string(i), "g"});
        const std::string line = "\n«\u00a0f" + std::to_string(i) +
                                 "\u00a0» → «\u00a0g\u00a0»\u00a0: le fichier n'existe plus";
        // Files 0 to 19 go into the summary and the remaining 5 into its closing count, while the
        // details take all 25.
        if (i < 20) summary += line;
        details += line;
    }
    summary += "\n… et 5 autres";
    const FailureReport report =
        failureReport(entries, std::vector<Outcome>(25, {Status::Failed, SystemError(ENOENT), {}}));
    EXPECT_EQ(report.summary, summary);
    EXPECT_EQ(report.details, details);
}

TEST(FailureReport, ShortensLongNamesInTheSummaryOnly) {
    const std::string longName = std::string(30, 'a') + std::string(100000, 'b') + "z.jpg";
    // 40 characters in all: 20 from the start, the "…", and 19 from the end, which are 14 times
    // 'b' and the 5 of "z.jpg". The extension thus stays readable.
    const std::string shortened = std::string(20, 'a') + "…" + std::string(14, 'b') + "z.jpg";
    // The long name is once the new name and once the old one, since both sides of the arrow are
    // shortened. Two files are few enough to list, so the details are filled here because of the
    // names alone.
    const FailureReport report = failureReport({{"a.jpg", longName}, {longName, "b.jpg"}},
                                               {{Status::Failed, SystemError(ENAMETOOLONG), {}},
                                                {Status::Failed, SystemError(EACCES), {}}});
    EXPECT_EQ(report.summary,
              "2 fichiers n'ont pas été renommés\u00a0:\n"
              "«\u00a0a.jpg\u00a0» → «\u00a0" +
                  shortened +
                  "\u00a0»\u00a0: nom refusé\n"
                  "«\u00a0" +
                  shortened + "\u00a0» → «\u00a0b.jpg\u00a0»\u00a0: accès refusé");
    EXPECT_EQ(report.details,
              "2 fichiers n'ont pas été renommés\u00a0:\n"
              "«\u00a0a.jpg\u00a0» → «\u00a0" +
                  longName +
                  "\u00a0»\u00a0: nom refusé\n"
                  "«\u00a0" +
                  longName + "\u00a0» → «\u00a0b.jpg\u00a0»\u00a0: accès refusé");
}

}  // namespace
}  // namespace tobrelk::window
