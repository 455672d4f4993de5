#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/PosixFileSystem.h"

namespace tobrelk::testing {

// The real file system with the faults a test plants, for those the machine cannot produce
// on demand. Calls are counted from 1; a hook that answers an errno makes its call fail with
// it, touching nothing; an unset hook or 0 lets the real call go on.
class FaultyFileSystem : public platform::PosixFileSystem {
  public:
    using FileName = platform::FileName;

    // Runs before each renameNoReplace; it may also act as another program would.
    std::function<int(int call, const FileName& from, const FileName& to)> beforeRename;
    // Answers renameat2 with RENAME_NOREPLACE: EINVAL where the file system lacks the flag.
    std::function<int(int call)> exclusiveRenameError;
    // Answers each plain rename onto a reserved name (how a rename goes without the flag).
    std::function<int(int call)> replacingRenameError;
    // Answers each open of a file for measuring.
    std::function<int(const FileName& name, int flags)> openError;
    // Directories that can no longer be listed or entered: EACCES.
    std::set<std::string> unreadable;

    void changeDirectory(const std::string& path) override;
    std::vector<FileName> listFiles(const std::string& directory) const override;
    std::vector<FileName> listSubdirectories(const std::string& directory) const override;
    int renameNoReplace(const FileName& from, const FileName& to) override;

  protected:
    int renameExclusively(const FileName& from, const FileName& to) override;
    int renameReplacing(const FileName& from, const FileName& to) override;
    int openFile(const FileName& name, int flags) override;

  private:
    void refuseUnreadable(const std::string& directory) const;

    int renames_ = 0;
    int exclusiveRenames_ = 0;
    int replacingRenames_ = 0;
};

}  // namespace tobrelk::testing
