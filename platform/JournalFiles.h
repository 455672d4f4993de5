#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Clock.h"

namespace tobrelk::platform {

// $XDG_STATE_HOME/tobrelk, or ~/.local/state/tobrelk when it is unset or not absolute.
std::string stateDirectory();

// A journal held locked for as long as this lives, so that no other instance of the program
// takes up, rewrites or removes it meanwhile: a run going on, the question about a run a kill
// stopped and the recovery after it, an undo or a redo. The lock follows the journal each time
// it is written anew.
class HeldJournal {
  public:
    explicit HeldJournal(int descriptor);
    ~HeldJournal();
    HeldJournal(const HeldJournal&) = delete;
    HeldJournal& operator=(const HeldJournal&) = delete;

  private:
    friend class JournalFiles;
    // Holds the journal's new file, locked already, in place of the one it replaced.
    void moveTo(int descriptor);

    int descriptor_;
};

// What taking a journal found.
struct JournalTaking {
    // Null when there is no such journal or another program holds it.
    std::unique_ptr<HeldJournal> held;
    // Whether another program holds it.
    bool elsewhere = false;
};

// Why a journal is set aside: it could not be read, or the user dismissed a run that cannot be
// resumed.
enum class SetAside { Refused, Forgotten };

// What the history needs of a journal's file besides its bytes.
struct JournalStatus {
    std::uint64_t bytes = 0;
    // Seconds since the epoch.
    std::int64_t modified = 0;
};

// Takes the next part of a file's bytes.
using BytesSink = std::function<void(std::string_view part)>;
// Hands a file's bytes, in order, part after part to the sink it is given, so that a journal of
// a million files need not be held whole in memory.
using BytesSource = std::function<void(const BytesSink& sink)>;
// The next part of a file's bytes, valid until the next call; empty at the file's end.
using BytesPull = std::function<std::string_view()>;
// Reads a file through `next`, whose whole size is `size`.
using BytesReader = std::function<void(const BytesPull& next, std::size_t size)>;

// The journals of runs, each a whole file of one directory: a reader never meets one half
// written, even after a power cut.
class JournalFiles {
  public:
    // The journals of `directory`, `clock` telling when their runs ended.
    explicit JournalFiles(std::string directory, Clock clock = systemClock());

    const std::string& directory() const { return directory_; }
    // What the clock says now; for showing only.
    std::int64_t now() const { return clock_(); }

    // Replaces the journal `name` (or creates it, and the directory) with `bytes`: written to
    // a temporary file of this writer alone, locked from its creation, flushed to disk, renamed
    // into place, the directory flushed. Throws FileSystemError, leaving the journal as it was.
    // For a journal no other program knows yet, or that none holds.
    void write(const std::string& name, std::string_view bytes) const;
    void write(const std::string& name, const BytesSource& bytes) const;
    // As write, then keeps the new journal locked.
    std::unique_ptr<HeldJournal> writeHeld(const std::string& name, const BytesSource& bytes) const;
    // As write, for the journal `held` holds, which then holds the new one.
    void write(const std::string& name, const BytesSource& bytes, HeldJournal& held) const;
    // Locks the journal for this program, unless another holds it. Never blocks. Throws
    // FileSystemError where it cannot be opened for another reason than its absence.
    JournalTaking take(const std::string& name) const;
    // The next number of the store's sequence, which orders its runs whatever the clock says:
    // above every number drawn before. Kept in the directory and drawn under a lock, so that
    // two programs never draw the same; where that count is missing or damaged, above what
    // `highestHeld` says the journals hold. Throws FileSystemError.
    std::uint64_t nextSequence(const std::function<std::uint64_t()>& highestHeld) const;
    // Removes what writers killed on the way left: temporary files of no living process, which
    // no one holds. Never throws.
    void removeLeftovers() const;

    // Hands `reader` what pulls the journal's bytes part after part, so that it may stop at
    // the first bad line without reading the rest; false when there is no such journal.
    // Never blocks and never follows a link: throws FileSystemError for anything but a
    // regular file (a link, a directory, a FIFO...) and for a file larger than `maximumBytes`.
    bool read(const std::string& name, std::size_t maximumBytes, const BytesReader& reader) const;
    // At most the first `bytes` bytes of the journal; none when there is no such journal.
    // Refuses what `read` refuses. Throws FileSystemError.
    std::optional<std::string> readStart(const std::string& name, std::size_t bytes) const;
    // The journal's size and modification time, without following a link; none when there is
    // no such journal. Throws FileSystemError.
    std::optional<JournalStatus> status(const std::string& name) const;
    // Names of the journals, oldest first as the names sort. None when the directory is
    // missing. Throws FileSystemError.
    std::vector<std::string> names() const;
    // Throws FileSystemError; a journal already gone is no error.
    void remove(const std::string& name) const;
    // Keeps a journal beside the others, out of their way, whatever kind of file it is, named
    // for why: it could not be read, or the user forgot its run.
    void setAside(const std::string& name, SetAside why = SetAside::Refused) const;

    // A name no journal has yet, for the run numbered `sequence`.
    static std::string newName(std::uint64_t sequence);

  private:
    std::string directory_;
    Clock clock_;
};

}  // namespace tobrelk::platform
