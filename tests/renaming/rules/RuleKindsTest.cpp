// Each kind of rule alone on one name, with the names that break renamers: empty matches,
// anchors, accents composed (NFC) and decomposed (NFD), names without an extension, hidden
// names.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PreviewIsTheRun.h"
#include "renaming/rules/ChainNaming.h"

namespace tobrelk::renaming::rules {
namespace {

// The rule stands here without a Rule around it; the helpers below wrap it in a chain of its own.
struct Case {
    RuleKind rule;
    std::string name;
    std::string expected;
};

// "é" composed, and "e" followed by the combining acute accent.
#define NFC_E "\xc3\xa9"
// Macros, so that they join the literals beside them: "caf" NFD_E ".txt" is one string. A hex
// escape takes in all the hex digits that follow it in its own literal, so a name has to go on in
// a new one.
#define NFD_E "e\xcc\x81"

// Runs a chain of one rule over a list of one name, so a number in the new name is the counter's
// first. Problems are expected and not asserted, as ASSERT needs a function that returns void; a
// failure is noted and the name is still compared.
std::string newName(const RuleKind& rule, const std::string& name) {
    const ChainNames names = nameByChain({Rule{rule}}, {name});
    EXPECT_TRUE(names.ruleProblems.empty()) << name;
    EXPECT_EQ(names.problems[0].kind, EntryProblemKind::None) << name;
    return names.renames[0].to;
}

// Each case's new name, and its run on a file of that name as its preview tells it.
void expectCases(const std::vector<Case>& cases) {
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // A mismatch is noted and the loop goes on, so one run shows all the cases that fail. The
        // index is in the message because names such as "photo.jpg" come up many times.
        EXPECT_EQ(newName(cases[i].rule, cases[i].name), cases[i].expected)
            << "case " << i << ": '" << cases[i].name << "'";
        expectPreviewIsTheRun({Rule{cases[i].rule}}, {cases[i].name});
    }
}

// Leaves case and occurrence at their defaults, which ignore case and take every occurrence: "É"
// by "e" turns "ÉTÉ" into "eTe".
Replace plain(std::string find, std::string replacement, Target target = Target::Name) {
    return {.find = std::move(find), .replacement = std::move(replacement), .target = target};
}

// Case is ignored here too: "\.jpe?g$" finds ".JPEG". A case that names a target must name the
// occurrence before it.
Replace expression(std::string find, std::string replacement,
                   Occurrence occurrence = Occurrence::Every, Target target = Target::Name) {
    return {.find = std::move(find),
            .replacement = std::move(replacement),
            .regularExpression = true,
            .occurrence = occurrence,
            .target = target};
}

TEST(RuleKinds, Replace) {
    // Without matchCase both halves of "IMG_img" would be found and give "x_x".
    Replace matchingCase = plain("img", "x");
    matchingCase.matchCase = true;
    // In "aaa.a" the last "a" is the extension, outside the target, so the first occurrence gives
    // "baa.a" and the last "aab.a", not "aaa.b".
    Replace first = plain("a", "b");
    first.occurrence = Occurrence::First;
    Replace last = plain("a", "b");
    last.occurrence = Occurrence::Last;
    // An empty match counts at the end of the text too: "x*" in "abc" matches at 0, 1, 2 and 3,
    // hence "-a-b-c-". In "abbc", "b*" matches empty before "a", then "bb", then empty before "c"
    // and at the end, so two dashes meet. With "$$$1$0" each "o" becomes a dollar, group 1 and the
    // whole match, "$oo". Once something is found the whole name is composed: "C" by "K" also
    // composes the "é" behind it.
    expectCases({
        {plain("IMG", "Photo"), "img_0001.JPG", "Photo_0001.JPG"},
        {matchingCase, "IMG_img.jpg", "IMG_x.jpg"},
        {first, "aaa.a", "baa.a"},
        {last, "aaa.a", "aab.a"},
        // The name by default, or the extension, or both.
        {plain("jpg", "x"), "jpg.jpg", "x.jpg"},
        {plain("jpg", "x", Target::Extension), "jpg.jpg", "jpg.x"},
        {plain("jpg", "x", Target::Both), "jpg.jpg", "x.x"},
        {plain("jpg", "", Target::Extension), "photo.jpg", "photo"},
        // A plain text is no expression, and its replacement takes no groups.
        {plain("(1)", "$1"), "photo (1).jpg", "photo $1.jpg"},
        {plain(".*", "x", Target::Both), "a.*b", "axb"},
        // Nothing to find changes nothing, as a plain text or an expression.
        {plain("", "x"), "photo.jpg", "photo.jpg"},
        {expression("", "x"), "photo.jpg", "photo.jpg"},
        // Groups, by number and by name; "$$" is a dollar.
        {expression(R"((\d{4})-(\d{2})-(\d{2}))", "$3.$2.$1"), "2026-12-18 notes.txt",
         "18.12.2026 notes.txt"},
        {expression(R"((?<year>\d{4})_(\d+))", "${2}_${year}"), "2026_07.jpg", "07_2026.jpg"},
        {expression("(o)", "$$$1$0"), "photo.jpg", "ph$oot$oo.jpg"},
        // "$12" is group 1 and a "2" when there is no group 12; a group that took no part is
        // nothing.
        {expression("(a)", "$12"), "a.txt", "a2.txt"},
        {expression("(a)|(b)", "[$2]"), "ab.txt", "[][b].txt"},
        // Anchors hold at the ends of the part the rule edits.
        {expression("^", "x_"), "abc.txt", "x_abc.txt"},
        {expression("$", "_end"), "abc.txt", "abc_end.txt"},
        {expression("^a", "", Occurrence::Every, Target::Extension), "abc.abc", "abc.bc"},
        {expression(R"(\.jpe?g$)", ".jpg", Occurrence::Every, Target::Both), "a.JPEG", "a.jpg"},
        // Empty matches, everywhere, first and last.
        {expression("x*", "-"), "abc", "-a-b-c-"},
        {expression("x*", "-", Occurrence::First), "abc", "-abc"},
        {expression("x*", "-", Occurrence::Last), "abc", "abc-"},
        {expression("b*", "-"), "abbc", "-a--c-"},
        // Words hold accented letters.
        {expression(R"(\w+)", "X"), "été 2.txt", "X X.txt"},
        // A composed "é" finds a decomposed one, and the reverse; the name comes out composed.
        {plain(NFC_E, "e"), "caf" NFD_E ".txt", "cafe.txt"},
        {plain(NFD_E, "e"), "caf" NFC_E ".txt", "cafe.txt"},
        {plain("C", "K"), "c" NFD_E ".txt", "K" NFC_E ".txt"},
        // Without a match even a decomposed name keeps its bytes.
        {plain("x", "y"), "caf" NFD_E ".txt", "caf" NFD_E ".txt"},
        // Case is ignored beyond ASCII too.
        {plain("É", "e"), "ÉTÉ.txt", "eTe.txt"},
    });
}

// An apostrophe inside a word begins no new one ("L'été"), but a letter after a space and an
// apostrophe does ("'N'"). A word that begins with a digit is not raised, so "2e" stays, whereas
// FirstLetter passes over digits and signs to the first letter: "01 - L'été". Both lower the
// letters they do not raise.
TEST(RuleKinds, ChangeCase) {
    const auto style = [](CaseStyle style, Target target = Target::Name) {
        return ChangeCase{style, target};
    };
    const auto words = style(CaseStyle::EachWord);
    // Upper case can lengthen a name, as "straße" gives "STRASSE". A decomposed letter is raised
    // with its accent left behind it, and the name stays decomposed, unlike one in which a Replace
    // has found something.
    expectCases({
        {style(CaseStyle::Lower), "IMG_0001.JPG", "img_0001.JPG"},
        {style(CaseStyle::Upper, Target::Both), "photo.jpg", "PHOTO.JPG"},
        {style(CaseStyle::Upper), "straße", "STRASSE"},
        {style(CaseStyle::Upper), "œuvre ça été", "ŒUVRE ÇA ÉTÉ"},
        {style(CaseStyle::Lower, Target::Extension), "Photo.JPG", "Photo.jpg"},
        {words, "la vie en rose.mp3", "La Vie En Rose.mp3"},
        {words, "LA VIE EN ROSE.MP3", "La Vie En Rose.MP3"},
        {words, "l'été", "L'été"},
        {words, "L’ÉTÉ INDIEN", "L’été Indien"},
        {words, "aujourd'hui", "Aujourd'hui"},
        {words, "rock 'n' roll", "Rock 'N' Roll"},
        {words, "jean-paul_sartre (1905)", "Jean-Paul_Sartre (1905)"},
        {words, "œuvre ça", "Œuvre Ça"},
        {words, "3d model 2e", "3d Model 2e"},
        {words, NFD_E "t" NFD_E " indien", "E\xcc\x81t" NFD_E " Indien"},
        {style(CaseStyle::FirstLetter), "LA VIE EN ROSE.mp3", "La vie en rose.mp3"},
        {style(CaseStyle::FirstLetter), "01 - l'été", "01 - L'été"},
        {style(CaseStyle::FirstLetter), "élan", "Élan"},
        // A hidden name is all name; one without an extension too.
        {style(CaseStyle::Upper), ".bashrc", ".BASHRC"},
        {style(CaseStyle::Upper, Target::Extension), ".bashrc", ".bashrc"},
        {style(CaseStyle::Upper), "README", "README"},
        {style(CaseStyle::Upper, Target::Extension), ".config.json", ".config.JSON"},
    });
}

// The inner braces fill the text alone and leave its counter at the defaults, by which " ({n:3})"
// gives " (001)". Only the cases that count from the start or the end of the name set a position.
Insert insertAt(std::string text, InsertAt at, int position = 0, Target target = Target::Name) {
    return {.text = {std::move(text)}, .at = at, .position = position, .target = target};
}

TEST(RuleKinds, Insert) {
    // A position past the name stops at its far end: 99 from the start of "photo" gives "photo-",
    // from the end "-photo". CR and LF count as one character, so position 2 in "a\r\nb" is before
    // "b". In "{{{name}}} " the doubled braces give single ones around the field's value, "{a} ".
    // Text put into a missing extension brings the dot with it.
    expectCases({
        {insertAt("x_", InsertAt::Start), "photo.jpg", "x_photo.jpg"},
        {insertAt("_x", InsertAt::End), "photo.jpg", "photo_x.jpg"},
        {insertAt("_x", InsertAt::End, 0, Target::Both), "photo.jpg", "photo.jpg_x"},
        {insertAt("_x", InsertAt::End), "README", "README_x"},
        {insertAt("_x", InsertAt::End), ".bashrc", ".bashrc_x"},
        {insertAt("_x", InsertAt::End), "archive.tar.gz", "archive.tar_x.gz"},
        {insertAt("-", InsertAt::PositionFromStart, 2), "photo.jpg", "ph-oto.jpg"},
        {insertAt("-", InsertAt::PositionFromEnd, 1), "photo.jpg", "phot-o.jpg"},
        {insertAt("-", InsertAt::PositionFromStart, 99), "photo.jpg", "photo-.jpg"},
        {insertAt("-", InsertAt::PositionFromEnd, 99), "photo.jpg", "-photo.jpg"},
        // A letter with its accent, or an emoji with its skin tone, is one character.
        {insertAt("-", InsertAt::PositionFromStart, 1), NFD_E "t" NFD_E ".txt",
         NFD_E "-t" NFD_E ".txt"},
        {insertAt("-", InsertAt::PositionFromEnd, 1), "ok👍🏽.txt", "ok-👍🏽.txt"},
        {insertAt("-", InsertAt::PositionFromStart, 2), "a\r\nb", "a\r\n-b"},
        // Into the extension, and into one a name did not have.
        {insertAt("x", InsertAt::Start, 0, Target::Extension), "photo.jpg", "photo.xjpg"},
        {insertAt("txt", InsertAt::End, 0, Target::Extension), "README", "README.txt"},
        // Fields and braces.
        {insertAt("{{{name}}} ", InsertAt::Start), "a.txt", "{a} a.txt"},
        {insertAt(" ({n:3})", InsertAt::End), "a.txt", "a (001).txt"},
    });
}

// The position is how many characters to skip from the chosen end before count of them go: 2 and 2
// from the end of "abcdef" skip "ef" and remove "cd".
Remove removeCharacters(int count, int position, CountFrom from) {
    return {.what = RemoveWhat::Characters, .count = count, .position = position, .from = from};
}

Remove removing(RemoveWhat what, Target target = Target::Name, std::string replacement = "_") {
    return {.what = what, .replacement = std::move(replacement), .target = target};
}

TEST(RuleKinds, Remove) {
    const auto accents = removing(RemoveWhat::Accents);
    const auto forbidden = removing(RemoveWhat::ForbiddenCharacters, Target::Both);
    // A count too large stops at the end of the name, so 10 from position 1 leave "a" of "abc",
    // and a position past the name removes nothing. The last space of " a.jpg " belongs to the
    // extension, so trimming it takes Target::Both. RepeatedSpaces makes one space of a run that
    // mixes spaces and tabs, and leaves one at the end. Accents also spells out ligatures, "ﬁ" as
    // "fi" and "Œ" as "OE".
    expectCases({
        {removeCharacters(4, 0, CountFrom::Start), "IMG_0001.JPG", "0001.JPG"},
        {removeCharacters(5, 0, CountFrom::End), "photo_0001.jpg", "photo.jpg"},
        {removeCharacters(2, 2, CountFrom::End), "abcdef", "abef"},
        {removeCharacters(2, 1, CountFrom::Start), "abcdef", "adef"},
        {removeCharacters(10, 1, CountFrom::Start), "abc.txt", "a.txt"},
        {removeCharacters(1, 9, CountFrom::Start), "abc.txt", "abc.txt"},
        {removeCharacters(1, 0, CountFrom::Start), NFD_E "t" NFD_E ".txt", "t" NFD_E ".txt"},
        {removeCharacters(0, 0, CountFrom::Start), "abc", "abc"},
        {removing(RemoveWhat::SpacesAtEnds), "  photo \t.jpg", "photo.jpg"},
        {removing(RemoveWhat::SpacesAtEnds, Target::Both), " a.jpg ", "a.jpg"},
        {removing(RemoveWhat::RepeatedSpaces), "a   b \t c  .jpg", "a b c .jpg"},
        {accents, "été à Noël.txt", "ete a Noel.txt"},
        {accents, NFD_E "t" NFD_E " a\xcc\x80 Noe\xcc\x88l.txt", "ete a Noel.txt"},
        {accents, "Œuvre cœur Æsir", "OEuvre coeur AEsir"},
        {accents, "Straße ẞ", "Strasse SS"},
        {accents, "ﬁlm Ærø Łódź naïve", "film AEro Lodz naive"},
        {accents, "Tiếng Việt", "Tieng Viet"},
        {removing(RemoveWhat::Accents, Target::Both), "café.DÉJÀ", "cafe.DEJA"},
        // Other scripts keep their marks, and Korean its syllables, byte for byte.
        {accents, "άλφα й 한국어", "άλφα й 한국어"},
        {accents, "a\xe1\x84\x92\xe1\x85\xa1\xe1\x86\xab", "a\xe1\x84\x92\xe1\x85\xa1\xe1\x86\xab"},
        {forbidden, "a<b>c:d\"e\\f|g?h*i.txt", "a_b_c_d_e_f_g_h_i.txt"},
        {forbidden, "tab\there\x7f.txt", "tab_here_.txt"},
        {removing(RemoveWhat::ForbiddenCharacters, Target::Both, ""), "what?.txt", "what.txt"},
        {removing(RemoveWhat::ForbiddenCharacters, Target::Both, "·"), "a:b", "a·b"},
        {forbidden, "été (1).txt", "été (1).txt"},
    });
}

Number numbering(NumberPlace place, std::string separator = " ") {
    return {.place = place, .separator = std::move(separator)};
}

// ReplaceName shows no separator and keeps the extension, so "photo.jpg" gives "1.jpg"; ".bashrc"
// has none and becomes "1" whole. The sign is not part of the width: -7 at width 3 is "-007".
TEST(RuleKinds, Number) {
    expectCases({
        {numbering(NumberPlace::End), "photo.jpg", "photo 1.jpg"},
        {numbering(NumberPlace::Start, " - "), "photo.jpg", "1 - photo.jpg"},
        {numbering(NumberPlace::ReplaceName), "photo.jpg", "1.jpg"},
        {numbering(NumberPlace::ReplaceName), "README", "1"},
        {numbering(NumberPlace::ReplaceName), ".bashrc", "1"},
        {Number{.start = -7, .minimumWidth = 3, .place = NumberPlace::ReplaceName}, "a.b",
         "-007.b"},
    });
}

TEST(RuleKinds, ChangeExtension) {
    const auto change = [](ExtensionChange how, std::string text = {}) {
        return ChangeExtension{how, std::move(text)};
    };
    // A leading dot in the text is optional and is not doubled. An empty text takes the extension
    // away with its dot under Replace and changes nothing under Add. Remove takes the last
    // extension only. A closing dot is an empty extension, which Remove takes off and Lower
    // leaves.
    expectCases({
        {change(ExtensionChange::Replace, ".jpg"), "photo.jpeg", "photo.jpg"},
        {change(ExtensionChange::Replace, "jpg"), "photo.jpeg", "photo.jpg"},
        {change(ExtensionChange::Replace, "jpg"), "README", "README.jpg"},
        {change(ExtensionChange::Replace, ""), "photo.jpeg", "photo"},
        {change(ExtensionChange::Lower), "photo.JPG", "photo.jpg"},
        {change(ExtensionChange::Upper), "photo.jpg", "photo.JPG"},
        {change(ExtensionChange::Add, "bak"), "a.txt", "a.txt.bak"},
        {change(ExtensionChange::Add, ".bak"), "README", "README.bak"},
        {change(ExtensionChange::Add, ""), "a.txt", "a.txt"},
        {change(ExtensionChange::Remove), "archive.tar.gz", "archive.tar"},
        {change(ExtensionChange::Remove), ".bashrc", ".bashrc"},
        {change(ExtensionChange::Remove), "file.", "file"},
        {change(ExtensionChange::Lower), "file.", "file."},
    });
}

TEST(RuleKinds, Template) {
    const auto pattern = [](std::string text) { return Template{{std::move(text)}}; };
    // The pattern makes the whole name, so the extension is lost unless {ext} brings it, dot
    // included. A counter from 990 at width 4 gives "0990"; its step of 5 does not show with one
    // name.
    expectCases({
        {pattern("Vacances_{n:3}{ext}"), "IMG_0001.JPG", "Vacances_001.JPG"},
        {pattern("{name} - {name}{ext}"), "a.tar.gz", "a.tar - a.tar.gz"},
        {pattern("{n}_{name}"), "README", "1_README"},
        {pattern("{name}"), ".bashrc", ".bashrc"},
        {pattern("{{{n:2}}}{ext}"), "a.txt", "{01}.txt"},
        {pattern("plain"), "a.txt", "plain"},
        {Template{{"{n:4}{ext}", 990, 5}}, "a.txt", "0990.txt"},
    });
}

}  // namespace
}  // namespace tobrelk::renaming::rules
