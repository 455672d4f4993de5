#include "FieldTexts.h"

namespace tobrelk::window {

using renaming::rules::FieldKind;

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
    }
    return {};
}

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
        case FieldKind::Size:
            return tr("n'est plus un fichier");
    }
    return {};
}

}  // namespace tobrelk::window
