/*
 * Turns the errno of a failed call into a French-sourced, translated sentence for the user. The
 * throwing function builds its message on the describing one, and the exception carries the number
 * too, so callers can still test it.
 */
#include "ErrorText.h"

#include <cerrno>
#include <cstring>

#include "FileSystem.h"
#include "ShownName.h"

namespace tobrelk::platform {

std::string describeError(SystemError error, Subject subject) {
    switch (error.number()) {
        case EEXIST:
        case ENOTEMPTY:
            return translate("FileSystem", "un fichier de ce nom existe déjà");
        // ENOENT alone depends on the subject; every other number reads the same for a file and a
        // directory.
        case ENOENT:
            return subject == Subject::Directory
                       ? translate("FileSystem", "le répertoire n'existe plus")
                       : translate("FileSystem", "le fichier n'existe plus");
        case EACCES:
        case EPERM:
            return translate("FileSystem", "accès refusé");
        case EROFS:
            return translate("FileSystem", "système de fichiers en lecture seule");
        case ENOSPC:
        case EDQUOT:
            return translate("FileSystem", "plus de place sur le disque");
        case ENAMETOOLONG:
            return translate("FileSystem", "nom trop long");
        case EBUSY:
        case ETXTBSY:
            return translate("FileSystem", "fichier en cours d'utilisation");
        case EISDIR:
            return translate("FileSystem", "c'est un répertoire");
        case ENOTDIR:
            return translate("FileSystem", "ce n'est pas un répertoire");
        case EIO:
            return translate("FileSystem", "erreur d'entrée/sortie");
        case EINVAL:
            return translate("FileSystem", "nom refusé");
        // Numbers without wording here get the C library's text, which bypasses translate.
        default:
            return std::strerror(error.number());
    }
}

// The number comes in as an argument, so calls made while building the message cannot change it.
// With EACCES and the path /x, the message ends in "« /x » : accès refusé".
void fail(const char* what, const std::string& path, int errorNumber, Subject subject) {
    throw FileSystemError(fillIn(translate("FileSystem", "%1 «\u00a0%2\u00a0»\u00a0: %3"),
                                 {translate("FileSystem", what), escapedName(path),
                                  describeError(SystemError(errorNumber), subject)}),
                          SystemError(errorNumber));
}

}  // namespace tobrelk::platform
