// Batches of renames over a directory held in memory whose renames fail, or meet another
// program, as the input says: whatever happens, no content is lost, every outcome says
// where its file is, and a single failed rename leaves no file under a temporary name.

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "renaming/BareName.h"
#include "renaming/BatchRun.h"

namespace {

using tobrelk::platform::FileName;
using tobrelk::renaming::Rename;
using tobrelk::renaming::Status;

// Names that collide with each other, with temporary names and with the bare-name check.
const FileName kNames[] = {"a",
                           "b",
                           "c",
                           "1",
                           "2",
                           "3",
                           ".tobrelk-0",
                           ".tobrelk-1",
                           "",
                           ".",
                           "..",
                           "d/e",
                           std::string("n\0", 2),
                           std::string(256, 'l')};

// A directory as a map of names to contents. Each rename takes its fate from the input.
class MemoryFileSystem : public tobrelk::platform::FileSystem {
  public:
    // The fates are used up one byte for each rename call, in the order of the calls.
    MemoryFileSystem(std::map<FileName, std::string> files, std::vector<std::uint8_t> fates)
        : files(std::move(files)), fates_(std::move(fates)) {}

    std::string currentDirectory() const override { return "/"; }
    void changeDirectory(const std::string&) override {}
    bool leadsToCurrentDirectory(const std::string&) const override { return true; }
    tobrelk::platform::DirectoryIdentity directoryIdentity(const std::string&) const override {
        return {};
    }
    std::vector<FileName> listFiles(const std::string&) const override { return {}; }
    std::vector<FileName> listSubdirectories(const std::string&) const override { return {}; }
    std::vector<tobrelk::platform::DirectoryEntry> listEntries(const std::string&) const override {
        return {};
    }
    std::vector<tobrelk::platform::FileDetails> listFileDetails(const std::string&) const override {
        return {};
    }
    std::optional<tobrelk::platform::PhotoDate> photoDate(
        const FileName&, const tobrelk::platform::StopAsked&) const override {
        return std::nullopt;
    }
    std::optional<std::vector<tobrelk::platform::FileFacts>> fileFacts(
        const std::vector<FileName>& names, tobrelk::platform::FactsWanted,
        const tobrelk::platform::ReadProgress&) const override {
        return std::vector<tobrelk::platform::FileFacts>(names.size());
    }
    std::vector<tobrelk::platform::Volume> volumes() const override { return {}; }
    tobrelk::platform::PathStatus examinePath(const std::string&) const override {
        return {tobrelk::platform::PathKind::Missing, tobrelk::platform::SystemError(ENOENT)};
    }
    std::string absoluteDirectory(const std::string&) const override { return "/"; }
    tobrelk::platform::WriteAccess testWriteAccess(const FileName&) override {
        return tobrelk::platform::WriteAccess::Granted;
    }
    std::int64_t fileSize(const FileName&) override { return 0; }
    // Only the size tells marks apart here, so two files whose contents are equally long have
    // equal marks.
    std::optional<tobrelk::platform::FileMark> fileMark(const FileName& name) const override {
        const auto file = files.find(name);
        if (file == files.end()) return std::nullopt;
        return tobrelk::platform::FileMark{0, 0, static_cast<std::int64_t>(file->second.size())};
    }

    tobrelk::platform::RenameResult renameNoReplace(const FileName& from,
                                                    const FileName& to) override {
        tobrelk::platform::RenameResult renamed = renameAsFated(from, to);
        // A name already taken is a normal answer and is not counted, even when an intruder took
        // it. EROFS, EIO and ENOENT are.
        if (const int error = renamed.error().number(); error != 0 && error != EEXIST) ++failures;
        return renamed;
    }

    void renameEachNoReplace(int, std::span<const tobrelk::platform::NameMove> moves,
                             std::span<tobrelk::platform::RenameResult> renamed) override {
        // Each move goes through renameNoReplace, so it uses up its own fate and is counted like a
        // single rename. The results line up with the moves by index.
        for (std::size_t i = 0; i < moves.size(); ++i) {
            renamed[i] = renameNoReplace(moves[i].from, moves[i].to);
        }
    }
    std::size_t renamesAtOnce(int) override { return 1; }

    // A batch never removes a file; only a recovery removes its own placeholders.
    tobrelk::platform::RenameResult removePlaceholder(const FileName&) override {
        return tobrelk::platform::SystemError(ENOENT);
    }

    // Public so that the checks can compare the directory after the batch with the one before it.
    std::map<FileName, std::string> files;
    // The files another program made during the batch, by name, with the content they must still
    // have at the end.
    std::map<FileName, std::string> intruders;
    // Renames that failed for a reason other than a name already taken.
    int failures = 0;

