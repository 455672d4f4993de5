#pragma once

#include "platform/PosixFileSystem.h"

namespace tobrelk::testing {

// The real file system, its io_uring refused at set-up with `refusal` as a system refuses it
// (ENOSYS without io_uring; EPERM under seccomp or the sysctl kernel.io_uring_disabled), or,
// with 0, set up as the system allows.
class RingAnswered : public platform::PosixFileSystem {
  public:
    explicit RingAnswered(int refusal) : refusal_(refusal) {}

  protected:
    int setUpRing(unsigned entries, io_uring& ring) override {
        return refusal_ != 0 ? -refusal_ : PosixFileSystem::setUpRing(entries, ring);
    }

  private:
    int refusal_;
};

}  // namespace tobrelk::testing
