#include <QMessageBox>

#include "UserMessages.h"

namespace tobrelk::window {
namespace {

void show(QMessageBox::Icon icon, const QString& title, const QString& text) {
    // Without a parent the box is centred on the screen and blocks the whole application.
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    box.exec();
}

}  // namespace

void MessageBoxes::showError(const QString& title, const QString& text) {
    show(QMessageBox::Critical, title, text);
}

void MessageBoxes::showMessage(const QString& title, const QString& text) {
    show(QMessageBox::NoIcon, title, text);
}

}  // namespace tobrelk::window
