#include <algorithm>
#include <vector>

#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "UserMessages.h"

namespace tobrelk::window {
namespace {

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

int MessageBoxes::ask(const QString& title, const QString& text, const QStringList& choices) {
    ScreenWideMessageBox box(QMessageBox::Question, title, text);
    std::vector<QPushButton*> buttons;
    for (const QString& choice : choices) {
        buttons.push_back(box.addButton(choice, QMessageBox::AcceptRole));
    }
    box.setDefaultButton(buttons.front());
    box.setEscapeButton(buttons.back());
    box.exec();
    const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    return chosen == buttons.end() ? static_cast<int>(buttons.size()) - 1
                                   : static_cast<int>(chosen - buttons.begin());
}

}  // namespace tobrelk::window
