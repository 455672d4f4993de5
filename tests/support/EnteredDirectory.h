#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "TempDirectory.h"
#include "platform/PosixFileSystem.h"

namespace tobrelk::testing {

// Real files in a directory of their own, entered as the window enters it, in a time zone an
// hour east of UTC, so that a local time and a time with its offset differ. The directory and
// the time zone before are back after the test.
class EnteredDirectoryTest : public ::testing::Test {
  protected:
    EnteredDirectoryTest() : before_(fileSystem.currentDirectory()) {
        fileSystem.changeDirectory(directory.path());
        if (const char* zone = std::getenv("TZ")) zoneBefore_ = zone;
        setenv("TZ", "CET-1", 1);
        tzset();
    }
    ~EnteredDirectoryTest() override {
        fileSystem.changeDirectory(before_);
        if (zoneBefore_) {
            setenv("TZ", zoneBefore_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    std::string at(const std::string& name) const { return directory.pathOf(name); }

    TempDirectory directory;
    platform::PosixFileSystem fileSystem;

  private:
    std::string before_;
    std::optional<std::string> zoneBefore_;
};

}  // namespace tobrelk::testing
