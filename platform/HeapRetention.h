#pragma once

#include <cstddef>

namespace tobrelk::platform {

// Keeps the memory one batch of names frees for the next one instead of handing it back to
// the system: on lists of 100 000 names and more, faulting it in again cost as much as the
// work itself. Call once, before the first window.
void keepFreedMemoryForReuse();

// Whether a batch of `entries` entries is so long that holding less memory is worth some time:
// half a million entries and more.
bool isHugeBatch(std::size_t entries);

// Once a phase of a batch of `entries` entries is done with its tables: a huge batch hands all
// the heap's free memory back to the system, since the allocator trims only the top of its
// heap by itself and a run of a million files frees tables below those it still holds. A
// shorter one hands back only what is beyond the memory kept for reuse: faulting it in again
// would cost a run of 100 000 files a twentieth of its time.
void returnMemoryFreedByPhase(std::size_t entries);

// Frees the memory `table` holds now: assigning {} or clearing keeps its capacity.
template <typename Table>
void freeNow(Table& table) {
    Table().swap(table);
}

}  // namespace tobrelk::platform
