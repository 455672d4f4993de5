/*
 * Turns a chain of rules into JSON text and back, refusing text that departs from the expected
 * form with the first problem found. Writing and reading share the eachKey overloads, which pair
 * every key of a kind with its member: Writer puts the members into a JSON object, Reader fills
 * them from one. Reading runs in stages, from syntax to repeated keys, then the file's own keys,
 * then each rule in order. One optional problem passes through the last two stages, and once it is
 * set the Reader looks up nothing more.
 */
#include "RulesFile.h"

#include <array>
#include <cmath>
#include <type_traits>
#include <vector>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include "RepeatedKeys.h"

namespace tobrelk::renaming::rules {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kFormat = "tobrelk rules";
constexpr int kVersion = 1;

// The names a file gives each enumeration's values, in the order of the values.
constexpr std::array kTargets{"name"sv, "extension"sv, "both"sv};
constexpr std::array kOccurrences{"every"sv, "first"sv, "last"sv};
constexpr std::array kCaseStyles{"lower"sv, "upper"sv, "words"sv, "first-letter"sv};
// Indexed by the enumerator's value: InsertAt::PositionFromStart is 2 and so finds
// "position-from-start". A new enumerator needs its name at the same place here.
constexpr std::array kInsertPlaces{"start"sv, "end"sv, "position-from-start"sv,
                                   "position-from-end"sv};
constexpr std::array kRemovals{"characters"sv, "spaces-at-ends"sv, "repeated-spaces"sv, "accents"sv,
                               "forbidden-characters"sv};
constexpr std::array kCountsFrom{"start"sv, "end"sv};
constexpr std::array kNumberPlaces{"start"sv, "end"sv, "replace-name"sv};
constexpr std::array kExtensionChanges{"replace"sv, "lower"sv, "upper"sv, "add"sv, "remove"sv};
// In the order of RuleKind's alternatives.
constexpr std::array kKinds{"replace"sv, "case"sv,      "insert"sv,  "remove"sv,
                            "number"sv,  "extension"sv, "template"sv};
// Checks the count only. The order has to be kept by hand, since the index of a name here becomes
// the index of the variant's alternative.
static_assert(kKinds.size() == std::variant_size_v<RuleKind>);

// The arrays differ in size and so in type. Discarded branches take no part in deducing the return
// type, so one return is left for each enumeration; one without a table does not compile.
template <typename Enum>
constexpr const auto& namesOf() {
    if constexpr (std::is_same_v<Enum, Target>) return kTargets;
    if constexpr (std::is_same_v<Enum, Occurrence>) return kOccurrences;
    if constexpr (std::is_same_v<Enum, CaseStyle>) return kCaseStyles;
    if constexpr (std::is_same_v<Enum, InsertAt>) return kInsertPlaces;
    if constexpr (std::is_same_v<Enum, RemoveWhat>) return kRemovals;
    if constexpr (std::is_same_v<Enum, CountFrom>) return kCountsFrom;
    if constexpr (std::is_same_v<Enum, NumberPlace>) return kNumberPlaces;
    if constexpr (std::is_same_v<Enum, ExtensionChange>) return kExtensionChanges;
}

// Each kind's keys, once for writing and reading alike: `visit` takes each key with the member
// it stands for.
template <typename Visit>
void eachKey(Replace& rule, Visit& visit) {
    visit("find", rule.find);
    visit("replacement", rule.replacement);
    visit("regularExpression", rule.regularExpression);
    visit("matchCase", rule.matchCase);
    visit("occurrence", rule.occurrence);
    visit("target", rule.target);
}

template <typename Visit>
void eachKey(ChangeCase& rule, Visit& visit) {
    visit("style", rule.style);
    visit("target", rule.target);
}

// The text's key is a parameter because Insert calls it "text" and Template "pattern". The
// counter's keys sit directly in the rule's object, not in a nested one.
template <typename Visit>
void eachKey(Pattern& pattern, const char* key, Visit& visit) {
    visit(key, pattern.text);
    visit("counterStart", pattern.counterStart);
    visit("counterStep", pattern.counterStep);
}

template <typename Visit>
void eachKey(Insert& rule, Visit& visit) {
    eachKey(rule.text, "text", visit);
    visit("at", rule.at);
    visit("position", rule.position);
    visit("target", rule.target);
}

// The visit does not depend on `what`: a rule that removes accents still writes "count",
// "position" and "from", and is refused when it lacks one.
template <typename Visit>
void eachKey(Remove& rule, Visit& visit) {
    visit("what", rule.what);
    visit("count", rule.count);
    visit("position", rule.position);
    visit("from", rule.from);
    visit("replacement", rule.replacement);
    visit("target", rule.target);
}

// The member's type selects the bounds in reading: `start` and `step` are 64-bit and may be
// negative, `minimumWidth` is an int and may not.
template <typename Visit>
void eachKey(Number& rule, Visit& visit) {
    visit("start", rule.start);
    visit("step", rule.step);
    visit("minimumWidth", rule.minimumWidth);
    visit("widthOfLargest", rule.widthOfLargest);
    visit("place", rule.place);
    visit("separator", rule.separator);
}

template <typename Visit>
void eachKey(ChangeExtension& rule, Visit& visit) {
    visit("how", rule.how);
    visit("text", rule.text);
}

template <typename Visit>
void eachKey(Template& rule, Visit& visit) {
    eachKey(rule.pattern, "pattern", visit);
}

struct Writer {
    QJsonObject& object;

