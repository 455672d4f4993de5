#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "FaultyFileSystem.h"
#include "Pictures.h"
#include "Songs.h"
#include "WindowTest.h"

namespace tobrelk::testing {
namespace {

using Names = std::vector<std::string>;

// The entries of "Trier la liste", in the menu's order.
enum SortEntry { ByName, ByDateTaken, ByAlbum, ByModification, BySize, Reversed };

class SortingTest : public WindowTest {
  protected:
    // Calls `act` with the open popup that is not `under`, once it shows: menus run loops of
    // their own.
    static void whenPopupOpens(std::function<void(QMenu&)> act, QMenu* under = nullptr,
                               int triesLeft = 200) {
        QTimer::singleShot(10, [act, under, triesLeft] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu && menu != under && menu->isVisible()) {
                act(*menu);
            } else if (triesLeft > 0) {
                whenPopupOpens(act, under, triesLeft - 1);
            } else {
                ADD_FAILURE() << "no menu opened";
            }
        });
    }

    static QStringList textsOf(const QMenu& menu) {
        QStringList texts;
        for (const QAction* action : menu.actions()) texts.push_back(action->text());
        return texts;
    }

    // Shift+F10 on the processing list, arrows down to "Trier la liste", Right to open it,
    // arrows down to the entry and Enter, as a person does it.
    void sortByKeys(SortEntry entry) {
        form().ListBox1->setFocus();
        whenPopupOpens([this, entry](QMenu& menu) {
            contextMenu = textsOf(menu);
            for (int step = 0; step < 4; ++step) pressKey(Qt::Key_Down);
            pressKey(Qt::Key_Right);
            whenPopupOpens(
                [this, entry](QMenu& submenu) {
                    sortMenu = textsOf(submenu);
                    for (int step = 0; step < entry; ++step) pressKey(Qt::Key_Down);
                    pressKey(Qt::Key_Return);
                },
                &menu);
        });
        pressKey(Qt::Key_F10, Qt::ShiftModifier);
    }

    // A right click on the processing list, then clicks on "Trier la liste" and the entry.
    void sortByMouse(SortEntry entry) {
        whenPopupOpens([this, entry](QMenu& menu) {
            QAction* sorting = form().mnuTrier->menuAction();
            QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier,
                              menu.actionGeometry(sorting).center());
            whenPopupOpens(
                [entry](QMenu& submenu) {
                    QAction* chosen = submenu.actions().at(entry);
                    QTest::mouseClick(&submenu, Qt::LeftButton, Qt::NoModifier,
                                      submenu.actionGeometry(chosen).center());
                },
                &menu);
        });
        QWidget* viewport = form().ListBox1->viewport();
        QTest::mouseClick(form().windowHandle(), Qt::RightButton, Qt::NoModifier,
                          viewport->mapTo(&form(), QPoint(40, 40)));
    }

    // The status bar's right panel.
    QLabel* datesPanel() { return form().StatusBar1->findChildren<QLabel*>().at(1); }

    // The selected entries, in the list's order.
    Names selectedEntries() {
        Names selected;
        for (const std::uint32_t row : form().ListBox1->selectedRows()) {
            selected.push_back(processingList().at(row));
        }
        return selected;
    }

    // A drag of the selected entries dropped before the entry at `before` (-1 past the last),
    // as the view hands them over: the model's drag data of the selection, then its drop.
    // Whether the list took it.
    bool dragSelectedBefore(int before) {
        QAbstractItemModel& model = *form().ListBox1->model();
        const std::unique_ptr<QMimeData> dragged(
            model.mimeData(form().ListBox1->selectionModel()->selectedIndexes()));
        return model.dropMimeData(dragged.get(), Qt::MoveAction, before, 0, {});
    }

    // Clicks Cancel on the progress dialog, if there is one; whether it showed.
    bool cancelProgress() {
        auto* dialog = form().findChild<QProgressDialog*>();
        if (!dialog) return false;
        const bool shown = dialog->isVisible();
        QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
        return shown;
    }

    QStringList contextMenu;
    QStringList sortMenu;
};

