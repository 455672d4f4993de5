/*
 * Reduces the kernel's mount table to a list of the places that may hold user files, one entry per
 * mount point, sorted by mount point. Each line is split, unescaped and filtered in turn. The root
 * is in the list in any case, so a table that cannot be opened yields "/" alone, with an empty
 * type.
 */
#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <string_view>

#include "MountTable.h"
#include "PosixFileSystem.h"

namespace tobrelk::platform {
namespace {

// Kernel interfaces and other file systems that hold no user files.
constexpr std::array kPseudoTypes = {
    "autofs", "binfmt_misc", "bpf",        "cgroup",     "cgroup2",   "configfs", "debugfs",
    "devpts", "devtmpfs",    "efivarfs",   "fusectl",    "hugetlbfs", "mqueue",   "nsfs",
    "proc",   "pstore",      "rpc_pipefs", "securityfs", "selinuxfs", "sysfs",    "tracefs",
};

bool isPseudo(const std::string& type, const std::string& mountPoint) {
    if (std::find(kPseudoTypes.begin(), kPseudoTypes.end(), type) != kPseudoTypes.end()) {
        return true;
    }
    for (std::string_view system : {"/proc", "/sys", "/dev", "/run"}) {
        // The added slash limits the match to whole components: "/dev/shm" is dropped, "/device"
        // stays.
        if (mountPoint == system || mountPoint.starts_with(std::string(system) + "/")) return true;
    }
    return false;
}

bool isOctal(const std::string& text, std::size_t from) {
    return std::all_of(text.begin() + from, text.begin() + from + 3,
                       [](char c) { return c >= '0' && c <= '7'; });
}

// mountinfo writes blanks, tabs, newlines and backslashes as three-digit octal escapes.
std::string unescape(const std::string& field) {
    std::string result;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // The bound ensures three characters follow the backslash, as isOctal requires.
        // "My\040Disk" becomes "My Disk", since octal 040 is 32, a blank; a backslash without
        // three octal digits is copied as it is.
        if (field[i] == '\\' && i + 3 < field.size() && isOctal(field, i + 1)) {
            result += static_cast<char>(std::stoi(field.substr(i + 1, 3), nullptr, 8));
            i += 3;
        } else {
            result += field[i];
        }
    }
    return result;
}

}  // namespace

std::vector<Volume> volumesOfMountTable(const std::string& mountInfoPath) {
    std::vector<Volume> volumes;
    std::ifstream mountInfo(mountInfoPath);
    std::string line;
    while (std::getline(mountInfo, line)) {
        // Fields: id parent major:minor root mount-point options [optional...] - type source ...
        std::istringstream fields(line);
        std::string id, parent, device, root, mountPoint, options, field, type;
        fields >> id >> parent >> device >> root >> mountPoint >> options;
        // The number of optional fields varies and may be zero, so only the lone "-" shows where
        // the type follows. A line without it leaves the type empty and is skipped below.
        while (fields >> field && field != "-") {
        }
        fields >> type;
        mountPoint = unescape(mountPoint);
        if (type.empty() || isPseudo(type, mountPoint)) continue;
        auto same = [&](const Volume& v) { return v.mountPoint == mountPoint; };
        // Of several mounts on one mount point, the first one listed gives the type.
        if (std::none_of(volumes.begin(), volumes.end(), same))
            volumes.push_back({mountPoint, type});
    }
    // The table does not say what the root of a chroot lies on.
    auto isRoot = [](const Volume& v) { return v.mountPoint == "/"; };
    if (std::none_of(volumes.begin(), volumes.end(), isRoot)) volumes.push_back({"/", ""});
    std::sort(volumes.begin(), volumes.end(),
              [](const Volume& a, const Volume& b) { return a.mountPoint < b.mountPoint; });
    return volumes;
}

std::vector<Volume> PosixFileSystem::volumes() const {
    return volumesOfMountTable("/proc/self/mountinfo");
}

}  // namespace tobrelk::platform
