/*
 * Compares the French failure text, whole, with what failureReport builds from the entries and
 * their outcomes, matched by position. The text counts the failures, then gives each file's old
 * name, new name and reason.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "renaming/FailureReport.h"

namespace tobrelk::renaming {
namespace {

// A success carries no error and no leftover name, so it adds nothing to the report.
const Outcome kDone{Status::Done, 0, {}};

TEST(FailureReport, IsEmptyWhenEveryFileWasRenamed) {
    EXPECT_EQ(failureReport({{"a", "1"}}, {kDone}), "");
    EXPECT_EQ(failureReport({}, {}), "");
}

TEST(FailureReport, ListsEachFileTriedWithItsNewNameAndReason) {
    EXPECT_EQ(failureReport({{"b.jpg", "1.jpg"}, {"c.jpg", "2.jpg"}},
                            {{Status::Failed, EEXIST, {}}, kDone}),
              "1 fichier n'a pas été renommé :\n"
              "« b.jpg » → « 1.jpg » : existe déjà");
    // Five entries give a count of 3: the one done and the one never attempted are both left out.
    EXPECT_EQ(failureReport({{"a", "x"}, {"b", "x"}, {"c", "sub/c"}, {"d", "e"}, {"f", "g"}},
                            {kDone,
                             {Status::NameTakenInBatch, 0, {}},
                             {Status::Failed, EINVAL, {}},
                             {Status::Failed, EACCES, ".tobrelk-3"},
                             {Status::NotAttempted, 0, {}}}),
              "3 fichiers n'ont pas été renommés :\n"
              "« b » → « x » : nom en double\n"
              "« c » → « sub/c » : nom refusé\n"
              "« d » → « e » : accès refusé ; il porte maintenant le nom « .tobrelk-3 »");
}

TEST(FailureReport, ListsTwentyFilesThenCountsTheRest) {
    std::vector<Rename> entries;
    // The heading counts all 25 failures, though only f0 to f19 get a line; the last line accounts
    // for the other 5.
    std::string expected = "25 fichiers n'ont pas été renommés :";
    for (int i = 0; i < 25; ++i) {
        entries.push_back({"f" + std::to_string(i), "g"});
        if (i < 20)
            expected += "\n« f" + std::to_string(i) + " » → « g » : le fichier n'existe plus";
    }
    expected += "\n… et 5 autres";
    EXPECT_EQ(failureReport(entries, std::vector<Outcome>(25, {Status::Failed, ENOENT, {}})),
              expected);
}

}  // namespace
}  // namespace tobrelk::renaming
