#include <QAction>

#include "UTobrelk.h"

namespace tobrelk::window {

void TFormTobrelk::mnuAnnulerClick(QObject*) {
    runSession_.undo(DirectoryListBox1->directory());
}

void TFormTobrelk::mnuRetablirClick(QObject*) {
    runSession_.redo(DirectoryListBox1->directory());
}

void TFormTobrelk::offerUndo(bool offered) {
    mnuAnnuler->setEnabled(offered);
}

void TFormTobrelk::offerRedo(bool offered) {
    mnuRetablir->setEnabled(offered);
}

void TFormTobrelk::startNumberMoved(std::int32_t from, std::int32_t to) {
    // A number typed since the run is the user's and stays.
    if (spinNbreDepart->text() == QString::number(from)) spinNbreDepart->setValue(to);
}

}  // namespace tobrelk::window
