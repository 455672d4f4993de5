/*
 * Renames files whose names are hard to handle (control characters, bytes that are not UTF-8,
 * lengths at the limit, dots, spaces) and checks both the disk and the report. Each parameter
 * gives the starting files, one renaming, the expected directory and the old names that must be
 * reported as failed. Files hold their own first name as content, so a file can be followed
 * whatever it is called later. A last test runs the size report over a similar set, where that
 * content also fixes the expected size.
 */
#include "HostileTest.h"

namespace tobrelk::testing {
namespace {

// Files named in awkward ways, all filled into the processing list and renamed.
struct NamesCase {
    const char* label;
    Names files;
    Renaming renaming;
    // Every file afterwards, by name, with its content (its first name).
    Files after;
    // The old names of the files the report must name.
    Names failed;
};

// GoogleTest finds this overload by argument type and prints the label in place of the raw bytes
// of the struct.
void PrintTo(const NamesCase& namesCase, std::ostream* out) {
    *out << namesCase.label;
}

class HostileNamesTest : public HostileTest, public ::testing::WithParamInterface<NamesCase> {};

// The exact directory is compared first; the shared helpers then check the contents, the report,
// the file list and the window. With an empty failed list, a renaming report of any kind fails the
// test.
TEST_P(HostileNamesTest, RenamesEveryNameItCanAndReportsTheOthers) {
    const NamesCase& names = GetParam();
    createFiles(names.files, shown);
    openWindow();
    remember();
    chooseExtension("*.*");
    click(form().Button1);
    run(names.renaming);

    EXPECT_EQ(directory.files(), names.after);
    expectNothingLost();
    expectFailuresReported(names.failed);
    expectFileListReread();
    expectUsable();
}

// 251 + 4 bytes make 255, the longest name common Linux file systems accept, so one "x" in front
// makes 256 and the rename must fail.
const std::string k255Bytes = std::string(251, 'n') + ".jpg";
// 1 + 249 bytes make 250. With "a" in front the name has 251 and is valid; "long_" adds 5 and
// gives 256, one too many.
const std::string kLongExtension = "." + std::string(249, 'e');

// Numbers follow the order of the window's list, so "  b  " gets 1 before " a.jpg ", whose
// extension keeps its trailing space: "2.jpg ". The extension starts at the last dot, so "x.."
// numbered second becomes "2.". "..." starts with a dot, is not listed and stays as it is. Erasing
// ignores case: "img_" turns IMG_1.jpg into 1.jpg, and img_1.jpg, wanting the same name, must be
// reported. A file whose name lacks the erased text keeps its name without counting as a failure.
INSTANTIATE_TEST_SUITE_P(
    Names, HostileNamesTest,
    ::testing::Values(
        NamesCase{"Newlines",
                  {"a\nb.jpg", "c\nd"},
                  {Renaming::Numeric, "1"},
                  {{"1.jpg", "a\nb.jpg"}, {"2", "c\nd"}},
                  {}},
        NamesCase{"Tab", {"a\tb.jpg"}, {Renaming::Before, "x"}, {{"xa\tb.jpg", "a\tb.jpg"}}, {}},
        NamesCase{"LeadingDashes",
                  {"-rf.jpg", "--help"},
                  {Renaming::Erase, "-"},
                  {{"rf.jpg", "-rf.jpg"}, {"help", "--help"}},
                  {}},
        NamesCase{"LeadingAndTrailingSpaces",
                  {" a.jpg ", "  b  "},
                  {Renaming::Numeric, "1"},
                  {{"1", "  b  "}, {"2.jpg ", " a.jpg "}},
                  {}},
        NamesCase{
            "SpacesAroundTheText", {" a "}, {Renaming::After, " x "}, {{" a  x ", " a "}}, {}},
        NamesCase{
            "255BytesNumbered", {k255Bytes}, {Renaming::Numeric, "1"}, {{"1.jpg", k255Bytes}}, {}},
        NamesCase{"255BytesMadeLonger",
                  {k255Bytes, "short"},
                  {Renaming::Before, "x"},
                  {{k255Bytes, k255Bytes}, {"xshort", "short"}},
                  {k255Bytes}},
        NamesCase{"NotUtf8",
                  {"\xff\xfe.jpg", "\xc3(", "caf\xe9.txt"},
                  {Renaming::After, "_v2"},
                  {{"\xff\xfe.jpg_v2", "\xff\xfe.jpg"},
                   {"\xc3(_v2", "\xc3("},
                   {"caf\xe9.txt_v2", "caf\xe9.txt"}},
                  {}},
        // The Latin-1 byte of "é" is not the character.
        NamesCase{"NotUtf8Erased",
                  {"caf\xe9.txt", "café.txt", "\xff\xfe.jpg"},
                  {Renaming::Erase, "É"},
                  {{"caf\xe9.txt", "caf\xe9.txt"},
                   {"caf.txt", "café.txt"},
                   {"\xff\xfe.jpg", "\xff\xfe.jpg"}},
                  {}},
        NamesCase{"DifferOnlyInCase",
                  {"IMG_1.jpg", "img_1.jpg"},
                  {Renaming::Erase, "img_"},
                  {{"1.jpg", "IMG_1.jpg"}, {"img_1.jpg", "img_1.jpg"}},
                  {"img_1.jpg"}},
        NamesCase{"DotsNumbered",
                  {"...", "x.", "x..", "x..."},
                  {Renaming::Numeric, "1"},
                  {{"...", "..."}, {"1.", "x."}, {"2.", "x.."}, {"3.", "x..."}},
                  {}},
        // Erasing leaves ".", ".." and the name of a hidden file.
        NamesCase{"DotsLeftAlone",
                  {"...", "x.", "x..", "x..."},
                  {Renaming::Erase, "X"},
                  {{"...", "..."}, {"x.", "x."}, {"x..", "x.."}, {"x...", "x..."}},
                  {"x.", "x..", "x..."}},
        NamesCase{"LongExtensionNumbered",
                  {"a" + kLongExtension},
                  {Renaming::Numeric, "1"},
                  {{"1" + kLongExtension, "a" + kLongExtension}},
                  {}},
        NamesCase{"LongExtensionMadeTooLong",
                  {"a" + kLongExtension},
                  {Renaming::Before, "long_"},
                  {{"a" + kLongExtension, "a" + kLongExtension}},
                  {"a" + kLongExtension}},
        NamesCase{"SeparatorsAndWildcards",
                  {"*?.jpg", "p.q:r", "x.y\\z"},
                  {Renaming::Numeric, "1"},
                  {{"1.jpg", "*?.jpg"}, {"2", "p.q:r"}, {"3", "x.y\\z"}},
                  {}},
        // Refused at the click, before any rename: no file fails.
        NamesCase{"TextWithASlash", {"a.jpg"}, {Renaming::Before, "x/"}, {{"a.jpg", "a.jpg"}}, {}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(HostileTest, TheSizeReportMeasuresEveryAwkwardName) {
    // No name here starts with a dot, because hidden files are left out of the list and the count
    // asserted below would not match.
    const Names awkward = {"a\nb.jpg", "a\tb",         "-rf",    " a ",
                           k255Bytes,  "\xff\xfe.jpg", "*?.jpg", "a" + kLongExtension};
    createFiles(awkward, shown);
    openWindow();
    ASSERT_EQ(fileList().size(), awkward.size());
    remember();
    chooseExtension("*.*");
    click(form().Button1);
    click(form().Button5);
    click(form().Button7);

    Names lines;
    // A file's content is its name, so its size is the name's length in bytes: "a\tb" gives "a\tb:
    // 3". The lines are built from fileList() to follow the window's order, not the order of
    // awkward.
    for (const auto& name : fileList()) lines.push_back(name + ": " + std::to_string(name.size()));
    EXPECT_EQ(processingList(), lines);
    // The count and value constructor expects one identical Ok box per file, and no error among
    // them.
    EXPECT_EQ(messages.boxes,
              std::vector<RecordingMessages::Box>(
                  awkward.size(), {RecordingMessages::Kind::Message, "Tobrelk", "Ok"}));
    expectNothingLost();
    expectUsable();
}

}  // namespace
}  // namespace tobrelk::testing
