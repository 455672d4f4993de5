#pragma once

#include <cerrno>
#include <functional>
#include <utility>

#include "platform/PosixFileSystem.h"

namespace tobrelk::testing {

// Refuses the renames a test picks, as a file system does with a file in use.
class RefusingFileSystem : public platform::PosixFileSystem {
  public:
    using Refused = std::function<bool(const platform::FileName&, const platform::FileName&)>;
    explicit RefusingFileSystem(Refused refused) : refused_(std::move(refused)) {}
    int renameNoReplace(const platform::FileName& from, const platform::FileName& to) override {
        return refused_(from, to) ? EACCES : PosixFileSystem::renameNoReplace(from, to);
    }

  private:
    Refused refused_;
};

}  // namespace tobrelk::testing
