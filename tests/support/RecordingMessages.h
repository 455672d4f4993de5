#pragma once

#include <QString>
#include <vector>

#include "window/UserMessages.h"

namespace tobrelk::testing {

// Message boxes as a test sees them: recorded in order, never shown.
class RecordingMessages : public window::UserMessages {
  public:
    enum class Kind { Error, Message };
    struct Box {
        Kind kind;
        QString title;
        QString text;
        bool operator==(const Box&) const = default;
    };

    void showError(const QString& title, const QString& text) override {
        boxes.push_back({Kind::Error, title, text});
    }
    void showMessage(const QString& title, const QString& text) override {
        boxes.push_back({Kind::Message, title, text});
    }

    std::vector<Box> boxes;
};

}  // namespace tobrelk::testing
