#include <QLineEdit>
#include <QRadioButton>

#include "WindowTest.h"

namespace tobrelk::testing {
namespace {

using Names = std::vector<std::string>;
using Box = RecordingMessages::Box;

class SurprisingNamesTest : public WindowTest {
  protected:
    void SetUp() override {
        for (const std::string name : {"x.jpg", "x.png", "y.jpg"}) directory.write(name, name);
        openWindow();
        // Ctrl+Z reaches only the window the user works in.
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
        chooseExtension("*.*");
        click(form().Button1);
    }
};

TEST_F(SurprisingNamesTest, SaysHowManyFilesARunHidAndTheUndoBringsThemBack) {
    typeInto(form().Edit2, "x");
    click(form().RadioButton3);
    click(form().Button2);

    EXPECT_EQ(directory.names(), (Names{".jpg", ".png", "y.jpg"}));
    EXPECT_EQ(fileList(), Names{"y.jpg"});
    EXPECT_EQ(messages.boxes,
              (std::vector<Box>{{RecordingMessages::Kind::Message, "Tobrelk",
                                 "2 fichiers portent maintenant un nom caché (commençant par un "
                                 "point) et n'apparaissent plus dans la liste des fichiers. "
                                 "Ctrl+Z (Annuler le dernier renommage) leur rend leur nom."}}));

    form().FileListBox1->setFocus();
    QTest::keyClick(form().FileListBox1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(directory.names(), (Names{"x.jpg", "x.png", "y.jpg"}));
    EXPECT_EQ(fileList(), (Names{"x.jpg", "x.png", "y.jpg"}));
    EXPECT_EQ(messages.boxes.size(), 1u);
}

TEST_F(SurprisingNamesTest, APastedTextWithAControlCharacterRenamesNothing) {
    for (const QString& pasted : {QString("a\nb"), QString("\r"), QString("\t"),
                                  QString("x") + QChar(0x85), QString("\x1b")}) {
        messages.boxes.clear();
        pasteInto(form().Edit2, pasted);
        ASSERT_EQ(form().Edit2->text(), pasted);
        click(form().RadioButton2);
        click(form().Button2);

        EXPECT_EQ(messages.boxes,
                  (std::vector<Box>{{RecordingMessages::Kind::Error, "Tobrelk",
                                     "Le texte contient un caractère de contrôle (saut de ligne, "
                                     "retour chariot, tabulation…) qui ne peut pas entrer dans un "
                                     "nom de fichier\u00a0: aucun fichier n'a été renommé."}}));
        EXPECT_EQ(directory.names(), (Names{"x.jpg", "x.png", "y.jpg"}));
        EXPECT_EQ(processingList(), (Names{"x.jpg", "x.png", "y.jpg"}));
    }
}

}  // namespace
}  // namespace tobrelk::testing
