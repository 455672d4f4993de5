#include "RenameRing.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <liburing.h>

namespace tobrelk::platform {
namespace {

// Room for a batch of either kind, and for every answer of it at once.
constexpr unsigned kEntries = RenameRing::kCapacity;

// Whether the kernel knows both calls the batches make: io_uring came before them.
bool knowsTheCalls(io_uring& ring) {
    io_uring_probe* probe = io_uring_get_probe_ring(&ring);
    if (probe == nullptr) return false;
    const bool known = io_uring_opcode_supported(probe, IORING_OP_STATX) != 0 &&
                       io_uring_opcode_supported(probe, IORING_OP_RENAMEAT) != 0;
    io_uring_free_probe(probe);
    return known;
}

}  // namespace

std::unique_ptr<RenameRing> RenameRing::open(const SetUp& setUp) {
    auto ring = std::make_unique<io_uring>();
    if (setUp(kEntries, *ring) != 0) return nullptr;
    if (!knowsTheCalls(*ring)) {
        io_uring_queue_exit(ring.get());
        return nullptr;
    }
    // The kernel works through a batch on threads of its own; two are as many as the renames
    // of one directory, which take its lock in turn, can use, and keep a batch from starting
    // a thread per call.
    unsigned workers[2] = {2, 2};
    static_cast<void>(io_uring_register_iowq_max_workers(ring.get(), workers));
    return std::unique_ptr<RenameRing>(new RenameRing(std::move(ring)));
}

RenameRing::RenameRing(std::unique_ptr<io_uring> ring) : ring_(std::move(ring)) {}

RenameRing::~RenameRing() {
    io_uring_queue_exit(ring_.get());
}

template <typename Prepare>
void RenameRing::carryOut(std::size_t count, std::span<int> answers, Prepare prepare) {
    std::fill(answers.begin(), answers.begin() + static_cast<std::ptrdiff_t>(count), kNotMade);
    if (broken_) return;
    for (std::size_t i = 0; i < count; ++i) {
        io_uring_sqe* call = io_uring_get_sqe(ring_.get());
        prepare(call, i);
        io_uring_sqe_set_data64(call, i);
    }
    std::size_t taken = 0;
    while (taken < count) {
        const int submitted =
            io_uring_submit_and_wait(ring_.get(), static_cast<unsigned>(count - taken));
        if (submitted == -EINTR || submitted == -EAGAIN) continue;
        if (submitted <= 0) {
            // The calls not taken stay unmade, and so does every later batch.
            broken_ = true;
            break;
        }
        taken += static_cast<std::size_t>(submitted);
    }
    for (std::size_t answered = 0; answered < taken;) {
        io_uring_cqe* answer = nullptr;
        const int waited = io_uring_wait_cqe(ring_.get(), &answer);
        if (waited == -EINTR || waited == -EAGAIN) continue;
        // Only a ring the process no longer holds fails here otherwise.
        if (waited != 0) {
            broken_ = true;
            return;
        }
        answers[io_uring_cqe_get_data64(answer)] = answer->res < 0 ? -answer->res : 0;
        io_uring_cqe_seen(ring_.get(), answer);
        ++answered;
    }
}

void RenameRing::examine(int directory, std::span<const NameMove> moves,
                         std::span<struct statx> statuses, std::span<int> answers) {
    for (std::size_t start = 0; start < moves.size(); start += kCapacity) {
        const std::size_t count = std::min<std::size_t>(kCapacity, moves.size() - start);
        carryOut(count, answers.subspan(start), [&](io_uring_sqe* call, std::size_t i) {
            io_uring_prep_statx(call, directory, moves[start + i].from, 0, STATX_TYPE | STATX_BTIME,
                                &statuses[start + i]);
        });
    }
}

void RenameRing::rename(int directory, std::span<const NameMove> moves, std::span<int> answers) {
    for (std::size_t start = 0; start < moves.size(); start += kCapacity) {
        const std::size_t count = std::min<std::size_t>(kCapacity, moves.size() - start);
        carryOut(count, answers.subspan(start), [&](io_uring_sqe* call, std::size_t i) {
            io_uring_prep_renameat(call, directory, moves[start + i].from, directory,
                                   moves[start + i].to, RENAME_NOREPLACE);
        });
    }
}

}  // namespace tobrelk::platform
