#include <functional>
#include <map>

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>

#include "WindowTest.h"
#include "renaming/RunPreview.h"
#include "window/Banner.h"
#include "window/CommandLine.h"
#include "window/UserMessages.h"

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
const Texts kEnglish{"Tobrelk Version 3.35 - 2021",
                     "Choose the Folder Containing the Files to Rename",
                     "Add to List",
                     "Rename with Numbers",
                     "Undo Rename",
                     "Interface en français"};

// Every control's text size, by name: what fitting the texts decided.
std::map<std::string, int> textSizesOf(const window::TFormTobrelk& form) {
    std::map<std::string, int> sizes;
    for (const QWidget* control : form.findChildren<QWidget*>()) {
        const std::string name = control->objectName().toStdString();
        if (!name.empty()) sizes[name] = control->font().pixelSize();
    }
    return sizes;
}

// Qt's own texts as the window shows them: the failure box's details button and the actions of
// a text field's context menu.
struct QtTexts {
    QString details;
    QStringList fieldMenu;
};

QtTexts qtTextsOf(window::TFormTobrelk& form) {
    QtTexts texts;
    const auto box = window::messageBox(window::BoxKind::Error, "Tobrelk", "…", "…");
    for (QAbstractButton* button : box->buttons()) {
        if (box->buttonRole(button) == QMessageBox::ActionRole) texts.details = button->text();
    }
    const std::unique_ptr<QMenu> menu(form.Edit2->createStandardContextMenu());
    for (const QAction* action : menu->actions()) {
        // Without the shortcut that follows a tab.
        if (!action->isSeparator()) texts.fieldMenu.append(action->text().section('\t', 0, 0));
    }
    return texts;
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
                ::testing::ExitedWithCode(EXIT_FAILURE),
                "Langue inconnue «\u00a0de\u00a0»\u00a0: fr ou en.");
}

TEST_F(LanguageTest, QtRefusesAnUnknownOptionInTheLanguageAskedFor) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(window::readCommandLine({"tobrelk", "--bogus"}),
                ::testing::ExitedWithCode(EXIT_FAILURE), "Option inconnue «\u00a0bogus\u00a0»\\.");
    EXPECT_EXIT(window::readCommandLine({"tobrelk", "--language", "en", "--bogus"}),
                ::testing::ExitedWithCode(EXIT_FAILURE), "Unknown option “bogus”\\.");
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
    // The English choices of where the text goes fit at the French size at least.
    for (const std::string name : {"RadioButton1", "RadioButton2", "RadioButton3"}) {
        EXPECT_GE(textSizesOf(form())[name], frenchSizes.at(name)) << name;
    }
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

TEST_F(LanguageTest, QtsOwnTextsAreInTheWindowsLanguage) {
    const struct {
        std::optional<Language> language;
        QString details, undo, selectAll;
    } cases[] = {{std::nullopt, "Afficher les détails…", "&Annuler", "Tout sélectionner"},
                 {Language::English, "Show Details…", "&Undo", "Select All"}};
    for (const auto& [language, details, undo, selectAll] : cases) {
        openWindow(posixFileSystem, language);
        const QtTexts texts = qtTextsOf(form());
        EXPECT_EQ(texts.details, details);
        EXPECT_TRUE(texts.fieldMenu.contains(undo) && texts.fieldMenu.contains(selectAll))
            << texts.fieldMenu.join(" / ").toStdString();
    }
}

// French counts none and one in the singular, English one alone; each groups a count's digits
// its own way, French with a narrow no-break space.
TEST_F(LanguageTest, PluralsFollowTheRuleOfEachLanguage) {
    const struct {
        Language language;
        std::size_t count;
        std::string summary;
    } cases[] = {
        {Language::French, 0, "0 fichier sera renommé."},
        {Language::French, 1, "1 fichier sera renommé, 1 ne le sera pas, 1 garde son nom."},
        {Language::French, 2,
         "2 fichiers seront renommés, 2 ne le seront pas, 2 gardent leur nom."},
        {Language::English, 0, "0 files will be renamed."},
        {Language::English, 1, "1 file will be renamed, 1 will not be, 1 keeps its name."},
        {Language::English, 2, "2 files will be renamed, 2 will not be, 2 keep their names."},
        {Language::French, 17872,
         "17\u202f872 fichiers seront renommés, 17\u202f872 ne le seront pas, 17\u202f872 gardent "
         "leur nom."},
        {Language::English, 17872,
         "17,872 files will be renamed, 17,872 will not be, 17,872 keep their names."},
    };
    for (const auto& [language, count, summary] : cases) {
        window::installLanguage(language);
        EXPECT_EQ(renaming::previewSummary({{}, count, count, count}), summary);
    }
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
                  {Kind::Error, "Tobrelk", "“abc” is not a valid whole number."},
                  {Kind::Error, "Tobrelk",
                   "Tobrelk opens on a single folder or on files from one folder, so it stays in "
                   "the folder shown. Left out:\n“" +
                       QString::fromStdString(missing) + "”: not found"}}));
}

}  // namespace
}  // namespace tobrelk::testing
