#include "Replacing.h"

#define PCRE2_CODE_UNIT_WIDTH 16

#include <algorithm>
#include <cctype>
#include <string_view>

#include <pcre2.h>

namespace tobrelk::renaming::rules {
namespace {

// A match that takes more steps than this gives up rather than hold the list up: a name is
// short, and only an expression that backtracks without end needs more.
constexpr std::uint32_t kMostMatchSteps = 1'000'000;

// A text with a code unit from U+0300 on brought to the composed form, so that an "é" typed
// finds the "é" of a name written as "e" and a combining accent; a null string for a text
// below, composed already.
QString composed(QStringView text) {
    const bool simple =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x300; });
    return simple ? QString() : text.toString().normalized(QString::NormalizationForm_C);
}

// The bytes of `text` before the code unit `units`.
std::size_t bytesBefore(const QString& text, std::size_t units) {
    return static_cast<std::size_t>(text.left(static_cast<qsizetype>(units)).toUtf8().size());
}

std::size_t digitsAt(std::string_view text, std::size_t at, std::size_t most) {
    std::size_t digits = 0;
    while (digits < most && at + digits < text.size() &&
           std::isdigit(static_cast<unsigned char>(text[at + digits]))) {
        ++digits;
    }
    return digits;
}

PCRE2_SPTR codeUnits(QStringView text) {
    return reinterpret_cast<PCRE2_SPTR>(text.utf16());
}

void append(std::u16string& to, QStringView text) {
    to.append(reinterpret_cast<const char16_t*>(text.utf16()),
              static_cast<std::size_t>(text.size()));
}

}  // namespace

struct Replacing::Expression {
    pcre2_code* code = nullptr;
    pcre2_match_data* matchData = nullptr;
    pcre2_match_context* context = nullptr;
    std::uint32_t groups = 0;
    // Whether the expression can match nothing: only then is a match left after one that
    // reached the end.
    bool matchesEmpty = true;
    // Whether PCRE2 compiled the expression to machine code, which it then runs without the
    // checks of a general match.
    bool compiled = false;

    ~Expression() {
        pcre2_match_context_free(context);
        pcre2_match_data_free(matchData);
        pcre2_code_free(code);
    }

    // The number of the group named `name`; -1 when there is none.
    int groupNamed(const std::string_view name) const {
        const QString name16 = QString::fromUtf8(name);
        const int number = pcre2_substring_number_from_name(code, codeUnits(name16));
        return number > 0 ? number : -1;
    }

    // Calls `found` with the offsets of each match of `subject` in order, `every` or the first
    // only, an empty match included wherever no other starts. False when a match gave up.
    template <typename Found>
    bool eachMatch(QStringView subject, bool every, const Found& found) const {
        const auto length = static_cast<PCRE2_SIZE>(subject.size());
        PCRE2_SIZE at = 0;
        std::uint32_t options = 0;
        while (at <= length) {
            const int result =
                compiled && options == 0
                    ? pcre2_jit_match(code, codeUnits(subject), length, at, 0, matchData, context)
                    : pcre2_match(code, codeUnits(subject), length, at, options, matchData,
                                  context);
            if (result == PCRE2_ERROR_NOMATCH) {
                // After an empty match, and no other from the same place, go on one
                // character further.
                if (options == 0 || at == length) return true;
                const bool pair = at + 1 < length && subject[at].isHighSurrogate() &&
                                  subject[at + 1].isLowSurrogate();
                at += pair ? 2 : 1;
                options = 0;
                continue;
            }
            if (result < 0) return false;
            const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(matchData);
            found(offsets);
            if (!every || (offsets[1] == length && !matchesEmpty)) return true;
            options = offsets[0] == offsets[1] ? PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED : 0;
            at = offsets[1];
        }
        return true;
    }
};

Replacing::Replacing(const Replace& rule, std::optional<RuleProblem>& problem)
    : occurrence_(rule.occurrence), target_(rule.target) {
    if (rule.find.empty()) return;
    QString find = QString::fromUtf8(rule.find);
    if (const QString composedFind = composed(find); !composedFind.isNull()) find = composedFind;
    // A plain text is found as it stands; PCRE2 refuses Unicode properties beside it, and needs
    // none: in UTF mode it ignores the case of every letter by Unicode's rules.
    std::uint32_t options = PCRE2_UTF | (rule.regularExpression ? PCRE2_UCP : PCRE2_LITERAL);
    if (!rule.matchCase) options |= PCRE2_CASELESS;
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    auto expression = std::make_unique<Expression>();
    expression->code = pcre2_compile(codeUnits(find), static_cast<PCRE2_SIZE>(find.size()), options,
                                     &error, &errorOffset, nullptr);
    if (expression->code == nullptr) {
        problem =
            RuleProblem{0, RuleError::InvalidRegularExpression, bytesBefore(find, errorOffset)};
        return;
    }
    // Where the system refuses code made at run time, PCRE2 interprets the expression instead.
    expression->compiled = pcre2_jit_compile(expression->code, PCRE2_JIT_COMPLETE) == 0;
    expression->matchData = pcre2_match_data_create_from_pattern(expression->code, nullptr);
    expression->context = pcre2_match_context_create(nullptr);
    if (expression->matchData == nullptr || expression->context == nullptr) throw std::bad_alloc();
    pcre2_set_match_limit(expression->context, kMostMatchSteps);
    pcre2_pattern_info(expression->code, PCRE2_INFO_CAPTURECOUNT, &expression->groups);
    std::uint32_t matchesEmpty = 1;
    pcre2_pattern_info(expression->code, PCRE2_INFO_MATCHEMPTY, &matchesEmpty);
    expression->matchesEmpty = matchesEmpty != 0;
    expression_ = std::move(expression);
    if (rule.regularExpression) {
        readReplacement(rule.replacement, problem);
    } else {
        replacement_.push_back({QString::fromStdString(rule.replacement)});
    }
}

