#pragma once

namespace tobrelk::platform {

// Keeps the memory one batch of names frees for the next one instead of handing it back to
// the system: on lists of 100 000 names and more, faulting it in again cost as much as the
// work itself. Call once, before the first window.
void keepFreedMemoryForReuse();

// Hands all the heap's free memory back to the system once there is more of it than
// keepFreedMemoryForReuse keeps. The allocator trims only the top of its heap by itself, and a
// run of a million files frees tables of tens of MB below those it still holds; a run of
// 100 000 frees less than is kept, and keeps it.
void returnFreedMemoryBeyondKept();

}  // namespace tobrelk::platform
