#include "HiddenNames.h"

#include "platform/Translation.h"

namespace tobrelk::renaming {
namespace {

bool isHidden(std::string_view name) {
    return name.starts_with('.');
}

}  // namespace

bool becomesHidden(RenameList::View entry, const Outcome& outcome) {
    return outcome.status == Status::Done && isHidden(entry.to) && !isHidden(entry.from);
}

std::string hiddenNamesNotice(BatchEntries entries, const std::vector<Outcome>& outcomes) {
    std::size_t hidden = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (becomesHidden(entries[i], outcomes[i])) ++hidden;
    }
    if (hidden == 0) return {};
    return platform::translate("HiddenNames",
                               "%Ln fichier(s) porte(nt) maintenant un nom caché (commençant par "
                               "un point) et n'apparai(ssen)t plus dans la liste des fichiers. "
                               "Ctrl+Z (Annuler le dernier renommage) lui (leur) rend son (leur) "
                               "nom.",
                               nullptr, hidden);
}

}  // namespace tobrelk::renaming
