/*
 * Checks the French notice hiddenNamesNotice gives when a run leaves files under names starting
 * with a point, which drop out of the file list. It pairs renames with outcomes by position and
 * yields an empty text when there is nothing to tell.
 */
#include <cerrno>

#include <gtest/gtest.h>

#include "window/HiddenNamesNotice.h"

namespace tobrelk::window {
namespace {

using platform::SystemError;
using renaming::LeftAs;
using renaming::Outcome;
using renaming::Status;

const Outcome kRenamed{Status::Done, {}, {}};

TEST(HiddenNames, CountsTheFilesTheRunHid) {
    // The first two new names start with a point and "c.jpg" does not, hence 2.
    EXPECT_EQ(hiddenNamesNotice({{"x.jpg", ".jpg"}, {"a.jpg", ".a.jpg"}, {"b.jpg", "c.jpg"}},
                                {kRenamed, kRenamed, kRenamed}),
              "2 fichiers portent maintenant un nom caché (commençant par un point) et "
              "n'apparaissent plus dans la liste des fichiers. Ctrl+Z (Annuler le dernier "
              "renommage) leur rend leur nom.");
    EXPECT_EQ(hiddenNamesNotice({{"x.jpg", ".jpg"}}, {kRenamed}),
              "1 fichier porte maintenant un nom caché (commençant par un point) et n'apparaît "
              "plus dans la liste des fichiers. Ctrl+Z (Annuler le dernier renommage) lui rend "
              "son nom.");
}

TEST(HiddenNames, LeavesOutFilesNotRenamedAndNamesHiddenBefore) {
    // The first four get hidden names but none has the status Done, even the one left under a
    // temporary name. Of the two renamed, ".h" was hidden already and ".j" becomes visible, so
    // nothing is counted.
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
                                 kRenamed,
                                 kRenamed}),
              "");
}

}  // namespace
}  // namespace tobrelk::window
