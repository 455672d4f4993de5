/*
 * Counts the renames of a run that left a file with a hidden name and words one notice for them
 * all.
 */
#include "HiddenNamesNotice.h"

#include "platform/Translation.h"
#include "renaming/HiddenNames.h"

namespace tobrelk::window {

std::string hiddenNamesNotice(renaming::BatchEntries entries,
                              const std::vector<renaming::Outcome>& outcomes) {
    std::size_t hidden = 0;
    // Both lists run in step: outcome i belongs to entry i, so there must be at least as many
    // outcomes as entries.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (renaming::becomesHidden(entries[i], outcomes[i])) ++hidden;
    }
    if (hidden == 0) return {};
    // The count picks the singular or plural wording and fills %Ln.
    return platform::translate("HiddenNames",
                               "%Ln fichier(s) porte(nt) maintenant un nom caché (commençant par "
                               "un point) et n'apparai(ssen)t plus dans la liste des fichiers. "
                               "Ctrl+Z (Annuler le dernier renommage) lui (leur) rend son (leur) "
                               "nom.",
                               nullptr, hidden);
}

}  // namespace tobrelk::window