    void operator()(const char* key, const std::string& text) const {
        object.insert(QLatin1String(key), QString::fromStdString(text));
    }
    void operator()(const char* key, bool value) const { object.insert(QLatin1String(key), value); }
    // On platforms where std::int64_t is long, qint64 is still long long; the cast avoids an
    // ambiguous choice among QJsonValue's constructors.
    void operator()(const char* key, std::int64_t value) const {
        object.insert(QLatin1String(key), static_cast<qint64>(value));
    }
    void operator()(const char* key, int value) const { object.insert(QLatin1String(key), value); }
    template <typename Enum>
    requires std::is_enum_v<Enum>
    void operator()(const char* key, Enum value) const {
        const std::string_view name = namesOf<Enum>()[static_cast<std::size_t>(value)];
        object.insert(QLatin1String(key),
                      QLatin1String(name.data(), static_cast<qsizetype>(name.size())));
    }
};

// Reads the keys of one object, the first problem met stopping it.
class Reader {
  public:
    // Keeps references to `object` and `problem`, so both must outlive the reader. `rule` is
    // copied into each problem reported, and is empty for the file's own keys.
    Reader(const QJsonObject& object, std::optional<std::size_t> rule,
           std::optional<RulesFileProblem>& problem)
        : object_(object), rule_(rule), problem_(problem) {}

    void operator()(const char* key, std::string& text) {
        const QJsonValue value = take(key, QJsonValue::String);
        if (value.isUndefined()) return;
        const QString string = value.toString();
        // A lone surrogate, which JSON allows, would come out of UTF-8 as something else.
        if (!QStringView(string).isValidUtf16()) return refuse(RulesFileError::BadValue, key);
        text = string.toStdString();
    }
    // After a problem the flag keeps the value it had.
    void operator()(const char* key, bool& flag) {
        const QJsonValue value = take(key, QJsonValue::Bool);
        if (!value.isUndefined()) flag = value.toBool();
    }
    // After a problem this stores 0 rather than keeping the default; readRule then drops the whole
    // rule.
    void operator()(const char* key, std::int64_t& number) {
        number = wholeNumber(key, kMostCounterValue, -kMostCounterValue);
    }
    // The bounds, 0 to kMostCharacters, are checked before the value is narrowed, so the cast to
    // int loses nothing.
    void operator()(const char* key, int& number) {
        number = static_cast<int>(wholeNumber(key, kMostCharacters, 0));
    }
    template <typename Enum>
    requires std::is_enum_v<Enum>
    void operator()(const char* key, Enum& choice) {
        // The index comes from the enumeration's own table, so the cast gives the enumerator in
        // that place: "first" is found at 1, which is Occurrence::First.
        if (const auto index = nameIndex(key, namesOf<Enum>())) choice = static_cast<Enum>(*index);
    }

