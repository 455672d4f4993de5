#pragma once

#include <string>

namespace tobrelk::bench {

// A directory under /tmp holding `files` empty files, half "*.jpg" and half "*.png", named
// "photo<number>" in a shuffled creation order, and `subdirectories` directories, written
// back to the disk. Removed with its contents at the end.
class BenchDirectory {
  public:
    BenchDirectory(int files, int subdirectories);
    ~BenchDirectory();
    BenchDirectory(const BenchDirectory&) = delete;
    BenchDirectory& operator=(const BenchDirectory&) = delete;

    const std::string& path() const { return path_; }
    static std::string fileName(int index);

  private:
    std::string path_;
};

}  // namespace tobrelk::bench
