#pragma once

#include <map>
#include <string>
#include <vector>

namespace tobrelk::testing {

// A fresh directory under /tmp, removed with everything in it at the end of the test.
class TempDirectory {
  public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::string& path() const { return path_; }
    std::string pathOf(const std::string& name) const { return path_ + "/" + name; }

    // Creates (or overwrites) a file of the directory holding `content`.
    void write(const std::string& name, const std::string& content = {}) const;
    void makeDirectory(const std::string& name) const;
    void makeFifo(const std::string& name) const;
    // Sets the size of an existing file; growing it leaves a hole that takes no disk space.
    void resize(const std::string& name, long long size) const;
    // Takes every write bit off the file's permissions.
    void makeReadOnly(const std::string& name) const;
    void remove(const std::string& name) const;
    // Removes an entry with everything below it.
    void removeAll(const std::string& name) const;
    // Renames an entry, as another program would.
    void rename(const std::string& from, const std::string& to) const;
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;
    // Names of everything in the directory, hidden ones included, sorted by bytes.
    std::vector<std::string> names() const;
    // Every file of the directory, hidden ones included, by name with its content.
    std::map<std::string, std::string> contents() const;
    // Every regular file below the directory, hidden ones and those of subdirectories
    // included, by its path relative to the directory, with its content.
    std::map<std::string, std::string> files() const;

  private:
    std::string path_;
};

}  // namespace tobrelk::testing
