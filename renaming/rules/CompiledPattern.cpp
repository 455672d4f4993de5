/*
 * Prepares a pattern once for a whole list, then evaluates it for each entry. compile checks the
 * counter's bounds, reads the text into pieces and fixes each counter's width from the list's
 * length. evaluate joins the pieces in order, taking name and extension from the name as it
 * stands, counters from the entry's place, and other fields from the FieldSource or their
 * fallback.
 */
#include "CompiledPattern.h"

#include <algorithm>
#include <cstdlib>

#include "NameEdits.h"
#include "processing/DigitWidth.h"
#include "renaming/Numbering.h"
#include "renaming/TextCheck.h"

namespace tobrelk::renaming::rules {

std::int64_t counterValue(std::int64_t start, std::int64_t step, std::size_t entry) {
    return start + step * static_cast<std::int64_t>(entry);
}

// The counter moves in a straight line, so its furthest value from zero is the first or the last.
// Start 5, step -3 over 10 entries ends at -22, so the width is that of 22.
int widthOfLargest(std::int64_t start, std::int64_t step, std::size_t entries) {
    // An empty list counts as one entry, since entries - 1 would wrap around.
    const std::int64_t last = counterValue(start, step, entries == 0 ? 0 : entries - 1);
    return processing::NbreChiffres(std::max(std::abs(start), std::abs(last)));
}

std::string counterDigits(std::int64_t value, int width) {
    // As the numbering writes its numbers, without the extension it adds.
    return numericName(value, width, {});
}

bool withinCounterBounds(std::int64_t value) {
    return value >= -kMostCounterValue && value <= kMostCounterValue;
}

std::variant<CompiledPattern, RuleProblem> CompiledPattern::compile(const Pattern& pattern,
                                                                    std::size_t entries) {
    // Checked before any counter arithmetic, so that widthOfLargest only multiplies bounded
    // values.
    if (!withinCounterBounds(pattern.counterStart) || !withinCounterBounds(pattern.counterStep)) {
        return RuleProblem{0, RuleError::OutOfRange, 0};
    }
    PatternReading reading = readPattern(pattern.text);
    if (const auto* error = std::get_if<PatternError>(&reading)) {
        return RuleProblem{0, error->error, error->offset};
    }
    if (holdsControlCharacter(pattern.text)) return RuleProblem{0, RuleError::ControlCharacter, 0};
    CompiledPattern compiled;
    compiled.pieces_ = std::get<std::vector<PatternPiece>>(std::move(reading));
    compiled.counterStart_ = pattern.counterStart;
    compiled.counterStep_ = pattern.counterStep;
    const int largest = widthOfLargest(pattern.counterStart, pattern.counterStep, entries);
    for (const PatternPiece& piece : compiled.pieces_) {
        const Field* field = std::get_if<Field>(&piece);
        // texts_ and widths_ get an element for each piece, even where it is unused, so that
        // evaluate can index all three vectors alike.
        compiled.texts_.push_back(field ? QString()
                                        : QString::fromStdString(std::get<std::string>(piece)));
        const int width = field ? counterWidth(*field) : 0;
        // A field width of 0 means none was set: the counter then takes the list's largest width,
        // so its numbers line up.
        compiled.widths_.push_back(width == 0 ? largest : width);
    }
    return compiled;
}

QString CompiledPattern::evaluate(const QString& name, EntryContext& context) const {
    const qsizetype dot = extensionDot(name);
    QString result;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        const Field* field = std::get_if<Field>(&pieces_[i]);
        if (field == nullptr) {
            result += texts_[i];
            continue;
        }
        switch (field->kind) {
            case FieldKind::Name:
                // With the dot at 5, "photo.jpg" gives "photo" here and ".jpg", dot included, for
                // Extension; a negative dot means the whole name and no extension.
                result += QStringView(name).left(dot < 0 ? name.size() : dot);
                break;
            case FieldKind::Extension:
                if (dot >= 0) result += QStringView(name).mid(dot);
                break;
            case FieldKind::Counter: {
                const std::string digits = counterDigits(
                    counterValue(counterStart_, counterStep_, context.entry), widths_[i]);
                result += QLatin1String(digits.data(), static_cast<qsizetype>(digits.size()));
                break;
            }
            default: {
                std::optional<std::string> value;
                if (context.fields != nullptr) {
                    // The source gets the name from before the rules, not `name`, which earlier
                    // rules may have changed.
                    value = context.fields->value(context.entry, context.name, *field);
                }
                if (!value) value = field->fallback;
                if (!value) {
                    // CompiledChain::newName stops at this problem and gives the entry its own
                    // name back, so the partial result is dropped.
                    context.problem = {EntryProblemKind::MissingField, field->kind};
                    return result;
                }
                result += QString::fromStdString(*value);
            }
        }
    }
    return result;
}

}  // namespace tobrelk::renaming::rules
