/*
 * Runs the numbering behind Button3 on real files and checks the names on disk, the start number
 * left for the next run and the error boxes. A test creates files, opens the window, fills the
 * processing list, sets the number fields if needed and clicks; the order matters, because the
 * window works from what it has already listed. Created files hold their original name as content,
 * so reading a renamed file tells which one it was. Several tests cover collisions, system errors
 * and the end of the integer range.
 */
#include <cerrno>

#include <QLineEdit>

#include "CaseName.h"
#include "FaultyFileSystem.h"
#include "WindowTest.h"
#include "platform/ErrorText.h"

namespace tobrelk::testing {
namespace {

using Names = std::vector<std::string>;
using Box = RecordingMessages::Box;

class NumericRenamingTest : public WindowTest {
  protected:
    void fillWith(const QString& extension) {
        chooseExtension(extension);
        click(form().Button1);
    }

    // Returns the field's text, not a parsed number, so a rewrite of 007 as 7 would show.
    QString startNumber() { return form().spinNbreDepart->text(); }
};

TEST_F(NumericRenamingTest, NumbersTheFilesInListOrderAndAdvancesTheStartNumber) {
    createFiles({"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg", "g.jpg", "h.jpg", "i.jpg",
                 "j.jpg", "k.jpg", "l.jpg", "notes.txt"});
    openWindow();
    fillWith(".jpg");
    click(form().Button3);

    // Twelve entries need two digits, so the numbers are padded to 01 through 12. The start number
    // moves on by twelve, from 1 to 13, and notes.txt, which the .jpg filter left out, keeps its
    // name.
    EXPECT_EQ(fileList(),
              (Names{"01.jpg", "02.jpg", "03.jpg", "04.jpg", "05.jpg", "06.jpg", "07.jpg", "08.jpg",
                     "09.jpg", "10.jpg", "11.jpg", "12.jpg", "notes.txt"}));
    EXPECT_EQ(directory.read("01.jpg"), "a.jpg");
    EXPECT_EQ(directory.read("12.jpg"), "l.jpg");
    EXPECT_EQ(startNumber(), "13");
    EXPECT_TRUE(processingList().empty());
    EXPECT_EQ(form().eNbreFichiers->text(), "12");
    EXPECT_EQ(form().eNbreChiffres->text(), "2");
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(NumericRenamingTest, RenumbersAnAlreadyNumberedSet) {
    createFiles({"1.jpg", "2.jpg", "3.jpg"});
    openWindow();
    fillWith(".jpg");
    // Starting at 2 makes the targets overlap the sources: 1.jpg must become 2.jpg while another
    // listed file still has that name. The contents read below prove that each file moved up by
    // one and none was overwritten.
    typeInto(form().spinNbreDepart, "2");
    click(form().Button3);

    EXPECT_EQ(directory.names(), (Names{"2.jpg", "3.jpg", "4.jpg"}));
    EXPECT_EQ(directory.read("2.jpg"), "1.jpg");
    EXPECT_EQ(directory.read("4.jpg"), "3.jpg");
    EXPECT_EQ(startNumber(), "5");
    EXPECT_TRUE(messages.boxes.empty());
}

// A text typed as start number, the directory's names after renaming three files, and the field's
// text afterwards. The names stand in the order of the directory listing, not of the numbering.
struct StartCase {
    QString typed;
    Names names;
    QString after;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// StartCase.
void PrintTo(const StartCase& startCase, std::ostream* out) {
    *out << "'" << startCase.typed.toStdString() << "'";
}

class StartNumberTest : public NumericRenamingTest,
                        public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartNumberTest, ReadsTheFieldAsAnIntegerOrZero) {
    createFiles({"a.jpg", "b.jpg", "c.jpg"});
    openWindow();
    fillWith(".jpg");
    typeInto(form().spinNbreDepart, GetParam().typed);
    click(form().Button3);
    EXPECT_EQ(directory.names(), GetParam().names);
    EXPECT_EQ(startNumber(), GetParam().after);
}

// Text that is no integer counts as 0. From -2 the three files get -2, -1 and 0, which leaves 1 as
// the next number; the listing merely sorts -1.jpg before -2.jpg. A leading $ means hexadecimal,
// so $A is 10 and the next start is 13.
INSTANTIATE_TEST_SUITE_P(Texts, StartNumberTest,
                         ::testing::Values(StartCase{"abc", {"0.jpg", "1.jpg", "2.jpg"}, "3"},
                                           StartCase{"-2", {"-1.jpg", "-2.jpg", "0.jpg"}, "1"},
                                           StartCase{"$A", {"10.jpg", "11.jpg", "12.jpg"}, "13"}),
                         testing::NamedByPrintTo());

TEST_F(NumericRenamingTest, AnEmptyDigitsFieldReceivesTheNumberOfEntries) {
    createFiles({"a.mp3", "b.mp3", "c.mp3"});
    openWindow();
    doubleClickFile("a.mp3");
    ASSERT_EQ(form().eNbreChiffres->text(), "");
    click(form().Button3);
    // The field receives 3, the number of entries, not 1, the number of digits that 3 takes; yet
    // the names come out as 1.mp3 and not 001.mp3. One double click on a.mp3 was enough to have
    // all three files numbered.
    EXPECT_EQ(form().eNbreChiffres->text(), "3");
    EXPECT_EQ(directory.names(), (Names{"1.mp3", "2.mp3", "3.mp3"}));
}

TEST_F(NumericRenamingTest, ADigitsFieldThatIsNotAnIntegerStopsBeforeAnyRename) {
    createFiles({"a.jpg", "b.jpg"});
    openWindow();
    fillWith(".jpg");
    // Unlike the start number, where abc counts as 0, this field refuses such text. The check
    // comes before the first rename, so files, processing list and start number all stay as they
    // were.
    typeInto(form().eNbreChiffres, "abc");
    click(form().Button3);

    EXPECT_EQ(messages.boxes, (std::vector<Box>{{RecordingMessages::Kind::Error, "Tobrelk",
                                                 "'abc' n'est pas une valeur entière correcte."}}));
    EXPECT_EQ(directory.names(), (Names{"a.jpg", "b.jpg"}));
    EXPECT_EQ(processingList(), (Names{"a.jpg", "b.jpg"}));
    EXPECT_EQ(startNumber(), "1");
}

TEST_F(NumericRenamingTest, AnExistingFileKeepsItsNameAndContentAndTheFailureIsReported) {
    createFiles({"b.jpg", "c.jpg"});
    directory.write("1.jpg", "kept");
    openWindow();
    // Only b.jpg and c.jpg are marked, so 1.jpg stays outside the set and its name is not freed
    // for the numbering.
    clickFile("b.jpg");
    clickFile("c.jpg", Qt::ControlModifier);
    click(form().Button1);
    click(form().Button3);

    EXPECT_EQ(directory.names(), (Names{"1.jpg", "2.jpg", "b.jpg"}));
    EXPECT_EQ(directory.read("1.jpg"), "kept");
    EXPECT_EQ(directory.read("2.jpg"), "c.jpg");
    // A failed rename uses up its number: b.jpg fails on 1, c.jpg still gets 2, and the next start
    // is 3.
    EXPECT_EQ(startNumber(), "3");
    EXPECT_EQ(messages.boxes,
              (std::vector<Box>{{RecordingMessages::Kind::Error, "Tobrelk",
                                 "1 fichier n'a pas été renommé\u00a0:\n"
                                 "«\u00a0b.jpg\u00a0» → «\u00a01.jpg\u00a0»\u00a0: existe déjà"}}));
}

TEST_F(NumericRenamingTest, AFileCreatedAfterListingIsNotReplaced) {
    createFiles({"a.jpg"});
    openWindow();
    fillWith(".jpg");
    // Written after the lists were filled, so the window has not seen it and the clash shows only
    // on disk at the time of renaming.
    directory.write("1.jpg", "newcomer");
    click(form().Button3);

    EXPECT_EQ(directory.read("1.jpg"), "newcomer");
    EXPECT_EQ(directory.read("a.jpg"), "a.jpg");
    EXPECT_EQ(fileList(), (Names{"1.jpg", "a.jpg"}));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_TRUE(messages.boxes[0].text.contains("«\u00a0a.jpg\u00a0» → «\u00a01.jpg\u00a0»"));
}

// A stale handle, as NFS gives, is the system's reason and worded as the system words it, not
// taken for a file of ours replaced by another.
TEST_F(NumericRenamingTest, ASystemErrorIsReportedAsTheSystemsOwn) {
    createFiles({"a.jpg", "b.jpg"});
    FaultyFileSystem disk;
    // Calls count from 1, so just the first rename, that of a.jpg, fails; 0 means no error, and
    // b.jpg goes on to become 2.jpg.
    disk.exclusiveRenameError = [](int call) { return call == 1 ? ESTALE : 0; };
    openWindow(disk);
    fillWith(".jpg");
    click(form().Button3);

    EXPECT_EQ(fileList(), (Names{"2.jpg", "a.jpg"}));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text,
              QString::fromStdString("1 fichier n'a pas été renommé\u00a0:\n"
                                     "«\u00a0a.jpg\u00a0» → «\u00a01.jpg\u00a0»\u00a0: " +
                                     platform::describeError(platform::SystemError(ESTALE))));
}

TEST_F(NumericRenamingTest, RenamesANameThatIsNotUtf8) {
    createFiles({"\xff\xfe.jpg"});
    openWindow();
    fillWith(".jpg");
    click(form().Button3);
    EXPECT_EQ(directory.names(), (Names{"1.jpg"}));
    EXPECT_EQ(directory.read("1.jpg"), "\xff\xfe.jpg");
}

TEST_F(NumericRenamingTest, EnterInTheTextFieldRunsIt) {
    createFiles({"a.jpg"});
    openWindow();
    fillWith(".jpg");
    form().Edit2->setFocus();
    QTest::keyClick(form().Edit2, Qt::Key_Return);
    EXPECT_EQ(directory.names(), (Names{"1.jpg"}));
}

TEST_F(NumericRenamingTest, AnEmptyListRenamesNothingAndRereadsTheFileList) {
    openWindow();
    // Created after the window read the directory, so it can appear in the list only if the click
    // rereads it.
    directory.write("late.jpg");
    click(form().Button3);
    EXPECT_EQ(fileList(), (Names{"late.jpg"}));
    EXPECT_EQ(startNumber(), "1");
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(NumericRenamingTest, AnEmptyListLeavesTheStartNumberAsTyped) {
    openWindow();
    // With files to rename, abc would be taken as 0 and the field rewritten. With none, neither
    // leaving the field nor running the numbering may touch the text, leading zeros included.
    for (const QString typed : {"007", "abc"}) {
        typeInto(form().spinNbreDepart, typed);
        form().Edit2->setFocus();
        QTest::keyClick(form().Edit2, Qt::Key_Return);
        EXPECT_EQ(startNumber(), typed);
    }
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(NumericRenamingTest, StopsBeforeTheNumbersRunOutAndKeepsWhatItRenamed) {
    createFiles({"a.jpg", "b.jpg", "c.jpg"});
    openWindow();
    fillWith(".jpg");
    // One below the largest 32-bit signed integer. a.jpg takes 2147483646 and the next start
    // becomes 2147483647. That number would still fit b.jpg, but the start after it would be
    // 2147483648, so the run stops before b.jpg. The processing list is emptied all the same.
    typeInto(form().spinNbreDepart, "2147483646");
    click(form().Button3);

    EXPECT_EQ(directory.names(), (Names{"2147483646.jpg", "b.jpg", "c.jpg"}));
    EXPECT_EQ(startNumber(), "2147483647");
    EXPECT_TRUE(processingList().empty());
    EXPECT_EQ(fileList(), (Names{"2147483646.jpg", "b.jpg", "c.jpg"}));
    EXPECT_EQ(messages.boxes,
              (std::vector<Box>{
                  {RecordingMessages::Kind::Error, "Tobrelk",
                   "Numérotation arrêtée avant «\u00a0b.jpg\u00a0»\u00a0: le numéro de départ "
                   "ne peut pas dépasser 2147483647."}}));
}

}  // namespace
}  // namespace tobrelk::testing
