#pragma once

#include "FileSystem.h"

namespace tobrelk::platform {

// The file system of the running Linux machine.
class PosixFileSystem : public FileSystem {
  public:
    std::string currentDirectory() const override;
    void changeDirectory(const std::string& path) override;
    std::vector<FileName> listFiles(const std::string& directory) const override;
    std::vector<FileName> listSubdirectories(const std::string& directory) const override;
    std::vector<Volume> volumes() const override;
    int renameNoReplace(const FileName& from, const FileName& to) override;
    WriteAccess testWriteAccess(const FileName& name) override;
    std::int64_t fileSize(const FileName& name) override;
};

}  // namespace tobrelk::platform
