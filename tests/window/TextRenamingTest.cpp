/*
 * A table of cases runs the three text modes from start to end: text placed before the name,
 * placed after it, or erased from it. Each case writes its files, loads and runs them through the
 * window, then checks the names on disk, the emptied list, the counters and the failure report. A
 * second test covers a text with a slash, which is refused before a run begins and so leaves the
 * list and the undo state untouched.
 */
#include <QAction>
#include <QLineEdit>
#include <QRadioButton>

#include "CaseName.h"
#include "WindowTest.h"

namespace tobrelk::testing {
namespace {

using Names = std::vector<std::string>;

struct TextCase {
    // Ranges from 1 to 3, as the fixture uses it minus one to index an array of three buttons.
    int radioButton;
    QString text;
    Names before;
    // Listed without "sub", which the test adds itself.
    Names after;
    // The failure report, when a file could not be renamed.
    QString report;
};

// The button and text together differ in every case of the table, so they identify a failing one.
void PrintTo(const TextCase& textCase, std::ostream* out) {
    *out << "RadioButton" << textCase.radioButton << " '" << textCase.text.toStdString() << "'";
}

class TextRenamingTest : public WindowTest, public ::testing::WithParamInterface<TextCase> {
  protected:
    QRadioButton* radioButton(int number) {
        return std::array{form().RadioButton1, form().RadioButton2,
                          form().RadioButton3}[static_cast<std::size_t>(number - 1)];
    }
};

TEST_P(TextRenamingTest, PlacesOrErasesTheTextInEveryName) {
    const TextCase& textCase = GetParam();
    for (const auto& name : textCase.before) directory.write(name, name);
    // A directory among the files must be neither renamed nor counted.
    directory.makeDirectory("sub");
    openWindow();
    chooseExtension("*.*");
    click(form().Button1);
    typeInto(form().Edit2, textCase.text);
    click(radioButton(textCase.radioButton));
    click(form().Button2);

    Names after = textCase.after;
    after.push_back("sub");
    // Adding "sub" at the end can break the order, and the vectors are compared position by
    // position.
    std::sort(after.begin(), after.end());
    EXPECT_EQ(directory.names(), after);
    // The list is emptied even when a file failed, as in the "_1" case.
    EXPECT_TRUE(processingList().empty());
    // A text run uses no numbers, so the start number does not advance.
    EXPECT_EQ(form().spinNbreDepart->text(), "1");
    // The count still shows the files that were listed, although the list is now empty.
    EXPECT_EQ(form().eNbreFichiers->text(), QString::number(textCase.before.size()));
    if (textCase.report.isEmpty()) {
        EXPECT_TRUE(messages.boxes.empty());
    } else {
        EXPECT_EQ(messages.boxes,
                  (std::vector<RecordingMessages::Box>{
                      {RecordingMessages::Kind::Error, "Tobrelk", textCase.report}}));
    }
}

// Erasing ignores case, takes out every occurrence and reaches into the extension: "img_img_1.png"
// becomes "1.png", and "jp" turns "photo.jpg" into "photo.g". An empty text changes nothing and
// reports nothing. Erasing the whole name is refused because no name would remain, and "a_1.jpg"
// without "_1" meets the existing "a.jpg", so both files stay as they were.
INSTANTIATE_TEST_SUITE_P(
    Modes, TextRenamingTest,
    ::testing::Values(TextCase{1, "2021_", {"photo.jpg"}, {"2021_photo.jpg"}, {}},
                      TextCase{2, "_old", {"photo.jpg"}, {"photo.jpg_old"}, {}},
                      TextCase{
                          3, "img_", {"IMG_0001.JPG", "img_img_1.png"}, {"0001.JPG", "1.png"}, {}},
                      TextCase{3, "jp", {"photo.jpg"}, {"photo.g"}, {}},
                      TextCase{1, "", {"a.jpg", "b.jpg"}, {"a.jpg", "b.jpg"}, {}},
                      TextCase{1, "old\\", {"photo.jpg"}, {"old\\photo.jpg"}, {}},
                      TextCase{3,
                               "PHOTO.JPG",
                               {"photo.jpg"},
                               {"photo.jpg"},
                               "1 fichier n'a pas été renommé\u00a0:\n«\u00a0photo.jpg\u00a0» → "
                               "«\u00a0\u00a0»\u00a0: nom refusé"},
                      TextCase{3,
                               "_1",
                               {"a_1.jpg", "a.jpg"},
                               {"a.jpg", "a_1.jpg"},
                               "1 fichier n'a pas été renommé\u00a0:\n"
                               "«\u00a0a_1.jpg\u00a0» → «\u00a0a.jpg\u00a0»\u00a0: existe déjà"}),
    testing::NamedByPrintTo());

using TextRefusalTest = WindowTest;

// A new name holding "/" would be a path into a subdirectory: the click is refused with one box
// that names the character, before any rename, and the list stays for another text.
TEST_F(TextRefusalTest, ASlashIsRefusedAtTheClickAndTheListKept) {
    directory.write("a.jpg", "a.jpg");
    directory.write("b.jpg", "b.jpg");
    directory.makeDirectory("sub");
    const auto before = directory.contents();
    openWindow();
    // The reverse of alphabetical order shows that a refusal keeps the user's order as well as the
    // names.
    fillInOrder({"b.jpg", "a.jpg"});
    // The slash is tried at the end of a text placed before and at the start of one placed after.
    for (const Renaming& renaming :
         {Renaming{Renaming::Before, "sub/"}, Renaming{Renaming::After, "/x"}}) {
        messages.boxes.clear();
        run(renaming);
        EXPECT_EQ(directory.contents(), before) << renaming.value.toStdString();
        EXPECT_EQ(processingList(), (Names{"b.jpg", "a.jpg"}));
        EXPECT_EQ(messages.boxes,
                  (std::vector<RecordingMessages::Box>{
                      {RecordingMessages::Kind::Error, "Tobrelk",
                       "Le texte contient le caractère «\u00a0/\u00a0», qui sépare les "
                       "répertoires et ne peut pas entrer dans un nom de fichier\u00a0: aucun "
                       "fichier n'a été renommé."}}));
    }
    EXPECT_FALSE(form().mnuAnnuler->isEnabled()) << "no run was made";
}

}  // namespace
}  // namespace tobrelk::testing
