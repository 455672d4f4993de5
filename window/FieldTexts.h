#pragma once

#include <QCoreApplication>
#include <QString>

#include "renaming/rules/Fields.h"

namespace tobrelk::window {

// The words for the fields that come from files, for the menus that offer them and for a
// preview that says why a file keeps its name.
class FieldTexts {
    Q_DECLARE_TR_FUNCTIONS(tobrelk::window::FieldTexts)

  public:
    // The kind of file a menu of fields offers those of: "Photo", "Musique", "Fichier".
    static QString origin(renaming::rules::FieldOrigin origin);
    // The field, as a menu names it; empty for the fields of the rules themselves.
    static QString title(renaming::rules::FieldKind kind);
    // Why a file keeps its name when it lacks the field's value ("sans artiste"); empty for the
    // fields of the rules themselves, which no file lacks.
    static QString missing(renaming::rules::FieldKind kind);
};

}  // namespace tobrelk::window
