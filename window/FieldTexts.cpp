/*
 * Maps each field and each origin of fields to its French source text, passed through tr() on
 * every call, so a translation installed later shows the next time a text is asked for. The three
 * functions hold no state and share one convention: an empty string means there is nothing to
 * show, which callers have to expect for the fields of the rules.
 */
#include "FieldTexts.h"

namespace tobrelk::window {

using renaming::rules::FieldKind;
using renaming::rules::FieldOrigin;

// Rules has no words here, so a menu built from these texts must treat the empty string as "no
// heading".
QString FieldTexts::origin(FieldOrigin origin) {
    switch (origin) {
        case FieldOrigin::Rules:
            return {};
        case FieldOrigin::Photo:
            return tr("Photo");
        case FieldOrigin::Song:
            return tr("Musique");
        case FieldOrigin::File:
            return tr("Fichier");
    }
    // The switch has no default case, so a compiler can warn when an enumerator is added without a
    // text. Only a value outside the enumeration gets here.
    return {};
}

// The cases without a text must stay the same as in missing(), since both treat Name, Extension
// and Counter as fields of the rules.
QString FieldTexts::title(FieldKind kind) {
    switch (kind) {
        case FieldKind::Name:
        case FieldKind::Extension:
        case FieldKind::Counter:
            return {};
        case FieldKind::Artist:
            return tr("Artiste");
        case FieldKind::AlbumArtist:
            return tr("Artiste de l'album");
        case FieldKind::Album:
            return tr("Album");
        case FieldKind::Title:
            return tr("Titre");
        case FieldKind::Track:
            return tr("Numéro de piste");
        case FieldKind::Disc:
            return tr("Numéro de disque");
        case FieldKind::Year:
            return tr("Année");
        case FieldKind::Genre:
            return tr("Genre");
        case FieldKind::Modified:
            return tr("Date de modification");
        case FieldKind::Size:
            return tr("Taille en octets");
        case FieldKind::Taken:
            return tr("Date de prise de vue");
        case FieldKind::Make:
            return tr("Marque de l'appareil");
        case FieldKind::Model:
            return tr("Modèle de l'appareil");
        case FieldKind::Lens:
            return tr("Objectif");
        case FieldKind::Width:
            return tr("Largeur en pixels");
        case FieldKind::Height:
            return tr("Hauteur en pixels");
        case FieldKind::Orientation:
            // The range is part of the wording, since the value shown for this field is a bare
            // number.
            return tr("Orientation (1 à 8)");
    }
    return {};
}

// Each text is a complete reason, not a title with a prefix, because the French wording changes
// with the field: "sans artiste de l'album" but "sans marque d'appareil".
QString FieldTexts::missing(FieldKind kind) {
    switch (kind) {
        case FieldKind::Name:
        case FieldKind::Extension:
        case FieldKind::Counter:
            return {};
        case FieldKind::Artist:
            return tr("sans artiste");
        case FieldKind::AlbumArtist:
            return tr("sans artiste de l'album");
        case FieldKind::Album:
            return tr("sans album");
        case FieldKind::Title:
            return tr("sans titre");
        case FieldKind::Track:
            return tr("sans numéro de piste");
        case FieldKind::Disc:
            return tr("sans numéro de disque");
        case FieldKind::Year:
            return tr("sans année");
        case FieldKind::Genre:
            return tr("sans genre");
        // A file no longer regular: gone, or replaced by a directory or a FIFO.
        case FieldKind::Modified:
        // Both fields share one text, as the reason concerns the file itself and not a value
        // missing inside it.
        case FieldKind::Size:
            return tr("n'est plus un fichier");
        case FieldKind::Taken:
            return tr("sans date de prise de vue");
        case FieldKind::Make:
            return tr("sans marque d'appareil");
        case FieldKind::Model:
            return tr("sans modèle d'appareil");
        case FieldKind::Lens:
            return tr("sans objectif");
        case FieldKind::Width:
            return tr("sans largeur");
        case FieldKind::Height:
            return tr("sans hauteur");
        case FieldKind::Orientation:
            return tr("sans orientation");
    }
    return {};
}

}  // namespace tobrelk::window
