#pragma once

#include <functional>
#include <vector>

#include <QString>

#include "window/UserMessages.h"

namespace tobrelk::testing {

// Message boxes as a test sees them: recorded in order, never shown.
class RecordingMessages : public window::UserMessages {
  public:
    using Kind = window::BoxKind;
    struct Box {
        Kind kind;
        QString title;
        QString text;
        QString details{};
        bool operator==(const Box&) const = default;
    };

    void showError(const QString& title, const QString& text,
                   const QString& details = {}) override {
        record({Kind::Error, title, text, details});
    }
    void showMessage(const QString& title, const QString& text,
                     const QString& details = {}) override {
        record({Kind::Message, title, text, details});
    }

    std::vector<Box> boxes;
    // Called while each box would be open, to look at the window as the user sees it then.
    std::function<void(const Box&)> onShow;

  private:
    void record(const Box& box) {
        boxes.push_back(box);
        if (onShow) onShow(box);
    }
};

}  // namespace tobrelk::testing
