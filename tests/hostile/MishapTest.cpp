/*
 * Runs the renaming and the size report over a list of three files, one of which another program
 * has changed since the list was filled. The fixture makes the files and fills the list, then each
 * test applies its mishap, takes note of the directory with remember() and only then acts. The
 * inherited checks compare against that note.
 */
#include <functional>

#include "HostileTest.h"

namespace tobrelk::testing {
namespace {

// What another program does to the marked file "f.jpg" between listing and the action.
struct Mishap {
    const char* label;
    std::function<void(const TempDirectory&)> happen;
    // How the renaming report explains the failure.
    QString reason;
};

// GoogleTest finds this by argument-dependent lookup, so failures show the label.
void PrintTo(const Mishap& mishap, std::ostream* out) {
    *out << mishap.label;
}

const Mishap kMishaps[] = {
    {"Removed", [](const TempDirectory& dir) { dir.remove("f.jpg"); }, "le fichier n'existe plus"},
    {"ReplacedByADirectory",
     [](const TempDirectory& dir) {
         // The name must be free before a directory can take it.
         dir.remove("f.jpg");
         dir.makeDirectory("f.jpg");
     },
     "c'est un répertoire"},
    {"ReplacedByAFifo",
     [](const TempDirectory& dir) {
         dir.remove("f.jpg");
         dir.makeFifo("f.jpg");
     },
     "le fichier n'existe plus"},
    {"RenamedAway", [](const TempDirectory& dir) { dir.rename("f.jpg", "g.jpg"); },
     "le fichier n'existe plus"},
};

// "f.jpg" sorts between its two neighbours, so expecting a result for "z.jpg" shows that the
// failure does not end the run.
class MishapTest : public HostileTest {
  protected:
    void SetUp() override {
        createFiles({"a.jpg", "f.jpg", "z.jpg"}, shown);
        openWindow();
        chooseExtension(".jpg");
        click(form().Button1);
    }
};

// A renaming, with the new names it gives "a.jpg", "f.jpg" and "z.jpg".
struct RenamingCase {
    const char* label;
    Renaming renaming;
    // In that order, so index 1 is the name "f.jpg" never gets.
    Names newNames;
};

void PrintTo(const RenamingCase& renamingCase, std::ostream* out) {
    *out << renamingCase.label;
}

class RenamingAfterMishap : public MishapTest,
                            public ::testing::WithParamInterface<std::tuple<Mishap, RenamingCase>> {
};

TEST_P(RenamingAfterMishap, RenamesTheOthersAndReportsTheMissingFile) {
    const auto& [mishap, renamingCase] = GetParam();
    mishap.happen(directory);
    // Noted after the mishap: for "Removed", an earlier note would still hold "f.jpg" and count it
    // as lost.
    remember();
    run(renamingCase.renaming);

    const Names& to = renamingCase.newNames;
    // The missing file keeps its place in the numbering: "z.jpg" is meant to become "3.jpg", not
    // "2.jpg".
    expectSafeRenaming({{"a.jpg", to[0]}, {"f.jpg", to[1]}, {"z.jpg", to[2]}}, true);
    EXPECT_TRUE(renamingReport().endsWith("\u00a0: " + mishap.reason))
        << renamingReport().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Mishaps, RenamingAfterMishap,
    ::testing::Combine(
        ::testing::ValuesIn(kMishaps),
        ::testing::Values(
            RenamingCase{"Numeric", {Renaming::Numeric, "1"}, {"1.jpg", "2.jpg", "3.jpg"}},
            RenamingCase{"Text", {Renaming::Before, "x"}, {"xa.jpg", "xf.jpg", "xz.jpg"}})),
    [](const auto& info) {
        // Gives names such as "RemovedNumeric"; GoogleTest wants them unique and free of spaces.
        return std::string(std::get<0>(info.param).label) + std::get<1>(info.param).label;
    });

class SizeReportAfterMishap : public MishapTest, public ::testing::WithParamInterface<Mishap> {};

TEST_P(SizeReportAfterMishap, MeasuresTheOthersAndReportsTheMissingFile) {
    GetParam().happen(directory);
    remember();
    click(form().Button5);
    click(form().Button7);

    const RecordingMessages::Box ok{RecordingMessages::Kind::Message, "Tobrelk", "Ok"};
    // The error is the same for all four mishaps, so Mishap::reason plays no part here.
    EXPECT_EQ(
        messages.boxes,
        (std::vector<RecordingMessages::Box>{
            ok, {RecordingMessages::Kind::Error, "Erreur", "File: f.jpg not found"}, ok, ok}));
    EXPECT_EQ(processingList(), (Names{"a.jpg: 5", "z.jpg: 5"}));
    expectNothingLost();
    expectUsable();
}

INSTANTIATE_TEST_SUITE_P(Mishaps, SizeReportAfterMishap, ::testing::ValuesIn(kMishaps),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace tobrelk::testing
