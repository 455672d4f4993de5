#include <QAction>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QShortcut>

#include "ManualPage.h"
#include "WindowTest.h"

namespace tobrelk::testing {
namespace {

// The manual page as `man tobrelk` shows it, without its layout: each run of spaces and line
// breaks one space, no word broken at a line's end.
QString renderedManualPage() {
    QProcess groff;
    groff.start(QStringLiteral("groff"),
                {"-man", "-Tutf8", "-rLL=1000n", "-P-cbou", QString::fromUtf8(kManualPage)});
    EXPECT_TRUE(groff.waitForFinished()) << "groff (groff-base) did not run";
    EXPECT_EQ(groff.exitCode(), 0) << groff.readAllStandardError().toStdString();
    return QString::fromUtf8(groff.readAllStandardOutput()).simplified();
}

// What the window offers by name and by key: each entry of its lists' context menus and their
// submenus, in the window's language, and every key of an entry or a shortcut of its own.
struct Offered {
    QStringList entries, keys;
};

void addActions(const QList<QAction*>& actions, Offered& offered) {
    for (const QAction* action : actions) {
        if (!action->text().isEmpty()) offered.entries.append(QString(action->text()).remove('&'));
        for (const QKeySequence& key : action->shortcuts()) {
            offered.keys.append(key.toString(QKeySequence::PortableText));
        }
        if (action->menu()) addActions(action->menu()->actions(), offered);
    }
}

Offered offeredBy(const window::TFormTobrelk& form) {
    Offered offered;
    addActions(form.actions(), offered);
    for (const QWidget* list : form.findChildren<QWidget*>()) addActions(list->actions(), offered);
    for (const QShortcut* shortcut : form.findChildren<QShortcut*>()) {
        offered.keys.append(shortcut->key().toString(QKeySequence::PortableText));
    }
    offered.entries.removeDuplicates();
    offered.keys.removeDuplicates();
    return offered;
}

class ManualPageTest : public WindowTest {};

// The manual page names every entry of the menus, in French and in English, and every key the
// window answers to: an entry or a key added to the window without it fails here.
TEST_F(ManualPageTest, NamesEveryMenuEntryAndKeyInBothLanguages) {
    const QString page = renderedManualPage();
    ASSERT_FALSE(page.isEmpty());
    QStringList named;
    for (const auto language : {window::Language::French, window::Language::English}) {
        openWindow(posixFileSystem, language);
        const Offered offered = offeredBy(form());
        named += offered.entries;
        EXPECT_GE(offered.keys.size(), 8) << offered.keys.join(", ").toStdString();
        for (const QString& key : offered.keys) {
            // A key as a word of its own: "F7" is not the start of "F70", "Ctrl+Z" not part of
            // "Ctrl+Shift+Z"'s spelling.
            EXPECT_TRUE(page.contains(QRegularExpression(
                "(^|[\\s(,])" + QRegularExpression::escape(key) + "($|[\\s),.;])")))
                << key.toStdString();
        }
        for (const QString& entry : offered.entries) {
            EXPECT_TRUE(page.contains(entry)) << entry.toStdString();
        }
    }
    EXPECT_TRUE(named.contains("Historique des renommages…") && named.contains("Rename History…"))
        << named.join(" / ").toStdString();
}

}  // namespace
}  // namespace tobrelk::testing
