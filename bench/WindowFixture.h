#pragma once

#include <memory>
#include <string>

#include "RecordingMessages.h"
#include "RingAnswered.h"
#include "window/UTobrelk.h"

namespace tobrelk::bench {

// How the window's file system renames the moves of a run that depend on no other.
enum class Renaming {
    // Together through io_uring, as the system allows.
    Batched,
    // One after the other, io_uring refused as a system without it refuses it.
    OneByOne,
};

// The real window started in `directory`, its message boxes recorded.
struct WindowFixture {
    explicit WindowFixture(const std::string& directory, Renaming renaming = Renaming::Batched);

    testing::RingAnswered fileSystem;
    testing::RecordingMessages messages;
    std::unique_ptr<window::TFormTobrelk> form;
};

// Starts the window in `directory`: the start-up listing.
std::unique_ptr<window::TFormTobrelk> openWindow(const std::string& directory,
                                                 platform::FileSystem& fileSystem,
                                                 window::UserMessages& messages);

}  // namespace tobrelk::bench
