/*
 * Sets up the main window, connects its controls to their handlers and moves it from directory to
 * directory. The handlers of user actions run inside guarded, which turns an exception into an
 * error box. A change of directory first reads everything into a DirectoryListing, then fills the
 * directory, file and drive controls from it, and openDirectory finally runs
 * DirectoryListBox1Change. The process's current directory follows the one shown, and the last
 * directory shown on each volume is kept for chooseDrive to return to.
 */
#include "UTobrelk.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include "BoxText.h"
#include "ErrorReport.h"
#include "processing/ListAfterChange.h"
#include "processing/NameOrder.h"

namespace tobrelk::window {

// The order of the steps matters. The translation is installed before the texts are set, and the
// controls exist before either is shown in them; the volumes are listed before showDirectory looks
// for the one to select. Events are bound after the first filling, so that it runs no handler. A
// start directory that cannot be read is reported and the window is still built. A language passed
// in wins over the remembered one, and is not itself remembered here.
TFormTobrelk::TFormTobrelk(platform::FileSystem& fileSystem, UserMessages& messages,
                           std::optional<Language> language, QWidget* parent)
    : QWidget(parent),
      fileSystem_(fileSystem),
      messages_(messages),
      language_(language.value_or(rememberedLanguage())),
      runSession_(*this, *this, messages, fileSystem, progressClock_) {
    installLanguage(language_);
    createComponents();
    retranslateUi();
    setTabOrders();
    DriveComboBox1->setVolumes(fileSystem_.volumes());
    guarded([this] { showDirectory(fileSystem_.currentDirectory()); });
    bindEvents();
    setAcceptDrops(true);
}

void TFormTobrelk::takeUpJournals() {
    guarded([this] {
        for (const auto& unfinished : runSession_.takeUpJournals()) {
            // Guarded one by one, so that a failure over one run is reported and the next runs are
            // still asked about; the outer guard covers the taking up itself.
            guarded([this, &unfinished] { runSession_.askAboutUnfinishedRun(unfinished); });
        }
    });
}

// Works on the frame, title bar included, because move() places the frame's corner, and on the
// area the desktop leaves free. With 1920 by 1040 free from the origin and a frame of 800 by 600,
// the corner goes to 560, 220.
void TFormTobrelk::centreOnScreen() {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(screen.center());
    move(frame.topLeft());
}

void TFormTobrelk::bindEvents() {
    // Connects a signal to a handler through guarded and passes the control itself as the
    // handler's argument. The lambda takes no parameters, so Qt drops what the signal carries,
    // such as the checked state of a click.
    const auto on = [this](auto* control, auto signal, void (TFormTobrelk::*handler)(QObject*)) {
        connect(control, signal, this, [this, control, handler] {
            guarded([this, control, handler] { (this->*handler)(control); });
        });
    };
    on(Button1, &QPushButton::clicked, &TFormTobrelk::Button1Click);
    on(FileListBox1, &TFileListBox::doubleClickedList, &TFormTobrelk::Button8Click);
    on(CBoxExtension, &QComboBox::editTextChanged, &TFormTobrelk::CBoxExtensionChange);
    on(Button6, &QPushButton::clicked, &TFormTobrelk::Button6Click);
    on(ListBox1, &TListBox::doubleClicked, &TFormTobrelk::ListBox1DblClick);
    on(Button5, &QPushButton::clicked, &TFormTobrelk::Button5Click);
    on(Button4, &QPushButton::clicked, &TFormTobrelk::Button4Click);
    on(Button7, &QPushButton::clicked, &TFormTobrelk::Button7Click);
    on(Button3, &QPushButton::clicked, &TFormTobrelk::Button3Click);
    on(Button2, &QPushButton::clicked, &TFormTobrelk::Button2Click);
    on(mnuApercuNumerique, &QAction::triggered, &TFormTobrelk::mnuApercuNumeriqueClick);
    on(mnuApercuTexte, &QAction::triggered, &TFormTobrelk::mnuApercuTexteClick);
    on(mnuRegles, &QAction::triggered, &TFormTobrelk::mnuReglesClick);
    on(mnuTriNom, &QAction::triggered, &TFormTobrelk::mnuTriNomClick);
    on(mnuTriPriseDeVue, &QAction::triggered, &TFormTobrelk::mnuTriPriseDeVueClick);
    on(mnuTriAlbum, &QAction::triggered, &TFormTobrelk::mnuTriAlbumClick);
    on(mnuTriModification, &QAction::triggered, &TFormTobrelk::mnuTriModificationClick);
    on(mnuTriTaille, &QAction::triggered, &TFormTobrelk::mnuTriTailleClick);
    on(mnuInverser, &QAction::triggered, &TFormTobrelk::mnuInverserClick);
    on(mnuAnnuler, &QAction::triggered, &TFormTobrelk::mnuAnnulerClick);
    on(mnuRetablir, &QAction::triggered, &TFormTobrelk::mnuRetablirClick);
    on(mnuHistorique, &QAction::triggered, &TFormTobrelk::mnuHistoriqueClick);
    on(mnuActualiser, &QAction::triggered, &TFormTobrelk::mnuActualiserClick);
    // A note speaks of the list as it was when last sorted, so entries added or removed clear it;
    // the model's reset, connected below, does the same.
    for (auto change : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
        connect(&ListBox1->items(), change, this, &TFormTobrelk::offerEntryActions);
        connect(&ListBox1->items(), change, this, &TFormTobrelk::clearNote);
    }
    connect(&ListBox1->items(), &QAbstractItemModel::modelReset, this,
            &TFormTobrelk::offerEntryActions);
    connect(&ListBox1->items(), &QAbstractItemModel::modelReset, this, &TFormTobrelk::clearNote);
    on(mnuLangue, &QAction::triggered, &TFormTobrelk::mnuLangueClick);
    connect(DirectoryListBox1, &TDirectoryListBox::openRequested, this, [this](int row) {
        guarded([this, row] { openDirectory(DirectoryListBox1->lines().pathAt(row)); });
    });
    connect(DirectoryListBox1, &TDirectoryListBox::rereadRequested, this,
            [this] { guarded([this] { rereadDirectory(); }); });
    connect(DriveComboBox1, &TDriveComboBox::volumeChosen, this,
            [this](int row) { guarded([this, row] { chooseDrive(row); }); });
    // Keys of the processing list alone, and no entries of its context menu.
    for (const auto& [key, places] : {std::pair{Qt::Key_Up, -1}, std::pair{Qt::Key_Down, 1}}) {
        auto* move = new QShortcut(QKeySequence(Qt::ALT | key), ListBox1, nullptr, nullptr,
                                   Qt::WidgetShortcut);
        connect(move, &QShortcut::activated, this,
                [this, places] { guarded([this, places] { moveSelectedEntries(places); }); });
    }
    // Limited to the focused list, so that Delete typed in a text field still erases text there.
    auto* deleteKey =
        new QShortcut(QKeySequence::Delete, ListBox1, nullptr, nullptr, Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this,
            [this] { guarded([this] { deleteSelectedEntries(); }); });
    connect(&ListBox1->items(), &ProcessingListModel::entriesDropped, this,
            [this](const std::vector<std::uint32_t>& moved, std::size_t before) {
                // `moved` can be captured by reference because guarded runs the handler before it
                // returns.
                guarded([this, &moved, before] { dropEntries(moved, before); });
            });
}

// Keeps exceptions from leaving a slot, which Qt's event loop does not support. The handler runs
// at once, and calls may be nested: the innermost guard reports, and the code after it goes on.
void TFormTobrelk::guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        reportError(error.what());
    } catch (...) {
        reportError(tr("Erreur inattendue").toStdString());
    }
}

