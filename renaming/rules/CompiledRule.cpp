/*
 * Turns each kind of renaming rule into a form that is ready to run, then runs that form on one
 * entry's name. compileRule picks the compile overload for the rule's kind, which checks the
 * rule's numbers and texts and gives either the compiled form or a RuleProblem; applyRule picks
 * the matching apply overload, which edits the name in place. Compiling comes first, so the apply
 * overloads use positions, widths and texts without checking their ranges again. What goes wrong
 * while a rule runs is noted in context.problem, since apply returns nothing.
 */
#include "CompiledRule.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "NameEdits.h"
#include "renaming/TextCheck.h"

namespace tobrelk::renaming::rules {
namespace {

using Compiling = std::variant<CompiledRule, RuleProblem>;

constexpr RuleProblem kOutOfRange{0, RuleError::OutOfRange, 0};
constexpr RuleProblem kControlCharacter{0, RuleError::ControlCharacter, 0};

// Both ends pass: 0 and kMostCharacters are allowed, a negative value is not. The upper bound also
// keeps the sum of position and count in removeFrom small enough to add.
bool withinCharacters(int value) {
    return value >= 0 && value <= kMostCharacters;
}

// The rule `make` builds around the compiled pattern, or the pattern's problem.
template <typename Make>
Compiling withPattern(const Pattern& pattern, std::size_t entries, Make make) {
    auto compiled = CompiledPattern::compile(pattern, entries);
    // Null here means the pattern compiled, so the std::get below finds the alternative it asks
    // for.
    if (auto* problem = std::get_if<RuleProblem>(&compiled)) return *problem;
    return CompiledRule(make(std::get<CompiledPattern>(std::move(compiled))));
}

Compiling compile(const Replace& rule, std::size_t) {
    if (holdsControlCharacter(rule.replacement)) return kControlCharacter;
    std::optional<RuleProblem> problem;
    // The constructor reports a rule it cannot use through `problem`, so `replacing` must not be
    // handed on before that is looked at.
    Replacing replacing(rule, problem);
    if (problem) return *problem;
    return CompiledRule(std::move(replacing));
}

// A change of case has nothing to check or prepare, so the rule is its own compiled form.
Compiling compile(const ChangeCase& rule, std::size_t) {
    return CompiledRule(rule);
}

Compiling compile(const Insert& rule, std::size_t entries) {
    if (!withinCharacters(rule.position)) return kOutOfRange;
    // The lambda may hold `rule` by reference because withPattern calls it before returning; the
    // compiled insert keeps copies and no reference.
    return withPattern(rule.text, entries, [&rule](CompiledPattern text) {
        return CompiledInsert{std::move(text), rule.at, rule.position, rule.target};
    });
}

// Whether `replacement` may stand for the characters FAT refuses: one character or none, and
// none that it refuses itself.
bool replacesForbidden(const QString& replacement) {
    // The slash is tested beside isForbiddenCharacter because it parts folders in a path and so
    // cannot stand in a name.
    const bool forbidden = std::any_of(replacement.begin(), replacement.end(), [](QChar c) {
        return isForbiddenCharacter(c.unicode()) || c == QLatin1Char('/');
    });
    return !forbidden && (replacement.isEmpty() || isOneCharacter(replacement));
}

Compiling compile(const Remove& rule, std::size_t) {
    // Both numbers are checked whatever `what` is, so a rule that only removes accents is still
    // refused for a negative count.
    if (!withinCharacters(rule.count) || !withinCharacters(rule.position)) return kOutOfRange;
    const QString replacement = QString::fromStdString(rule.replacement);
    // The replacement is checked for this kind only, as removeFrom reads it in no other case.
    if (rule.what == RemoveWhat::ForbiddenCharacters && !replacesForbidden(replacement)) {
        return RuleProblem{0, RuleError::BadReplacementCharacter, 0};
    }
    return CompiledRule(CompiledRemove{rule, replacement});
}

Compiling compile(const Number& rule, std::size_t entries) {
    if (!withinCounterBounds(rule.start) || !withinCounterBounds(rule.step) ||
        !withinCharacters(rule.minimumWidth)) {
        return kOutOfRange;
    }
    if (holdsControlCharacter(rule.separator)) return kControlCharacter;
    // The wider of the two demands wins. If widthOfLargest gives 3 and minimumWidth is 2, numbers
    // take 3 digits; with the option off the first figure is 0 and they take 2.
    const int largest = rule.widthOfLargest ? widthOfLargest(rule.start, rule.step, entries) : 0;
    return CompiledRule(CompiledNumber{rule, std::max(largest, rule.minimumWidth),
                                       QString::fromStdString(rule.separator)});
}

Compiling compile(const ChangeExtension& rule, std::size_t) {
    if (holdsControlCharacter(rule.text)) return kControlCharacter;
    std::string_view text = rule.text;
    // One dot is dropped, so ".jpg" and "jpg" mean the same. The Add case of apply writes its own
    // dot and would otherwise double it.
    if (text.starts_with('.')) text.remove_prefix(1);
    return CompiledRule(CompiledExtension{rule.how, QString::fromUtf8(text)});
}

Compiling compile(const Template& rule, std::size_t entries) {
    // CompiledPattern is itself one of the alternatives of CompiledRule, so the pattern needs no
    // wrapping.
    return withPattern(rule.pattern, entries, [](CompiledPattern pattern) { return pattern; });
}

// The extension is edited as a text of its own, lent by editTarget through context.scratch. For
// other targets the whole name is passed along with the offset where the part ends, which saves
// taking the part out and putting it back.
void apply(const Replacing& replacing, QString& name, EntryContext& context) {
    bool completed = true;
    if (replacing.target() == Target::Extension) {
        editTarget(name, Target::Extension, context.scratch,
                   [&](QString& part) { completed = replacing.apply(part, part.size()); });
    } else {
        completed = replacing.apply(name, partEnd(name, replacing.target()));
    }
    // `completed` turns false only when Replacing::apply says it did not finish; the caller learns
    // of it from the context alone.
    if (!completed) context.problem.kind = EntryProblemKind::ExpressionGaveUp;
}

void apply(const ChangeCase& rule, QString& name, EntryContext& context) {
    if (rule.target == Target::Extension) {
        editTarget(name, Target::Extension, context.scratch,
                   [&](QString& part) { changeCase(part, part.size(), rule.style); });
    } else {
        changeCase(name, partEnd(name, rule.target), rule.style);
    }
}

void apply(const CompiledInsert& insert, QString& name, EntryContext& context) {
    // The text is evaluated before the edit and against the whole name, so its fields see the name
    // as it was before this insertion, even when only the extension is the target. On a problem
    // the name stays as it was.
    const QString text = insert.text.evaluate(name, context);
    if (context.problem.kind != EntryProblemKind::None) return;
    editTarget(name, insert.target, context.scratch, [&](QString& part) {
        switch (insert.at) {
            case InsertAt::Start:
                part.prepend(text);
                return;
            case InsertAt::End:
                part.append(text);
                return;
            // `position` counts characters but QString::insert takes UTF-16 units, and a character
            // outside the basic plane fills two. characterOffset translates one into the other.
            case InsertAt::PositionFromStart:
                part.insert(characterOffset(part, insert.position, CountFrom::Start), text);
                return;
            case InsertAt::PositionFromEnd:
                part.insert(characterOffset(part, insert.position, CountFrom::End), text);
                return;
        }
    });
}

void removeFrom(QString& text, const CompiledRemove& remove) {
    const Remove& rule = remove.rule;
    switch (rule.what) {
        case RemoveWhat::Characters: {
            // Counted from the end, the characters removed end `position` characters before it.
            const qsizetype near = characterOffset(text, rule.position, rule.from);
            const qsizetype far = characterOffset(text, rule.position + rule.count, rule.from);
            // Counting from the end makes `far` the smaller offset, hence the min and the abs. In
            // "abcdef" with position 1 and count 2, counting from the start gives 1 and 3 and
            // removes "bc"; from the end it gives 5 and 3 and removes "de".
            text.remove(std::min(near, far), std::abs(far - near));
            return;
        }
        case RemoveWhat::SpacesAtEnds:
            removeSpacesAtEnds(text);
            return;
        case RemoveWhat::RepeatedSpaces:
            removeRepeatedSpaces(text);
            return;
        case RemoveWhat::Accents:
            removeAccents(text);
            return;
        case RemoveWhat::ForbiddenCharacters:
            replaceForbiddenCharacters(text, remove.replacement);
            return;
    }
}

void apply(const CompiledRemove& remove, QString& name, EntryContext& context) {
    editTarget(name, remove.rule.target, context.scratch,
               [&](QString& part) { removeFrom(part, remove); });
}

// Puts `first` then `second` into `text` at `at`, moving what follows once.
void insertTwo(QString& text, qsizetype at, QStringView first, QStringView second) {
    // The old size is kept because it marks the end of what must move once the text has grown.
    // `first` and `second` must not view `text` itself, since resize may move its storage.
    const qsizetype size = text.size();
    text.resize(size + first.size() + second.size());
    QChar* const units = text.data();
    // The ranges may overlap and the tail moves to the right, so it is copied from its end;
    // copying from the front could overwrite units not yet moved. With "ab", at 1, "X" and "-",
    // the "b" goes to index 3 and "X-" fills 1 and 2, giving "aX-b".
    std::copy_backward(units + at, units + size, units + text.size());
    std::copy(second.begin(), second.end(), std::copy(first.begin(), first.end(), units + at));
}

void apply(const CompiledNumber& number, QString& name, EntryContext& context) {
    const Number& rule = number.rule;
    const std::string digits =
        counterDigits(counterValue(rule.start, rule.step, context.entry), number.width);
    // Each byte becomes one UTF-16 unit, which is right for ASCII digits. `wide` must outlive
    // `counter`, which only views it.
    std::u16string wide(digits.begin(), digits.end());
    const QStringView counter(wide.data(), static_cast<qsizetype>(wide.size()));
    const qsizetype stemEnd = partEnd(name, Target::Name);
    // The separator lies between number and name on either side. With stemEnd 5 in "photo.jpg",
    // "_" and "007" give "photo_007.jpg" at the end and "007_photo.jpg" at the start. A number
    // that replaces the name has nothing to be parted from, so it takes no separator.
    switch (rule.place) {
        case NumberPlace::Start:
            insertTwo(name, 0, counter, number.separator);
            return;
        case NumberPlace::End:
            insertTwo(name, stemEnd, number.separator, counter);
            return;
        case NumberPlace::ReplaceName:
            name.remove(0, stemEnd);
            insertTwo(name, 0, counter, {});
            return;
    }
}

void apply(const CompiledExtension& change, QString& name, EntryContext& context) {
    switch (change.how) {
        case ExtensionChange::Replace:
            editTarget(name, Target::Extension, context.scratch,
                       [&](QString& extension) { extension = change.text; });
            return;
        case ExtensionChange::Lower:
            editTarget(name, Target::Extension, context.scratch, [](QString& extension) {
                changeCase(extension, extension.size(), CaseStyle::Lower);
            });
            return;
        case ExtensionChange::Upper:
            editTarget(name, Target::Extension, context.scratch, [](QString& extension) {
                changeCase(extension, extension.size(), CaseStyle::Upper);
            });
            return;
        case ExtensionChange::Add:
            // The text goes after any extension already there: "a.txt" with "bak" becomes
            // "a.txt.bak". An empty text adds nothing, not even the dot.
            if (!change.text.isEmpty()) name += QLatin1Char('.') + change.text;
            return;
        case ExtensionChange::Remove:
            // A negative offset means there is no extension to remove. Cutting at the dot takes
            // the dot away too.
            if (const qsizetype dot = extensionDot(name); dot >= 0) name.truncate(dot);
            return;
    }
}

void apply(const CompiledPattern& pattern, QString& name, EntryContext& context) {
    // The result is built apart from `name`, which the pattern may still be reading, and takes its
    // place only if no problem arose.
    QString whole = pattern.evaluate(name, context);
    if (context.problem.kind == EntryProblemKind::None) name = std::move(whole);
}

}  // namespace

// A kind added to RuleKind needs a compile overload of its own, and a new alternative of
// CompiledRule needs an apply overload.
Compiling compileRule(const RuleKind& kind, std::size_t entries) {
    return std::visit([entries](const auto& rule) { return compile(rule, entries); }, kind);
}

void applyRule(const CompiledRule& rule, QString& name, EntryContext& context) {
    std::visit([&](const auto& compiled) { apply(compiled, name, context); }, rule);
}

}  // namespace tobrelk::renaming::rules
