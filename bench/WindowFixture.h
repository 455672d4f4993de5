#pragma once

#include <memory>
#include <string>

#include "RecordingMessages.h"
#include "platform/PosixFileSystem.h"
#include "window/UTobrelk.h"

namespace tobrelk::bench {

// The real window started in `directory`, its message boxes recorded.
struct WindowFixture {
    explicit WindowFixture(const std::string& directory);

    platform::PosixFileSystem fileSystem;
    testing::RecordingMessages messages;
    std::unique_ptr<window::TFormTobrelk> form;
};

// Starts the window in `directory`: the start-up listing.
std::unique_ptr<window::TFormTobrelk> openWindow(const std::string& directory,
                                                 platform::FileSystem& fileSystem,
                                                 window::UserMessages& messages);

}  // namespace tobrelk::bench
