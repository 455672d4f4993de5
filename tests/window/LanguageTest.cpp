#include <functional>
#include <map>

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QSettings>
#include <QTimer>

#include "WindowTest.h"
#include "window/Banner.h"
#include "window/CommandLine.h"

namespace tobrelk::testing {
namespace {

using window::Language;

// The window's language as its texts show it, from the form description's first text to the
// menu entry that leads to the other language.
struct Texts {
    QString caption, heading, fill, numbering, undo, languageEntry;
    bool operator==(const Texts&) const = default;
    friend void PrintTo(const Texts& texts, std::ostream* out) {
        *out << texts.heading.toStdString() << " / " << texts.fill.toStdString() << " / "
             << texts.languageEntry.toStdString();
    }
};

Texts textsOf(const window::TFormTobrelk& form) {
    return {form.windowTitle(),   form.Label5->text(),     form.Button1->text(),
            form.Button3->text(), form.mnuAnnuler->text(), form.mnuLangue->text()};
}

const Texts kFrench{
    "Tobrelk Version 3.35 - 2021",   "Choix du répertoire contenant les Fichiers à Renommer",
    "Remplir la Boite de Selection", "Nommage Numérique",
    "Annuler le dernier renommage",  "English interface"};
const Texts kEnglish{
    "Tobrelk Version 3.35 - 2021", "Choose the directory holding the Files to Rename",
    "Fill the Selection Box",      "Numeric Naming",
    "Undo the last renaming",      "Interface en français"};

// Every control's text size, by name: what fitting the texts decided.
std::map<std::string, int> textSizesOf(const window::TFormTobrelk& form) {
    std::map<std::string, int> sizes;
    for (const QWidget* control : form.findChildren<QWidget*>()) {
        const std::string name = control->objectName().toStdString();
        if (!name.empty()) sizes[name] = control->font().pixelSize();
    }
    return sizes;
}

class LanguageTest : public WindowTest {
  protected:
    // Each test starts as a user who never chose, and leaves no choice behind.
    void SetUp() override { QSettings().clear(); }
    void TearDown() override {
        QSettings().clear();
        window::installLanguage(Language::French);
    }

    // Calls `choose` with the context menu once it is open: the menu runs a loop of its own.
    static void whenMenuOpens(std::function<void(QMenu&)> choose, int triesLeft = 200) {
        QTimer::singleShot(10, [choose, triesLeft] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu && menu->isVisible()) {
                choose(*menu);
            } else if (triesLeft > 0) {
                whenMenuOpens(choose, triesLeft - 1);
            } else {
                ADD_FAILURE() << "no context menu opened";
            }
        });
    }

    QWindow* window() { return form().windowHandle(); }
    QPoint inWindow(QWidget* widget, QPoint point) { return widget->mapTo(&form(), point); }

    // Opens the processing list's menu with the menu key, as the platform delivers it, and
    // chooses the language entry with the arrow keys and Enter.
    void switchByKeys() {
        form().ListBox1->setFocus();
        whenMenuOpens([this](QMenu& menu) {
            for (int step = 0; step < 10 && menu.activeAction() != form().mnuLangue; ++step) {
                QTest::keyClick(&menu, Qt::Key_Down);
            }
            EXPECT_EQ(menu.activeAction(), form().mnuLangue);
            QTest::keyClick(&menu, Qt::Key_Return);
        });
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, {10, 10},
                                  form().ListBox1->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(form().ListBox1, &menuKey);
    }

    // Opens the processing list's menu with a right click and clicks the language entry.
    void switchByMouse() {
        whenMenuOpens([this](QMenu& menu) {
            EXPECT_EQ(menu.actions().back(), form().mnuLangue) << "the entry comes last";
            QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier,
                              menu.actionGeometry(form().mnuLangue).center());
        });
        const QPoint point = inWindow(form().ListBox1->viewport(), {40, 40});
        QTest::mouseClick(window(), Qt::RightButton, Qt::NoModifier, point);
    }
};

TEST_F(LanguageTest, TheCommandLineNamesTheLanguageForThisRun) {
    EXPECT_EQ(window::readCommandLine({"tobrelk", "--language", "en", "/tmp"}).language,
              Language::English);
    EXPECT_EQ(window::readCommandLine({"tobrelk", "--language=fr"}).language, Language::French);
    const auto plain = window::readCommandLine({"tobrelk", "/tmp"});
    EXPECT_EQ(plain.language, std::nullopt);
    EXPECT_EQ(plain.paths, std::vector<std::string>{"/tmp"});
    // Asked for on the command line, not chosen in the window: the next start is French.
    openWindow(posixFileSystem, Language::English);
    EXPECT_EQ(textsOf(form()), kEnglish);
    EXPECT_EQ(window::rememberedLanguage(), Language::French);
}

TEST_F(LanguageTest, AnUnknownLanguageIsRefusedOnTheTerminal) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(window::readCommandLine({"tobrelk", "--language", "de"}),
                ::testing::ExitedWithCode(EXIT_FAILURE), "Langue inconnue « de » : fr ou en.");
}

TEST_F(LanguageTest, EveryLocaleWithoutAChoiceShowsTheFrenchWindow) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    openWindow();
    QLocale::setDefault(before);
    EXPECT_EQ(textsOf(form()), kFrench);
}

TEST_F(LanguageTest, TheMenuEntrySwitchesAtOnceByKeysAndMouseAndIsRemembered) {
    openWindow();
    const auto frenchSizes = textSizesOf(form());
    switchByKeys();
    EXPECT_EQ(textsOf(form()), kEnglish);
    // The banner's tagline is part of its picture.
    EXPECT_EQ(form().Image1->pixmap().toImage(),
              window::bannerPicture(form().devicePixelRatioF(), Language::English).toImage());
    {
        window::TFormTobrelk nextStart(posixFileSystem, messages);
        EXPECT_EQ(textsOf(nextStart), kEnglish);
    }
    switchByMouse();
    EXPECT_EQ(textsOf(form()), kFrench);
    // Back in French, every text has its size again, as in a window started in French.
    EXPECT_EQ(textSizesOf(form()), frenchSizes);
    window::TFormTobrelk nextStart(posixFileSystem, messages);
    EXPECT_EQ(textsOf(nextStart), kFrench);
}

TEST_F(LanguageTest, MessagesFromTheRenamingAreInTheChosenLanguage) {
    directory.write("a.jpg");
    openWindow(posixFileSystem, Language::English);
    fillInOrder({"a.jpg"});
    typeInto(form().eNbreChiffres, "abc");
    click(form().Button3);
    const std::string missing = directory.path() + "/missing%1.jpg";
    form().openOnPaths({missing});
    using Kind = RecordingMessages::Kind;
    EXPECT_EQ(messages.boxes,
              (std::vector<RecordingMessages::Box>{
                  {Kind::Error, "Tobrelk", "'abc' is not a valid integer value."},
                  {Kind::Error, "Tobrelk",
                   "Tobrelk opens on a directory alone or on files of one directory; it stays in "
                   "the directory shown. Left out:\n“" +
                       QString::fromStdString(missing) + "”: not found"}}));
}

}  // namespace
}  // namespace tobrelk::testing
