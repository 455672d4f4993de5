/*
 * Puts the rule engine's values into the words that the rules' dialog shows, and builds the paths
 * of the rules' files. The lists are tied to the enumerations by position alone: the editors turn
 * an entry's index into an enumerator and back, so both orders have to change together.
 * Descriptions and problems are chosen by the rule's kind or the error's code, and no state is
 * kept between calls. Texts that come from a rule pass through shown before they enter a sentence,
 * and byte offsets into them pass through characterAt. Several results are only parts of
 * sentences, which the caller completes.
 */
#include "RuleTexts.h"

#include <algorithm>
#include <type_traits>
#include <variant>

#include <QLocale>

#include "ErrorReport.h"
#include "FieldTexts.h"
#include "platform/ConfigFiles.h"
#include "platform/ErrorText.h"
#include "renaming/rules/RulesFile.h"

namespace tobrelk::window {

namespace rules = renaming::rules;

namespace {

// A text of a rule as the user typed it, its control characters escaped.
QString shown(std::string_view text) {
    return displayName(text);
}

// The character, counted from 1, at which `offset` bytes into `text` fall.
int characterAt(std::string_view text, std::size_t offset) {
    // Decodes the bytes before the offset and counts what they give, so that a multibyte character
    // counts once. In "é {x}" the brace is at byte 3, after two bytes for "é" and one for the
    // space; the prefix has 2 characters, and the answer is 3. An offset past the end counts as
    // the end, and an empty text gives 1. QString counts in UTF-16 units, so a character beyond
    // the first 65,536 counts as two.
    return static_cast<int>(
               QString::fromUtf8(text.substr(0, std::min(offset, text.size()))).size()) +
           1;
}

// The text of `rule` that a problem's offset counts in.
std::string_view textOfProblem(const rules::RuleKind& rule, rules::RuleError error) {
    // Replace is the one kind here with two texts: a missing group is a fault of the replacement,
    // and its other offsets count in the searched text. The result is a view into the rule, valid
    // only as long as the rule is.
    if (const auto* replace = std::get_if<rules::Replace>(&rule)) {
        return error == rules::RuleError::NoSuchGroup ? replace->replacement : replace->find;
    }
    if (const auto* insert = std::get_if<rules::Insert>(&rule)) return insert->text.text;
    if (const auto* whole = std::get_if<rules::Template>(&rule)) return whole->pattern.text;
    // The other kinds have no text to count in. characterAt then gives 1 whatever the offset.
    return {};
}

}  // namespace

// An entry's position is also the number that the dialog's menu hands to newRule: "Insérer" is at
// 2, and 2 makes an Insert.
QStringList RuleTexts::kinds() {
    return {tr("Remplacer"), tr("Casse"),     tr("Insérer"), tr("Supprimer"),
            tr("Numéroter"), tr("Extension"), tr("Modèle")};
}

QStringList RuleTexts::targets() {
    return {tr("le nom"), tr("l'extension"), tr("le nom et l'extension")};
}

QStringList RuleTexts::occurrences() {
    return {tr("toutes"), tr("la première"), tr("la dernière")};
}

// Besides filling a choice, this list is indexed by description, so it needs an entry for each
// style.
QStringList RuleTexts::caseStyles() {
    return {tr("minuscules"), tr("MAJUSCULES"), tr("Chaque Mot Avec Une Majuscule"),
            tr("Première lettre en majuscule")};
}

QStringList RuleTexts::insertPlaces() {
    return {tr("au début"), tr("à la fin du nom"), tr("à une position depuis le début"),
            tr("à une position depuis la fin")};
}

QStringList RuleTexts::removals() {
    return {tr("des caractères"), tr("les espaces aux extrémités"), tr("les espaces en double"),
            tr("les accents"), tr("les caractères que FAT et NTFS refusent")};
}

QStringList RuleTexts::countsFrom() {
    return {tr("le début"), tr("la fin")};
}

QStringList RuleTexts::numberPlaces() {
    return {tr("au début"), tr("à la fin du nom"), tr("à la place du nom")};
}

QStringList RuleTexts::extensionChanges() {
    return {tr("remplacer par"), tr("en minuscules"), tr("en majuscules"), tr("ajouter"),
            tr("supprimer")};
}

// The name, the extension and the counter are worded here, for the menu; any other kind is left to
// FieldTexts. Because of the default, the compiler does not point out a kind added later.
QString RuleTexts::field(rules::FieldKind kind) {
    switch (kind) {
        case rules::FieldKind::Name:
            return tr("Nom, sans l'extension");
        case rules::FieldKind::Extension:
            return tr("Extension, avec son point");
        case rules::FieldKind::Counter:
            return tr("Numéro");
        default:
            return FieldTexts::title(kind);
    }
}

// The kind is told apart at compile time, branch by branch. The last else takes what remains,
// which is Template: a new kind without a branch of its own would land there, and compile only if
// it had a pattern with a text.
QString RuleTexts::description(const rules::RuleKind& rule) {
    // The name alone is the plain case and gets no mention; only the extension, or both, is added
    // in brackets.
    const auto onTarget = [](const QString& text, rules::Target target) {
        switch (target) {
            case rules::Target::Name:
                return text;
            case rules::Target::Extension:
                return tr("%1 (extension)").arg(text);
            case rules::Target::Both:
                return tr("%1 (nom et extension)").arg(text);
        }
        // Reached only by a value outside the enumeration. The switch has no default, so compilers
        // can warn about an enumerator without a case.
        return text;
    };
    return std::visit(
        [&](const auto& kind) -> QString {
            using Kind = std::decay_t<decltype(kind)>;
            if constexpr (std::is_same_v<Kind, rules::Replace>) {
                const QString text =
                    kind.regularExpression
                        ? tr("Remplacer l'expression «\u00a0%1\u00a0» par «\u00a0%2\u00a0»")
                        : tr("Remplacer «\u00a0%1\u00a0» par «\u00a0%2\u00a0»");
                // Both texts go in with a single call, which replaces %1 and %2 in one pass. With
                // two chained calls, a searched text of "%2" would itself be taken for the second
                // place and receive the replacement.
                return onTarget(text.arg(shown(kind.find), shown(kind.replacement)), kind.target);
            } else if constexpr (std::is_same_v<Kind, rules::ChangeCase>) {
                // The style's number is the index into the list, and at() needs it to be within
                // the list.
                return onTarget(
                    tr("Casse\u00a0: %1").arg(caseStyles().at(static_cast<int>(kind.style))),
                    kind.target);
            } else if constexpr (std::is_same_v<Kind, rules::Insert>) {
                const QString text = shown(kind.text.text);
                // Made into text beforehand, since the call that fills two places at once takes
                // strings. The stored position counts from 0, so 0 is written as 1, as in the
                // editor.
                const QString position = QLocale().toString(kind.position + 1);
                switch (kind.at) {
                    case rules::InsertAt::Start:
                        return onTarget(tr("Insérer «\u00a0%1\u00a0» au début").arg(text),
                                        kind.target);
                    case rules::InsertAt::End:
                        return onTarget(tr("Insérer «\u00a0%1\u00a0» à la fin").arg(text),
                                        kind.target);
                    case rules::InsertAt::PositionFromStart:
                        return onTarget(
                            tr("Insérer «\u00a0%1\u00a0» à la position %2").arg(text, position),
                            kind.target);
                    case rules::InsertAt::PositionFromEnd:
                        return onTarget(
                            tr("Insérer «\u00a0%1\u00a0» à la position %2 depuis la fin")
                                .arg(text, position),
                            kind.target);
                }
                return text;
            } else if constexpr (std::is_same_v<Kind, rules::Remove>) {
                QString text;
                switch (kind.what) {
                    case rules::RemoveWhat::Characters:
                        // Two fillings follow each other: tr puts the count in place of %Ln and
                        // picks the plural form by it, then arg puts the position in place of %L1.
                        // A count of 3 at stored position 0 speaks of 3 characters from position
                        // 1.
                        text = (kind.from == rules::CountFrom::Start
                                    ? tr("Supprimer %Ln caractère(s) à partir de la position %L1",
                                         nullptr, kind.count)
                                    : tr("Supprimer %Ln caractère(s) à partir de la position %L1 "
                                         "depuis la fin",
                                         nullptr, kind.count))
                                   .arg(kind.position + 1);
                        break;
                    case rules::RemoveWhat::SpacesAtEnds:
                        text = tr("Supprimer les espaces aux extrémités");
                        break;
                    case rules::RemoveWhat::RepeatedSpaces:
                        text = tr("Supprimer les espaces en double");
                        break;
                    case rules::RemoveWhat::Accents:
                        text = tr("Supprimer les accents");
                        break;
                    case rules::RemoveWhat::ForbiddenCharacters:
                        // An empty replacement means that the characters are taken out, which
                        // needs a sentence of its own rather than an empty pair of quotes.
                        text = kind.replacement.empty()
                                   ? tr("Supprimer les caractères que FAT et NTFS refusent")
                                   : tr("Remplacer par «\u00a0%1\u00a0» les caractères que FAT et "
                                        "NTFS "
                                        "refusent")
                                         .arg(shown(kind.replacement));
                        break;
                }
                return onTarget(text, kind.target);
            } else if constexpr (std::is_same_v<Kind, rules::Number>) {
                // The function called on the spot only picks the sentence. All three have the same
                // two places, which are filled once below.
                const QString text = [&kind] {
                    switch (kind.place) {
                        case rules::NumberPlace::Start:
                            return tr("Numéroter à partir de %L1 (pas de %L2), au début");
                        case rules::NumberPlace::End:
                            return tr("Numéroter à partir de %L1 (pas de %L2), à la fin du nom");
                        case rules::NumberPlace::ReplaceName:
                            return tr("Numéroter à partir de %L1 (pas de %L2), à la place du nom");
                    }
                    return QString();
                }();
                // Chained calls are harmless here, as a number cannot contain a place marker. A
                // start of 10 and a step of 5 give "à partir de 10 (pas de 5)".
                return text.arg(kind.start).arg(kind.step);
            } else if constexpr (std::is_same_v<Kind, rules::ChangeExtension>) {
                // These sentences name the extension themselves, so onTarget is not used.
                switch (kind.how) {
                    case rules::ExtensionChange::Replace:
                        return tr("Remplacer l'extension par «\u00a0%1\u00a0»")
                            .arg(shown(kind.text));
                    case rules::ExtensionChange::Lower:
                        return tr("Extension en minuscules");
                    case rules::ExtensionChange::Upper:
                        return tr("Extension en majuscules");
                    case rules::ExtensionChange::Add:
                        return tr("Ajouter l'extension «\u00a0%1\u00a0»").arg(shown(kind.text));
                    case rules::ExtensionChange::Remove:
                        return tr("Supprimer l'extension");
                }
                return QString();
            } else {
                // Shows the pattern's text only; the counter's start and step are left out of the
                // line.
                return tr("Modèle «\u00a0%1\u00a0»").arg(shown(kind.pattern.text));
            }
        },
        rule);
}

// The result begins in lower case and has no full stop, because the dialog sets it after a colon
// and ends the sentence itself.
QString RuleTexts::problem(const rules::RuleKind& rule, const rules::RuleProblem& problem) {
    // Worked out for every error, though the messages on control characters, replacement
    // characters and limits do not use it. This costs nothing in correctness, since characterAt
    // accepts any offset.
    const int at = characterAt(textOfProblem(rule, problem.error), problem.offset);
    switch (problem.error) {
        case rules::RuleError::InvalidRegularExpression:
            return tr("expression régulière invalide au caractère %L1").arg(at);
        case rules::RuleError::NoSuchGroup:
            return tr("le remplacement nomme un groupe que l'expression n'a pas, au caractère %L1")
                .arg(at);
        case rules::RuleError::ControlCharacter:
            return tr("un texte contient un caractère de contrôle (saut de ligne, tabulation…)");
        case rules::RuleError::UnknownField:
            return tr("champ inconnu au caractère %L1").arg(at);
        case rules::RuleError::UnclosedField:
            return tr("accolade jamais fermée au caractère %L1").arg(at);
        case rules::RuleError::StrayBrace:
            return tr("accolade qui ne ferme rien au caractère %L1 («\u00a0}}\u00a0» en écrit une)")
                .arg(at);
        case rules::RuleError::BadFieldArgument:
            return tr("nombre de chiffres refusé au caractère %L1").arg(at);
        case rules::RuleError::BadReplacementCharacter:
            return tr("le remplaçant doit être un seul caractère permis, ou rien");
        case rules::RuleError::OutOfRange:
            return tr("un nombre sort des limites");
    }
    return {};
}

// An empty text means that there is no problem. The field is read for MissingField only.
QString RuleTexts::entryProblem(const rules::EntryProblem& problem) {
    switch (problem.kind) {
        case rules::EntryProblemKind::None:
            return {};
        case rules::EntryProblemKind::NotUtf8:
            return tr("inchangé\u00a0: ce nom n'est pas de l'UTF-8 valide");
        case rules::EntryProblemKind::MissingField:
            return tr("inchangé\u00a0: %1").arg(FieldTexts::missing(problem.field));
        case rules::EntryProblemKind::ExpressionGaveUp:
            return tr("inchangé\u00a0: l'expression régulière abandonne sur ce nom");
    }
    return {};
}

// Works in two steps: the first switch deals with a file that could not be read at all, and the
// second with one that was read but whose content is damaged.
QString RuleTexts::fileProblem(const rules::PresetProblem& problem) {
    switch (problem.error) {
        // Neither of these is a statement about a file, so the text is empty.
        case rules::PresetError::None:
        case rules::PresetError::BadName:
            return {};
        case rules::PresetError::Missing:
            return tr("n'existe pas");
        case rules::PresetError::SystemError:
            return tr("ne peut pas être lu\u00a0: %1")
                .arg(QString::fromStdString(platform::describeError(problem.system)));
        // Only the size is told apart; any other refusal is reported as a file that is not an
        // ordinary one.
        case rules::PresetError::Refused:
            return problem.refusal == platform::FileRefusal::TooLarge
                       ? tr("dépasse %L1 octets").arg(rules::kMostRulesFileBytes)
                       : tr("n'est pas un fichier ordinaire");
        // The one case that goes on: what is wrong is in problem.damage, examined below.
        case rules::PresetError::Damaged:
            break;
    }
    const rules::RulesFileProblem& damage = problem.damage;
    const QString key = QString::fromStdString(damage.key);
    QString text;
    // The first three errors concern the file as a whole and return at once. The others name a key
    // and leave the switch, so that the rule's number can still be added.
    switch (damage.error) {
        case rules::RulesFileError::NotJson:
            // This offset stays in bytes, and the message says so; it does not go through
            // characterAt.
            return tr("n'est pas du JSON valide (octet %L1)").arg(damage.offset);
        case rules::RulesFileError::NotRulesFile:
            return tr("n'est pas un fichier de règles de Tobrelk");
        case rules::RulesFileError::LaterVersion:
            return tr("vient d'une version plus récente de Tobrelk");
        case rules::RulesFileError::MissingKey:
            text = tr("n'a pas la clé «\u00a0%1\u00a0»").arg(key);
            break;
        case rules::RulesFileError::UnknownKey:
            text = tr("a une clé inconnue, «\u00a0%1\u00a0»").arg(key);
            break;
        case rules::RulesFileError::RepeatedKey:
            text = tr("a deux fois la clé «\u00a0%1\u00a0»").arg(key);
            break;
        case rules::RulesFileError::WrongType:
            text = tr("a une valeur du mauvais type pour «\u00a0%1\u00a0»").arg(key);
            break;
        case rules::RulesFileError::BadValue:
            text = tr("a une valeur refusée pour «\u00a0%1\u00a0»").arg(key);
            break;
    }
    // No rule is given when the key lies outside the rules, and the text is then complete.
    // Otherwise the rule is counted from 0, so 0 is shown as 1.
    if (!damage.rule) return text;
    // Filled in one call for the same reason as in description: the text holds a key read from the
    // file, which could contain "%2".
    return tr("%1, à la règle %2").arg(text, QLocale().toString(*damage.rule + 1));
}

// Uses the system's error alone, so it suits problems that carry one.
QString RuleTexts::callProblem(const rules::PresetProblem& problem) {
    return QString::fromStdString(platform::describeError(problem.system));
}

// Only builds the path, without looking for the file: the name "photos" gives photos.json in the
// presets folder of the configuration directory.
std::string presetFile(std::string_view name) {
    return platform::configDirectory() + "/presets/" + std::string(name) + ".json";
}

// Lies beside the presets folder and not in it, so a preset named "last-rules" has a different
// file.
std::string lastChainFile() {
    return platform::configDirectory() + "/last-rules.json";
}

}  // namespace tobrelk::window