Replacing::~Replacing() = default;
Replacing::Replacing(Replacing&&) noexcept = default;
Replacing& Replacing::operator=(Replacing&&) noexcept = default;

void Replacing::readReplacement(const std::string& replacement,
                                std::optional<RuleProblem>& problem) {
    const std::string_view text = replacement;
    const auto groups = static_cast<int>(expression_->groups);
    std::string literal;
    const auto addGroup = [&](int group) {
        replacement_.push_back({QString::fromStdString(literal)});
        replacement_.push_back({{}, group});
        literal.clear();
    };
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] != '$' || at + 1 == text.size()) {
            literal += text[at++];
            continue;
        }
        if (text[at + 1] == '$') {
            literal += '$';
            at += 2;
            continue;
        }
        if (const std::size_t digits = digitsAt(text, at + 1, 2); digits > 0) {
            int group = std::stoi(std::string(text.substr(at + 1, digits)));
            std::size_t used = digits;
            // "$12" is group 1 then a "2" when there is no group 12.
            if (group > groups && digits == 2) {
                group /= 10;
                used = 1;
            }
            if (group > groups) {
                problem = RuleProblem{0, RuleError::NoSuchGroup, at};
                return;
            }
            addGroup(group);
            at += 1 + used;
            continue;
        }
        if (text[at + 1] == '{') {
            const std::size_t close = text.find('}', at + 2);
            const std::string_view inside = close == std::string_view::npos
                                                ? std::string_view()
                                                : text.substr(at + 2, close - at - 2);
            int group = -1;
            if (!inside.empty() && inside.size() <= 2 && digitsAt(inside, 0, 2) == inside.size()) {
                group = std::stoi(std::string(inside));
            } else if (!inside.empty()) {
                group = expression_->groupNamed(inside);
            }
            if (group < 0 || group > groups) {
                problem = RuleProblem{0, RuleError::NoSuchGroup, at};
                return;
            }
            addGroup(group);
            at = close + 1;
            continue;
        }
        literal += text[at++];
    }
    replacement_.push_back({QString::fromStdString(literal)});
}

void Replacing::addReplacement(QStringView subject, const std::size_t* offsets) const {
    for (const Piece& piece : replacement_) {
        if (piece.group < 0) {
            append(result_, piece.text);
            continue;
        }
        const std::size_t start = offsets[2 * piece.group];
        // A group that took no part in the match adds nothing.
        if (start == PCRE2_UNSET) continue;
        append(result_, subject.mid(static_cast<qsizetype>(start),
                                    static_cast<qsizetype>(offsets[2 * piece.group + 1] - start)));
    }
}

bool Replacing::apply(QString& text, qsizetype end) const {
    if (!expression_) return true;
    const QString composedPart = composed(QStringView(text).left(end));
    const QStringView subject = composedPart.isNull() ? QStringView(text).left(end) : composedPart;
    result_.clear();
    std::size_t copiedUpTo = 0;
    bool found = false;
    // Of the last occurrence: its offsets, kept until the matches run out.
    std::vector<std::size_t> last;
    const auto copyUpTo = [&](std::size_t offset) {
        append(result_, subject.mid(static_cast<qsizetype>(copiedUpTo),
                                    static_cast<qsizetype>(offset - copiedUpTo)));
    };
    const bool completed = expression_->eachMatch(
        subject, occurrence_ != Occurrence::First, [&](const std::size_t* offsets) {
            found = true;
            if (occurrence_ == Occurrence::Last) {
                last.assign(offsets, offsets + 2 * (expression_->groups + 1));
                return;
            }
            copyUpTo(offsets[0]);
            addReplacement(subject, offsets);
            copiedUpTo = offsets[1];
        });
    if (!completed) return false;
    if (!found) return true;
    if (!last.empty()) {
        copyUpTo(last[0]);
        addReplacement(subject, last.data());
        copiedUpTo = last[1];
    }
    copyUpTo(static_cast<std::size_t>(subject.size()));
    append(result_, QStringView(text).mid(end));
    text.resize(static_cast<qsizetype>(result_.size()));
    std::copy(result_.begin(), result_.end(), reinterpret_cast<char16_t*>(text.data()));
    return true;
}

}  // namespace tobrelk::renaming::rules
