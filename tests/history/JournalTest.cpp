/*
 * Checks that a run's journal survives being written as text and read back, and that text the
 * writer would not produce is refused with an exact message. formatJournal turns a RunJournal into
 * lines, parseJournal reads the whole text back, and parseJournalHeader stops after the count of
 * steps. Two constant texts, one of version 3 and one of version 5, are the base of most cases: a
 * test copies one, changes a single detail and expects either a known journal or a problem naming
 * the journal line at fault. Adding or removing a line in either text therefore shifts the numbers
 * in the expected messages. The last test covers runs that follow a chain of rules, whose text
 * must also fit in the header.
 */
#include <cerrno>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "history/Journal.h"
#include "history/JournalText.h"
#include "renaming/rules/RulesFile.h"

namespace tobrelk::history {
namespace {

using platform::SystemError;

// Every byte a name may hold, "/" and NUL aside: 254 of them.
std::string everyNameByte() {
    std::string name;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop. Starting at 1 leaves out NUL, and 255 values less the slash give 254 bytes, one under
    // the longest name the reader takes.
    for (int byte = 1; byte < 256; ++byte) {
        if (byte != '/') name += static_cast<char>(byte);
    }
    return name;
}

// Fills a journal with values at the edge of what the text can carry. Both variants hold steps and
// failures, but only the unfinished one gets a recovery, since the reader refuses recovery steps
// in a finished journal.
RunJournal awkwardJournal(bool finished) {
    RunJournal journal;
    journal.finished = finished;
    // The directory holds a space, a percent sign, a newline and a byte that is not valid UTF-8,
    // so it comes back whole only if paths are handled as bytes and escaped. The numbers are the
    // ends of their types: a reader going through a signed 64-bit value would lose UINT64_MAX.
    journal.run = {.directory = "/home/ana/été 2024/100%\n\xff",
                   .identity = {UINT64_MAX, 1, UINT64_MAX},
                   .action = renaming::NumberingAction{},
                   .startBefore = INT32_MIN,
                   .startAfter = INT32_MAX};
    // Each pair of names attacks a part of the format: spaces separate fields, a newline ends a
    // line, "%41" would come back as "A" if its percent sign were not escaped, and "end" is also
    // the closing line's key. The name of 255 bytes is the longest accepted; 256 is refused
    // further down. After the names come the inode, the birth time and the size.
    journal.steps = {
        {"a b\tc", "line\nbreak", 0, 0, 0},
        {"100%", "%41", UINT64_MAX, UINT64_MAX},
        {"\xff\xfe latin-1 \xe9", ".hidden", 7, 1, INT64_MAX},
        {std::string(255, 'n'), everyNameByte(), 8},
        {"-", "end", 9},
    };
    // What the run could not rename, or unfinished what its plan refused.
    journal.failures = {
        {"photo.jpg", "00001.jpg", SystemError(EEXIST)},
        // Another entry took that new name: no errno tells it.
        {"copy.jpg", "00001.jpg", SystemError()},
        // A new name the run refused stays as it was, to be shown.
        {"long.jpg", std::string(300, 'x') + "/.", SystemError(ENAMETOOLONG)},
    };
    if (!finished) {
        // A recovery under way after the plan's first two steps.
        journal.recoveredAfter = 2;
        // Recovery steps run backwards, so these are the names of the second and the last step
        // swapped. The count of 2 above stays within the five steps held, as the reader requires.
        journal.recovery = {{"%41", "100%", UINT64_MAX, 0, 3}, {"end", "-", 9}};
    }
    return journal;
}

// Both states are tried because they carry different sections: the unfinished journal adds a
// recovery. Equality is checked on the whole struct, so a field that the writer or the reader
// forgot shows up here as soon as it holds something other than its default.
TEST(Journal, KeepsEveryByteThroughItsText) {
    for (const bool finished : {false, true}) {
        const RunJournal journal = awkwardJournal(finished);
        const std::string text = formatJournal(journal);
        const JournalReading reading = parseJournal(text);
        // ASSERT rather than EXPECT, because the next line dereferences the journal, which is
        // empty when reading failed.
        ASSERT_TRUE(reading.journal) << reading.problem;
        EXPECT_EQ(*reading.journal, journal);
        EXPECT_EQ(reading.problem, "");
        // Handed a byte at a time, as a file may come, every line spans parts.
        std::size_t handed = 0;
        // This form of parseJournal pulls its input from a callback and is told the total size
        // beforehand. The views handed out point into text, which outlives the call.
        const JournalReading inBytes = parseJournal(
            [&]() -> std::string_view {
                // An empty view tells the reader that the input is over.
                if (handed == text.size()) return {};
                return std::string_view(text).substr(handed++, 1);
            },
            text.size());
        ASSERT_TRUE(inBytes.journal) << inBytes.problem;
        EXPECT_EQ(*inBytes.journal, journal);
    }
}

const std::string valid =
    "tobrelk journal 3\n"
    "state finished\n"
    "directory /home/ana/Photos%20d'%C3%A9t%C3%A9\n"
    "device 2049\n"
    "inode 131\n"
    "birth 1700000000123456789\n"
    "kind numbering\n"
    "start-before 1\n"
    "start-after 3\n"
    "steps 2\n"
    "step 12 1700000000000000012 IMG%201.jpg 00001.jpg\n"
    "step 13 0 2048 IMG%202.jpg 00002.jpg\n"
    "failures 1\n"
    "failure 17 IMG%203.jpg 00003.jpg\n"
    "end\n";

// A text run partly taken back by an undo the user stopped.
const std::string current =
    "tobrelk journal 5\n"
    "state finished\n"
    "run stopped-taking-back\n"
    "sequence 41\n"
    "ended 1700000001000000000\n"
    "taken-back 1700000002000000000\n"
    "taken-back-sequence 43\n"
    "directory /home/ana/Photos%20d'%C3%A9t%C3%A9\n"
    "device 2049\n"
    "inode 131\n"
    "birth 1700000000123456789\n"
    "kind text\n"
    "placement after\n"
    "text %20(%C3%A9t%C3%A9)\n"
    "start-before 1\n"
    "start-after 1\n"
    "renamed 3\n"
    "steps 2\n"
    "step 12 1700000000000000012 IMG%201%20(%C3%A9t%C3%A9).jpg IMG%201.jpg\n"
    "step 13 0 2048 IMG%202%20(%C3%A9t%C3%A9).jpg IMG%202.jpg\n"
    "undone 1\n"
    "undone-step 14 0 IMG%204%20(%C3%A9t%C3%A9).jpg IMG%204.jpg\n"
    "failures 1\n"
    "failure 17 IMG%203.jpg IMG%203%20(%C3%A9t%C3%A9).jpg\n"
    "recovered-after 0\n"
    "recovery 0\n"
    "end\n";

// Pins the exact bytes the writer produces, which a round trip alone would not do: a writer and a
// reader that changed together would still agree with each other. The same text is then read back
// in full, and by its header alone.
TEST(Journal, WritesOneLinePerFactWithNamesEscaped) {
    RunJournal journal;
    journal.finished = true;
    // The state and the flag below it share one line of the text, "run stopped-taking-back".
    journal.state = RunState::PartlyTakenBack;
    journal.undoStopped = true;
    journal.sequence = 41;
    journal.ended = 1700000001000000000;
    journal.takenBack = 1700000002000000000;
    journal.takenBackSequence = 43;
    journal.run = {.directory = "/home/ana/Photos d'été",
                   .identity = {2049, 131, 1700000000123456789},
                   .action = renaming::TextAction{renaming::TextPlacement::After, " (été)"},
                   .startBefore = 1,
                   .startAfter = 1};
    // Three files were renamed: the two still listed as steps and the one already undone. The
    // header states the number itself, since its reader does not go through the steps.
    journal.renamed = 3;
    // A birth time where the file system gave one, a size where its inode numbers tell nothing.
    journal.steps = {{"IMG 1 (été).jpg", "IMG 1.jpg", 12, 1700000000000000012},
                     {"IMG 2 (été).jpg", "IMG 2.jpg", 13, 0, 2048}};
    // With no birth time given, the line still says 0 in its place, "undone-step 14 0", whereas an
    // absent size is left out altogether.
    journal.undone = {{"IMG 4 (été).jpg", "IMG 4.jpg", 14}};
    journal.failures = {{"IMG 3.jpg", "IMG 3 (été).jpg", SystemError(EEXIST)}};
    EXPECT_EQ(formatJournal(journal), current);
    const JournalReading reading = parseJournal(current);
    ASSERT_TRUE(reading.journal) << reading.problem;
    EXPECT_EQ(*reading.journal, journal);
    // The header alone, from the start of the text, as far as the count of its steps.
    RunJournal header = journal;
    // parseJournalHeader leaves the lists empty even when their lines are there, so the expected
    // journal is the full one without them.
    header.steps.clear();
    header.undone.clear();
    header.failures.clear();
    // The first cut falls right after "steps 2" and its newline, the second keeps the whole text.
    // Both must give the same header, so nothing after the count may influence it.
    for (const std::size_t end : {current.find("step 12"), current.size()}) {
        const JournalReading start = parseJournalHeader(current.substr(0, end));
        ASSERT_TRUE(start.journal) << start.problem;
        EXPECT_EQ(*start.journal, header);
    }
    // Without the count of steps the header is incomplete, and no journal is returned.
    EXPECT_FALSE(parseJournalHeader(current.substr(0, current.find("steps 2"))).journal);
}

// Returns a copy with the first occurrence of from changed, leaving the shared text as it was. It
// throws when from is absent: otherwise a case whose search words had gone stale would test the
// unedited journal. Only the first match changes, so from must be long enough to pick out the
// intended line.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) throw std::logic_error("no " + from + " in the journal");
    return text.replace(at, from.size(), to);
}

// The journals of the versions before are still read: version 2 gives no birth time nor size
// for its files, version 1 none for its directory either.
TEST(Journal, ReadsTheVersionsBefore) {
    // Each older text is derived from a newer one by taking away what its version lacks. The
    // lengths given to replace and erase are those of the words searched for: "journal 3" is 9
    // bytes and "12 1700000000000000012" is 22.
    std::string two = valid;
    two.replace(two.find("journal 3"), 9, "journal 2");
    two.replace(two.find("12 1700000000000000012"), 22, "12");
    two.replace(two.find("13 0 2048"), 9, "13");
    std::string one = two;
    one.replace(one.find("journal 2"), 9, "journal 1");
    // Erases from "birth " up to "kind ", which takes out the directory's whole birth line with
    // its newline.
    one.erase(one.find("birth "), one.find("kind ") - one.find("birth "));
    for (const auto& [text, directoryBirth] :
         {std::pair{two, std::uint64_t{1700000000123456789}}, std::pair{one, std::uint64_t{0}}}) {
        const JournalReading reading = parseJournal(text);
        ASSERT_TRUE(reading.journal) << reading.problem;
        // The identity is the device, the inode and the birth time. Version 1 has no birth line,
        // so that part reads as 0.
        EXPECT_EQ(reading.journal->run.identity, (DirectoryIdentity{2049, 131, directoryBirth}));
        EXPECT_EQ(reading.journal->steps,
                  (std::vector<JournalStep>{{"IMG 1.jpg", "00001.jpg", 12},
                                            {"IMG 2.jpg", "00002.jpg", 13}}));
    }
    // Version 4 says no number of the sequence, which orders it before every run that does.
    std::string four = current;
    four.replace(four.find("journal 5"), 9, "journal 4");
    four.erase(four.find("sequence 41\n"), 12);
    four.erase(four.find("taken-back-sequence 43\n"), 23);
    // This erases through to the end of the text, the closing line included, hence the "end" put
    // back just after.
    four.erase(four.find("recovered-after 0\n"));
    four += "end\n";
    const JournalReading fourth = parseJournal(four);
    ASSERT_TRUE(fourth.journal) << fourth.problem;
    EXPECT_EQ(fourth.journal->sequence, 0u);
    EXPECT_EQ(fourth.journal->takenBackSequence, 0u);
    EXPECT_EQ(fourth.journal->takenBack, 1700000002000000000);
    EXPECT_TRUE(fourth.journal->undoStopped);
    // Version 4 accepts "stopped-taking-back", as checked above, but not this other state.
    EXPECT_EQ(parseJournal(replaced(four, "stopped-taking-back", "could-not-take-back")).problem,
              "ligne 3\u00a0: valeur inconnue");
    // Their header says no time, text nor state: the run is done, and renamed what its steps
    // take back.
    for (const std::string& text : {valid, two, one}) {
        // "step " with its space does not match "steps 2", so the cut falls just after the count,
        // the shortest text a header can be read from.
        const JournalReading header = parseJournalHeader(text.substr(0, text.find("step ")));
        ASSERT_TRUE(header.journal) << header.problem;
        EXPECT_TRUE(header.journal->finished);
        EXPECT_EQ(header.journal->state, RunState::Done);
        EXPECT_EQ(header.journal->ended, 0);
        EXPECT_EQ(header.journal->run.action, renaming::RunAction(renaming::NumberingAction{}));
        // These versions have no "renamed" line; the number comes from "steps 2".
        EXPECT_EQ(header.journal->renamed, 2u);
    }
    const JournalReading running =
        parseJournalHeader(replaced(valid, "state finished", "state running"));
    ASSERT_TRUE(running.journal) << running.problem;
    EXPECT_FALSE(running.journal->finished);
}

// Each case spoils one detail of the version 3 text and expects the full message, the journal line
// it names included. Comparing the line as well as the words shows that the reader stopped at the
// spoiled place and not at some later consequence of it.
TEST(Journal, RefusesWholeWhatIsMalformedTruncatedOrHostile) {
    const std::string notJournal = "ligne 1\u00a0: ce n'est pas un journal de Tobrelk";
    const std::string stray = "octet inattendu";
    const std::string fields = "nombre de champs inattendu";
    // A number has one accepted spelling, plain decimal: "0131", "+131", "0x83" and "-0" are all
    // refused. The limits are tested one past the end: 18446744073709551616 is UINT64_MAX plus
    // one, and 2147483648 is INT32_MAX plus one.
    const std::string badNumber = "nombre invalide ou hors limites";
    const std::string mismatch = "le nombre annoncé ne correspond pas aux lignes qui suivent";
    // Names are judged once decoded: "a%00b" is a correct escape, yet is refused here for the NUL
    // it stands for.
    const std::string badName =
        "nom de fichier invalide (vide, «\u00a0.\u00a0», «\u00a0..\u00a0», avec «\u00a0/\u00a0» ou "
        "NUL, ou trop long)";
    // Only the writer's own spelling is accepted, so a name has a single encoded form. Lowercase
    // digits, as in "a%2fb", and a needless escape, as in "%41" for "A", are refused like broken
    // ones.
    const std::string badEscape = "encodage %HH invalide";
    const std::string badDirectory =
        "ligne 3\u00a0: répertoire invalide\u00a0: il faut un chemin absolu, sans octet NUL";
    const std::string truncated = "le journal s'arrête avant sa fin";
    // Counting its key, a step line has five fields, or six with a size; the cases with seven and
    // with four are refused for their number. A trailing space makes one more field, an empty one:
    // after "IMG%201.jpg " the count is right, and it is the empty name that is refused.
    const std::string step = "step 12 1700000000000000012 IMG%201.jpg 00001.jpg";
    // The text comes first, the expected problem second. The reader needs the last newline too:
    // dropping that single byte counts as truncated, just like dropping the whole "end" line. The
    // name holding a NUL is built with its length, 8, because the literal alone would stop at the
    // NUL.
    const std::pair<std::string, std::string> cases[] = {
        {"", notJournal},
        {"\xff\xd8\xff\xe0 JFIF", notJournal},
        {replaced(valid, "journal 3", "journal 6"), "ligne 1\u00a0: version 6 du journal inconnue"},
        {replaced(valid, "journal 3", "journal two"), notJournal},
        {replaced(valid, "journal 3", "journal 3 beta"), "ligne 1\u00a0: " + fields},
        // Truncated anywhere.
        {valid.substr(0, valid.size() - 4), "ligne 15\u00a0: " + truncated},
        {valid.substr(0, valid.size() - 1), "ligne 15\u00a0: " + truncated},
        {valid.substr(0, valid.find("step 13") + 10), "ligne 12\u00a0: " + truncated},
        {valid.substr(0, valid.find("step 12")), "ligne 11\u00a0: " + truncated},
        {valid + "end\n", "ligne 16\u00a0: des données suivent la fin du journal"},
        {valid + "\n", "ligne 16\u00a0: des données suivent la fin du journal"},
        // Stray bytes.
        {replaced(valid, "state finished\n", "state finished\r\n"), "ligne 2\u00a0: " + stray},
        {replaced(valid, "device 2049", "device\t2049"), "ligne 4\u00a0: " + stray},
        {replaced(valid, "IMG%201.jpg", "IMG\xc3\xa9.jpg"), "ligne 11\u00a0: " + stray},
        {replaced(valid, "IMG%201.jpg", std::string("IMG\0.jpg", 8)), "ligne 11\u00a0: " + stray},
        // Keys unknown, out of order or missing; fields too many or too few.
        {replaced(valid, "kind numbering", "sort numbering"),
         "ligne 7\u00a0: «\u00a0kind\u00a0» attendu"},
        {replaced(valid, "device 2049\ninode 131", "inode 131\ndevice 2049"),
         "ligne 4\u00a0: «\u00a0device\u00a0» attendu"},
        {replaced(valid, "start-after 3\n", ""),
         "ligne 9\u00a0: «\u00a0start-after\u00a0» attendu"},
        // The version before gives no birth time, this one always does.
        {replaced(valid, "birth 1700000000123456789\n", ""),
         "ligne 6\u00a0: «\u00a0birth\u00a0» attendu"},
        {replaced(valid, "journal 3", "journal 1"), "ligne 6\u00a0: «\u00a0kind\u00a0» attendu"},
        {replaced(valid, "birth 1700000000123456789", "birth -1"), "ligne 6\u00a0: " + badNumber},
        {replaced(valid, "device 2049", "device 2049 7"), "ligne 4\u00a0: " + fields},
        {replaced(valid, "end\n", "end \n"), "ligne 15\u00a0: " + fields},
        {replaced(valid, step, "step 12 1 2 3 IMG%201.jpg 00001.jpg"), "ligne 11\u00a0: " + fields},
        {replaced(valid, step, "step 12 1 IMG%201.jpg"), "ligne 11\u00a0: " + fields},
        // A step of the version before, without its birth time.
        {replaced(valid, step, "step 12 IMG%201.jpg 00001.jpg"), "ligne 11\u00a0: " + fields},
        {replaced(valid, "journal 3", "journal 2"), "ligne 11\u00a0: " + fields},
        {replaced(valid, "state finished", "state paused"), "ligne 2\u00a0: valeur inconnue"},
        {replaced(valid, "kind numbering", "kind Numbering"), "ligne 7\u00a0: valeur inconnue"},
        // Numbers that do not parse, overflow or are written another way.
        {replaced(valid, "device 2049", "device -1"), "ligne 4\u00a0: " + badNumber},
        {replaced(valid, "device 2049", "device 18446744073709551616"),
         "ligne 4\u00a0: " + badNumber},
        {replaced(valid, "inode 131", "inode 0x83"), "ligne 5\u00a0: " + badNumber},
        {replaced(valid, "inode 131", "inode +131"), "ligne 5\u00a0: " + badNumber},
        {replaced(valid, "inode 131", "inode 0131"), "ligne 5\u00a0: " + badNumber},
        {replaced(valid, "start-before 1", "start-before 2147483648"),
         "ligne 8\u00a0: " + badNumber},
        {replaced(valid, "start-after 3", "start-after -0"), "ligne 9\u00a0: " + badNumber},
        {replaced(valid, "step 12", "step 1.5"), "ligne 11\u00a0: " + badNumber},
        {replaced(valid, "13 0 2048", "13 0 -1"), "ligne 12\u00a0: " + badNumber},
        {replaced(valid, "13 0 2048", "13 -1 2048"), "ligne 12\u00a0: " + badNumber},
        {replaced(valid, "failure 17", "failure 2147483648"), "ligne 14\u00a0: " + badNumber},
        {replaced(valid, "failure 17", "failure -17"), "ligne 14\u00a0: " + badNumber},
        // Counts beyond reason or that the lines do not bear out.
        {replaced(valid, "steps 2", "steps 10000001"),
         "ligne 10\u00a0: plus de 10\u202f000\u202f000 entrées annoncées"},
        {replaced(valid, "steps 2", "steps 99999999999999999999"), "ligne 10\u00a0: " + badNumber},
        {replaced(valid, "steps 2", "steps 10000000"), "ligne 13\u00a0: " + mismatch},
        {replaced(valid, "steps 2", "steps 1"), "ligne 12\u00a0: " + mismatch},
        {replaced(valid, "failures 1", "failures 2"), "ligne 15\u00a0: " + mismatch},
        {replaced(valid, "failures 1", "failures 0"), "ligne 14\u00a0: " + mismatch},
        {replaced(valid, "state finished", "state running"),
         "ligne 13\u00a0: un journal inachevé ne peut pas contenir d'échecs"},
        // Names that would lead out of the directory, or are no names.
        {replaced(valid, "IMG%201.jpg", "."), "ligne 11\u00a0: " + badName},
        {replaced(valid, "00001.jpg", ".."), "ligne 11\u00a0: " + badName},
        {replaced(valid, "IMG%201.jpg", "../etc/passwd"), "ligne 11\u00a0: " + badName},
        {replaced(valid, "IMG%201.jpg", "a%00b"), "ligne 11\u00a0: " + badName},
        {replaced(valid, "IMG%201.jpg", std::string(256, 'a')), "ligne 11\u00a0: " + badName},
        // Refused before the whole of it is read.
        {replaced(valid, "IMG%201.jpg", std::string(70'000, 'a')),
         "ligne 11\u00a0: ligne trop longue"},
        {replaced(valid, step, "step 12 1700000000000000012 IMG%201.jpg "),
         "ligne 11\u00a0: " + badName},
        {replaced(valid, "IMG%203.jpg", "sub/photo.jpg"), "ligne 14\u00a0: " + badName},
        // Escapes the writer never makes.
        {replaced(valid, "IMG%201.jpg", "IMG%2"), "ligne 11\u00a0: " + badEscape},
        {replaced(valid, "IMG%201.jpg", "100%"), "ligne 11\u00a0: " + badEscape},
        {replaced(valid, "IMG%201.jpg", "IMG%zz.jpg"), "ligne 11\u00a0: " + badEscape},
        {replaced(valid, "IMG%201.jpg", "a%2fb"), "ligne 11\u00a0: " + badEscape},
        {replaced(valid, "IMG%201.jpg", "%41.jpg"), "ligne 11\u00a0: " + badEscape},
        {replaced(valid, "00003.jpg", "%"), "ligne 14\u00a0: " + badEscape},
        // A directory that is not one absolute path.
        {replaced(valid, "/home/ana/Photos", "Photos"), badDirectory},
        {replaced(valid, "/home/ana/Photos", "/home/a%00b"), badDirectory},
    };
    // EXPECT lets the remaining cases run after one fails. Both halves of the result are checked:
    // no journal is returned, and the problem says why.
    for (const auto& [text, problem] : cases) {
        const JournalReading reading = parseJournal(text);
        EXPECT_FALSE(reading.journal) << problem;
        EXPECT_EQ(reading.problem, problem) << text;
    }
}

// What this version adds, the text of a run above all, is read as strictly, by the whole
// reader and the header's alike.
TEST(Journal, RefusesAHostileHeader) {
    const std::string unknown = "valeur inconnue";
    const std::string text = "text %20(%C3%A9t%C3%A9)";
    const std::pair<std::string, std::string> cases[] = {
        {replaced(current, text, "text \xc3\xa9t\xc3\xa9"), "ligne 14\u00a0: octet inattendu"},
        {replaced(current, text, "text a\tb"), "ligne 14\u00a0: octet inattendu"},
        {replaced(current, text, "text a b"), "ligne 14\u00a0: nombre de champs inattendu"},
        {replaced(current, text, "text %e9"), "ligne 14\u00a0: encodage %HH invalide"},
        {replaced(current, text, "text %41"), "ligne 14\u00a0: encodage %HH invalide"},
        {replaced(current, text, "text " + std::string(70'000, 'x')),
         "ligne 14\u00a0: ligne trop longue"},
        {replaced(current, text + "\n", ""), "ligne 14\u00a0: «\u00a0text\u00a0» attendu"},
        {replaced(current, "run stopped-taking-back", "run undone"), "ligne 3\u00a0: " + unknown},
        {replaced(current, "placement after", "placement inside"), "ligne 13\u00a0: " + unknown},
        // A numbering run has no text, nor a place for one.
        {replaced(current, "kind text", "kind numbering"), "ligne 14\u00a0: " + unknown},
        {replaced(replaced(current, "kind text", "kind numbering"), text, "text "),
         "ligne 14\u00a0: " + unknown},
        {replaced(current, "ended 1700000001000000000", "ended -1"),
         "ligne 5\u00a0: nombre invalide ou hors limites"},
        {replaced(current, "renamed 3\n", ""), "ligne 17\u00a0: «\u00a0renamed\u00a0» attendu"},
        {replaced(current, "sequence 41\n", ""), "ligne 4\u00a0: «\u00a0sequence\u00a0» attendu"},
        {replaced(current, "sequence 41", "sequence -41"),
         "ligne 4\u00a0: nombre invalide ou hors limites"},
        {replaced(current, "taken-back-sequence 43\n", ""),
         "ligne 7\u00a0: «\u00a0taken-back-sequence\u00a0» attendu"},
    };
    for (const auto& [journal, problem] : cases) {
        EXPECT_EQ(parseJournal(journal).problem, problem) << journal;
        // The two readers must agree on the words and on the line, so a header that one refuses is
        // not taken by the other.
        EXPECT_EQ(parseJournalHeader(journal).problem, problem) << journal;
    }
    // Steps undone belong to a finished journal only.
    EXPECT_EQ(
        parseJournal(replaced(replaced(current, "state finished", "state running"),
                              "failures 1\nfailure 17 IMG%203.jpg IMG%203%20(%C3%A9t%C3%A9).jpg",
                              "failures 0"))
            .problem,
        "ligne 21\u00a0: un journal inachevé ne peut pas contenir de pas annulés");
    // The steps of a recovery belong to an unfinished journal only, after steps it holds.
    EXPECT_EQ(parseJournal(replaced(current, "recovery 0\n", "recovery 1\nrecovery-step 1 0 a b\n"))
                  .problem,
              "ligne 26\u00a0: un journal achevé ne peut pas contenir de reprise");
    // An unfinished journal that the reader accepts, made by dropping the undone step. Its failure
    // stays: version 5 allows failures in an unfinished journal, while version 3 refuses them.
    const std::string running = replaced(
        replaced(current, "state finished", "state running"),
        "undone 1\nundone-step 14 0 IMG%204%20(%C3%A9t%C3%A9).jpg IMG%204.jpg", "undone 0");
    // Shows first that the base is valid, so that the refusal below can come only from the changed
    // count.
    ASSERT_TRUE(parseJournal(running).journal) << parseJournal(running).problem;
    EXPECT_EQ(parseJournal(replaced(running, "recovered-after 0", "recovered-after 3")).problem,
              "ligne 24\u00a0: nombre invalide ou hors limites");
}

// A chain's run keeps its whole chain, disabled rules too, as its rules file on the line of the
// run's text: the history says what it did, and another version of the program reads it.
TEST(Journal, KeepsTheChainARunFollowed) {
    namespace rules = renaming::rules;
    // The pattern has backslashes and the replacement has spaces and an accent, which must survive
    // both the rules' own format and the journal's escaping. The second rule is disabled, and must
    // come back disabled rather than be dropped.
    const rules::RuleChain chain{{rules::Replace{.find = R"((\d{4})-(\d\d)-(\d\d))",
                                                 .replacement = "$3.$2.$1 été",
                                                 .regularExpression = true}},
                                 {rules::ChangeCase{rules::CaseStyle::EachWord}, false},
                                 {rules::Number{.minimumWidth = 3}}};
    RunJournal journal = awkwardJournal(true);
    journal.run.action = renaming::ChainAction{chain};
    const std::string text = formatJournal(journal);
    // Builds the complete line expected for the given rules, with the newlines on both sides, so
    // that a search cannot match just a part of it.
    const auto textLine = [](const std::string& rules) {
        std::string line = "\ntext ";
        appendEncoded(line, rules);
        return line + "\n";
    };
    const std::string line = textLine(rules::formatRules(chain, rules::RulesLayout::OneLine));
    EXPECT_NE(text.find("\nkind chain\nplacement before" + line), std::string::npos) << text;
    EXPECT_EQ(parseJournal(text).journal, journal);
    // Adding 1 keeps the newline that ends the count of steps, without which the header's last
    // line would be cut short.
    const JournalReading header = parseJournalHeader(text.substr(0, text.find("\nstep ") + 1));
    ASSERT_TRUE(header.journal) << header.problem;
    EXPECT_EQ(header.journal->run, journal.run);
    EXPECT_TRUE(journalHolds(journal.run));

    // Only the writer's one text of a chain is read, and only from the version that has chains.
    const std::string invalid = "ligne 14\u00a0: règles invalides";
    std::string four = replaced(replaced(text, "journal 5", "journal 4"), "\nsequence 0\n", "\n");
    four = replaced(replaced(four, "taken-back-sequence 0\n", ""), "recovered-after 0\n", "");
    four = replaced(four, "recovery 0\n", "");
    // The same chain in the default layout is refused as well: its rules are equal, but its text
    // is not the one the writer makes.
    const std::pair<std::string, std::string> cases[] = {
        {replaced(text, "placement before", "placement after"), "ligne 14\u00a0: valeur inconnue"},
        {four, "ligne 12\u00a0: valeur inconnue"},
        {replaced(text, line, "\ntext \n"), invalid},
        {replaced(text, line, textLine(rules::formatRules(chain))), invalid},
        {replaced(text, line, "\ntext {}\n"), invalid},
        {replaced(text, "\"version\":1", "\"version\":2"), invalid},
    };
    for (const auto& [journalText, problem] : cases) {
        EXPECT_EQ(parseJournal(journalText).problem, problem) << journalText;
    }

    // A chain too long for a journal's header is refused before its run starts.
    journal.run.action = renaming::ChainAction{
        rules::RuleChain(500, {rules::Replace{.find = "IMG_", .replacement = "Vacances 2026 - "}})};
    EXPECT_FALSE(journalHolds(journal.run));
    // The same run with its plain numbering action fits, so it is the chain that made the other
    // too long.
    EXPECT_TRUE(journalHolds(awkwardJournal(true).run));
}

}  // namespace
}  // namespace tobrelk::history