  private:
    // Decides a rename in a fixed order: read-only directory, input/output error, intruder,
    // missing source, taken target. Only a call that gets past all of these changes the source's
    // entry.
    tobrelk::platform::RenameResult renameAsFated(const FileName& from, const FileName& to) {
        using tobrelk::platform::SystemError;
        // Once the fates run out, the rest are 0, which injects nothing: the rename then depends
        // only on the names present.
        const std::uint8_t fate = calls_ < fates_.size() ? fates_[calls_] : 0;
        ++calls_;
        // The read-only state is never lifted, so after one 0xFF all later renames fail, including
        // those meant to put a file back.
        readOnly_ = readOnly_ || fate == 0xFF;
        if (readOnly_) return SystemError(EROFS);
        // Fates 5, 13, 21 and so on fail this one call and leave the directory as it was.
        if (fate % 8 == 5) return SystemError(EIO);
        // The intruder only takes a free name, so it cannot overwrite a content the checks look
        // for. The call then goes on and meets EEXIST below, or ENOENT if the source is missing;
        // the intruder stays in both cases. The call number makes each intruder's content
        // distinct, the first call's being "intruder 1".
        if (fate % 8 == 6 && !files.contains(to)) {
            // Another program takes the new name first.
            files[to] = "intruder " + std::to_string(calls_);
            intruders[to] = files[to];
        }
        if (!files.contains(from)) return SystemError(ENOENT);
        // This also refuses a rename of a file onto its own name, so the move and erase below work
        // on two different entries.
        if (files.contains(to)) return SystemError(EEXIST);
        files[to] = std::move(files[from]);
        files.erase(from);
        return {};
    }

    std::vector<std::uint8_t> fates_;
    std::size_t calls_ = 0;
    bool readOnly_ = false;
};

// A multiset, so that a content found twice differs from one found once: a duplicated file is
// noticed as well as a lost one.
std::multiset<std::string> contentsOf(const std::map<FileName, std::string>& files) {
    std::multiset<std::string> contents;
    for (const auto& [name, content] : files) contents.insert(content);
    return contents;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    std::map<FileName, std::string> before;
    for (const auto& name : kNames) {
        // The directory starts with bare names only, while the entries below draw on the whole
        // list and so may name bad or absent files.
        if (tobrelk::renaming::bareNameError(name) == 0 && input.ConsumeBool()) {
            before[name] = "content of " + name;
        }
    }
    // Entries may repeat an old or a new name, or form chains and cycles such as a to b with b to
    // a.
    std::vector<Rename> entries(input.ConsumeIntegralInRange<int>(0, 8));
    for (auto& entry : entries) {
        entry.from = input.PickValueInArray(kNames);
        entry.to = input.PickValueInArray(kNames);
    }
    // The range goes past the 8 entries possible, so some batches are never asked to stop.
    const auto stopAfter = input.ConsumeIntegralInRange<std::size_t>(0, 12);
    // The fates take all the bytes left, so every other value must be drawn before this line.
    MemoryFileSystem fileSystem(before, input.ConsumeRemainingBytes<std::uint8_t>());
    bool stopped = false;
    const auto result =
        tobrelk::renaming::renameBatch(fileSystem, entries, [&](std::size_t settled, std::size_t) {
            stopped = settled >= stopAfter;
            return !stopped;
        });

    // The contents at the end must be those from the start plus the intruders', whatever their
    // names.
    std::multiset<std::string> expected = contentsOf(before);
    for (const auto& [name, content] : fileSystem.intruders) {
        expected.insert(content);
        // An intruder must still be under the name it took, unchanged. If that name is gone, at()
        // throws, which ends the run as a failure too.
        if (fileSystem.files.at(name) != content) std::abort();
    }
    if (contentsOf(fileSystem.files) != expected) std::abort();

    // Where each file of the directory must be now: under the name an entry gave it, under
    // the name an entry says it was left with, or else under its own.
    std::map<FileName, FileName> whereNow;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& outcome = result.outcomes[i];
        const auto& [from, to] = entries[i];
        // A file has left its old name if its entry is done under a different name, or if leftAs
        // says where it was left. An entry done with equal names moved nothing.
        const bool moved =
            (outcome.status == Status::Done && from != to) || !outcome.leftAs.empty();
        // An outcome carries an error exactly when it failed.
        if ((outcome.status == Status::Failed) != static_cast<bool>(outcome.error)) std::abort();
        if (outcome.status == Status::NotAttempted && !stopped) std::abort();
        // The name in leftAs takes precedence over the wanted one. emplace refuses a second entry
        // with the same old name, so a to b and a to c cannot both claim to have moved a.
        if (moved &&
            !whereNow.emplace(from, outcome.leftAs.empty() ? to : outcome.leftAs.name()).second) {
            std::abort();
        }
        // With at most one counted failure and no intruder, leftAs must be empty. A file may stay
        // under another name only after a second failure or an intruder.
        if (fileSystem.failures <= 1 && fileSystem.intruders.empty() && !outcome.leftAs.empty()) {
            std::abort();
        }
    }
    // The multiset check shows that no content is lost; this one ties each content to its reported
    // place. If a to b is done, a's content must be under b, and a file no entry moved must be
    // under its own name.
    for (const auto& [name, content] : before) {
        const auto now = whereNow.find(name);
        const auto found = fileSystem.files.find(now == whereNow.end() ? name : now->second);
        if (found == fileSystem.files.end() || found->second != content) std::abort();
    }
    return 0;
}
