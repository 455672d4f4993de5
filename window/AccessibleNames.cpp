// What a screen reader announces for the window's controls.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "UTobrelk.h"

namespace tobrelk::window {
namespace {

// A field is announced by its label's text, without the colon or the dotted leader that
// only guide the eye to it.
void labelField(QLabel* label, QWidget* field) {
    label->setBuddy(field);
    QString name = label->text();
    while (!name.isEmpty() && (name.back() == ':' || name.back() == '.' || name.back() == ' ')) {
        name.chop(1);
    }
    field->setAccessibleName(name);
}

}  // namespace

void TFormTobrelk::nameControls() {
    Image1->setAccessibleName(tr("Tobrelk\u00a0: Renommer des fichiers en une seule opération"));
    // The heading above these three says what they are for: choosing the directory whose
    // files are to be renamed.
    DriveComboBox1->setAccessibleName(tr("Lecteur"));
    DirectoryListBox1->setAccessibleName(tr("Choix du répertoire"));
    FileListBox1->setAccessibleName(tr("Fichiers à Renommer"));
    labelField(Label6, CBoxExtension);
    labelField(Label1, Edit2);
    labelField(Label4, ListBox1);
    labelField(Label8, eNbreFichiers);
    labelField(NumDepart, spinNbreDepart);
    labelField(Label9, eNbreChiffres);
}

}  // namespace tobrelk::window
