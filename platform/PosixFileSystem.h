#pragma once

#include "FileSystem.h"

namespace tobrelk::platform {

// The file system of the running Linux machine.
class PosixFileSystem : public FileSystem {
  public:
    std::string currentDirectory() const override;
    void changeDirectory(const std::string& path) override;
    bool leadsToCurrentDirectory(const std::string& path) const override;
    std::vector<FileName> listFiles(const std::string& directory) const override;
    std::vector<FileName> listSubdirectories(const std::string& directory) const override;
    std::vector<DirectoryEntry> listEntries(const std::string& directory) const override;
    std::vector<Volume> volumes() const override;
    PathStatus examinePath(const std::string& path) const override;
    std::string absoluteDirectory(const std::string& path) const override;
    int renameNoReplace(const FileName& from, const FileName& to) override;
    WriteAccess testWriteAccess(const FileName& name) override;
    std::int64_t fileSize(const FileName& name) override;

  protected:
    // The system calls behind renameNoReplace, each returning 0 or errno; apart so that a
    // test can make one of them fail, or act as another program would between them.
    virtual int renameExclusively(const FileName& from, const FileName& to);
    // Creates a new empty file, never opening an existing name: a descriptor, or the errno
    // negated.
    virtual int createExclusively(const FileName& name);
    virtual int renameReplacing(const FileName& from, const FileName& to);
    virtual int removeName(const FileName& name);
    // The open behind measuring: a descriptor, or the errno negated; apart for the same reason.
    virtual int openFile(const FileName& name, int flags);

  private:
    int moveNoReplace(const FileName& from, const FileName& to);
    int moveOntoPlaceholder(const FileName& from, const FileName& to);
    int changeCase(const FileName& from, const FileName& to);
};

}  // namespace tobrelk::platform
