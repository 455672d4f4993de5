#pragma once

#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>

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

    // Records the question as a box of its own kind, its choices joined by "|" as details, and
    // answers the next of `answers`, or closes the box when none is left.
    int ask(const QString& title, const QString& text, const QStringList& choices,
            window::DefaultChoice defaultChoice = window::DefaultChoice::First) override {
        record({Kind::Question, title, text, choices.join(QLatin1Char('|'))});
        if (answers.empty()) return static_cast<int>(choices.size()) - 1;
        const Answer answer = answers.front();
        answers.erase(answers.begin());
        if (const int* choice = std::get_if<int>(&answer)) return *choice;
        return pressIn(window::questionBox(title, text, choices, defaultChoice), choices,
                       std::get<Qt::Key>(answer));
    }

    // The index of a choice, or a key pressed in the real box, shown for it.
    using Answer = std::variant<int, Qt::Key>;

    std::vector<Box> boxes;
    std::vector<Answer> answers;
    // Called while each box would be open, to look at the window as the user sees it then.
    std::function<void(const Box&)> onShow;

  private:
    // The choice the key makes in the box, at its focused button as the user meets it; -1 when
    // the key leaves the box open.
    static int pressIn(std::unique_ptr<QMessageBox> box, const QStringList& choices, Qt::Key key) {
        QMessageBox* shown = box.get();
        bool closedByKey = false;
        QTimer::singleShot(0, shown, [shown, key, &closedByKey] {
            QWidget* target = shown->focusWidget() ? shown->focusWidget() : shown;
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
            if (shown->isVisible()) QApplication::sendEvent(target, &release);
            closedByKey = !shown->isVisible();
            shown->hide();
        });
        box->exec();
        return closedByKey ? window::choiceMade(*box, choices) : -1;
    }

    void record(const Box& box) {
        boxes.push_back(box);
        if (onShow) onShow(box);
    }
};

}  // namespace tobrelk::testing
