#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QWidget>

#include "BoxText.h"
#include "DirectoryListBox.h"
#include "DriveComboBox.h"
#include "FileListBox.h"
#include "Language.h"
#include "ListBox.h"
#include "SpinEdit.h"
#include "UserMessages.h"
#include "platform/FileSystem.h"
#include "renaming/BatchRun.h"
#include "renaming/JournaledRun.h"
#include "renaming/Rename.h"
#include "renaming/Run.h"
#include "renaming/RunHistory.h"

class QAction;
class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace tobrelk::window {

// The program's one window. Its controls hold the whole state; its handlers read them, call
// the processing and renaming logic, and write them back.
class TFormTobrelk : public QWidget {
    Q_OBJECT
  public:
    // Lists the process's current directory; raises no change event while being built. Shows
    // its texts in `language`, or else in the one last chosen in the window.
    TFormTobrelk(platform::FileSystem& fileSystem, UserMessages& messages,
                 std::optional<Language> language = std::nullopt, QWidget* parent = nullptr);

    void centreOnScreen();
    // Opens the window where paths given on the command line or dropped on it point: on a
    // directory, or on the directory of files with those files marked. When that cannot be
    // done, one box says which paths were left out and why, and the window stays as it is.
    void openOnPaths(const std::vector<std::string>& paths);
    // Opens `directory` as the user opens one, then marks those of its files that are named.
    void openOn(const std::string& directory, const std::vector<platform::FileName>& namesToMark);
    // Takes up what the journals of earlier runs hold: asks what to do with each run an
    // interruption left unfinished, and offers the undo of the last finished one.
    void takeUpJournals();

    QStatusBar* StatusBar1;
    QFrame* Panel1;
    QFrame* Panel5;
    QLabel* Image1;
    QFrame* Panel3;
    QFrame* Panel4;
    QLabel* Label5;
    TDriveComboBox* DriveComboBox1;
    TDirectoryListBox* DirectoryListBox1;
    TFileListBox* FileListBox1;
    QFrame* Panel6;
    QFrame* Panel7;
    QFrame* Panel8;
    QLabel* Label7;
    QLabel* Label6;
    QComboBox* CBoxExtension;
    QPushButton* Button1;
    QPushButton* Button6;
    QPushButton* Button5;
    QPushButton* Button4;
    QPushButton* Button7;
    QLabel* Label1;
    QLineEdit* Edit2;
    QLabel* Label2;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QLabel* Label3;
    QRadioButton* RadioButton3;
    QPushButton* Button2;
    QFrame* Panel9;
    QFrame* Panel10;
    QLabel* Label4;
    TListBox* ListBox1;
    QFrame* Panel2;
    QLabel* Label8;
    QLineEdit* eNbreFichiers;
    QLabel* NumDepart;
    TSpinEdit* spinNbreDepart;
    QLabel* Label9;
    QLineEdit* eNbreChiffres;
    QPushButton* Button3;
    // "Aperçu du nommage numérique…" and "Aperçu du nommage texte…", in the processing list's
    // context menu, with F7 and F8.
    QAction* mnuApercuNumerique;
    QAction* mnuApercuTexte;
    // "Trier la liste", in the processing list's context menu after the previews, and its
    // entries: by name, by date taken, by modification date, by size, and the reversed order.
    QMenu* mnuTrier;
    QAction* mnuTriNom;
    QAction* mnuTriPriseDeVue;
    QAction* mnuTriModification;
    QAction* mnuTriTaille;
    QAction* mnuInverser;
    // "Annuler le dernier renommage", in the context menus of both lists, with Ctrl+Z.
    QAction* mnuAnnuler;
    // "English interface" or "Interface en français", last in the processing list's context
    // menu: switches every text of the window at once, and for the next start.
    QAction* mnuLangue;

    void Button1Click(QObject* Sender);
    void Button8Click(QObject* Sender);
    void CBoxExtensionChange(QObject* Sender);
    void DirectoryListBox1Change(QObject* Sender);
    void Button6Click(QObject* Sender);
    void ListBox1DblClick(QObject* Sender);
    void Button5Click(QObject* Sender);
    void Button4Click(QObject* Sender);
    void Button7Click(QObject* Sender);
    void Button3Click(QObject* Sender);
    void Button2Click(QObject* Sender);
    void mnuApercuNumeriqueClick(QObject* Sender);
    void mnuApercuTexteClick(QObject* Sender);
    void mnuTriNomClick(QObject* Sender);
    void mnuTriPriseDeVueClick(QObject* Sender);
    void mnuTriModificationClick(QObject* Sender);
    void mnuTriTailleClick(QObject* Sender);
    void mnuInverserClick(QObject* Sender);
    void mnuAnnulerClick(QObject* Sender);
    void mnuLangueClick(QObject* Sender);

