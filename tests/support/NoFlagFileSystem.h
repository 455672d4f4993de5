#pragma once

#include <cerrno>
#include <functional>

#include "platform/PosixFileSystem.h"

namespace tobrelk::testing {

// A file system that does not know the no-replace flag, as FUSE, NFS and 9p mounts answer.
class NoFlagFileSystem : public platform::PosixFileSystem {
  public:
    explicit NoFlagFileSystem(int flagError = EINVAL) : flagError_(flagError) {}

    // Runs once the new name is reserved, before the rename; it may act as another program
    // would, and an errno it answers makes the rename fail with it, untried.
    std::function<int(const platform::FileName& from, const platform::FileName& to)>
        beforeReplacingRename;

  protected:
    int renameExclusively(const platform::FileName&, const platform::FileName&) override {
        return flagError_;
    }
    int renameReplacing(const platform::FileName& from, const platform::FileName& to) override {
        if (beforeReplacingRename) {
            if (const int error = beforeReplacingRename(from, to)) return error;
        }
        return PosixFileSystem::renameReplacing(from, to);
    }

  private:
    int flagError_;
};

}  // namespace tobrelk::testing
