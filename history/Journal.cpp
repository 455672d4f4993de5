#include "Journal.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <type_traits>
#include <utility>
#include <variant>

#include "JournalText.h"
#include "platform/Translation.h"
#include "renaming/BareName.h"
#include "renaming/rules/RulesFile.h"

namespace tobrelk::history {
namespace {

constexpr std::string_view magic = "tobrelk journal ";
// Still read: version 4, which orders runs by the clock alone and keeps no refusals of a plan
// nor steps of a recovery; version 3, whose header says nothing of the run's time, text, count
// or state; version 2, whose steps give the inode number alone, and version 1, whose directory
// has no birth time either.
constexpr std::string_view versions[] = {"1", "2", "3", "4", "5"};
constexpr std::string_view version = versions[4];
constexpr std::string_view finishedStart = "tobrelk journal 5\nstate finished\n";
static_assert(finishedStart.starts_with(magic) &&
              finishedStart.substr(magic.size()).starts_with(version));
// Far beyond any directory a run renames: a larger count comes from a damaged or hostile file.
constexpr std::uint64_t mostEntries = 10'000'000;
// A name takes at most 3 × 255 bytes encoded, a path 3 × 4096: a longer line is no journal's,
// and reading it whole would let a huge file without a line break fill the memory.
constexpr std::size_t longestLine = 64 * 1024;
// The words of a run's state on disk, then those for a run partly taken back by an undo stopped
// on its way and for a run done whose undo took back no file.
constexpr std::string_view stateWords[] = {"done", "taken-back", "partly-taken-back",
                                           "stopped-taking-back", "could-not-take-back"};
constexpr std::size_t kStoppedTakingBack = 3;
constexpr std::size_t kCouldNotTakeBack = 4;
constexpr std::string_view placementWords[] = {"before", "after", "erase"};
// The words of a run's kind, by the place of its action among the alternatives of RunAction.
constexpr std::string_view kindWords[] = {"text", "numbering", "chain"};
constexpr std::size_t kNumbering = 1;
constexpr std::size_t kChain = 2;
static_assert(std::size(kindWords) == std::variant_size_v<renaming::RunAction>);
static_assert(std::is_same_v<std::variant_alternative_t<kNumbering, renaming::RunAction>,
                             renaming::NumberingAction>);
static_assert(
    std::is_same_v<std::variant_alternative_t<kChain, renaming::RunAction>, renaming::ChainAction>);
// What the header of a journal may take: its directory a path of at most 4096 bytes, its text
// shorter than a name, each encoded in at most three times as many, and a few numbers; a chain
// of rules takes the rest, which holds a hundred rules or so. A history of a hundred runs reads
// this much of each journal.
constexpr std::size_t headerBytes = 32 * 1024;

// The text that holds a chain's rules in its journal: the rules file on one line.
std::string chainText(const renaming::ChainAction& chain) {
    return renaming::rules::formatRules(chain.chain, renaming::rules::RulesLayout::OneLine);
}

// "step 0 a b\n": a text holds at most its size divided by this many entries, which bounds
// what reading may reserve before the lines are there.
constexpr std::size_t shortestEntryLine = 11;

template <typename Number>
void appendNumber(std::string& text, Number number) {
    char digits[24];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

template <typename Number>
void appendLine(std::string& text, std::string_view key, Number number) {
    text += key;
    text += ' ';
    appendNumber(text, number);
    text += '\n';
}

void appendNames(std::string& text, std::string_view from, std::string_view to) {
    text += ' ';
    appendEncoded(text, from);
    text += ' ';
    appendEncoded(text, to);
    text += '\n';
}

template <typename Number>
void appendEntry(std::string& text, std::string_view key, Number number, std::string_view from,
                 std::string_view to) {
    text += key;
    text += ' ';
    appendNumber(text, number);
    appendNames(text, from, to);
}

// Thrown inside the reader only; `parseJournal` turns it into the reading's problem.
struct Refusal {
    std::size_t line;
    std::string reason;
};

// Reads one journal line after the other as its bytes come, refusing at the first thing out
// of place without reading further.
class JournalReader {
  public:
    // With `packed`, the steps and undone steps go there rather than to the journal.
    JournalReader(const platform::BytesPull& next, std::size_t size, PackedSteps* packed = nullptr)
        : next_(next), size_(size), packed_(packed) {}

    // The whole journal, or with `headerOnly` its lines up to the count of its steps.
    RunJournal read(bool headerOnly = false) {
        while (unread().size() < magic.size() && pull()) {
        }
        if (!unread().starts_with(magic)) {
            line_ = 1;
            refuse(platform::translate("Journal", "ce n'est pas un journal de Tobrelk"));
        }
        const std::size_t read = readVersion();
        RunJournal journal;
        journal.finished = choice("state", "running", "finished");
        if (read >= 4) {
            const std::size_t state = word("run", stateWords);
            if (read < 5 && state == kCouldNotTakeBack)
                refuse(platform::translate("Journal", "valeur inconnue"));
            journal.state = state == kStoppedTakingBack  ? RunState::PartlyTakenBack
                            : state == kCouldNotTakeBack ? RunState::Done
                                                         : static_cast<RunState>(state);
            journal.undoStopped = state == kStoppedTakingBack;
            journal.undoFailed = state == kCouldNotTakeBack;
            if (read >= 5) journal.sequence = number<std::uint64_t>(value("sequence"));
            journal.ended = number<std::int64_t>(value("ended"), 0);
            journal.takenBack = number<std::int64_t>(value("taken-back"), 0);
            if (read >= 5)
                journal.takenBackSequence = number<std::uint64_t>(value("taken-back-sequence"));
        }
        journal.run = runHeader(read);
        if (read >= 4) journal.renamed = count(value("renamed"));
        const std::uint64_t steps = count(value("steps"));
        // Before this version, a finished journal's steps are all it renamed.
        if (read < 4) journal.renamed = steps;
        if (headerOnly) return journal;
        readSteps(journal.steps, packed_ ? &packed_->steps : nullptr, "step", steps, read);
        lineAfterEntries("step");
        if (read >= 4) {
            expect("undone", 2);
            const std::uint64_t undone = count(fields_[1]);
            if (!journal.finished && undone > 0)
                refuse(platform::translate(
                    "Journal", "un journal inachevé ne peut pas contenir de pas annulés"));
            readSteps(journal.undone, packed_ ? &packed_->undone : nullptr, "undone-step", undone,
                      read);
            lineAfterEntries("undone-step");
        }
        expect("failures", 2);
        const std::uint64_t failures = count(fields_[1]);
        // From this version on, an unfinished journal keeps what its plan refused.
        if (!journal.finished && failures > 0 && read < 5)
            refuse(platform::translate("Journal",
                                       "un journal inachevé ne peut pas contenir d'échecs"));
        journal.failures.reserve(reservable(failures));
        for (std::uint64_t i = 0; i < failures; ++i) {
            entryLine("failure", 4);
            JournalFailure& failure = journal.failures.emplace_back();
            // 0 for a failure no errno tells, such as a new name another entry also takes.
            failure.error = platform::SystemError(number<int>(fields_[1], 0));
            failure.from = bareName(fields_[2]);
            // Never renamed to, only shown: a name the run refused (too long, say) stays here.
            failure.to = decodedField(fields_[3]);
        }
        lineAfterEntries("failure");
        if (read >= 5) {
            expect("recovered-after", 2);
            journal.recoveredAfter = number<std::uint64_t>(fields_[1]);
            if (journal.recoveredAfter > steps)
                refuse(platform::translate("Journal", "nombre invalide ou hors limites"));
            value("recovery");
            const std::uint64_t recovery = count(fields_[1]);
            if (journal.finished && (recovery > 0 || journal.recoveredAfter > 0))
                refuse(platform::translate("Journal",
                                           "un journal achevé ne peut pas contenir de reprise"));
            readSteps(journal.recovery, nullptr, "recovery-step", recovery, read);
            lineAfterEntries("recovery-step");
        }
        expect("end", 1);
        if (!unread().empty() || pull()) {
            ++line_;
            refuse(platform::translate("Journal", "des données suivent la fin du journal"));
        }
        return journal;
    }

  private:
    static constexpr std::size_t mostFields = 6;

    // The run's header, as appendRunHeader writes it; before version 4 no text run says its
    // text, before version 5 no run is by a chain, and before version 2 the directory has no
    // birth time.
    renaming::RunHeader runHeader(std::size_t read) {
        renaming::RunHeader run;
        run.directory = directory(value("directory"));
        run.identity.device = number<std::uint64_t>(value("device"));
        run.identity.inode = number<std::uint64_t>(value("inode"));
        if (read >= 2) run.identity.birth = number<std::uint64_t>(value("birth"));
        const std::size_t kind = word("kind", kindWords);
        renaming::TextAction text;
        if (read >= 4) {
            text.placement =
                static_cast<renaming::TextPlacement>(word("placement", placementWords));
            text.text = decodedField(value("text"));
        }
        if (kind == kNumbering) {
            // A run without a text has the writer's empty one, and no other.
            if (text != renaming::TextAction{})
                refuse(platform::translate("Journal", "valeur inconnue"));
            run.action = renaming::NumberingAction{};
        } else if (kind == kChain) {
            run.action = chainAction(text, read);
        } else {
            run.action = std::move(text);
        }
        run.startBefore = number<std::int32_t>(value("start-before"));
        run.startAfter = number<std::int32_t>(value("start-after"));
        return run;
    }

    // The chain whose rules a chain run's text holds, written by the writer's one layout, with
    // the writer's placement.
    renaming::ChainAction chainAction(const renaming::TextAction& text, std::size_t read) const {
        if (read < 5 || text.placement != renaming::TextAction{}.placement)
            refuse(platform::translate("Journal", "valeur inconnue"));
        auto rules = renaming::rules::readRules(text.text);
        auto* chain = std::get_if<renaming::rules::RuleChain>(&rules);
        renaming::ChainAction action;
        if (chain) action.chain = std::move(*chain);
        if (!chain || chainText(action) != text.text)
            refuse(platform::translate("Journal", "règles invalides"));
        return action;
    }

    // The `count` entries of key `key` that follow, as the journal's version writes them, to
    // `packed` when given, else to `steps`.
    void readSteps(std::vector<JournalStep>& steps, StepList* packed, std::string_view key,
                   std::uint64_t count, std::size_t read) {
        if (packed) {
            packed->reserve(reservable(count));
        } else {
            steps.reserve(reservable(count));
        }
        for (std::uint64_t i = 0; i < count; ++i) {
            JournalStep step;
            if (read < 3) {
                entryLine(key, 4);
            } else {
                // The size only where the run recorded it.
                entryLine(key, 5, 6);
                step.birth = number<std::uint64_t>(fields_[2]);
                if (fieldCount_ == 6) step.size = number<std::int64_t>(fields_[3], 0);
            }
            step.inode = number<std::uint64_t>(fields_[1]);
            step.from = bareName(fields_[fieldCount_ - 2]);
            step.to = bareName(fields_[fieldCount_ - 1]);
            if (packed) {
                packed->push_back(step);
            } else {
                steps.push_back(std::move(step));
            }
        }
        // The names' buffer grew by doubling.
        if (packed) packed->shrink_to_fit();
    }

    [[noreturn]] void refuse(std::string reason) const { throw Refusal{line_, std::move(reason)}; }

    std::string_view unread() const { return std::string_view(buffer_).substr(position_); }

    // Appends the next part of the bytes to what is left unread; false at their end.
    bool pull() {
        const std::string_view part = next_();
        if (part.empty()) return false;
        consumed_ += position_;
        buffer_.erase(0, position_);
        position_ = 0;
        buffer_ += part;
        return true;
    }

    // Splits the next line at its spaces into `fields_`, counting every field but keeping the
    // first few. They stay valid until the next line is read.
    void nextLine() {
        ++line_;
        std::size_t searched = 0;
        std::size_t end = std::string_view::npos;
        const auto refuseLongLine = [this] {
            refuse(platform::translate("Journal", "ligne trop longue"));
        };
        while ((end = unread().find('\n', searched)) == std::string_view::npos) {
            searched = unread().size();
            if (searched > longestLine) refuseLongLine();
            if (!pull()) refuse(platform::translate("Journal", "le journal s'arrête avant sa fin"));
        }
        if (end > longestLine) refuseLongLine();
        const std::string_view line = unread().substr(0, end);
        position_ += end + 1;
        fieldCount_ = 0;
        std::size_t fieldStart = 0;
        for (std::size_t i = 0; i <= line.size(); ++i) {
            if (i == line.size() || line[i] == ' ') {
                if (fieldCount_ < mostFields)
                    fields_[fieldCount_] = line.substr(fieldStart, i - fieldStart);
                ++fieldCount_;
                fieldStart = i + 1;
                continue;
            }
            const auto byte = static_cast<unsigned char>(line[i]);
            if (byte < 0x21 || byte > 0x7e)
                refuse(platform::translate("Journal", "octet inattendu"));
        }
    }

    std::string_view key() const { return fields_[0]; }

    void expect(std::string_view key, std::size_t fields, std::size_t orFields = 0) const {
        if (this->key() != key)
            refuse(platform::fillIn(platform::translate("Journal", "«\u00a0%1\u00a0» attendu"),
                                    {key}));
        if (fieldCount_ != fields && fieldCount_ != orFields)
            refuse(platform::translate("Journal", "nombre de champs inattendu"));
    }

    std::string_view value(std::string_view key) {
        nextLine();
        expect(key, 2);
        return fields_[1];
    }

    // The journal's version: from 2 on, its directory's birth time; from 3 on, its files'.
    std::size_t readVersion() {
        nextLine();
        expect("tobrelk", 3);
        const std::string_view found = fields_[2];
        for (std::size_t i = 0; i < std::size(versions); ++i) {
            if (found == versions[i]) return i + 1;
        }
        const bool number =
            found.size() <= 9 &&
            std::all_of(found.begin(), found.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!number) refuse(platform::translate("Journal", "ce n'est pas un journal de Tobrelk"));
        refuse(platform::fillIn(platform::translate("Journal", "version %1 du journal inconnue"),
                                {found}));
    }

    // Whether the value is `second`.
    bool choice(std::string_view key, std::string_view first, std::string_view second) {
        const std::string_view found = value(key);
        if (found != first && found != second)
            refuse(platform::translate("Journal", "valeur inconnue"));
        return found == second;
    }

    // Which of `words` the value is.
    template <std::size_t Count>
    std::size_t word(std::string_view key, const std::string_view (&words)[Count]) {
        const std::string_view found = value(key);
        const auto at = std::find(std::begin(words), std::end(words), found);
        if (at == std::end(words)) refuse(platform::translate("Journal", "valeur inconnue"));
        return static_cast<std::size_t>(at - std::begin(words));
    }

    // Only the one way `formatJournal` writes a number is read: no sign on a natural number,
    // no leading zero, no "-0".
    template <typename Number>
    Number number(std::string_view field, Number least = std::numeric_limits<Number>::min()) const {
        Number parsed{};
        const char* end = field.data() + field.size();
        const auto [stop, error] = std::from_chars(field.data(), end, parsed);
        const bool canonical = field == "0" || !(field.starts_with('0') || field.starts_with("-0"));
        if (error != std::errc() || stop != end || !canonical || parsed < least)
            refuse(platform::translate("Journal", "nombre invalide ou hors limites"));
        return parsed;
    }

    std::uint64_t count(std::string_view field) const {
        const auto announced = number<std::uint64_t>(field);
        if (announced > mostEntries)
            refuse(platform::translate("Journal", "plus de %Ln entrée(s) annoncée(s)", nullptr,
                                       mostEntries));
        return announced;
    }

    [[noreturn]] void refuseCount() const {
        refuse(platform::translate("Journal",
                                   "le nombre annoncé ne correspond pas aux lignes qui suivent"));
    }

    // One of the entries a count announced, of `fields` fields or `orFields`.
    void entryLine(std::string_view key, std::size_t fields, std::size_t orFields = 0) {
        nextLine();
        if (this->key() != key) refuseCount();
        expect(key, fields, orFields);
    }

    // The line after the announced entries, which must not be one more of them.
    void lineAfterEntries(std::string_view entryKey) {
        nextLine();
        if (key() == entryKey) refuseCount();
    }

    std::size_t reservable(std::uint64_t announced) const {
        const std::size_t left = size_ - std::min(size_, consumed_ + position_);
        return std::min<std::uint64_t>(announced, left / shortestEntryLine);
    }

    std::string decodedField(std::string_view field) const {
        auto bytes = decoded(field);
        if (!bytes) refuse(platform::translate("Journal", "encodage %HH invalide"));
        return std::move(*bytes);
    }

    std::string bareName(std::string_view field) const {
        std::string name = decodedField(field);
        if (renaming::bareNameError(name) != 0)
            refuse(platform::translate("Journal",
                                       "nom de fichier invalide (vide, «\u00a0.\u00a0», "
                                       "«\u00a0..\u00a0», avec «\u00a0/\u00a0» ou NUL, "
                                       "ou trop long)"));
        return name;
    }

    std::string directory(std::string_view field) const {
        std::string path = decodedField(field);
        if (!path.starts_with('/') || path.find('\0') != std::string::npos)
            refuse(platform::translate(
                "Journal", "répertoire invalide\u00a0: il faut un chemin absolu, sans octet NUL"));
        return path;
    }

    const platform::BytesPull& next_;
    std::size_t size_;
    PackedSteps* packed_;
    // What was pulled and not yet read, from `position_` on; `consumed_` bytes came before.
    std::string buffer_;
    std::size_t position_ = 0;
    std::size_t consumed_ = 0;
    std::size_t line_ = 0;
    std::string_view fields_[mostFields];
    std::size_t fieldCount_ = 0;
};

}  // namespace

std::string formatJournal(const RunJournal& journal) {
    std::string text;
    writeJournal(
        journal, journal.steps.size(), [&journal](std::size_t i) { return journal.steps[i]; },
        [&text](std::string_view part) { text += part; });
    return text;
}

namespace {

// Steps a journal writes: `count` of them, step `i` made by `at`.
struct StepsToWrite {
    std::size_t count;
    JournalStepAt at;
};

// The run's header, as JournalReader::runHeader reads it: a run without a text writes the empty
// one where a text run's goes, and a chain's run its rules.
void appendRunHeader(std::string& text, const renaming::RunHeader& run) {
    text += "directory ";
    appendEncoded(text, run.directory);
    text += '\n';
    appendLine(text, "device", run.identity.device);
    appendLine(text, "inode", run.identity.inode);
    appendLine(text, "birth", run.identity.birth);
    text += "kind ";
    text += kindWords[run.action.index()];
    const auto* textAction = std::get_if<renaming::TextAction>(&run.action);
    renaming::TextAction written = textAction ? *textAction : renaming::TextAction{};
    if (const auto* chain = std::get_if<renaming::ChainAction>(&run.action))
        written.text = chainText(*chain);
    text += "\nplacement ";
    text += placementWords[static_cast<std::size_t>(written.placement)];
    text += "\ntext ";
    appendEncoded(text, written.text);
    text += '\n';
    appendLine(text, "start-before", run.startBefore);
    appendLine(text, "start-after", run.startAfter);
}

void writeWithSteps(const RunJournal& journal, const StepsToWrite& steps,
                    const StepsToWrite& undone, const platform::BytesSink& sink) {
    // Handed on in parts of about this size.
    constexpr std::size_t kPartBytes = 1 << 20;
    std::string text;
    text.reserve(kPartBytes + 4096);
    const auto handOnFull = [&] {
        if (text.size() < kPartBytes) return;
        sink(text);
        text.clear();
    };
    if (journal.finished) {
        text += finishedStart;
    } else {
        text += magic;
        text += version;
        text += "\nstate running\n";
    }
    const bool stopped = journal.undoStopped && journal.state == RunState::PartlyTakenBack;
    const bool failed = journal.undoFailed && journal.state == RunState::Done;
    text += "run ";
    text += stateWords[stopped  ? kStoppedTakingBack
                       : failed ? kCouldNotTakeBack
                                : static_cast<std::size_t>(journal.state)];
    text += '\n';
    appendLine(text, "sequence", journal.sequence);
    appendLine(text, "ended", journal.ended);
    appendLine(text, "taken-back", journal.takenBack);
    appendLine(text, "taken-back-sequence", journal.takenBackSequence);
    appendRunHeader(text, journal.run);
    appendLine(text, "renamed", journal.renamed);
    const auto appendSteps = [&](std::string_view key, std::size_t steps, const JournalStepAt& at) {
        for (std::size_t i = 0; i < steps; ++i) {
            const JournalStep step = at(i);
            text += key;
            text += ' ';
            appendNumber(text, step.inode);
            text += ' ';
            appendNumber(text, step.birth);
            if (step.size >= 0) {
                text += ' ';
                appendNumber(text, step.size);
            }
            appendNames(text, step.from, step.to);
            handOnFull();
        }
    };
    appendLine(text, "steps", steps.count);
    appendSteps("step", steps.count, steps.at);
    appendLine(text, "undone", undone.count);
    appendSteps("undone-step", undone.count, undone.at);
    appendLine(text, "failures", journal.failures.size());
    for (const JournalFailure& failure : journal.failures) {
        appendEntry(text, "failure", failure.error.number(), failure.from, failure.to);
        handOnFull();
    }
    appendLine(text, "recovered-after", journal.recoveredAfter);
    appendLine(text, "recovery", journal.recovery.size());
    appendSteps("recovery-step", journal.recovery.size(),
                [&journal](std::size_t i) { return journal.recovery[i]; });
    text += "end\n";
    sink(text);
}

// The steps of `packed`, as a journal writes them.
StepsToWrite stepsOf(const StepList& packed) {
    return {packed.size(), [&packed](std::size_t i) { return packed[i]; }};
}

}  // namespace

void writeJournal(const RunJournal& journal, std::size_t count, const JournalStepAt& stepAt,
                  const platform::BytesSink& sink) {
    writeWithSteps(journal, {count, stepAt},
                   {journal.undone.size(), [&journal](std::size_t i) { return journal.undone[i]; }},
                   sink);
}

void writeJournal(const RunJournal& journal, const PackedSteps& packed,
                  const platform::BytesSink& sink) {
    writeWithSteps(journal, stepsOf(packed.steps), stepsOf(packed.undone), sink);
}

std::size_t journalHeaderSize() {
    return headerBytes;
}

bool journalHolds(const renaming::RunHeader& run) {
    // The lines around the run's header, their numbers at their longest, take less.
    constexpr std::size_t kOtherLines = 512;
    std::string text;
    appendRunHeader(text, run);
    return text.size() + kOtherLines <= headerBytes;
}

namespace {

JournalReading readJournalText(const platform::BytesPull& next, std::size_t size, bool headerOnly,
                               PackedSteps* packed = nullptr) {
    try {
        return {JournalReader(next, size, packed).read(headerOnly), {}};
    } catch (const Refusal& refusal) {
        return {std::nullopt, platform::fillIn(platform::translate("Journal", "ligne %1\u00a0: %2"),
                                               {std::to_string(refusal.line), refusal.reason})};
    }
}

JournalReading readJournalText(std::string_view text, bool headerOnly) {
    bool handed = false;
    return readJournalText(
        [&]() -> std::string_view {
            if (std::exchange(handed, true)) return {};
            return text;
        },
        text.size(), headerOnly);
}

}  // namespace

JournalReading parseJournal(std::string_view text) {
    return readJournalText(text, false);
}

JournalReading parseJournal(const platform::BytesPull& next, std::size_t size) {
    return readJournalText(next, size, false);
}

JournalReading parseJournal(const platform::BytesPull& next, std::size_t size,
                            PackedSteps& packed) {
    return readJournalText(next, size, false, &packed);
}

JournalReading parseJournalHeader(std::string_view start) {
    return readJournalText(start, true);
}

namespace {

// The journal `name` of `files`, each part of it given to `parse`.
std::optional<JournalReading> readJournalWith(
    const platform::JournalFiles& files, const std::string& name,
    const std::function<JournalReading(const platform::BytesPull&, std::size_t)>& parse) {
    // Far above any real journal (a million files take about 60 MB), far below what would hurt.
    constexpr std::size_t kMaximumJournalBytes = std::size_t{1} << 30;
    JournalReading reading;
    const bool found = files.read(
        name, kMaximumJournalBytes,
        [&](const platform::BytesPull& next, std::size_t size) { reading = parse(next, size); });
    if (!found) return std::nullopt;
    return reading;
}

}  // namespace

std::optional<JournalReading> readJournal(const platform::JournalFiles& files,
                                          const std::string& name) {
    return readJournalWith(files, name, [](const platform::BytesPull& next, std::size_t size) {
        return parseJournal(next, size);
    });
}

std::optional<JournalReading> readJournal(const platform::JournalFiles& files,
                                          const std::string& name, PackedSteps& packed) {
    return readJournalWith(files, name,
                           [&packed](const platform::BytesPull& next, std::size_t size) {
                               return parseJournal(next, size, packed);
                           });
}

}  // namespace tobrelk::history