  protected:
    // Enter that the focused control left unused clicks the default button, as in a dialog.
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void createComponents();
    // Gives every control its text in the installed language, then fits the texts.
    void retranslateUi();
    void fitTexts();
    void nameControls();
    void setTabOrders();
    void bindEvents();

    // Runs a handler; whatever it throws goes to the general error report.
    void guarded(const std::function<void()>& handler);
    // The general error report of a message's bytes.
    void reportError(std::string_view message);

    // The directory chain: enters `path`, lists it in the directory and file lists, then
    // raises the directory list's change event. Leaves everything as it was on failure.
    void openDirectory(const std::string& path);
    void showDirectory(const std::string& path);
    void chooseDrive(int row);
    // Re-reads the file list from the chosen directory; every selection flag goes off.
    void readFileList();
    // The runs the controls ask for, read without changing any control.
    renaming::PlannedRun plannedNumbering() const;
    renaming::PlannedRun plannedTextRun() const;
    // Before numbering `entries` entries: an empty digits field receives their number, any
    // other text must be an integer.
    void consultDigitsField(std::size_t entries);
    // Throws the conversion error of a digits field that holds text other than an integer.
    void checkDigitsField() const;
    // Shows what the run `plan` makes will do, with one listing of its directory; "Renommer"
    // there clicks `runButton`, so that the run is the one the button makes.
    void showPreview(renaming::PlannedRun (TFormTobrelk::*plan)() const, QPushButton* runButton);
    // The previews and the sorts are offered when there are entries to preview or sort.
    void offerEntryActions();
    // Shift+F10 asks the focused control for its context menu, as the Menu key does.
    void openContextMenuOfFocus();
    // Carries out a run with its journal and keeps it for undoing. When the user stops it,
    // asks whether to go back; none when the run was taken back, else the processing list
    // keeps the entries the run did not reach.
    std::optional<renaming::BatchResult> performRun(const renaming::PlannedRun& run);
    // Gives the files of the last run their old names back, which there must be; when they are
    // not in the directory shown, says where they were.
    void undoLastRun();
    // Whether the user wants `run`, made in a directory not shown, taken back there.
    bool undoElsewhereConfirmed(const renaming::PerformedRun& run);
    // Asks whether to finish, take back or leave for later a run an interruption stopped.
    void askAboutUnfinishedRun(const renaming::UnfinishedJournal& unfinished);
    // Offers to set aside for good the journal of a run that cannot be resumed, and why.
    void offerToForget(const renaming::UnfinishedJournal& unfinished, const std::string& why);
    // After a run that entered `runDirectory`: re-reads the file list, then shows the report
    // of the files not renamed, the files it hid and a directory moved meanwhile, each if any.
    // The reports are made first and the names given up, so that a million of them need not
    // stay beside the directory read again.
    void rereadAndReport(const std::string& runDirectory, std::vector<renaming::Rename> renames,
                         std::vector<renaming::Outcome> outcomes);
    // Re-reads the file list, unless another program moved the run's directory away from
    // `runDirectory` while the run went on: then shows that directory, the current one, where
    // it is now, and returns the notice to show.
    BoxText showRunDirectory(const std::string& runDirectory);
    // Keeps a run that renamed a file as the one to undo, and offers the undo when there is one.
    void recordForUndo(renaming::PerformedRun run);
    // Once a numbering run is wholly undone: the start number it had before the run.
    void giveStartNumberBack(const renaming::PerformedRun& run);

    // Writes the processing list's entry count and its digit width into their fields.
    void showProcessingCount();
    // Before filling the processing list: a stopped numbering's width holds only for the
    // entries it left, until the list is emptied and filled anew.
    void forgetStoppedNumberingIfEmpty();
    // Deletes the processing list's selected entries, if any, makes the entry that took the
    // place of the first current and shows the new count.
    void deleteSelectedEntries();

    // Alt+Up and Alt+Down: the selected entries go one place up (-1) or down (1).
    void moveSelectedEntries(int places);
    // Entries dragged within the processing list: those at `moved` go before the entry at
    // `before`.
    void dropEntries(const std::vector<std::uint32_t>& moved, std::size_t before);

    platform::FileSystem& fileSystem_;
    UserMessages& messages_;
    Language language_;
    // The status bar's first panel, which shows the version.
    QLabel* versionPanel_ = nullptr;
    // The second panel, which tells how many files a sort by date taken found without a date.
    QLabel* datesPanel_ = nullptr;
    // The last directory shown on each volume, by mount point.
    std::map<std::string, std::string> lastDirectoryOnVolume_;
    renaming::RunHistory runHistory_;
    // The numbering run the user stopped last, if any.
    std::optional<renaming::StoppedNumbering> stoppedNumbering_;
    renaming::JournaledRuns journaledRuns_;
};

}  // namespace tobrelk::window
