#pragma once

#include <memory>

#include "FileSystem.h"
#include "RenameRing.h"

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
    void visitEntries(const std::string& directory, const EntryVisitor& visit) const override;
    std::vector<FileDetails> listFileDetails(const std::string& directory) const override;
    std::optional<PhotoDate> photoDate(const FileName& name,
                                       const platform::StopAsked& stop) const override;
    std::optional<std::vector<FileFacts>> fileFacts(const std::vector<FileName>& names,
                                                    FactsWanted wanted,
                                                    const ReadProgress& progress) const override;
    std::vector<Volume> volumes() const override;
    PathStatus examinePath(const std::string& path) const override;
    std::string absoluteDirectory(const std::string& path) const override;
    PosixFileSystem();
    ~PosixFileSystem() override;
    RenameResult renameNoReplace(const FileName& from, const FileName& to) override;
    // Through io_uring where the system allows it and the directory's file system tells names
    // by their bytes alone; one rename after the other otherwise.
    void renameEachNoReplace(int directory, std::span<const NameMove> moves,
                             std::span<RenameResult> renamed) override;
    std::size_t renamesAtOnce(int directory) override;
    std::optional<FileMark> fileMark(const FileName& name) const override;
    RenameResult removePlaceholder(const FileName& name) override;
    WriteAccess testWriteAccess(const FileName& name) override;
    std::int64_t fileSize(const FileName& name) override;

  protected:
    // The system calls behind renameNoReplace, each on names of `directory`; apart so that a
    // test can make one of them fail, or act as another program would between them.
    virtual RenameResult renameExclusively(int directory, const FileName& from, const FileName& to);
    // Creates a new empty file, never opening an existing name: its descriptor.
    virtual CallResult<int> createExclusively(int directory, const FileName& name);
    virtual RenameResult renameReplacing(int directory, const FileName& from, const FileName& to);
    virtual RenameResult removeName(int directory, const FileName& name);
    // The open behind measuring: a descriptor; apart for the same reason.
    virtual CallResult<int> openFile(const FileName& name, int flags);
    // io_uring_queue_init, which sets up the ring of renameEachNoReplace at its first batch;
    // apart so that a test can answer as a system that refuses io_uring does.
    virtual int setUpRing(unsigned entries, io_uring& ring);

  private:
    // renameNoReplace of names of `directory`.
    RenameResult renameIn(int directory, const FileName& from, const FileName& to);
    // What the answer `moved` of the rename without replacing that followed the check `status`
    // of its file calls for: the ways around a file system without the flag or blind to case,
    // and a success's birth time.
    RenameResult afterExclusiveRename(int directory, const FileName& from, const FileName& to,
                                      const struct statx& status, RenameResult moved);
    RenameResult moveNoReplace(int directory, const FileName& from, const FileName& to);
    RenameResult moveOntoPlaceholder(int directory, const FileName& from, const FileName& to);
    RenameResult changeCase(int directory, const FileName& from, const FileName& to);
    // Whether the open regular file holds kPlaceholderMark alone; reads it from its start.
    static bool holdsPlaceholderMark(int descriptor);
    // The ring, set up at the first batch; none where the system refused it.
    RenameRing* ring();

    std::unique_ptr<RenameRing> ring_;
    bool ringTried_ = false;
};

}  // namespace tobrelk::platform