// Photos of two cameras, collected by name, sort by the moment each was taken and are numbered
// in that order; a picture without a date goes by its modification time and is counted.
TEST_F(SortingTest, TwoCamerasSortByDateTakenAndNumberInThatOrder) {
    writePicture(directory.pathOf("a-1.jpg"), "JPG", {"2024:07:14 09:00:00", "", "", ""});
    writePicture(directory.pathOf("a-2.jpg"), "JPG", {"2024:07:14 09:10:00", "", "", ""});
    writePicture(directory.pathOf("b-1.jpg"), "JPG", {"2024:07:14 09:05:00", "", "", ""});
    writePicture(directory.pathOf("b-2.jpg"), "JPG", {"2024:07:14 09:05:00", "5", "", ""});
    writePicture(directory.pathOf("c.jpg"), "JPG");
    setModified(directory.pathOf("c.jpg"), localTime("2024-07-14 09:07:00"));
    const auto before = directory.contents();
    openWindow();
    chooseExtension(".jpg");
    click(form().Button1);
    sortByKeys(ByDateTaken);

    // Separators, whose text is empty, set the groups apart.
    EXPECT_EQ(contextMenu,
              (QStringList{"Aperçu du nommage numérique…", "Aperçu du nommage texte…",
                           "Renommer selon des règles…", "", "Trier la liste", "",
                           "Annuler le dernier renommage", "Rétablir le renommage annulé",
                           "Historique des renommages…", "", "English interface"}));
    EXPECT_EQ(sortMenu,
              (QStringList{"par nom", "par date de prise de vue", "par album et numéro de piste",
                           "par date de modification", "par taille", "inverser l'ordre"}));
    EXPECT_EQ(processingList(), (Names{"a-1.jpg", "b-1.jpg", "b-2.jpg", "c.jpg", "a-2.jpg"}));
    EXPECT_EQ(datesPanel()->text(), "1 sans date");
    QApplication::processEvents();
    EXPECT_GE(datesPanel()->contentsRect().width(),
              datesPanel()->fontMetrics().horizontalAdvance(datesPanel()->text()))
        << "the note is shown whole";
    EXPECT_EQ(form().eNbreFichiers->text(), "5");

    run({Renaming::Numeric, "1"});
    EXPECT_EQ(datesPanel()->text(), "") << "the list changed";
    const std::map<std::string, std::string> numbered = {{"1.jpg", before.at("a-1.jpg")},
                                                         {"2.jpg", before.at("b-1.jpg")},
                                                         {"3.jpg", before.at("b-2.jpg")},
                                                         {"4.jpg", before.at("c.jpg")},
                                                         {"5.jpg", before.at("a-2.jpg")}};
    EXPECT_EQ(directory.contents(), numbered);
    EXPECT_TRUE(messages.boxes.empty());
}

// Songs of an album in MP3 and FLAC, collected by hand, sort by disc and track and are numbered
// in that order; a file without tags goes after them and is counted.
TEST_F(SortingTest, SongsSortByAlbumAndTrackAndNumberInThatOrder) {
    using testing::SongFormat;
    writeSong(directory.pathOf("fin.flac"), SongFormat::Flac,
              {.album = "Nuits", .track = "1", .disc = "2"});
    writeSong(directory.pathOf("milieu.mp3"), SongFormat::Id3v24, {.album = "Nuits", .track = "9"});
    writeSong(directory.pathOf("debut.flac"), SongFormat::Flac, {.album = "Nuits", .track = "02"});
    directory.write("pochette.txt", "no song");
    const auto before = directory.contents();
    openWindow();
    fillInOrder({"pochette.txt", "fin.flac", "milieu.mp3", "debut.flac"});
    sortByKeys(ByAlbum);

    EXPECT_EQ(processingList(), (Names{"debut.flac", "milieu.mp3", "fin.flac", "pochette.txt"}));
    EXPECT_EQ(datesPanel()->text(), "1 sans album ni piste");
    EXPECT_EQ(datesPanel()->toolTip(),
              "1 fichier sans album ni numéro de piste, placé après les morceaux");
    run({Renaming::Numeric, "1"});
    EXPECT_EQ(directory.contents(),
              (std::map<std::string, std::string>{{"1.flac", before.at("debut.flac")},
                                                  {"2.mp3", before.at("milieu.mp3")},
                                                  {"3.flac", before.at("fin.flac")},
                                                  {"4.txt", before.at("pochette.txt")}}));
    EXPECT_TRUE(messages.boxes.empty());
}