    // The index of the value's name in `names`; none after a problem.
    template <std::size_t Count>
    std::optional<std::size_t> nameIndex(const char* key,
                                         const std::array<std::string_view, Count>& names) {
        const QJsonValue value = take(key, QJsonValue::String);
        if (value.isUndefined()) return std::nullopt;
        const QString name = value.toString();
        // The comparison is exact, case included: "Lower" is not "lower" and ends as a BadValue.
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (name == QLatin1String(names[i].data(), static_cast<qsizetype>(names[i].size()))) {
                return i;
            }
        }
        refuse(RulesFileError::BadValue, key);
        return std::nullopt;
    }

    // The array under `key`; an empty one after a problem.
    QJsonArray array(const char* key) { return take(key, QJsonValue::Array).toArray(); }

    // Refuses a key the reader did not take, in the order of their names.
    void refuseUnknownKeys() {
        // To be called once every expected key has been asked for, as a key not yet taken counts
        // as unknown.
        for (const QString& key : object_.keys()) {
            if (problem_) return;
            if (!taken_.contains(key)) refuse(RulesFileError::UnknownKey, key.toStdString());
        }
    }

    bool failed() const { return problem_.has_value(); }

  private:
    // The value of `key`, of type `type`; undefined after a problem.
    QJsonValue take(const char* key, QJsonValue::Type type) {
        if (problem_) return QJsonValue::Undefined;
        taken_.push_back(QLatin1String(key));
        const QJsonValue value = object_.value(QLatin1String(key));
        // Undefined means the key is absent. A JSON null is a value of its own type, so it is
        // refused as WrongType instead.
        if (value.isUndefined()) {
            refuse(RulesFileError::MissingKey, key);
        } else if (value.type() != type) {
            refuse(RulesFileError::WrongType, key);
        } else {
            return value;
        }
        return QJsonValue::Undefined;
    }

    // Mind the order of the bounds: the largest comes first.
    std::int64_t wholeNumber(const char* key, std::int64_t most, std::int64_t least) {
        const QJsonValue value = take(key, QJsonValue::Double);
        if (value.isUndefined()) return 0;
        const double number = value.toDouble();
        // JSON numbers arrive as doubles: 3.0 passes as 3, while 2.5 differs from its floor, 2,
        // and is refused. The range is tested before the cast because converting a double that
        // does not fit the integer is undefined behaviour.
        if (std::floor(number) != number || number > static_cast<double>(most) ||
            number < static_cast<double>(least)) {
            refuse(RulesFileError::BadValue, key);
            return 0;
        }
        return static_cast<std::int64_t>(number);
    }

    // Keeps the earliest problem; later ones are dropped.
    void refuse(RulesFileError error, std::string key) {
        if (!problem_) problem_ = RulesFileProblem{error, rule_, std::move(key)};
    }

    const QJsonObject& object_;
    std::optional<std::size_t> rule_;
    std::optional<RulesFileProblem>& problem_;
    QStringList taken_;
};

QJsonObject ruleObject(const Rule& rule) {
    QJsonObject object;
    Writer writer{object};
    // "kind" and "enabled" belong to every rule, so they are handled here and in readRule rather
    // than in eachKey. The explicit std::string is needed because a string_view does not convert
    // to one implicitly.
    writer("kind", std::string(kKinds[rule.kind.index()]));
    writer("enabled", rule.enabled);
    // A copy, because eachKey takes its rule by non-const reference so that Reader can fill it.
    RuleKind kind = rule.kind;
    std::visit([&writer](auto& fields) { eachKey(fields, writer); }, kind);
    return object;
}

// The kind named `index`, with every member at its default.
RuleKind kindAt(std::size_t index) {
    // in_place_index needs its index at compile time, so one default value of each alternative is
    // built on the first call, in the variant's order, and later picked by a run-time index. Index
    // 3 gives a Remove with count 1 and replacement "_".
    static const auto kinds = [] {
        std::vector<RuleKind> all;
        const auto add = [&all]<std::size_t... Index>(std::index_sequence<Index...>) {
            (all.emplace_back(std::in_place_index<Index>), ...);
        };
        add(std::make_index_sequence<std::variant_size_v<RuleKind>>());
        return all;
    }();
    return kinds[index];
}

