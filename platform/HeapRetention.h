#pragma once

namespace tobrelk::platform {

// Keeps the memory one batch of names frees for the next one instead of handing it back to
// the system: on lists of 100 000 names and more, faulting it in again cost as much as the
// work itself. Call once, before the first window.
void keepFreedMemoryForReuse();

// Hands all the heap's free memory back to the system. The allocator trims only the top of its
// heap by itself, and a run of a million files frees tables below those it still holds.
// Faulting the memory in again costs time: a run of 100 000 files would take a twentieth
// longer.
void returnFreedMemory();

// The same, once there is more free memory than keepFreedMemoryForReuse keeps.
void returnFreedMemoryBeyondKept();

}  // namespace tobrelk::platform