// Each entry of the submenu, by keys and by mouse; a report line stays after the files.
TEST_F(SortingTest, EachSortOrdersTheFilesAndLeavesOtherEntriesAfterThem) {
    directory.write("img10.jpg", std::string(5, 'x'));
    directory.write("Img2.jpg", std::string(30, 'x'));
    directory.write("img1.jpg", std::string(20, 'x'));
    setModified(directory.pathOf("img10.jpg"), localTime("2023-03-01 12:00:00"));
    setModified(directory.pathOf("Img2.jpg"), localTime("2021-03-01 12:00:00"));
    setModified(directory.pathOf("img1.jpg"), localTime("2022-03-01 12:00:00"));
    openWindow();
    fillInOrder({"img10.jpg", "Img2.jpg"});
    clickFile("img1.jpg");
    click(form().Button7);
    fillInOrder({"img1.jpg"});
    const Names filled = processingList();
    ASSERT_EQ(filled, (Names{"img10.jpg", "Img2.jpg", "img1.jpg: 20", "img1.jpg"}));

    sortByKeys(ByName);
    EXPECT_EQ(processingList(), (Names{"img1.jpg", "Img2.jpg", "img10.jpg", "img1.jpg: 20"}));
    sortByKeys(ByModification);
    EXPECT_EQ(processingList(), (Names{"Img2.jpg", "img1.jpg", "img10.jpg", "img1.jpg: 20"}));
    sortByMouse(BySize);
    EXPECT_EQ(processingList(), (Names{"img10.jpg", "img1.jpg", "Img2.jpg", "img1.jpg: 20"}));
    sortByMouse(Reversed);
    EXPECT_EQ(processingList(), (Names{"img1.jpg: 20", "Img2.jpg", "img1.jpg", "img10.jpg"}));
    EXPECT_EQ(form().eNbreFichiers->text(), "4");
}

