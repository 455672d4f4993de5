#pragma once

#include <string>

namespace tobrelk::testing {

// An exclusive lock on a file, held through a descriptor of its own until destruction, as
// another program holding the file would.
class HeldLock {
  public:
    enum class Kind { Flock, OpenFileDescription };

    HeldLock(const std::string& path, Kind kind);
    ~HeldLock();
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

  private:
    int fd_;
};

}  // namespace tobrelk::testing
