#include "HeapRetention.h"

#include <malloc.h>

namespace tobrelk::platform {
namespace {

// Blocks up to this size come from the heap rather than from maps of their own: every table
// of a run or a preview of 100 000 names does. The larger tables of a million names go back to
// the system as soon as they are freed, instead of staying resident under the next phase.
constexpr int kLargestHeapBlock = 8 << 20;
// Free heap kept for the next batch.
constexpr std::size_t kFreeHeapKept = 64 << 20;

}  // namespace

void keepFreedMemoryForReuse() {
    // A preview or a run of 100 000 names frees some 30 MB at once. Beyond what is kept the
    // memory goes back as before.
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(kFreeHeapKept));
}

bool isHugeBatch(std::size_t entries) {
    constexpr std::size_t kHugeBatch = 500000;
    return entries >= kHugeBatch;
}

void returnMemoryFreedByPhase(std::size_t entries) {
    if (isHugeBatch(entries) || mallinfo2().fordblks > kFreeHeapKept) malloc_trim(0);
}

}  // namespace tobrelk::platform
