#pragma once

#include "FileSystem.h"

namespace tobrelk::platform {

// The file system of the running Linux machine.
class PosixFileSystem : public FileSystem {
  public:
    std::string currentDirectory() const override;
    void changeDirectory(const std::string& path) override;
    bool leadsToCurrentDirectory(const std::string& path) const override;
    DirectoryIdentity directoryIdentity(const std::string& path) const override;
    std::vector<FileName> listFiles(const std::string& directory) const override;
    std::vector<FileName> listSubdirectories(const std::string& directory) const override;
    std::vector<DirectoryEntry> listEntries(const std::string& directory) const override;
    std::vector<FileDetails> listFileDetails(const std::string& directory) const override;
    std::optional<PhotoDate> photoDate(const FileName& name,
                                       const platform::StopAsked& stop) const override;
    std::vector<Volume> volumes() const override;
    PathStatus examinePath(const std::string& path) const override;
    std::string absoluteDirectory(const std::string& path) const override;
    RenameResult renameNoReplace(const FileName& from, const FileName& to) override;
    std::optional<FileMark> fileMark(const FileName& name) const override;
    RenameResult removeEmptyFile(const FileName& name, std::uint64_t inode) override;
    WriteAccess testWriteAccess(const FileName& name) override;
    std::int64_t fileSize(const FileName& name) override;

  protected:
    // The system calls behind renameNoReplace; apart so that a test can make one of them
    // fail, or act as another program would between them.
    virtual RenameResult renameExclusively(const FileName& from, const FileName& to);
    // Creates a new empty file, never opening an existing name: its descriptor.
    virtual CallResult<int> createExclusively(const FileName& name);
    virtual RenameResult renameReplacing(const FileName& from, const FileName& to);
    virtual RenameResult removeName(const FileName& name);
    // The open behind measuring: a descriptor; apart for the same reason.
    virtual CallResult<int> openFile(const FileName& name, int flags);

  private:
    RenameResult moveNoReplace(const FileName& from, const FileName& to);
    RenameResult moveOntoPlaceholder(const FileName& from, const FileName& to);
    RenameResult changeCase(const FileName& from, const FileName& to);
};

}  // namespace tobrelk::platform
