#pragma once

#include <memory>

#include <QString>

class QMessageBox;

namespace tobrelk::window {

// An error box has the error icon; a message box has none.
enum class BoxKind { Error, Message };

// The one way the window speaks to the user through message boxes, so tests can record them.
// Details, when given, wait behind a button in a scrollable area whose text can be copied.
class UserMessages {
  public:
    virtual ~UserMessages() = default;
    // A modal box with the error icon and one OK button.
    virtual void showError(const QString& title, const QString& text,
                           const QString& details = {}) = 0;
    // A modal box without icon and one OK button.
    virtual void showMessage(const QString& title, const QString& text,
                             const QString& details = {}) = 0;
};

// Real message boxes, centred on the screen.
class MessageBoxes : public UserMessages {
  public:
    void showError(const QString& title, const QString& text, const QString& details = {}) override;
    void showMessage(const QString& title, const QString& text,
                     const QString& details = {}) override;
};

// The box the user sees, not yet shown.
std::unique_ptr<QMessageBox> messageBox(BoxKind kind, const QString& title, const QString& text,
                                        const QString& details);

}  // namespace tobrelk::window
