#include "BenchDirectory.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tobrelk::bench {

BenchDirectory::BenchDirectory(int files, int subdirectories) {
    std::string pattern = "/tmp/tobrelk-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    for (int i = 0; i < files; ++i) {
        // A stride coprime with the count spreads creation order over the sorted order.
        const int index = static_cast<int>((static_cast<long long>(i) * 7919) % files);
        const int fd = open((path_ + "/" + fileName(index)).c_str(), O_CREAT | O_WRONLY, 0644);
        if (fd < 0) throw std::runtime_error("cannot create bench file");
        close(fd);
    }
    for (int i = 0; i < subdirectories; ++i) {
        if (mkdir((path_ + "/folder" + std::to_string(i)).c_str(), 0755) != 0) {
            throw std::runtime_error("cannot create bench directory");
        }
    }
    // Written back before any timing starts, so that no run pays for its set-up's writeback.
    sync();
}

BenchDirectory::~BenchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string BenchDirectory::fileName(int index) {
    char name[32];
    std::snprintf(name, sizeof name, "photo%06d.%s", index, index % 2 == 0 ? "jpg" : "png");
    return name;
}

}  // namespace tobrelk::bench
