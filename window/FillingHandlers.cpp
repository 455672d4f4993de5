/*
 * Fills the processing list from the file list: names are marked by extension, then the marked
 * ones are appended, so marks set by hand beforehand go along too.
 */
#include <QComboBox>
#include <QLineEdit>

#include "UTobrelk.h"
#include "processing/DigitWidth.h"

namespace tobrelk::window {

void TFormTobrelk::Button1Click(QObject*) {
    const QByteArray extension = CBoxExtension->currentText().toUtf8();
    auto& files = FileListBox1->files();
    files.markByExtension(extension.toStdString());
    forgetStoppedNumberingIfEmpty();
    ListBox1->items().appendMarked(files.names(), files.marks());
    showProcessingCount();
}

void TFormTobrelk::Button8Click(QObject*) {
    auto& files = FileListBox1->files();
    files.markByExtension(".mp3");
    forgetStoppedNumberingIfEmpty();
    ListBox1->items().appendMarked(files.names(), files.marks());
}

void TFormTobrelk::forgetStoppedNumberingIfEmpty() {
    // Called before the append, while an empty list can still be told from one that is being added
    // to.
    if (ListBox1->count() == 0) stoppedNumbering_.reset();
}

void TFormTobrelk::CBoxExtensionChange(QObject*) {
    // Marks add up, so those of the previous extension would otherwise be appended with the next.
    FileListBox1->files().clearMarks();
}

void TFormTobrelk::showProcessingCount() {
    const int count = ListBox1->count();
    eNbreFichiers->setText(QString::number(count));
    eNbreChiffres->setText(QString::number(processing::NbreChiffres(count)));
}

}  // namespace tobrelk::window
