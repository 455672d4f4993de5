#pragma once

#include <functional>
#include <vector>

#include <QString>
#include <QStringList>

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
    int ask(const QString& title, const QString& text, const QStringList& choices) override {
        record({Kind::Question, title, text, choices.join(QLatin1Char('|'))});
        if (answers.empty()) return static_cast<int>(choices.size()) - 1;
        const int answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }

    std::vector<Box> boxes;
    std::vector<int> answers;
    // Called while each box would be open, to look at the window as the user sees it then.
    std::function<void(const Box&)> onShow;

  private:
    void record(const Box& box) {
        boxes.push_back(box);
        if (onShow) onShow(box);
    }
};

}  // namespace tobrelk::testing
