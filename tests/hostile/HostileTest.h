#pragma once

#include <map>
#include <string>
#include <vector>

#include <QString>

#include "FaultyFileSystem.h"
#include "WindowTest.h"
#include "renaming/Rename.h"

namespace tobrelk::testing {

using Names = std::vector<std::string>;
// Names of files with their contents.
using Files = std::map<std::string, std::string>;
using Renames = std::vector<renaming::Rename>;

// The real window against a real directory, whatever the names in it and whatever befalls
// it, with the checks every case ends with: no file lost, every failure reported, no file
// left under a name it was never meant to have, and a window that still works.
class HostileTest : public WindowTest {
  protected:
    // Takes note of every file and its content, as things stand when the action begins.
    void remember();
    // The files hold the remembered contents, plus `added` (written by another program):
    // none is lost, none duplicated.
    void expectNothingLost(const std::vector<std::string>& added = {});
    // The old names of the intended renames whose file did not get its new name.
    Names notRenamed(const Renames& intended);
    // The renaming's report lists exactly the entries of these old names; no report when none.
    void expectFailuresReported(const Names& oldNames);
    // Each remembered file has its old name or the new name intended for it; a file found
    // under any other name must be one the report names, unless `strict`.
    void expectEveryFileUnderItsOwnName(const Renames& intended, bool strict);
    // All of the above for a renaming that meant to make `intended` happen.
    void expectSafeRenaming(const Renames& intended, bool strict,
                            const std::vector<std::string>& added = {});
    // The file list shows the files of the directory as they are now.
    void expectFileListReread();
    // The window goes on: it can show the test's directory and a fill takes every file of its
    // file list.
    void expectUsable();

    // The renaming's failure report in full, empty when none was shown.
    QString renamingReport() const;

    // The subdirectory of the test's directory the window works in, empty for the directory
    // itself; bare names are relative to it.
    std::string shown;
    Files remembered;

  private:
    std::string pathOf(const std::string& bareName) const;
};

}  // namespace tobrelk::testing
