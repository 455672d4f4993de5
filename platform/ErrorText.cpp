#include "ErrorText.h"

#include <cerrno>
#include <cstring>

#include "FileSystem.h"

namespace tobrelk::platform {

std::string describeError(int errorNumber, Subject subject) {
    switch (errorNumber) {
        case EEXIST:
        case ENOTEMPTY:
            return "un fichier de ce nom existe déjà";
        case ENOENT:
            return subject == Subject::Directory ? "le répertoire n'existe plus"
                                                 : "le fichier n'existe plus";
        case EACCES:
        case EPERM:
            return "accès refusé";
        case EROFS:
            return "système de fichiers en lecture seule";
        case ENOSPC:
        case EDQUOT:
            return "plus de place sur le disque";
        case ENAMETOOLONG:
            return "nom trop long";
        case EBUSY:
        case ETXTBSY:
            return "fichier en cours d'utilisation";
        case EISDIR:
            return "c'est un répertoire";
        case ENOTDIR:
            return "ce n'est pas un répertoire";
        case EIO:
            return "erreur d'entrée/sortie";
        case EINVAL:
            return "nom refusé";
        default:
            return std::strerror(errorNumber);
    }
}

void fail(const std::string& what, const std::string& path, int errorNumber, Subject subject) {
    throw FileSystemError(what + " « " + path + " » : " + describeError(errorNumber, subject),
                          errorNumber);
}

}  // namespace tobrelk::platform
