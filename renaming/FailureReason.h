#pragma once

#include <cerrno>
#include <string>

#include "BatchPlan.h"
#include "platform/SystemError.h"

namespace tobrelk::renaming {

// The error of an entry left without a number because the numbers ran out before it.
inline constexpr platform::SystemError kOutOfNumbers{ERANGE};
// The error of a file of a run, left alone because another file now holds its name.
inline constexpr platform::SystemError kAnotherFile{ESTALE};

// Why an entry does not get its new name, in the words both the failure report and the
// preview show: "existe déjà", "nom en double", "nom refusé", "hors de la plage des numéros",
// "remplacé par un autre fichier", "renommé depuis" (the report showing the name the file has
// now), "renommé depuis par un renommage suivant", "même taille qu'un autre fichier, impossible
// de les distinguer", or the file system's own reason.
std::string failureReason(const Outcome& outcome);

}  // namespace tobrelk::renaming
