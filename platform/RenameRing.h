#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>

#include <sys/stat.h>

#include "FileSystem.h"

struct io_uring;

namespace tobrelk::platform {

// The calls of renames without replacing, statx and renameat2, handed to the kernel in batches
// through one io_uring rather than as a system call each: the kernel works through a batch
// while the program waits once.
class RenameRing {
  public:
    // The most calls of one kind a batch holds.
    static constexpr std::size_t kCapacity = 256;
    // A call's answer when the ring could not take it: it was not made.
    static constexpr int kNotMade = -1;

    // Sets up a ring with `setUp`, which answers as io_uring_queue_init does: none when the
    // system refuses it (a kernel without io_uring or without its statx and renameat calls,
    // seccomp, the sysctl kernel.io_uring_disabled answer ENOSYS, EPERM or EINVAL).
    using SetUp = std::function<int(unsigned entries, io_uring& ring)>;
    static std::unique_ptr<RenameRing> open(const SetUp& setUp);
    ~RenameRing();
    RenameRing(const RenameRing&) = delete;
    RenameRing& operator=(const RenameRing&) = delete;

    // statx of each move's old name in `directory`, links followed, as a rename checks it:
    // answers[i] is 0, the errno of a failure or kNotMade.
    void examine(int directory, std::span<const NameMove> moves, std::span<struct statx> statuses,
                 std::span<int> answers);
    // renameat2 with RENAME_NOREPLACE of each move in `directory`: answers[i] as for examine.
    void rename(int directory, std::span<const NameMove> moves, std::span<int> answers);

  private:
    explicit RenameRing(std::unique_ptr<io_uring> ring);
    // Hands the calls prepared by `prepare(i)` for i below `count` to the kernel and waits for
    // every answer.
    template <typename Prepare>
    void carryOut(std::size_t count, std::span<int> answers, Prepare prepare);

    std::unique_ptr<io_uring> ring_;
    // Set once the kernel failed to take a batch: every later call is answered kNotMade.
    bool broken_ = false;
};

}  // namespace tobrelk::platform
