#pragma once

#include <memory>

#include <QString>
#include <QStringList>

class QMessageBox;

namespace tobrelk::window {

// An error box has the error icon; a message box has none; a question has its own.
enum class BoxKind { Error, Message, Question };

// The choice of a question that Enter makes: the first, or the last, which Escape makes too,
// for a question where a reflexive key must leave everything as it is.
enum class DefaultChoice { First, Last };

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
    // A modal box with the question icon and one button per choice, `defaultChoice` the one
    // Enter makes; the index of the choice made. Escape or closing the box chooses the last one.
    virtual int ask(const QString& title, const QString& text, const QStringList& choices,
                    DefaultChoice defaultChoice = DefaultChoice::First) = 0;
};

// Real message boxes, centred on the screen.
class MessageBoxes : public UserMessages {
  public:
    void showError(const QString& title, const QString& text, const QString& details = {}) override;
    void showMessage(const QString& title, const QString& text,
                     const QString& details = {}) override;
    int ask(const QString& title, const QString& text, const QStringList& choices,
            DefaultChoice defaultChoice = DefaultChoice::First) override;
};

// The box the user sees, not yet shown.
std::unique_ptr<QMessageBox> messageBox(BoxKind kind, const QString& title, const QString& text,
                                        const QString& details);
// The question the user sees, not yet shown: a button per choice, in their order.
std::unique_ptr<QMessageBox> questionBox(const QString& title, const QString& text,
                                         const QStringList& choices, DefaultChoice defaultChoice);
// The index of the choice a question box was closed with; the last when none was clicked.
int choiceMade(const QMessageBox& box, const QStringList& choices);

}  // namespace tobrelk::window
