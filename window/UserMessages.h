#pragma once

#include <QString>

namespace tobrelk::window {

// The one way the window speaks to the user through message boxes, so tests can record them.
class UserMessages {
  public:
    virtual ~UserMessages() = default;
    // A modal box with the error icon and one OK button.
    virtual void showError(const QString& title, const QString& text) = 0;
    // A modal box without icon and one OK button.
    virtual void showMessage(const QString& title, const QString& text) = 0;
};

// Real message boxes, centred on the screen.
class MessageBoxes : public UserMessages {
  public:
    void showError(const QString& title, const QString& text) override;
    void showMessage(const QString& title, const QString& text) override;
};

}  // namespace tobrelk::window