void TFormTobrelk::reportError(std::string_view message) {
    const BoxText box = fittedText(message);
    messages_.showError(kApplicationTitle, withFullStop(box.text), withFullStop(box.details));
}

// Controls without a use for Enter leave it unaccepted, so it travels up to the window; buttons
// and open lists accept it, and popups and dialogs are windows of their own whose keys never
// arrive here. Modifiers other than the keypad's make it another key, as in a dialog.
void TFormTobrelk::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && modifiers == Qt::NoModifier) {
        // A click rather than a direct call: it goes through the guarded connection of bindEvents,
        // and does nothing while the button is disabled.
        Button3->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFormTobrelk::mnuLangueClick(QObject*) {
    language_ = language_ == Language::French ? Language::English : Language::French;
    // Installed before retranslateUi, which would otherwise look its texts up in the former
    // language.
    installLanguage(language_);
    retranslateUi();
    rememberLanguage(language_);
}

// Returns to the directory last shown on the volume, or opens its mount point on a first visit:
// after /media/usb/photos was shown, choosing /media/usb again leads back to photos.
void TFormTobrelk::chooseDrive(int row) {
    const std::string& mountPoint = DriveComboBox1->mountPointAt(row);
    const auto last = lastDirectoryOnVolume_.find(mountPoint);
    try {
        openDirectory(last != lastDirectoryOnVolume_.end() ? last->second : mountPoint);
    } catch (...) {
        // The box already shows the volume chosen, so it is set back to that of the directory
        // really displayed before the error goes on to guarded.
        DriveComboBox1->showVolumeOf(DirectoryListBox1->directory());
        throw;
    }
}

void TFormTobrelk::openDirectory(const std::string& path) {
    showDirectory(path);
    DirectoryListBox1Change(DirectoryListBox1);
}

void TFormTobrelk::showDirectory(const std::string& path) {
    showListing(readDirectory(path));
}

TFormTobrelk::DirectoryListing TFormTobrelk::readDirectory(const std::string& path) {
    // Read everything first, so that a directory that cannot be listed changes nothing.
    DirectoryListing listing{{}, fileSystem_.listSubdirectories(path), fileSystem_.listFiles(path)};
    fileSystem_.changeDirectory(path);
    // Taken from the process after the change, not from `path`, so that the listing carries the
    // directory's name as the system gives it.
    listing.directory = fileSystem_.currentDirectory();
    processing::sortNamesIgnoringCase(listing.subdirectories);
    processing::sortNamesIgnoringCase(listing.files);
    return listing;
}

void TFormTobrelk::showListing(DirectoryListing listing) {
    DirectoryListBox1->setDirectory(listing.directory, std::move(listing.subdirectories));
    FileListBox1->setNames(std::move(listing.files));
    DriveComboBox1->showVolumeOf(listing.directory);
    const int volume = DriveComboBox1->currentIndex();
    // A directory on none of the listed volumes leaves no current row, and so nothing to remember
    // it under.
    if (volume >= 0) {
        lastDirectoryOnVolume_[DriveComboBox1->mountPointAt(volume)] = listing.directory;
    }
}

void TFormTobrelk::showNote(const QString& note, const QString& tip) {
    notePanel_->setText(note);
    notePanel_->setToolTip(tip);
}

void TFormTobrelk::clearNote() {
    showNote({});
}

// Refreshes the files alone; the subdirectories stay as they were read. `expected` must come in
// the order to be shown, since it is not sorted here. With b and a expected, a listing of a and b
// is shown as b, a; a listing that also holds c sets `expected` aside and is sorted by name.
void TFormTobrelk::readFileList(std::optional<std::vector<platform::FileName>> expected) {
    const std::string& directory = DirectoryListBox1->directory();
    // Entered first: an undo may have left the process in another directory.
    fileSystem_.changeDirectory(directory);
    auto files = fileSystem_.listFiles(directory);
    // The names expected, already in order, are shown when the listing holds exactly them.
    if (expected && processing::sameNames(files, *expected)) {
        FileListBox1->setNames(std::move(*expected));
        return;
    }
    processing::sortNamesIgnoringCase(files);
    FileListBox1->setNames(std::move(files));
}

}  // namespace tobrelk::window
