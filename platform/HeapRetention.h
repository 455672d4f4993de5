#pragma once

namespace tobrelk::platform {

// Keeps the memory one batch of names frees for the next one instead of handing it back to
// the system: on lists of 100 000 names and more, faulting it in again cost as much as the
// work itself. Call once, before the first window.
void keepFreedMemoryForReuse();

}  // namespace tobrelk::platform
