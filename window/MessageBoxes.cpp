#include <QLayout>
#include <QMessageBox>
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

}  // namespace tobrelk::window