// Returns no rule only after setting `problem`, which readDocument relies on when it dereferences
// it.
std::optional<Rule> readRule(const QJsonValue& value, std::size_t index,
                             std::optional<RulesFileProblem>& problem) {
    if (!value.isObject()) {
        problem = RulesFileProblem{RulesFileError::WrongType, index, {}};
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    Reader reader(object, index, problem);
    // Read first, since the kind decides which other keys are expected.
    const std::optional<std::size_t> kind = reader.nameIndex("kind", kKinds);
    if (!kind) return std::nullopt;
    Rule rule{kindAt(*kind)};
    reader("enabled", rule.enabled);
    std::visit([&reader](auto& fields) { eachKey(fields, reader); }, rule.kind);
    reader.refuseUnknownKeys();
    if (reader.failed()) return std::nullopt;
    return rule;
}

std::variant<RuleChain, RulesFileProblem> readDocument(const QJsonDocument& document) {
    const QJsonObject top = document.object();
    if (!document.isObject() || top.value(QLatin1String("format")).toString() !=
                                    QLatin1String(kFormat.data(), kFormat.size())) {
        return RulesFileProblem{RulesFileError::NotRulesFile, std::nullopt, {}};
    }
    // Before its keys: a later version may have others.
    if (const QJsonValue version = top.value(QLatin1String("version"));
        version.isDouble() && version.toDouble() > kVersion) {
        return RulesFileProblem{RulesFileError::LaterVersion, std::nullopt, "version"};
    }
    std::optional<RulesFileProblem> problem;
    Reader reader(top, std::nullopt, problem);
    // The format was compared above; reading it again marks the key as taken, or refuseUnknownKeys
    // would refuse it.
    std::string format;
    reader("format", format);
    int version = 0;
    reader("version", version);
    const QJsonArray rules = reader.array("rules");
    reader.refuseUnknownKeys();
    if (problem) return *problem;
    // Version 2 has already been answered with LaterVersion, and the reader refuses -1 by its
    // bounds; this catches 0, which is within them.
    if (version != kVersion) {
        return RulesFileProblem{RulesFileError::BadValue, std::nullopt, "version"};
    }
    RuleChain chain;
    for (qsizetype i = 0; i < rules.size(); ++i) {
        std::optional<Rule> rule = readRule(rules[i], static_cast<std::size_t>(i), problem);
        // One refused rule discards those read before it.
        if (!rule) return *problem;
        chain.push_back(std::move(*rule));
    }
    return chain;
}

}  // namespace

// Values are written as they stand; bounds are checked in reading only.
std::string formatRules(const RuleChain& chain, RulesLayout layout) {
    QJsonArray rules;
    for (const Rule& rule : chain) rules.append(ruleObject(rule));
    QJsonObject top;
    top.insert(QLatin1String("format"), QLatin1String(kFormat.data(), kFormat.size()));
    top.insert(QLatin1String("version"), kVersion);
    top.insert(QLatin1String("rules"), rules);
    return QJsonDocument(top)
        .toJson(layout == RulesLayout::Indented ? QJsonDocument::Indented : QJsonDocument::Compact)
        .toStdString();
}

std::variant<RuleChain, RulesFileProblem> readRules(std::string_view text) {
    QJsonParseError error{};
    // fromRawData wraps the caller's bytes without copying them.
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())), &error);
    if (error.error != QJsonParseError::NoError) {
        return RulesFileProblem{
            RulesFileError::NotJson, std::nullopt, {}, static_cast<std::size_t>(error.offset)};
    }
    // Qt keeps the last of a key written twice; a person who wrote both meant one of them.
    if (const std::optional<RepeatedKey> repeated = firstRepeatedKey(text)) {
        return RulesFileProblem{RulesFileError::RepeatedKey, repeated->element, repeated->key};
    }
    return readDocument(document);
}

}  // namespace tobrelk::renaming::rules
