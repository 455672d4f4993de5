#pragma once

namespace tobrelk::window {

// Lets assistive technology read a UniformListView as a list of entries: its name, and each
// entry's text, place and selected state. Safe to call more than once.
void describeUniformListsAccessibly();

}  // namespace tobrelk::window
