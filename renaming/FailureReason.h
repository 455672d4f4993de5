#pragma once

#include <string>

#include "BatchPlan.h"

namespace tobrelk::renaming {

// Why an entry does not get its new name, in the words both the failure report and the
// preview show: "existe déjà", "nom en double", "nom refusé", "hors de la plage des numéros",
// "remplacé par un autre fichier", "renommé depuis" (the report showing the name the file has
// now), "renommé depuis par un renommage suivant", "même taille qu'un autre fichier, impossible
// de les distinguer", or the file system's own reason.
std::string failureReason(const Outcome& outcome);

}  // namespace tobrelk::renaming
