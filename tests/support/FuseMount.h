#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tobrelk::testing {

// A FUSE file system mounted for one test, unmounted when the test ends, whatever happened.
class FuseMount {
  public:
    // Why this machine cannot mount with these programs: not root, no /dev/fuse, or a program
    // missing; empty when it can.
    static std::string unavailable(const std::vector<std::string>& programs);

    // Runs the mounting command, whose last argument is the mount point. `mounted()` says
    // whether it took.
    FuseMount(const std::vector<std::string>& command, std::string mountPoint);
    ~FuseMount();
    FuseMount(const FuseMount&) = delete;
    FuseMount& operator=(const FuseMount&) = delete;

    bool mounted() const { return mounted_; }

  private:
    std::string mountPoint_;
    bool mounted_ = false;
};

// Why this machine cannot mount a FAT image through FUSE; empty when it can.
std::string fatUnavailable();
// Creates a small FAT image file at `image`, as a camera's card holds, and mounts it read-write
// on `mountPoint` with the given mount options besides; null when the image cannot be made.
std::unique_ptr<FuseMount> mountFatImage(const std::string& image, const std::string& mountPoint,
                                         const std::string& options = {});

// Why this machine cannot mount an ext4 image through a loop device; empty when it can.
std::string ext4Unavailable();
// Creates a small ext4 image file at `image` and mounts it on `mountPoint` through a loop
// device: not FUSE, but unmounted the same way, the FUSE tool failing first. Null when the image
// cannot be made.
std::unique_ptr<FuseMount> mountExt4Image(const std::string& image, const std::string& mountPoint);

}  // namespace tobrelk::testing
