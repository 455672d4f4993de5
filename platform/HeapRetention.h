#pragma once

namespace tobrelk::platform {

// Keeps the memory one batch of names frees for the next one instead of handing it back to
// the system: on lists of 100 000 names and more, faulting it in again cost as much as the
// work itself. Call once, before the first window.
void keepFreedMemoryForReuse();

// Hands all the heap's free memory back to the system, between the phases of a run. The
// allocator trims only the top of its heap by itself, and a run of a million files frees
// tables of tens of MB below those it still holds. A run of 100 000 faults in again the few
// MB it gives back, a small part of its time; previews keep theirs.
void returnFreedMemory();

}  // namespace tobrelk::platform
