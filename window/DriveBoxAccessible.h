#pragma once

namespace tobrelk::window {

// Lets assistive technology announce the drive box by its own accessible name, with the
// current volume as its value. Qt names a drop-down box by its current item and leaves the
// rest to a label beside it, and the drive box has none. Safe to call more than once.
void describeDriveBoxesByName();

}  // namespace tobrelk::window
