/*
 * Checks which mounts are listed as volumes and which volume a path is assigned to. The listing is
 * tested on the running system and on a written mount table with known lines; the lookup returns
 * an index into the list it is given, so the order of that list matters to the expected numbers.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "TempDirectory.h"
#include "platform/MountTable.h"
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
    // Checked by type as well, since such a file system can be mounted under another path.
    for (const auto& volume : volumes) {
        EXPECT_NE(volume.type, "cgroup2");
        EXPECT_NE(volume.type, "proc");
    }
}

// Inside a chroot the kernel lists only the mounts below the new root, and the root itself is
// none of them; the drive box still needs it to show where every path lies.
TEST(Volumes, TheRootIsListedWhereItIsNoMountPoint) {
    testing::TempDirectory place;
    // The fifth field is the mount point and the type follows the lone dash, after optional fields
    // such as shared:1. A space in a path is written as octal \040, so the last line must come out
    // as "/media/my photos".
    place.write("mountinfo",
                "30 25 0:27 / /proc rw,nosuid - proc proc rw\n"
                "31 25 8:2 /srv/chroot/home /home rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
                "32 25 0:30 / /tmp rw - tmpfs tmpfs rw\n"
                "33 25 8:17 / /media/my\\040photos rw - vfat /dev/sdb1 rw\n");
    const auto volumes = volumesOfMountTable(place.pathOf("mountinfo"));
    std::vector<std::string> mountPoints;
    for (const auto& volume : volumes) mountPoints.push_back(volume.mountPoint);
    // The proc line is dropped, "/" is added though no line names it, and /media sorts before /tmp
    // although it was written after it.
    EXPECT_EQ(mountPoints, (std::vector<std::string>{"/", "/home", "/media/my photos", "/tmp"}));
    EXPECT_EQ(volumeContaining(volumes, "/etc/hosts"), 0);
    EXPECT_EQ(volumes[1].type, "ext4");
}

TEST(Volumes, APathBelongsToTheLongestMountPointHoldingIt) {
    const std::vector<Volume> volumes = {
        {"/", "ext4"}, {"/home", "ext4"}, {"/home/me/usb", "vfat"}};
    EXPECT_EQ(volumeContaining(volumes, "/"), 0);
    EXPECT_EQ(volumeContaining(volumes, "/etc"), 0);
    // "/homework" starts with the letters of "/home" but is not below it, so it falls to "/" at
    // index 0.
    EXPECT_EQ(volumeContaining(volumes, "/homework"), 0);
    EXPECT_EQ(volumeContaining(volumes, "/home"), 1);
    EXPECT_EQ(volumeContaining(volumes, "/home/me/photos"), 1);
    EXPECT_EQ(volumeContaining(volumes, "/home/me/usb/dcim"), 2);
    // Without a root in the list a path can lie in no volume, which gives -1.
    EXPECT_EQ(volumeContaining({{"/mnt", "ext4"}}, "/etc"), -1);
}

}  // namespace
}  // namespace tobrelk::platform
