#include <QAbstractButton>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QTextEdit>

#include "WindowTest.h"

namespace tobrelk::testing {
namespace {

using Box = RecordingMessages::Box;

class ReportBoxTest : public WindowTest {
  protected:
    // The real box of a recorded one fits on the screen, closed and with its details open,
    // and its details hold every word of them.
    static void expectFitsOnScreen(const Box& box) {
        const auto shown = window::messageBox(box.kind, box.title, box.text, box.details);
        shown->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.get()));
        const QSize screen = shown->screen()->availableGeometry().size();
        EXPECT_TRUE(shown->frameGeometry().size().boundedTo(screen) ==
                    shown->frameGeometry().size())
            << shown->frameGeometry().width() << "×" << shown->frameGeometry().height();
        if (box.details.isEmpty()) return;
        for (QAbstractButton* button : shown->buttons()) {
            if (shown->buttonRole(button) == QMessageBox::ActionRole) button->click();
        }
        const auto* details = shown->findChild<QTextEdit*>();
        ASSERT_NE(details, nullptr);
        EXPECT_TRUE(details->isVisible());
        // Qt's plain text gives non-breaking spaces as plain ones.
        EXPECT_EQ(details->toPlainText(), QString(box.details).replace(QChar::Nbsp, u' '));
        EXPECT_TRUE(shown->frameGeometry().size().boundedTo(screen) ==
                    shown->frameGeometry().size())
            << shown->frameGeometry().width() << "×" << shown->frameGeometry().height();
    }

    QStringList shownFiles() {
        QStringList shown;
        const QAbstractItemModel& files = *form().FileListBox1->model();
        for (int row = 0; row < files.rowCount(); ++row) {
            shown.append(files.index(row, 0).data().toString());
        }
        return shown;
    }
};

TEST_F(ReportBoxTest, TheFailureBoxSummarisesAndItsDetailsNameEveryFileDistinctly) {
    // Two names that differ in one byte that is not UTF-8, and thirty more; each new name is
    // taken, and the files holding them have an extension the fill does not take.
    std::vector<std::string> names{"\xff.jpg", "\xc3.jpg"};
    for (int i = 10; i < 40; ++i) names.push_back("f" + std::to_string(i) + ".jpg");
    for (const auto& name : names) {
        directory.write(name);
        directory.write(name + "_");
    }
    openWindow();
    EXPECT_TRUE(shownFiles().contains("\\xFF.jpg"));
    EXPECT_TRUE(shownFiles().contains("\\xC3.jpg"));

    chooseExtension(".jpg");
    click(form().Button1);
    typeInto(form().Edit2, "_");
    click(form().RadioButton2);
    click(form().Button2);

    ASSERT_EQ(messages.boxes.size(), 1u);
    const Box& box = messages.boxes[0];
    EXPECT_EQ(box.kind, RecordingMessages::Kind::Error);
    EXPECT_TRUE(box.text.startsWith("32 fichiers n'ont pas été renommés\u00a0:\n«\u00a0"));
    EXPECT_TRUE(box.text.endsWith("\n… et 12 autres"));
    EXPECT_EQ(box.text.count('\n'), 21);
    for (const QString& shown : QStringList{"\\xFF.jpg", "\\xC3.jpg", "f10.jpg", "f39.jpg"}) {
        EXPECT_TRUE(box.details.contains("\n«\u00a0" + shown + "\u00a0» → «\u00a0" + shown +
                                         "_\u00a0»\u00a0: existe déjà"))
            << shown.toStdString();
    }
    EXPECT_EQ(box.details.count('\n'), 32);
    expectFitsOnScreen(box);
}

TEST_F(ReportBoxTest, AVeryLongTextGivesBoxesThatFitOnTheScreen) {
    directory.write("a.jpg");
    directory.write("b.jpg");
    openWindow();
    chooseExtension(".jpg");
    click(form().Button1);
    const QString pasted(100000, 'x');
    pasteInto(form().Edit2, pasted);
    click(form().Button2);

    // The field keeps what it can hold; no file can take a name that long.
    const QString text = form().Edit2->text();
    ASSERT_GT(text.size(), 255);
    ASSERT_EQ(messages.boxes.size(), 1u);
    const Box& failures = messages.boxes[0];
    EXPECT_LT(failures.text.size(), 200);
    EXPECT_TRUE(failures.text.contains("«\u00a0a.jpg\u00a0» → «\u00a0" + QString(20, 'x') + "…" +
                                       QString(14, 'x') + "a.jpg\u00a0»\u00a0: nom refusé"));
    EXPECT_TRUE(failures.details.contains("«\u00a0b.jpg\u00a0» → «\u00a0" + text +
                                          "b.jpg\u00a0»\u00a0: nom refusé"));
    expectFitsOnScreen(failures);
    EXPECT_EQ(directory.names(), (std::vector<std::string>{"a.jpg", "b.jpg"}));

    // The general error report of a message that holds the text.
    pasteInto(form().eNbreChiffres, pasted);
    click(form().Button3);
    ASSERT_EQ(messages.boxes.size(), 2u);
    const Box& conversion = messages.boxes[1];
    EXPECT_LT(conversion.text.size(), 1000);
    EXPECT_TRUE(conversion.text.startsWith("'xxx"));
    EXPECT_TRUE(conversion.text.endsWith("xxx' n'est pas une valeur entière correcte."));
    EXPECT_EQ(conversion.details,
              "'" + form().eNbreChiffres->text() + "' n'est pas une valeur entière correcte.");
    expectFitsOnScreen(conversion);
}

}  // namespace
}  // namespace tobrelk::testing
