#include "HeapRetention.h"

#include <malloc.h>

namespace tobrelk::platform {

void keepFreedMemoryForReuse() {
    // A preview or a run of 100 000 names frees some 30 MB at once; blocks up to 32 MB (the
    // allocator's most) come from the heap rather than from maps of their own, and up to
    // 64 MB of free heap stays with the program. Beyond that the memory goes back as before.
    constexpr int kLargestHeapBlock = 32 << 20;
    constexpr int kFreeHeapKept = 64 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, kFreeHeapKept);
}

}  // namespace tobrelk::platform
