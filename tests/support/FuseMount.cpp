#include "FuseMount.h"

#include <cstdlib>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace tobrelk::testing {

namespace {

std::string quoted(const std::string& argument) {
    std::string text = "'";
    for (const char c : argument) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

// Runs from the root directory, since a test may leave the process in a directory that is
// gone, where some mounting programs never come up.
bool runQuietly(const std::vector<std::string>& command) {
    std::string line = "cd / && ";
    for (const auto& argument : command) line += quoted(argument) + " ";
    return std::system((line + ">/dev/null 2>&1").c_str()) == 0;
}

dev_t deviceOf(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_dev : 0;
}

}  // namespace

std::string FuseMount::unavailable(const std::vector<std::string>& programs) {
    if (geteuid() != 0) return "mounting needs root";
    if (access("/dev/fuse", R_OK | W_OK) != 0) return "no /dev/fuse";
    for (const auto& program : programs) {
        if (!runQuietly({"sh", "-c", "command -v " + quoted(program)}))
            return program + " is not installed";
    }
    return {};
}

FuseMount::FuseMount(const std::vector<std::string>& command, std::string mountPoint)
    : mountPoint_(std::move(mountPoint)) {
    const dev_t before = deviceOf(mountPoint_);
    // A mounting program that hangs fails the test instead of stopping the whole run.
    std::vector<std::string> bounded{"timeout", "20"};
    bounded.insert(bounded.end(), command.begin(), command.end());
    runQuietly(bounded);
    mounted_ = deviceOf(mountPoint_) != before;
}

FuseMount::~FuseMount() {
    if (!mounted_) return;
    // A mount still busy is detached lazily rather than left behind.
    if (!runQuietly({"fusermount", "-u", mountPoint_})) runQuietly({"umount", "-l", mountPoint_});
}

std::string fatUnavailable() {
    return FuseMount::unavailable({"fusefat", "mkfs.fat", "fusermount"});
}

std::unique_ptr<FuseMount> mountFatImage(const std::string& image, const std::string& mountPoint,
                                         const std::string& options) {
    if (!runQuietly({"mkfs.fat", "-C", image, "4096"})) return nullptr;
    return std::make_unique<FuseMount>(
        std::vector<std::string>{"fusefat", "-o", "rw+" + options, image, mountPoint}, mountPoint);
}

}  // namespace tobrelk::testing
