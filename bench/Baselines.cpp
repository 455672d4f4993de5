#include "Baselines.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <stdexcept>

namespace tobrelk::bench {

std::vector<std::string> listWithLstatAndSort(const std::string& directory) {
    DIR* dir = opendir(directory.c_str());
    if (!dir) throw std::runtime_error("opendir failed");
    std::vector<std::string> names;
    while (const dirent* entry = readdir(dir)) {
        struct stat status {};
        if (fstatat(dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
            names.emplace_back(entry->d_name);
        }
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace tobrelk::bench
