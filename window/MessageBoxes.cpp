#include <vector>

#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "UserMessages.h"

namespace tobrelk::window {
namespace {

constexpr char kChoiceIndex[] = "tobrelkChoice";

// Qt sizes a box to its text, and on a screen up to 1024 pixels wide a long unbroken word
// makes it a few pixels wider than the screen: this box gives them up to the text's wrapping.
class ScreenWideMessageBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QMessageBox::resizeEvent(event);
        const int frame = frameGeometry().width() - width();
        const int available = screen()->availableGeometry().width() - frame;
        if (width() <= available) return;
        const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(available)
                                                         : this->height();
        setFixedSize(available, height);
    }
};

}  // namespace

std::unique_ptr<QMessageBox> messageBox(BoxKind kind, const QString& title, const QString& text,
                                        const QString& details) {
    // Without a parent the box is centred on the screen and blocks the whole application.
    auto box = std::make_unique<ScreenWideMessageBox>(
        kind == BoxKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon, title, text,
        QMessageBox::Ok);
    if (!details.isEmpty()) box->setDetailedText(details);
    return box;
}

void MessageBoxes::showError(const QString& title, const QString& text, const QString& details) {
    messageBox(BoxKind::Error, title, text, details)->exec();
}

void MessageBoxes::showMessage(const QString& title, const QString& text, const QString& details) {
    messageBox(BoxKind::Message, title, text, details)->exec();
}

std::unique_ptr<QMessageBox> questionBox(const QString& title, const QString& text,
                                         const QStringList& choices, DefaultChoice defaultChoice) {
    auto box = std::make_unique<ScreenWideMessageBox>(QMessageBox::Question, title, text);
    std::vector<QPushButton*> buttons;
    for (const QString& choice : choices) {
        buttons.push_back(box->addButton(choice, QMessageBox::AcceptRole));
        // Known by its place rather than its text, which a desktop may give an accelerator.
        buttons.back()->setProperty(kChoiceIndex, static_cast<int>(buttons.size()) - 1);
    }
    box->setDefaultButton(defaultChoice == DefaultChoice::First ? buttons.front() : buttons.back());
    box->setEscapeButton(buttons.back());
    return box;
}

int choiceMade(const QMessageBox& box, const QStringList& choices) {
    const QAbstractButton* clicked = box.clickedButton();
    return clicked ? clicked->property(kChoiceIndex).toInt() : static_cast<int>(choices.size()) - 1;
}

int MessageBoxes::ask(const QString& title, const QString& text, const QStringList& choices,
                      DefaultChoice defaultChoice) {
    const auto box = questionBox(title, text, choices, defaultChoice);
    box->exec();
    return choiceMade(*box, choices);
}

}  // namespace tobrelk::window
