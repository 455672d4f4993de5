#include <algorithm>

#include <gtest/gtest.h>

#include "platform/PosixFileSystem.h"
#include "platform/Volume.h"

namespace tobrelk::platform {
namespace {

TEST(Volumes, ListsTheRootAndNoKernelInterfaces) {
    const auto volumes = PosixFileSystem().volumes();
    const auto has = [&](const std::string& mountPoint) {
        return std::any_of(volumes.begin(), volumes.end(),
                           [&](const Volume& v) { return v.mountPoint == mountPoint; });
    };
    EXPECT_TRUE(has("/"));
    EXPECT_FALSE(has("/proc"));
    EXPECT_FALSE(has("/sys"));
    for (const auto& volume : volumes) {
        EXPECT_NE(volume.type, "cgroup2");
        EXPECT_NE(volume.type, "proc");
    }
}

TEST(Volumes, APathBelongsToTheLongestMountPointHoldingIt) {
    const std::vector<Volume> volumes = {
        {"/", "ext4"}, {"/home", "ext4"}, {"/home/me/usb", "vfat"}};
    EXPECT_EQ(volumeContaining(volumes, "/"), 0);
    EXPECT_EQ(volumeContaining(volumes, "/etc"), 0);
    EXPECT_EQ(volumeContaining(volumes, "/homework"), 0);
    EXPECT_EQ(volumeContaining(volumes, "/home"), 1);
    EXPECT_EQ(volumeContaining(volumes, "/home/me/photos"), 1);
    EXPECT_EQ(volumeContaining(volumes, "/home/me/usb/dcim"), 2);
    EXPECT_EQ(volumeContaining({{"/mnt", "ext4"}}, "/etc"), -1);
}

}  // namespace
}  // namespace tobrelk::platform
