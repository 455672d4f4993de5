#pragma once

#include <cerrno>
#include <utility>

#include <unistd.h>

namespace tobrelk::platform {

// A file descriptor closed on every path, earlier by close() where its failure matters, or
// handed on by release().
class Descriptor {
  public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return descriptor_; }
    int release() { return std::exchange(descriptor_, -1); }
    // The errno of a failed close, 0 on success.
    int close() {
        const int result = ::close(release());
        return result == 0 ? 0 : errno;
    }

  private:
    int descriptor_;
};

}  // namespace tobrelk::platform