// Alt+Up and Alt+Down move the current entry one place, and it stays current; the count and
// digits fields do not change, and the ends of the list stop it.
TEST_F(SortingTest, AltArrowsMoveTheCurrentEntry) {
    createFiles({"a.jpg", "b.jpg", "c.jpg"});
    openWindow();
    chooseExtension(".jpg");
    click(form().Button1);
    clickEntry(0);
    pressKey(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(processingList(), (Names{"b.jpg", "a.jpg", "c.jpg"}));
    pressKey(Qt::Key_Down, Qt::AltModifier);
    pressKey(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(processingList(), (Names{"b.jpg", "c.jpg", "a.jpg"}));
    pressKey(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(processingList(), (Names{"b.jpg", "a.jpg", "c.jpg"}));
    EXPECT_EQ(form().ListBox1->itemIndex(), 1);
    clickEntry(0);
    pressKey(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(processingList(), (Names{"b.jpg", "a.jpg", "c.jpg"}));
    EXPECT_EQ(form().eNbreFichiers->text(), "3");
    EXPECT_EQ(form().eNbreChiffres->text(), "1");
}

// Entries picked with Ctrl and Shift clicks move together by a drag, in their order, and stay
// selected; a drop past the last entry puts them at the end. Nothing but the order changes.
TEST_F(SortingTest, DraggedEntriesMoveTogetherToTheDrop) {
    createFiles({"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg"});
    openWindow();
    chooseExtension(".jpg");
    click(form().Button1);
    clickEntry(4);
    clickEntry(1, Qt::ControlModifier);
    clickEntry(2, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(selectedEntries(), (Names{"b.jpg", "c.jpg", "e.jpg"}));

    EXPECT_TRUE(dragSelectedBefore(0));
    EXPECT_EQ(processingList(), (Names{"b.jpg", "c.jpg", "e.jpg", "a.jpg", "d.jpg", "f.jpg"}));
    EXPECT_EQ(selectedEntries(), (Names{"b.jpg", "c.jpg", "e.jpg"}));
    EXPECT_EQ(form().ListBox1->itemIndex(), 1);
    clickEntry(3);
    EXPECT_TRUE(dragSelectedBefore(-1));
    EXPECT_EQ(processingList(), (Names{"b.jpg", "c.jpg", "e.jpg", "d.jpg", "f.jpg", "a.jpg"}));
    EXPECT_EQ(form().ListBox1->itemIndex(), 5);
    EXPECT_EQ(form().eNbreFichiers->text(), "6");
    EXPECT_EQ(form().eNbreChiffres->text(), "1");
}

// What another list or program drags (file paths, another list's entries) is not taken.
TEST_F(SortingTest, OnlyItsOwnEntriesDropOnTheList) {
    createFiles({"a.jpg", "b.jpg"});
    openWindow();
    chooseExtension(".jpg");
    click(form().Button1);
    QMimeData paths;
    paths.setData(QStringLiteral("text/uri-list"), "file:///tmp/a.jpg\r\n");
    window::ProcessingListModel another;
    another.append({"x", "y"});
    const std::unique_ptr<QMimeData> foreign(another.mimeData({another.index(1)}));
    for (const QMimeData* dragged : {&paths, foreign.get()}) {
        EXPECT_FALSE(form().ListBox1->model()->dropMimeData(dragged, Qt::MoveAction, 0, 0, {}));
    }
    EXPECT_EQ(processingList(), (Names{"a.jpg", "b.jpg"}));
}

// With several entries selected (Shift+arrows), Alt+arrows move them all one place, and
// "Supprimer Une Ligne" deletes them all, the entry after them becoming current; Ctrl+A selects
// every entry, which then has nowhere to move.
TEST_F(SortingTest, SeveralSelectedEntriesMoveAndGoTogether) {
    createFiles({"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"});
    openWindow();
    chooseExtension(".jpg");
    click(form().Button1);
    clickEntry(1);
    pressKey(Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_EQ(selectedEntries(), (Names{"b.jpg", "c.jpg"}));
    pressKey(Qt::Key_Down, Qt::AltModifier);
    pressKey(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(processingList(), (Names{"a.jpg", "d.jpg", "e.jpg", "b.jpg", "c.jpg"}));
    pressKey(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(processingList(), (Names{"a.jpg", "d.jpg", "e.jpg", "b.jpg", "c.jpg"}));
    pressKey(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(processingList(), (Names{"a.jpg", "d.jpg", "b.jpg", "c.jpg", "e.jpg"}));
    EXPECT_EQ(selectedEntries(), (Names{"b.jpg", "c.jpg"}));

    click(form().Button6);
    EXPECT_EQ(processingList(), (Names{"a.jpg", "d.jpg", "e.jpg"}));
    EXPECT_EQ(selectedEntries(), Names{"e.jpg"});
    EXPECT_EQ(form().eNbreFichiers->text(), "3");

    clickEntry(0);
    pressKey(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selectedEntries(), (Names{"a.jpg", "d.jpg", "e.jpg"}));
    pressKey(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(processingList(), (Names{"a.jpg", "d.jpg", "e.jpg"}));
}

// Dates are read off the window's thread: while a reading waits, the window repaints. A photo
// that another program replaced with a FIFO after the listing is never waited on: no longer a
// file, it goes after the files.
TEST_F(SortingTest, ReadingDatesNeitherFreezesTheWindowNorWaitsOnAFifo) {
    writePicture(directory.pathOf("a.jpg"), "JPG", {"2024:07:14 09:10:00", "", "", ""});
    writePicture(directory.pathOf("b.jpg"), "JPG", {"2024:07:14 09:00:00", "", "", ""});
    writePicture(directory.pathOf("c.jpg"), "JPG", {"2024:07:14 09:05:00", "", "", ""});
    FaultyFileSystem disk;
    std::atomic<bool> repainted = false;
    bool repaintedWhileReading = false;
    disk.beforeDateRead = [&](int call) {
        if (call != 1) return;
        std::filesystem::remove(directory.pathOf("b.jpg"));
        ASSERT_EQ(mkfifo(directory.pathOf("b.jpg").c_str(), 0600), 0);
        // The window's thread repaints while this reading waits for it, a few seconds at most.
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                form().repaint();
                repainted = true;
            },
            Qt::QueuedConnection);
        for (int wait = 0; wait < 500 && !repainted; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        repaintedWhileReading = repainted;
    };
    openWindow(disk);
    fillInOrder({"a.jpg", "b.jpg", "c.jpg"});
    sortByKeys(ByDateTaken);

    EXPECT_TRUE(repaintedWhileReading);
    EXPECT_EQ(processingList(), (Names{"c.jpg", "a.jpg", "b.jpg"}));
    EXPECT_EQ(datesPanel()->text(), "0 sans date");
}

// The window takes events while dates are read: files dropped on it then open their folder,
// and the order read for the entries it had is not put on the list it has now.
TEST_F(SortingTest, ADropWhileDatesAreReadOpensItsFolderAndSortsNothing) {
    for (const char* name : {"c.jpg", "b.jpg", "a.jpg"}) {
        writePicture(directory.pathOf(name), "JPG", {"2024:07:14 09:00:00", "", "", ""});
    }
    TempDirectory elsewhere;
    elsewhere.write("x.jpg");
    FaultyFileSystem disk;
    disk.slowDateReads(2, [this, &elsewhere] { form().openOnPaths({elsewhere.path()}); });
    openWindow(disk);
    fillInOrder({"c.jpg", "b.jpg", "a.jpg"});
    sortByKeys(ByDateTaken);

    EXPECT_EQ(form().DirectoryListBox1->directory(), disk.absoluteDirectory(elsewhere.path()));
    EXPECT_TRUE(processingList().empty());
    EXPECT_EQ(datesPanel()->text(), "");
    EXPECT_TRUE(messages.boxes.empty());
}

// Cancel while dates are read: the list keeps its order and the dialog goes away.
TEST_F(SortingTest, CancelWhileReadingDatesKeepsTheOrder) {
    const Names names = {"e.jpg", "d.jpg", "c.jpg", "b.jpg", "a.jpg", "f.jpg"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string date = "2024:01:0" + std::to_string(names.size() - i) + " 08:00:00";
        writePicture(directory.pathOf(names[i]), "JPG", {date, "", "", ""});
    }
    FaultyFileSystem disk;
    bool shownWhenCancelled = false;
    disk.slowDateReads(5, [this, &shownWhenCancelled] { shownWhenCancelled = cancelProgress(); });
    openWindow(disk);
    fillInOrder(names);
    sortByKeys(ByDateTaken);

    EXPECT_TRUE(shownWhenCancelled);
    EXPECT_EQ(disk.dateReads(), 5);
    EXPECT_EQ(processingList(), names);
    EXPECT_EQ(datesPanel()->text(), "");
    EXPECT_EQ(form().findChild<QProgressDialog*>(), nullptr);
}

// A file named like a photo that starts like a JPEG and is a terabyte long (a video or a disk
// image; a sparse file here) is read in part: Cancel ends a sort while that file is being read,
// and a sort left to run ends, placing it by its modification time. Neither takes long, though
// reading the whole file would take hours.
TEST_F(SortingTest, AHugeFileNamedLikeAPhotoNeitherHangsTheSortNorOutlastsCancel) {
    writePicture(directory.pathOf("a.jpg"), "JPG", {"2024:07:14 09:10:00", "", "", ""});
    writePicture(directory.pathOf("b.jpg"), "JPG", {"2024:07:14 09:00:00", "", "", ""});
    writePicture(directory.pathOf("c.jpg"), "JPG", {"2024:07:14 09:05:00", "", "", ""});
    directory.write("film.jpg", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11));
    directory.resize("film.jpg", 1LL << 40);
    setModified(directory.pathOf("film.jpg"), localTime("2024-07-14 09:07:00"));
    FaultyFileSystem disk;
    bool shownWhenCancelled = false;
    // Slow reads let the dialog show before the huge file's turn comes.
    disk.slowDateReads(4, [this, &shownWhenCancelled] { shownWhenCancelled = cancelProgress(); });
    openWindow(disk);
    const Names names{"a.jpg", "b.jpg", "c.jpg", "film.jpg"};
    fillInOrder(names);
    QElapsedTimer sorting;
    sorting.start();
    sortByKeys(ByDateTaken);

    EXPECT_TRUE(shownWhenCancelled);
    EXPECT_EQ(processingList(), names);
    EXPECT_EQ(datesPanel()->text(), "");
    EXPECT_EQ(form().findChild<QProgressDialog*>(), nullptr);

    disk.beforeDateRead = nullptr;
    sortByMouse(ByDateTaken);
    EXPECT_EQ(processingList(), (Names{"b.jpg", "c.jpg", "film.jpg", "a.jpg"}));
    EXPECT_EQ(datesPanel()->text(), "1 sans date");
    EXPECT_LT(sorting.elapsed(), 60000);
}

}  // namespace
}  // namespace tobrelk::testing
