/*
 * Checks the notice given when a run turns visible names into names starting with a point. Entries
 * and outcomes are matched by position, and the text is empty when no file counts.
 */
#include <cerrno>

#include <gtest/gtest.h>

#include "renaming/HiddenNames.h"

namespace tobrelk::renaming {
namespace {

using platform::SystemError;

const Outcome kDone{Status::Done, {}, {}};

TEST(HiddenNames, CountsTheFilesTheRunHid) {
    // The third entry is done too, but "c.jpg" is visible, so the count is 2 and the wording
    // plural.
    EXPECT_EQ(hiddenNamesNotice({{"x.jpg", ".jpg"}, {"a.jpg", ".a.jpg"}, {"b.jpg", "c.jpg"}},
                                {kDone, kDone, kDone}),
              "2 fichiers portent maintenant un nom caché (commençant par un point) et "
              "n'apparaissent plus dans la liste des fichiers. Ctrl+Z (Annuler le dernier "
              "renommage) leur rend leur nom.");
    EXPECT_EQ(hiddenNamesNotice({{"x.jpg", ".jpg"}}, {kDone}),
              "1 fichier porte maintenant un nom caché (commençant par un point) et n'apparaît "
              "plus dans la liste des fichiers. Ctrl+Z (Annuler le dernier renommage) lui rend "
              "son nom.");
}

TEST(HiddenNames, LeavesOutFilesNotRenamedAndNamesHiddenBefore) {
    // The first four new names start with a point, but none of those entries is Done, not even the
    // one left under a temporary name. The last two are done: ".h" was hidden already, and ".j"
    // becomes visible.
    EXPECT_EQ(hiddenNamesNotice({{"x.jpg", ".jpg"},
                                 {"y.jpg", ".jpg"},
                                 {"z.jpg", ".z"},
                                 {"w.jpg", ".w"},
                                 {".h", ".i"},
                                 {".j", "j"}},
                                {{Status::Failed, SystemError(EEXIST), {}},
                                 {Status::NameTakenInBatch, {}, {}},
                                 {Status::NotAttempted, {}, {}},
                                 {Status::Failed, SystemError(EACCES), LeftAs::temporary(1)},
                                 kDone,
                                 kDone}),
              "");
}

}  // namespace
}  // namespace tobrelk::renaming
